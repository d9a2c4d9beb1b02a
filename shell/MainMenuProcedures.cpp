// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/MainMenuProcedures.h"

#include "app/Guarded.h"
#include "platform/db/Connections.h"
#include "platform/ui/Messages.h"
#include "shell/MenuDispatcher.h"
#include "shell/MenuEntry.h"
#include "shell/ShellMainWindowGateway.h"

namespace qeb::shell {

namespace {

/// An opener as a menu entry: window, modality, licence gate, error box, caption or not.
MenuEntry opener(const char *window, ShowMode show, ErrorBox error, bool licenceGate,
                 bool copyCaption)
{
    // Only the fields set here differ from MenuEntry's defaults. The entry is built for one
    // dispatch and is not in the menu catalogue, so it has no serial to be looked up by.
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

// These two names make the bare bool arguments readable: !kGate means no licence gate, and
// !kCaption means the window's own caption is left alone.
constexpr bool kGate = true;
constexpr bool kCaption = true;

} // namespace

// The dispatcher is kept by reference and must outlive this object.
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

// With the caption flag off there is nothing to copy, so the dispatcher gets an empty caption. The
// openers that do take a caption all pass kCaption with it; the two go together.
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

// The catalogue opens this same window modeless under serial 49; here it is modal.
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
    // No action or window is set, so the gate is the only thing this entry brings to the
    // dispatcher.
    MenuEntry gateOnly;
    gateOnly.gates.append({Gate::DlSchema, Title::Qeb});
    gateOnly.error = ErrorBox::CriticalApp;
    m_dispatcher.dispatch(gateOnly, {});
}

std::optional<MainMenuProcedures::Totals> MainMenuProcedures::showSectionTotals()
{
    // Stays empty when the read throws, so the caller gets the same answer for an error as for an
    // empty statement; only the message box tells them apart.
    std::optional<Totals> shown;
    app::guarded([&] { shown = statementTotals(ShellMainWindowGateway::TotalsBy::Section); },
                 ui::MessageKind::Critical, ui::kMainWindowTitle);
    return shown;
}

std::optional<MainMenuProcedures::Totals> MainMenuProcedures::showUserTotals()
{
    std::optional<Totals> shown;
    app::guarded(
        [&] {
            shown = statementTotals(ShellMainWindowGateway::TotalsBy::User);
            // The cash-report window is asked for only when the statement has a line. The totals
            // are already in shown by then, so they are still returned if the dispatch fails.
            if (shown) {
                m_dispatcher.dispatch(opener("frmRpt", ShowMode::Modeless, ErrorBox::PlainApp,
                                             !kGate, !kCaption),
                                      {});
            }
        },
        ui::MessageKind::Plain);
    return shown;
}

std::optional<MainMenuProcedures::Totals>
MainMenuProcedures::statementTotals(ShellMainWindowGateway::TotalsBy by)
{
    ShellMainWindowGateway statement(db::cnnMain());
    // Braces evaluate their parts from left to right, so the periods are read before the totals.
    Totals t{statement.statementPeriods(), statement.statementTotals(by)};
    // Only the totals decide whether the statement is empty; the periods are not looked at.
    if (t.totals.eof())
        return std::nullopt;
    return t;
}

} // namespace qeb::shell
