// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"
#include "postal/lists/AddressListGateway.h"

#include <QString>

#include <vector>

class QCloseEvent;

namespace qeb::ui {
class MaskedDateBox;
}

namespace qeb::postal {

/// One of the date-wise postal address lists.
struct AddressListSpec
{
    const char *name;
    AddressListGateway::List list;
    QString caption;
    QString frameCaption;
    /// Empty: the layout's own heading shows.
    QString heading;
    bool licenceCaptions = false;
    /// The permit list's manner: its own boxes, buttons and messages, no check on leaving a
    /// date box and no key handling of its own.
    bool permitStyle = false;
};

const std::vector<AddressListSpec> &addressLists();

class AddressListWindow : public ui::Form
{
public:
    explicit AddressListWindow(AddressListSpec spec, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void print();
    void refuse(const QString &text);

    AddressListSpec m_spec;
    ui::MaskedDateBox *m_from = nullptr;
    ui::MaskedDateBox *m_to = nullptr;
};

} // namespace qeb::postal
