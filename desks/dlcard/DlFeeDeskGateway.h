// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReceiptBookService.h"
#include "desks/dlcard/DlLicenceGateway.h"

#include <QString>
#include <QVector>

#include <optional>

namespace qeb::dlcard {

/// The statements of the DL card fee batch desk: the application check,
/// the fee and the receipt written in one transaction.
class DlFeeDeskGateway : private DlLicenceGateway
{
public:
    enum class Check {
        Accepted,
        AlreadyEntered, ///< its card fee was taken
        Pending,        ///< DL number not generated or pending approval
        NotApproved,    ///< the workflow rejected it
        NotFound,       ///< no application with a licence
    };

    /// The refusal the desk shows for @p check (empty for Accepted).
    static QString message(Check check);

    struct CheckResult
    {
        Check check = Check::NotFound;
        QString name; ///< the applicant's name, when accepted
        QString dlNo; ///< the application's DL number, when accepted
    };

    /// One application of a receipt, as the grid holds it.
    struct Application
    {
        QString appNo; ///< as typed
        QString name;
        QString dlNo;
    };

    enum class Outcome {
        Stored,
        NoBook,         ///< the cashier has no usable running book
        AlreadyEntered, ///< an application's fee was taken meanwhile
        Refused,        ///< an application no longer passes its checks (see refusal)
    };

    struct Receipt
    {
        Outcome outcome = Outcome::NoBook;
        Check refusal = Check::Accepted; ///< why an application was refused
        QString receiptNo;      ///< ACC_NO when stored
        QString refusedAppNo;   ///< the application refused
        qint64 totalFees = 0;
        int totalCards = 0;
    };

    using DlLicenceGateway::DlLicenceGateway;

    /// The checks of a typed application number, in the desk's order.
    CheckResult checkApplication(const QString &typed);
    /// True when a fee row holds this application (compared by its value).
    bool hasFeeRow(const QString &typed);

    /// FEES_AMT of the licence fee master's 'DL' row.
    std::optional<double> licenceMasterFee();
    /// FEES_AMT of the card fee master's 'DL Card Print Fees' row.
    std::optional<double> cardPrintFee();

    /// The receipt number the next Generate takes from @p user's running
    /// book as the grid shows it (its stored form; the book is not locked);
    /// empty without a book.
    QString nextReceiptText(const QString &user);

    /// Numbers the receipt from @p user's running licence book and writes its
    /// application rows, the receipt row and the book advance in one
    /// transaction, each application checked again there as the desk checks
    /// it (names and licence numbers as the licence rows hold them); nothing
    /// is written unless the outcome is Stored.
    Receipt generate(const QString &payer, const QVector<Application> &applications,
                     double fee, const QString &user);

private:
    app::ReceiptBookRules bookRules() const;
};

} // namespace qeb::dlcard
