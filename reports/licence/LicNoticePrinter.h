// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::licence {

/// A filled notice or letter, or why there is none.
struct NoticeFill
{
    enum class Refusal {
        None,
        CriteriaMismatch, ///< no licence row: "Criteria Mismatch"
        NoLetterHead,     ///< no PRINT_HEAD row 6: nothing is printed and nothing shown
    };
    Refusal refusal = Refusal::None;
    std::optional<report::Report> printout;
};

/// Fills the verification orders and letters of one licence number (trimmed by the
/// caller); the window prints them straight to the default printer.
class LicNoticePrinter
{
public:
    /// Throws db::DbError when @p schema cannot name licence tables.
    LicNoticePrinter(db::Connection &connection, const QString &schema);

    /// The transport or non-transport order (by the licence's transport validity), its
    /// class line the abbreviations of every class; bound to the row of the first class.
    NoticeFill verificationNotice(const QString &dlNo, const QString &serverDateText);
    /// The letter summoning the holder (drDLNoWiseVerLetter).
    NoticeFill verificationLetter(const QString &dlNo, const QString &serverDateText);
    /// The compact non-transport order (drLetter3), once per vehicle class; a transport
    /// licence is a mismatch. Its class line names the licence's classes as the register of
    /// hand-issued licences (app::manualLicenceSchema()) holds them.
    NoticeFill nonTransportOrder(const QString &dlNo, const QString &serverDateText);

    /// " A, B, C": the texts after ", " each, without the first character.
    static QString classLine(const QStringList &classes);

private:
    db::Connection &m_cnn;
    QString m_schema;
};

} // namespace qeb::licence
