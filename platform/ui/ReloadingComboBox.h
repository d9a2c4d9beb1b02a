// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QComboBox>

#include <functional>

namespace qeb::ui {

/// A combo box, editable unless told otherwise, whose list is filled afresh (typed text
/// dropped) each time it drops down.
class ReloadingComboBox : public QComboBox
{
    Q_OBJECT

public:
    /// A box that is not @p editable never gets a line edit: one made and dropped again would,
    /// when deleted, take the focus away from the box.
    ReloadingComboBox(QWidget *parent, std::function<void()> reload, bool editable = true);

    void showPopup() override;

private:
    std::function<void()> m_reload;
};

} // namespace qeb::ui
