// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/Globals.h"
#include "app/ReceiptText.h"

#include <QDate>
#include <QString>
#include <QVariantList>

#include <optional>

namespace qeb::db {
class Connection;
class Recordset;
}

namespace qeb::tax {

/// The statements of the arrear tax desk: the look-up of a listed case with
/// its category, basis, owner and weekly rate, and the collection written in
/// one transaction with the cashier's receipt number.
class TaxArrearDeskGateway
{
public:
    /// Why a look-up or a collection stops.
    enum class Refusal {
        None,
        NotDue,       ///< the vehicle is not listed
        AlreadyPaid,  ///< its case is marked paid
        NoCategory,   ///< the case's category is unknown
        NoBasis,      ///< the category has no rate rows
        NoOwner,      ///< no vehicle record
        NoRate,       ///< no rate for the vehicle's attribute
        NoTaxTo,      ///< the case has no end of period yet
        CounterClosed,
        NoBook,
        FiguresChanged, ///< not what the look-up gives now (the rate or the period changed)
    };

    /// The message of @p refusal; the rate's names the category @p description.
    static QString message(Refusal refusal, const QString &description = {});

    /// The desk's service fee, the tax desks' fixed service charge.
    static constexpr double serviceFee() { return app::kServiceCharge; }

    /// The first day the desk charges for.
    static QDate chargedFrom() { return QDate(2003, 9, 15); }
    /// Weeks from chargedFrom() to @p taxTo, a part of a week counting whole; an end
    /// before the start counts none.
    static int weeksCharged(const QDate &taxTo);

    /// Which of a vehicle's listed cases: a vehicle may be listed for several periods.
    struct CaseKey
    {
        QString regNo;
        QDate taxFrom;
        QDate taxTo;
        QString vehCd;
    };

    /// Narrows @p sql, a query of TPX_TAX_ARREAR by REG_NO, to the case @p shown (its period
    /// and category as they were shown), its values bound into @p params.
    static void narrowToCase(QString &sql, QVariantList &params, const CaseKey &shown);

    /// A listed case as the desk shows it.
    struct Arrear
    {
        Refusal refusal = Refusal::NotDue;
        QString regNo; ///< the trimmed typed number
        QDate taxFrom;
        QDate taxTo;
        QString vehCd;
        QString description;
        QString basis;
        QString ownerName;
        QString acFlag;    ///< "Y" for an air-conditioned vehicle, else "N"
        QString attribute; ///< the owner's value the basis names, as shown
        double rate = 0;
        int weeks = 0;
        double amount = 0;

        /// The case shown, for the collection to pay exactly it.
        CaseKey key() const { return {regNo, taxFrom, taxTo, vehCd}; }
    };

    /// What the cashier collects.
    struct Collection
    {
        QString regNo;
        double amount = 0;
        double penalty = 0;
        double serviceFee = TaxArrearDeskGateway::serviceFee();
        QString user;
        /// The case the desk showed; without it, the case the look-up shows.
        std::optional<CaseKey> shown = std::nullopt;
    };

    /// How a collection ended; nothing is written unless refusal is None.
    struct Receipt
    {
        Refusal refusal = Refusal::None;
        QString receiptNo; ///< BOOK_NO and the number in the book's width, on the case row
        QString number;    ///< the book's number in its width (0457)
        bool bookClosed = false;
        QString description; ///< the category of a case refused NoRate, for its message
        QDate day;           ///< the server's day the receipt is stored under

        /// The number the paper shows: the stored text behind the printed mark, so a
        /// clerk can type it into the receipt check.
        QString printedNo() const
        {
            return app::ReceiptText::ofStored(receiptNo).text(app::ReceiptText::Form::ArrearPrinted);
        }
    };

    explicit TaxArrearDeskGateway(db::Connection &connection);

    /// The case of a typed registration number with everything the desk shows: of several
    /// cases of the vehicle, the unpaid one of the earliest period.
    Arrear lookUp(const QString &typed);

    /// Marks the case paid, clears its first arrear complaint and takes the next
    /// number of the cashier's book, in one transaction. Inside it the tax counter must
    /// still be open, the locked case still pass every check of the look-up (another desk
    /// may have collected it, or its rate been corrected, meanwhile), and the figures be
    /// the ones the look-up gives now.
    Receipt collect(const Collection &collection);

    /// The next number of @p user's running book as stored, "0" without one.
    QString nextReceiptNumber(const QString &user);

private:
    /// The checks and figures of the look-up on @p arrear, the case row found (switch,
    /// tax_fr, tax_to, veh_cd; empty when none).
    Arrear assess(const QString &regNo, const db::Recordset &arrear);

    db::Connection &m_cnn;
};

} // namespace qeb::tax
