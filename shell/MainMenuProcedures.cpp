// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/MainMenuProcedures.h"

#include "app/Guarded.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Messages.h"
#include "shell/MenuDispatcher.h"
#include "shell/MenuEntry.h"

namespace qeb::shell {

namespace {

/// An opener as a menu entry: window, modality, licence gate, error box, caption or not.
MenuEntry opener(const char *window, ShowMode show, ErrorBox error, bool licenceGate,
                 bool copyCaption)
{
    MenuEntry e;
    e.action = Action::OpenWindow;
    e.window = QString::fromLatin1(window);
    e.show = show;
    e.error = error;
    e.copyCaption = copyCaption;
    if (licenceGate)
        e.gates.append({Gate::DlSchema, Title::Qeb});
    return e;
}

constexpr bool kGate = true;
constexpr bool kCaption = true;

const QString kPeriods =
    QStringLiteral("SELECT DISTINCT recp_dt_from, recp_dt_to FROM daily_rep");

QString totalsBy(const char *column)
{
    return QStringLiteral("SELECT %1, sum(coalesce(fee_tax, 0)) AS fee_tax, "
                          "sum(coalesce(fine, 0)) AS fine, "
                          "sum(coalesce(service_fee, 0)) AS service_fee "
                          "FROM daily_rep GROUP BY %1 ORDER BY %1")
        .arg(QLatin1String(column));
}

} // namespace

MainMenuProcedures::MainMenuProcedures(MenuDispatcher &dispatcher)
    : m_dispatcher(dispatcher)
{
}

void MainMenuProcedures::openAllReport(const QString &caption)
{
    m_dispatcher.dispatch(
        opener("frmAllReport", ShowMode::Modal, ErrorBox::CriticalQeb, !kGate, kCaption),
        caption);
}

void MainMenuProcedures::openBulkTempRegn(const QString &caption)
{
    m_dispatcher.dispatch(
        opener("frmBulkTempRegn", ShowMode::Modal, ErrorBox::CriticalQeb, !kGate, kCaption),
        caption);
}

void MainMenuProcedures::openReportDL()
{
    m_dispatcher.dispatch(
        opener("frmReportDL", ShowMode::Modal, ErrorBox::CriticalQeb, kGate, !kCaption), {});
}

void MainMenuProcedures::openAudioVideoClearance(const QString &caption)
{
    m_dispatcher.dispatch(opener("frmAudioVideoClearance", ShowMode::Modeless,
                                 ErrorBox::CriticalQeb, !kGate, kCaption),
                          caption);
}

void MainMenuProcedures::openFeesMasterPelorin()
{
    m_dispatcher.dispatch(opener("frmFeesMasterPelorin", ShowMode::Modal, ErrorBox::CriticalQeb,
                                 kGate, !kCaption),
                          {});
}

void MainMenuProcedures::openSaleIntimation()
{
    m_dispatcher.dispatch(opener("frmSaleIntimationEntr", ShowMode::Modeless, ErrorBox::PlainApp,
                                 !kGate, !kCaption),
                          {});
}

void MainMenuProcedures::openDorumService()
{
    m_dispatcher.dispatch(
        opener("frmDorumService", ShowMode::Modal, ErrorBox::CriticalApp, !kGate, !kCaption), {});
}

void MainMenuProcedures::openUserTransWise(const QString &caption)
{
    m_dispatcher.dispatch(
        opener("frmUsrTransWise", ShowMode::Modal, ErrorBox::CriticalApp, !kGate, kCaption),
        caption);
}

void MainMenuProcedures::openReceiptMasterPelorin()
{
    m_dispatcher.dispatch(opener("frmReceiptMasterPelorin", ShowMode::Modal,
                                 ErrorBox::CriticalQeb, kGate, !kCaption),
                          {});
}

void MainMenuProcedures::openCancelledTaxReceipts()
{
    m_dispatcher.dispatch(
        opener("frmCanlRcpt", ShowMode::Modal, ErrorBox::CriticalQeb, !kGate, !kCaption), {});
}

void MainMenuProcedures::openReceiptSkipPelorin()
{
    m_dispatcher.dispatch(opener("frmReceiptSkipPelorin", ShowMode::Modal, ErrorBox::CriticalQeb,
                                 !kGate, !kCaption),
                          {});
}

void MainMenuProcedures::checkLicenceSchema()
{
    MenuEntry gateOnly;
    gateOnly.gates.append({Gate::DlSchema, Title::Qeb});
    gateOnly.error = ErrorBox::CriticalApp;
    m_dispatcher.dispatch(gateOnly, {});
}

std::optional<MainMenuProcedures::Totals> MainMenuProcedures::showSectionTotals()
{
    try {
        Totals t{db::cnnMain().query(kPeriods), db::cnnMain().query(totalsBy("sec"))};
        if (t.totals.eof())
            return std::nullopt;
        return t;
    } catch (const std::exception &e) {
        ui::Messages::critical(app::errorText(e), ui::kMainWindowTitle);
        return std::nullopt;
    }
}

std::optional<MainMenuProcedures::Totals> MainMenuProcedures::showUserTotals()
{
    try {
        Totals t{db::cnnMain().query(kPeriods), db::cnnMain().query(totalsBy("deal_cd"))};
        if (t.totals.eof())
            return std::nullopt;
        MenuEntry window = opener("frmRpt", ShowMode::Modeless, ErrorBox::PlainApp, !kGate,
                                  !kCaption);
        m_dispatcher.dispatch(window, {});
        return t;
    } catch (const std::exception &e) {
        ui::Messages::plain(app::errorText(e));
        return std::nullopt;
    }
}

} // namespace qeb::shell
