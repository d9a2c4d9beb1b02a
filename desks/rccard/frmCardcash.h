// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/rccard/CardcashControls.h"
#include "platform/ui/Form.h"

#include <QVariant>

namespace qeb::rccard {

/// The cashier's RC card fee desk: checks a government fee receipt, takes
/// the card fee against it and prints the receipt.
class frmCardcash : public ui::Form
{
    Q_OBJECT

public:
    explicit frmCardcash(QWidget *parent = nullptr);

private:
    bool checkReceipt();
    void generate();
    void showFeeLine();
    void clearVehicleData();

    CardcashControls m_c;

    QString m_regnTag;
    QString m_financierTag;
    QString m_strPurposeText;
    QVariant m_varFeeAmount;
};

} // namespace qeb::rccard
