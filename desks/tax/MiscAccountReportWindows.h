// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"
#include "platform/ui/Form.h"

#include <optional>

class QCheckBox;
class QPushButton;

namespace qeb::ui {
class MaskedDateBox;
}

namespace qeb::tax {

/// A cashier's own day statement of one desk of the misc account, printed or previewed:
/// a date box, "Direct Print :", Generate and Exit.
class MiscAccountReportWindow : public ui::Form
{
    Q_OBJECT
protected:
    MiscAccountReportWindow(const QString &name, const QString &title, QWidget *parent);
    void closeEvent(QCloseEvent *event) override;
    /// The statement of @p day; nothing when the cashier has no receipt that day.
    virtual std::optional<report::Report> build(const QDate &day) = 0;
    virtual QString noRecordMessage() const = 0;

private:
    void onGenerate();

    ui::MaskedDateBox *m_mskedrptdt = nullptr;
    QCheckBox *m_chkDet = nullptr;
    QPushButton *m_cmdGen = nullptr;
    QPushButton *m_cmdExit = nullptr;
};

/// The lifetime tax difference day statement.
class frmDiffLifetimeReport : public MiscAccountReportWindow
{
    Q_OBJECT
public:
    explicit frmDiffLifetimeReport(QWidget *parent = nullptr);

protected:
    std::optional<report::Report> build(const QDate &day) override;
    QString noRecordMessage() const override;
};

/// The additional tax arrear day statement.
class frmAddArrTaxRpt : public MiscAccountReportWindow
{
    Q_OBJECT
public:
    explicit frmAddArrTaxRpt(QWidget *parent = nullptr);

protected:
    std::optional<report::Report> build(const QDate &day) override;
    QString noRecordMessage() const override;
};

} // namespace qeb::tax
