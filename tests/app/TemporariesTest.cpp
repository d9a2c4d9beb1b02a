// SPDX-License-Identifier: LicenseRef-QEB
// What an object hands out by reference is handed out as a copy when the object is a
// temporary, so a walk over f().rows() never reads an object already destroyed.
#include "app/ReceiptBookService.h"
#include "app/ReportRefusal.h"
#include "app/ReportWindow.h"
#include "desks/rccard/RcReceiptCaptions.h"
#include "desks/tax/TaxConsolidatedReport.h"
#include "platform/db/Recordset.h"
#include "platform/db/Statement.h"
#include "platform/io/CsvReader.h"
#include "platform/report/DrawnText.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportData.h"
#include "platform/ui/MessageRecorder.h"
#include "postal/batch/PostalBatchGateway.h"
#include "shell/MenuCatalogue.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

namespace qeb {
namespace {

/// Whether @p Got is what an accessor gives a temporary: a value, not a reference.
template <typename Got>
constexpr bool aCopy = !std::is_reference_v<Got>;
/// And what it gives a named object: a reference, no copy.
template <typename Got>
constexpr bool aReference = std::is_lvalue_reference_v<Got>;

// Asks for the type a call gives on a temporary, a const temporary and a named const object. An
// accessor with a single const overload would bind to temporaries too and fail the first check.
// One with an added overload for non-const temporaries alone would fail the second, since a const
// temporary falls back to the const reference overload.
#define HANDED_OUT(Type, call)                                                                   \
    static_assert(aCopy<decltype(std::declval<Type>().call)>, #Type "::" #call);                 \
    static_assert(aCopy<decltype(std::declval<const Type>().call)>, #Type "::" #call);           \
    static_assert(aReference<decltype(std::declval<const Type &>().call)>, #Type "::" #call)

// These are checked while compiling: declval makes no object and the calls never run, so types
// that are costly to build can be listed. An accessor that hands out a reference belongs in this
// list.
HANDED_OUT(db::Recordset, rows());
HANDED_OUT(db::Recordset, fields());
HANDED_OUT(db::FieldNames, list());
HANDED_OUT(db::Statement, sql());
HANDED_OUT(db::Statement, serverText());
HANDED_OUT(report::ReportData, rows());
HANDED_OUT(report::ReportData, columns());
HANDED_OUT(report::Report, layout());
HANDED_OUT(report::Report, data());
HANDED_OUT(report::DrawnText, words());
HANDED_OUT(report::ReportPreview, document());
HANDED_OUT(io::CsvReader, rows());
HANDED_OUT(io::CsvReader, headers());
HANDED_OUT(app::ReceiptBookService, rules());
HANDED_OUT(app::ReportRefused, refusal());
HANDED_OUT(app::ReportForm, declaration());
HANDED_OUT(ui::MessageRecorder, messages());
HANDED_OUT(ui::MessageRecorder, last());
HANDED_OUT(tax::TaxConsolidatedReport, report());
// The cast merely supplies an argument of the right type; its value plays no part in the check.
HANDED_OUT(rccard::RcReceiptCaptions, caption(rccard::RcReceiptCaptions::Label(0)));
HANDED_OUT(shell::MenuCatalogue, entries());
HANDED_OUT(postal::BatchLetterPrinter, lastPrint());
// Written out because the macro also asks const objects, while these two ask a non-const one. The
// Recordset is a named object in both, so the difference comes from the FieldPositions alone.
static_assert(aCopy<decltype(std::declval<db::FieldPositions>().in(std::declval<db::Recordset &>()))>);
static_assert(
    aReference<decltype(std::declval<db::FieldPositions &>().in(std::declval<db::Recordset &>()))>);

#undef HANDED_OUT

// Returns by value, so that calling rows() straight on the result is a call on a temporary.
db::Recordset madeOfRows()
{
    return db::Recordset(QStringList{QStringLiteral("code")},
                         {{QStringLiteral("K1")}, {QStringLiteral("K2")}, {QStringLiteral("K3")}});
}

report::ReportData reportRows()
{
    return report::ReportData(QStringList{QStringLiteral("code")},
                              {{QStringLiteral("R1")}, {QStringLiteral("R2")}});
}

TEST(Temporaries, AWalkOverATemporarysRowsReadsEveryRow)
{
    QStringList codes;
    // The loop keeps what rows() returns, but before C++23 the Recordset itself is destroyed
    // before the first pass. A returned value lives as long as the loop; a reference would point
    // into the destroyed object.
    for (const db::Recordset::Row &row : madeOfRows().rows())
        codes << row.at(0).toString();
    for (const report::ReportData::Row &row : reportRows().rows())
        codes << row.at(0).toString();
    for (const QString &name : db::FieldNames({QStringLiteral("a"), QStringLiteral("b")}).list())
        codes << name;
    // The codes of the three walks in order; a row lost or read from freed memory would break the
    // comparison.
    EXPECT_EQ(codes, (QStringList{QStringLiteral("K1"), QStringLiteral("K2"),
                                  QStringLiteral("K3"), QStringLiteral("R1"),
                                  QStringLiteral("R2"), QStringLiteral("a"), QStringLiteral("b")}));
}

} // namespace
} // namespace qeb
