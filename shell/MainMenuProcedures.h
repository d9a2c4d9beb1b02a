// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"
#include "shell/ShellMainWindowGateway.h"

#include <QString>

#include <optional>

namespace qeb::shell {

class MenuDispatcher;

/**
 * @brief The main window's procedures that no menu item calls: openers of windows outside
 * the menu, the licence schema check, and the two summaries of the daily collection
 * statement. Each opener runs like a menu item (gate, caption, show, error box).
 */
class MainMenuProcedures
{
public:
    explicit MainMenuProcedures(MenuDispatcher &dispatcher);

    /// @p caption is the caption of the menu item that invokes the opener.
    void openAllReport(const QString &caption);
    void openBulkTempRegn(const QString &caption);
    void openReportDL();
    void openAudioVideoClearance(const QString &caption);
    void openFeesMasterPelorin();
    void openSaleIntimation();
    void openDorumService();
    void openUserTransWise(const QString &caption);
    void openReceiptMasterPelorin();
    void openCancelledTaxReceipts();
    void openReceiptSkipPelorin();

    /// The licence schema gate alone; opens nothing.
    void checkLicenceSchema();

    /// The statement's totals of fees or tax, fines and service fees by section or by user,
    /// with the period(s) it covers.
    struct Totals
    {
        db::Recordset periods;
        db::Recordset totals; ///< sec or deal_cd, fee_tax, fine, service_fee
    };
    /// Totals by section; nothing when the statement is empty or cannot be read (reported).
    std::optional<Totals> showSectionTotals();
    /// Totals by user, and the cash-report window "frmRpt" shown beside the main window.
    std::optional<Totals> showUserTotals();

private:
    /// The statement's periods and its totals; nothing when it has no line.
    static std::optional<Totals> statementTotals(ShellMainWindowGateway::TotalsBy by);

    MenuDispatcher &m_dispatcher;
};

} // namespace qeb::shell
