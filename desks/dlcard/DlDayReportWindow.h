// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/dlcard/DlFeeReportGateway.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QPushButton;

namespace qeb::ui {
class MaskedDateBox;
}

namespace qeb::dlcard {

/// The cashier's day-wise licence card fee report: a detail list or a
/// one-page consolidated statement of the valid fees of a typed day. Its two
/// windows differ by what they report (the batch desk's receipts or the
/// licence-only desk's fees).
class DlDayReportWindow : public ui::Form
{
    Q_OBJECT

public:
    using Source = DlFeeReportGateway::Source;

    DlDayReportWindow(Source source, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void generate();
    void consolidated(DlFeeReportGateway &gateway, const QDate &day, const QString &cancelled);
    void details(DlFeeReportGateway &gateway, const QDate &day, const QString &cancelled);
    QString generateTitle() const;

    Source m_source;
    ui::MaskedDateBox *mskedrptdt;
    QCheckBox *chkDet;
    QCheckBox *chkCon;
    QPushButton *cmdGen;
    QPushButton *cmdExit;
};

} // namespace qeb::dlcard
