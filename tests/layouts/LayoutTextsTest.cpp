// SPDX-License-Identifier: LicenseRef-QEB
// Every printout filled with values as wide as their columns hold, laid out by the report runtime
// as its window prints it: no text is drawn over another, none is cut by its box or printed too
// small to read, and none between two rules runs past their ends; every value starts on its
// caption's line, everything lies on its sheet within its page's margins, and one record fills
// every page it takes.
#include "tests/layouts/CompiledLayouts.h"

#include "app/AmountInWords.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include "platform/report/DrawnText.h"
#include "platform/report/PageSetup.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportFonts.h"
#include "platform/report/ReportPainter.h"
#include "platform/report/Report.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestDatabase.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

using namespace qeb::report;

namespace qeb::layouts::test {
namespace {

/// What kind of value a field or a label the program fills holds. Each kind's value is as wide
/// as its column holds (the widest of the columns it stands for, read from the database the
/// program runs on), or as the widest text the program composes of such values.
enum class Sample {
    // Yields an empty value in composedValue(). In a Filling it means that no sample is asked for,
    // so the entry's own text decides: a text is used as it stands, and no text at all leaves the
    // label as stored.
    None,
    OfficeHeading,
    OfficeHeadLines,
    OfficeLine,
    OfficePlace,
    PersonName,
    // Measured over the owner, card and licence columns, without the user and officer names that
    // PersonName also covers. A layout names this kind through kFillings, since no name rule
    // yields it.
    HolderName,
    CareOfName,
    UserId,
    RegnNo,
    TempRegnNo,
    ReceiptNo,
    DlNo,
    ApplicationNo,
    CaseNo,
    Date,
    Time,
    Amount,
    // Three digits wider than Amount before the point, with the same number of digits after it.
    Total,
    Count,
    TotalCount,
    Serial,
    AddressLine,
    FullAddress,
    Pin,
    VehicleClass,
    ClassAbbreviations,
    Maker,
    Model,
    Description,
    Dealer,
    FeeHead,
    EnfFeeHead,
    Purpose,
    Category,
    Flag,
    Remarks,
    AmountInWords,
    CancelledList,
    Criteria,
    MenuName,
    ChassisNo,
    EngineNo,
    Colour,
    Fuel,
    Weight,
    SmallNumber,
    Year,
    FormName,
    Transaction,
    Period,
    Sticker,
};

/// The declared sizes of the columns of the database the program runs on, read once from a
/// test database made from it.
class ColumnSizes
{
public:
    // The instance is built on the first call and kept until the program ends, so one test
    // database serves every lookup. Whichever test asks for a sample first pays for that set-up.
    static const ColumnSizes &get()
    {
        static const ColumnSizes sizes;
        return sizes;
    }

    /// The characters the widest of @p columns ("schema.table.column") holds.
    int characters(std::initializer_list<const char *> columns) const
    {
        // Starting from 0 means that a column missing from the database adds no width here. The
        // missing name is reported by of(), and the other columns still count.
        int widest = 0;
        for (const char *column : columns)
            widest = std::max(widest, of(column).characters);
        return widest;
    }

    /// The digits before and after the point of the widest of the numeric @p columns.
    std::pair<int, int> digits(std::initializer_list<const char *> columns) const
    {
        // The two halves are maximised apart, so the pair may belong to no single column. A
        // numeric(10,0) beside a numeric(8,2) gives 10 and 0 against 6 and 2, hence {10, 2}, a
        // number that has room for either column's values.
        std::pair<int, int> widest{0, 0};
        for (const char *column : columns) {
            const Size size = of(column);
            widest.first = std::max(widest.first, size.precision - size.scale);
            widest.second = std::max(widest.second, size.scale);
        }
        return widest;
    }

private:
    // Text columns carry a character length and numeric columns a precision and scale. A caller
    // must therefore ask characters() about the former and digits() about the latter, for the
    // other members say nothing about the column's width.
    struct Size
    {
        int characters = 0;
        // The digits on both sides of the point together, as SQL counts them, so digits() takes
        // the scale away to get those before the point: precision 8 and scale 2 leave 6.
        int precision = 0;
        int scale = 0;
    };

    ColumnSizes()
    {
        // Declared before the connection so that the connection is destroyed first, while the
        // database it uses is still there. Neither outlives the constructor, which copies what it
        // needs into m_sizes.
        qeb::test::TestDatabase database;
        db::Connection connection(QStringLiteral("layoutColumnSizes"));
        database.connect(connection);
        // The select list's order is what the loop below relies on: name, characters, precision,
        // scale at 0 to 3. The name is joined with points into the "schema.table.column" form that
        // the callers write, and the database's own schemas are left out.
        const db::Recordset columns = connection.query(QStringLiteral(
            "SELECT table_schema || '.' || table_name || '.' || column_name AS name,"
            " character_maximum_length AS characters, numeric_precision AS precision,"
            " numeric_scale AS scale FROM information_schema.columns"
            " WHERE table_schema NOT IN ('pg_catalog', 'information_schema')"));
        for (const db::Recordset::Row &row : columns.rows())
            m_sizes.insert(row.at(0).toString(),
                           Size{row.at(1).toInt(), row.at(2).toInt(), row.at(3).toInt()});
    }

    Size of(const char *column) const
    {
        // The lookup is exact in case, so names must be written as the database stores them, which
        // is in small letters for the columns asked for here.
        const auto found = m_sizes.constFind(QString::fromLatin1(column));
        if (found == m_sizes.constEnd()) {
            // A non-fatal failure, so the run goes on with a size of zero and further wrong names
            // are reported too. As sampleValue() keeps what it has composed, the failure shows in
            // the test that first needs the sample and is not repeated by later ones.
            ADD_FAILURE() << "no column " << column;
            return {};
        }
        return *found;
    }

    // Filled in the constructor and not changed afterwards, keyed by "schema.table.column".
    QHash<QString, Size> m_sizes;
};

/// @p phrase said again and again, blank between, to exactly @p length characters, the last
/// not a blank.
QString words(const QString &phrase, int length)
{
    // The phrase must not be empty, or the text would never reach a positive length and the loop
    // would not end. A length of 0 gives an empty text.
    QString text;
    while (text.size() < length)
        text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + phrase;
    text.truncate(length);
    // A cut can fall just behind a word. "AB" to 3 characters becomes "AB AB", then "AB ", whose
    // last blank would leave no ink and make the value narrower than its column allows, so it
    // becomes "ABX".
    if (text.endsWith(QLatin1Char(' ')))
        text[length - 1] = QLatin1Char('X');
    return text;
}

/// @p pattern again and again to exactly @p length characters: a code without blanks.
QString code(const QString &pattern, int length)
{
    // As in words(), the pattern must not be empty. "CASHIER101" to 12 characters is said twice
    // and cut to "CASHIER101CA". With no blanks added between the repeats, a long code offers few
    // places or none to wrap at, a harder case for a narrow box than words.
    QString text;
    while (text.size() < length)
        text += pattern;
    return text.left(length);
}

/// The largest number of @p digits (before and after the point).
double largest(const std::pair<int, int> &digits)
{
    // Ten to the digits before the point, less one unit of the last place: {6, 2} gives 1000000 -
    // 0.01 = 999999.99, and {9, 0} gives 999999999.
    return std::pow(10.0, digits.first) - std::pow(10.0, -digits.second);
}

/// Amounts of money the printouts print, one per line.
std::pair<int, int> amountDigits()
{
    // The money columns are measured together so that any printout's amount is tested at the
    // widest of them. Total builds on the same pair, which keeps the two kinds in step.
    return ColumnSizes::get().digits({"public.account.fees", "public.rd_tax.tax_amt",
                                      "public.tpx_arrear_tax_collection.feeamount",
                                      "public.tpx_enforcement_trans.fee_amnt"});
}

// Declared ahead because the three functions call each other: sampleValue() composes through
// composedValue(), which builds joined texts with sampleText(), which reads sampleValue() again.
QVariant composedValue(Sample sample);

// Returns the value of a kind, composing it on first use. The type matters to the callers: a date
// stays a QDate and an amount a double, so that a text box hands the report a typed value, while a
// label gets formatted text.
QVariant sampleValue(Sample sample)
{
    // Kept for the whole run, because the same kinds are asked for by many elements of many
    // layouts and none of the values depends on the layout.
    static QHash<int, QVariant> values;
    const auto known = values.constFind(int(sample));
    if (known != values.constEnd())
        return *known;
    // Composing may call this function again for other kinds and insert into the hash, so no
    // iterator into it may be held across this line. The value is stored only afterwards, which
    // means a kind whose text included itself would recurse without end.
    const QVariant value = composedValue(sample);
    values.insert(int(sample), value);
    return value;
}

// Declared ahead for composedValue(), which joins samples of simpler kinds into longer texts.
QString sampleText(Sample sample);

// Composes one kind from a phrase and the declared size of its columns. Joined kinds are built
// from kinds that do not lead back to them: OfficeHeading uses OfficeHeadLines, which uses
// OfficePlace. A new joined kind must keep to this, or sampleValue() would not return.
QVariant composedValue(Sample sample)
{
    // Taken before the switch, so the first sample of any kind opens the test database, even one
    // with a fixed text such as Time.
    const ColumnSizes &sizes = ColumnSizes::get();
    // A count of rows, up to the billion.
    constexpr int kCountDigits = 9;
    // There is no default branch: a kind without a case falls to the empty value at the end, which
    // a label would print as nothing. A new kind needs its case here as well as a rule or a
    // filling that names it.
    switch (sample) {
    case Sample::None:
        break;
    case Sample::OfficeHeading:     // the office's heading: its two lines and its department
        return sampleText(Sample::OfficeHeadLines) + QStringLiteral(", ")
               + sampleText(Sample::OfficeLine);
    // The first heading column at full width, a comma and a blank, then the place at its full
    // width. If the two columns held 50 and 30 characters, the text would be 50 + 2 + 30 = 82
    // long.
    case Sample::OfficeHeadLines:   // the two heading lines alone
        return words(QStringLiteral("REGIONAL TRANSPORT OFFICE"),
                     sizes.characters({"public.print_head.head1"}))
               + QStringLiteral(", ") + sampleText(Sample::OfficePlace);
    case Sample::OfficeLine:
        return words(QStringLiteral("DROVANIA TRANSPORT DEPARTMENT"),
                     sizes.characters({"public.print_head.print_desc"}));
    case Sample::OfficePlace:
        return words(QStringLiteral("SOUTH KELMORE"),
                     sizes.characters({"public.print_head.head2"}));
    case Sample::PersonName:        // owners, licence holders, users and officers by name
        return words(QStringLiteral("SRI BHUPENDRA NATH BHATTACHARJEE"),
                     sizes.characters({"public.owner.o_name", "public.users.comments",
                                       "pelorin.ddlicense.dlname", "pelorin.usr.usname",
                                       "public.tpx_enf_officer.enf_officer_name"}));
    case Sample::HolderName:        // a registered owner, the owner's father or a licence holder
        return words(QStringLiteral("SRI BHUPENDRA NATH BHATTACHARJEE"),
                     sizes.characters({"public.owner.o_name", "public.owner.f_name",
                                       "public.tpx_cardprint.o_name",
                                       "public.tpx_cardprint.f_name",
                                       "pelorin.ddlicense.dlname"}));
    // The prefix stands in front of a father's name of full width, so the text is four characters
    // longer than the column itself.
    case Sample::CareOfName:
        return QStringLiteral("C/O-")
               + words(QStringLiteral("SRI RAMESH CHANDRA BHATTACHARJEE"),
                       sizes.characters({"public.owner.f_name"}));
    case Sample::UserId:
        return code(QStringLiteral("CASHIER101"), sizes.characters({"public.users.user_id"}));
    case Sample::RegnNo:
        return code(QStringLiteral("DT01AB0006"), sizes.characters({"public.owner.regn_no"}));
    case Sample::TempRegnNo:
        return code(QStringLiteral("DT01T20240123"),
                    sizes.characters({"rto.temp_registration.reg_no"}));
    case Sample::ReceiptNo:
        return code(QStringLiteral("CB1200456789"),
                    sizes.characters({"public.account.recp_no", "public.owner.rcpt_no",
                                      "public.tpx_enforcement_trans.receipt_no",
                                      "public.tpx_arrear_tax_collection.arrear_rcpt_no"}));
    case Sample::DlNo:
        return code(QStringLiteral("DV07 200100050012345"),
                    sizes.characters({"pelorin.ddlicense.dlno"}));
    // The column is numeric, so its digits before the point give the length. The value is made a
    // string of nines and not a double, which keeps sampleText() from writing decimals behind a
    // number that has none.
    case Sample::ApplicationNo:
        return code(QStringLiteral("9"), sizes.digits({"pelorin.inward.inwardno"}).first);
    case Sample::CaseNo:
        return code(QStringLiteral("1234/2024/"),
                    sizes.characters({"public.tpx_enforcement_trans.enf_no"}));
    case Sample::Date:
        return QDate(2024, 5, 28);
    case Sample::Time:
        return QStringLiteral("10:45 AM");
    // A double, so a text box receives a number that the report formats by its own description,
    // while a label gets it with two decimals from sampleText().
    case Sample::Amount:
        return largest(amountDigits());
    // Three more digits before the point hold a thousand times the amount. With {6, 2}, the
    // largest amount is 999999.99 and a thousand of them make 999999990.00, which stays below the
    // 999999999.99 returned here.
    case Sample::Total:             // the sum of a thousand of the largest amounts
        return largest({amountDigits().first + 3, amountDigits().second});
    // Counts, their totals and serial numbers share one width, nine digits and no decimals, which
    // gives 999999999. It does not come from a column, as a number of rows is counted by the query
    // or the report.
    case Sample::Count:
    case Sample::TotalCount:
    case Sample::Serial:
        return largest({kCountDigits, 0});
    case Sample::AddressLine:
        return words(QStringLiteral("HOUSE NO 1234, WARD NO 12, BYLANE 3"),
                     sizes.characters({"public.owner.add1", "public.owner.add2",
                                       "public.dealer.add1", "public.dealer.add2"}));
    // Two address lines of full width, the city and the pin, with the separators between them
    // counted on top. This is far longer than any one address column, so boxes that hold it
    // usually have to wrap it.
    case Sample::FullAddress:       // the lines, the city and the pin as a window joins them
        return sampleText(Sample::AddressLine) + QStringLiteral(", ")
               + sampleText(Sample::AddressLine) + QStringLiteral("  ")
               + words(QStringLiteral("KELMORE"), sizes.characters({"public.owner.city"}))
               + QStringLiteral("-  ") + sampleText(Sample::Pin);
    case Sample::Pin:
        return code(QStringLiteral("781001"), sizes.characters({"public.owner.pincode"}));
    case Sample::VehicleClass:
        return words(QStringLiteral("MOTOR CYCLE WITH SIDE CAR"),
                     sizes.characters({"public.vhclass_cd.cl_desc", "pelorin.veclass.veclname"}));
    // Six codes of full column width joined by a comma and a blank, after a leading blank. Each
    // code is without blanks, so a line can break only between the codes.
    case Sample::ClassAbbreviations: {  // the classes of a licence, six of them
        QStringList classes;
        for (int i = 0; i < 6; ++i)
            classes << code(QStringLiteral("TRANS"), sizes.characters({"pelorin.veclass.veabbrv"}));
        return QLatin1Char(' ') + classes.join(QStringLiteral(", "));
    }
    case Sample::Maker:
        return words(QStringLiteral("NORVIK BUS AND COACH"),
                     sizes.characters({"public.maker.m_name"}));
    case Sample::Model:
        return words(QStringLiteral("CITYLINE 42 DX BS-VI"),
                     sizes.characters({"public.owner.maker_model"}));
    case Sample::Description:
        return words(QStringLiteral("REPLACEMENT VEHICLE"),
                     sizes.characters({"rto.body_cd.descr", "rto.v_code.descr"}));
    case Sample::Dealer:
        return words(QStringLiteral("KELMORE AUTOMOBILES PVT LTD"),
                     sizes.characters({"public.dealer.dealer"}));
    case Sample::FeeHead:
        return words(QStringLiteral("FITNESS CERTIFICATE FEE"),
                     sizes.characters({"public.action_head.a_head"}));
    case Sample::EnfFeeHead:
        return words(QStringLiteral("Special Fees"),
                     sizes.characters({"public.tpx_enforcement_trans.fees_head"}));
    case Sample::Purpose:
        return words(QStringLiteral("HYPOTHECATION TERMINATION"),
                     sizes.characters({"public.action.a_desc", "public.transaction_mast.a_desc"}));
    case Sample::Category:
        return code(QStringLiteral("POLICE"),
                    sizes.characters({"public.tpx_enf_officer.enf_catagory",
                                      "public.tpx_enforcement_trans.enf_category"}));
    case Sample::Flag:
        return QStringLiteral("N");
    case Sample::Remarks:
        return words(QStringLiteral("CARD RETURNED UNDELIVERED, ADDRESSEE NOT FOUND"),
                     sizes.characters({"public.tpx_cardowner.remarks",
                                       "public.tpx_card_return.reason"}));
    // A fixed sum, not one measured from the columns: the length of the words depends on which
    // digits occur, not on how large the number is. The words come from the program's own speller,
    // so a change to its wording changes this sample too.
    case Sample::AmountInWords:     // the longest words of an amount the program spells
        return app::amountToWords(1777777777.77, QStringLiteral("Paisa"));
    // Six receipt numbers of full width behind the fixed caption, separated so that the list can
    // wrap between two numbers.
    case Sample::CancelledList: {
        QStringList receipts;
        for (int i = 0; i < 6; ++i)
            receipts << sampleText(Sample::ReceiptNo);
        return QStringLiteral("Cancelled Receipts : ") + receipts.join(QStringLiteral(", "));
    }
    // The line breaks are part of the value: the text takes four lines even in a box wide enough
    // for its longest line, so the box must hold or grow for that height.
    case Sample::Criteria:
        return QStringLiteral("Regn./Appl. Date : From-01/04/2024 To-28/05/2024\r\nClass Name :")
               + sampleText(Sample::VehicleClass)
               + QStringLiteral("\r\n(Non-Transport Vehicles)\r\n"
                                "(Registration Status-Not Approved / Disapproved)");
    case Sample::MenuName:
        return words(QStringLiteral("Enforcement- Report on Periodical Collection"),
                     sizes.characters({"public.tpx_menu_master.module"}));
    case Sample::ChassisNo:
        return code(QStringLiteral("MA1TA2CB5J6A12345"), sizes.characters({"public.owner.chasi_no"}));
    case Sample::EngineNo:
        return code(QStringLiteral("GHJ4A123456789"), sizes.characters({"public.owner.eng_no"}));
    case Sample::Colour:
        return words(QStringLiteral("PEARL METALLIC WHITE"),
                     sizes.characters({"public.owner.color"}));
    case Sample::Fuel:
        return words(QStringLiteral("PETROL/CNG"), sizes.characters({"public.fuel.descp"}));
    // Returned as text because the unit belongs to the value as printed. A double would be written
    // without its unit and with two decimals.
    case Sample::Weight:
        return QString::number(largest(sizes.digits({"public.owner.unld_wt", "public.owner.ld_wt"})),
                               'f', 0)
               + QStringLiteral(" Kgs.");
    // Uses the scale of the widest column for the decimals. Were the two columns numeric(3,0) and
    // numeric(7,2), the digits would be {5, 2} and the text "99999.99".
    case Sample::SmallNumber: {
        const std::pair<int, int> digits =
            sizes.digits({"public.owner.seat_cap", "public.owner.cubic_cap"});
        return QString::number(largest(digits), 'f', digits.second);
    }
    case Sample::Year:
        return QStringLiteral("05/2024");
    case Sample::FormName:
        return code(QStringLiteral("FORM 35(A)"), sizes.characters({"public.tpx_form_cd.form_no"}));
    case Sample::Transaction:
        return words(QStringLiteral("RENEWAL OF DRIVING LICENCE"),
                     sizes.characters({"pelorin.trans.trname"}));
    case Sample::Period:
        return QStringLiteral("From 28-May-2024 To 27-May-2025");
    // Five lines in one value: number and name, care-of name, two address lines, then city and
    // pin. The breaks are fixed, and any of the lines that is wider than its box wraps in
    // addition.
    case Sample::Sticker:
        return QStringLiteral("No: 1234  ") + sampleText(Sample::PersonName)
               + QStringLiteral("\r\n") + sampleText(Sample::CareOfName) + QStringLiteral("\r\n")
               + sampleText(Sample::AddressLine) + QStringLiteral("\r\n")
               + sampleText(Sample::AddressLine) + QStringLiteral("\r\n")
               + words(QStringLiteral("KELMORE"), sizes.characters({"public.owner.city"}))
               + QLatin1Char('-') + sampleText(Sample::Pin);
    }
    // Reached for None, and for a kind that has no case above. The value is invalid, which
    // sampleText() turns into an empty string.
    return {};
}

/// A label's text: a date as the program writes it on a printout ("28-May-2024"), an amount
/// with its paise.
QString sampleText(Sample sample)
{
    // The value's type decides the form. A date and a double are formatted here, while a text
    // passes unchanged. Kinds that need another form, such as a weight with its unit, are
    // therefore composed as strings.
    const QVariant value = sampleValue(sample);
    // The C locale gives English month names whatever the machine's own locale is, so the width of
    // the text is the same on each machine that runs the tests.
    if (value.typeId() == QMetaType::QDate)
        return QLocale::c().toString(value.toDate(), QStringLiteral("dd-MMM-yyyy"));
    // The fixed notation keeps large amounts out of exponent form, which would print them far
    // narrower than they are: 999999.99 is written in full with both decimals.
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble(), 'f', 2);
    return value.toString();
}

// Maps the names that many layouts share to a kind of value. The order of the table is part of its
// meaning: "lblTotalRcpt" is listed under Total and would also match the "lblTotal\w*" of
// TotalCount further down, but the earlier rule decides. Broad patterns therefore belong below the
// names they would swallow.
struct NameRule
{
    // A regular expression, usually several alternatives. sampleFor() anchors it as a whole, so
    // "fees" does not match "totalfees" and the pattern needs no anchors of its own.
    const char *pattern;
    Sample sample;
};

// Fields and filled labels by name (the whole name, case ignored); the first match wins.
const NameRule kNameRules[] = {
    {"lblRTOName|lblRtoName|lblRTO|lblRto|lblOffice\\d?|lblOfficeName", Sample::OfficeHeading},
    {"lblhead1", Sample::OfficeHeadLines},
    {"print_desc|lblHead3|lblHead5", Sample::OfficeLine},
    {"lblhead2?|lblHead22|head1|head2", Sample::OfficePlace},
    {"lbl\\w*time", Sample::Time},
    {"(x)?regn?_?no|vehregno|lblVechno|lblRegnNo|lblRegNo(CP)?|old_regn_no|arrear_regn_no|regn"
     "|lblOtherRegnNo",
     Sample::RegnNo},
    {"\\w*(rcpt|recp|recpt|receipt)_?no|lblRcptNo|lblToken|lblRecp", Sample::ReceiptNo},
    {"\\w*dl_?no", Sample::DlNo},
    {"appl_no|applicationNo|lblApNo", Sample::ApplicationNo},
    {"enf_no", Sample::CaseNo},
    {"\\w*(date|_dt|dt|dtl?|dated\\w*|_on)|lblFrDt|lblToDt|lblfrdate|lbltodate|lblFrmDt"
     "|lblDtfr|lblDtTo|dateforrpt|lblToDay|lblDtFrom|tax_fr|tax_to|fees_from|fees_to|lblDate\\d"
     "|lblRcValid|lblTaxPaidUpto",
     Sample::Date},
    {"(x)?o_?name|owner_nm|\\w*dl_?name|dl_holder_name|appl_name|lblNm|lblApplnName"
     "|lblOwnerName|lblFatherName|lblFatherHusName|lblFName|user_name|usname|lblusrname"
     "|lblUserName|enf_officer(_name)?|fhm_nm|schoolname",
     Sample::PersonName},
    {"fname", Sample::CareOfName},
    {"usr|usr_cd|user_id|user_cd|deal_cd|lbluser|lblUserID|lblUserId|lblUsid|usid|cashier(_cd)?"
     "|verified_by|print_by|approv_by|backlog_by|userid|lblLoginID|order_by|lblDeal_cd",
     Sample::UserId},
    {"(lbl)?tot(al)?(amt|amount|fees?|fine|penalty|penelty|tax|serfee|service_fee|srvfees)?"
     "|lblGross\\w*|lblGrandTotal|lblgrandtotal|gt|exptotalall|tt\\d?|totamunt|totalamunt"
     "|lblCashCollection|labelTOTAL|lblTotAll|lblTotRcpt|lblTotalRcpt|totalfees|atotal|trtotal",
     Sample::Total},
    {"fees?|fine|penalty\\d*|penelty|pnlty|tax|\\w*_amnt\\d*|amnt\\d*|amount|amt|rate"
     "|service_fee\\d*|serviceamt|svrfees|srvfees|cess|postal_fee|ftx|fp|sf|tf|arrear(_amount)?"
     "|\\w*tax|afees|afine|feesamt|fineamt|rcptamt|refund_amt|unitprice|sale_amt|cw_fees|service"
     "|lblFees|lblFine|lblFINE|lblPen\\w*|lblTax|lblCess|lblPostal|lblSerFee|lblSrvFees"
     "|lblService|lblTransFee|lblFeeTax|lblAmount|lblFeesAMT|lblFitness\\w*|am|pn|md",
     Sample::Amount},
    {"(lbl)?tot\\w*|lblTotal\\w*|classwisetot|counttotal|totactivated|subtot|totrcp|totalcard",
     Sample::TotalCount},
    {"cnt|count|rcptcnt|cntrcpt|lblreceiptCount|lblRcptCount|lblCNT|lblRecord|lblcount"
     "|male|female",
     Sample::Count},
    {"slno|sl_no|rownum|rownumber|rn|lblslno", Sample::Serial},
    {"add\\d|prm_addr\\d|dlpadd\\d|addr|addp", Sample::AddressLine},
    {"(x)?fulladd|lblPadd|lblTadd|lblAdd", Sample::FullAddress},
    {"pin|pincd|cpin", Sample::Pin},
    {"(x)?classname|vhclass|cl_desc|cldsc|class_descr|veclname|vhclassname|veh_descr"
     "|lblVhClass|lblVehCl",
     Sample::VehicleClass},
    {"vclass", Sample::ClassAbbreviations},
    {"(x)?m_name|makern|lblMaker", Sample::Maker},
    {"lblModel1?", Sample::Model},
    {"(x)?bdesc|(x)?odesc|(x)?regdesc|RegnType|lblRegnType|lblBdType|xvhNorms|vehNorm"
     "|lblTrLrBodyType|Body|TaxMode",
     Sample::Description},
    {"(x)?dealer|lblDealer", Sample::Dealer},
    {"a_desc", Sample::Purpose},
    {"fees_head", Sample::EnfFeeHead},
    {"a_head|card_desc|head", Sample::FeeHead},
    {"enf_cat[ae]gory|enf_catagory", Sample::Category},
    {"\\w*_fitted|lblAC|lblAudio|lblVideo", Sample::Flag},
    {"remarks|reason|comments|comnt|comm", Sample::Remarks},
    {"lblInWords?", Sample::AmountInWords},
    {"can|labelCancelreceipt|lblCLIST|lblCancelledRcpt", Sample::CancelledList},
    {"lblRepCriteria|lblQueryCriteria|lblQueryValue|lblCriteria|lblReportCriteria",
     Sample::Criteria},
    {"(x)?chesis_no|chasi_no|lblChassisNo|lblchesisNo", Sample::ChassisNo},
    {"engin_no|lblEngineNo|lblEngNo", Sample::EngineNo},
    {"coln|lblColou?r", Sample::Colour},
    {"(x)?fuel\\w*|vehFuel|lblfuel", Sample::Fuel},
    {"(x)?(un)?l(a)?d_?wt|un_wt|lbl(Un)?[lL]d[wW]t|lbl(Vh|TrLr)\\w*Wt", Sample::Weight},
    {"(x)?(seat|stand|cubic)_cap|seats|xhp|xno_cyl|xwheelbase|lblHP|lblNoCyl|lblCC"
     "|lblWheelbase|lblSeatCap|lblCuCap|lbl(Vh|TrLr)\\w*Axle",
     Sample::SmallNumber},
    {"year_manu|lblMonthYear|lblYrofMfc", Sample::Year},
    {"form_?no", Sample::FormName},
    {"trname|servicename|flowname", Sample::Transaction},
};

// Finds the kind for an element or field by its name alone. No match is returned as nullopt, which
// fill() records as unknown, so a new name shows up as a failure and not as an empty element that
// passes the checks.
std::optional<Sample> sampleFor(const QString &name)
{
    for (const NameRule &rule : kNameRules) {
        // anchoredPattern() puts the alternatives in a group before it anchors them. Anchors
        // written directly around "a|b|c" would bind to the first and last alternatives alone and
        // let the middle ones match inside longer names.
        const QRegularExpression pattern(
            QRegularExpression::anchoredPattern(QString::fromLatin1(rule.pattern)),
            QRegularExpression::CaseInsensitiveOption);
        if (pattern.match(name).hasMatch())
            return rule.sample;
    }
    return std::nullopt;
}

/// What the program puts into one element of one layout where the element's name says too
/// little: a sample, a fixed text, or a fixed text followed by a sample. An entry without
/// either marks a label the program leaves as stored. An entry for a label with a stored
/// caption says that the program writes over it.
struct Filling
{
    // The key "<area>/<name>", compared with its case.
    const char *layout;
    // The name of a label or text box, or the field a text box is bound to, compared without
    // regard to case.
    const char *element;
    Sample sample = Sample::None;
    // Null and empty differ. Null beside Sample::None leaves the label's stored caption standing,
    // whereas "" fills the label with an empty text and marks it as a value. When a sample is
    // given too, this text goes in front of it.
    const char *text = nullptr;
};

// clang-format off
const Filling kFillings[] = {
    {"access/MenuAccess", "lblUserID", Sample::MenuName},
    {"access/MenuAccess", "comments", Sample::PersonName},
    {"access/drptMenuWiseUserQEB", "lblUserID", Sample::MenuName},
    {"access/drptMenuWiseUserQEB", "comments", Sample::PersonName},
    {"access/UserAccess", "menu_name", Sample::MenuName},
    {"access/drptUserAccessQEB", "MODULE", Sample::MenuName},
    {"access/drptPelorinMenuAccess", "lblRepHdr", Sample::None, "User wise Pelorin Menu Access"},
    {"access/drptPelorinMenuAccess", "lblDesignation", Sample::None, "Not in Known Group"},
    {"access/drptPelorinMenuAccess", "lblMenuAccess", Sample::None, "As Per Not in Known Group"},
    {"access/drptPelorinMenuAccess", "lblUserID", Sample::PersonName},

    {"cash/drptAccountHead", "lblApplnName", Sample::None, "(TEMPREG)"},
    {"cash/drptRegnNoWiseReport", "rd", Sample::Date},
    {"cash/drptTrnsWiseDtl", "lblTransName", Sample::Transaction},
    // The purpose's description.
    {"cash/rptCollMVIFee", "DD", Sample::Transaction},
    {"cash/rptSectionWiseCash", "lblUserCap", Sample::UserId, "User :  "},
    // The longest section name the cash report prints.
    {"cash/rptSectionWiseCash", "SE", Sample::None, "AMOUNT TRANSFERED TO BANK"},
    {"cash/rptFeeRcpCnt", "txtDLcardRcpt", Sample::Count},
    {"cash/rptFeeRcpCnt", "txtDlFeeRcpt", Sample::Count},
    {"cash/rptFeeRcpCnt", "txtEnfCancel", Sample::Count},
    {"cash/rptFeeRcpCnt", "txtFeeCancel", Sample::Count},
    {"cash/rptFeeRcpCnt", "txtFeeRcpt", Sample::Count},
    {"cash/rptFeeRcpCnt", "txtFeeforDLcardRcpt", Sample::Count},
    {"cash/rptFeeRcpCnt", "txtFeeforEnf", Sample::Count},
    {"cash/rptFeeRcpCnt", "txtFeeforRCcardRcpt", Sample::Count},
    {"cash/rptFeeRcpCnt", "txtFitnessCertificate", Sample::Count},
    {"cash/rptFeeRcpCnt", "txtFitness_feeRcpt", Sample::Count},
    {"cash/rptFeeRcpCnt", "txtMISCcancel", Sample::Count},
    {"cash/rptFeeRcpCnt", "txtMiscCollection", Sample::Count},
    {"cash/rptFeeRcpCnt", "txtMiscRcpt", Sample::Count},
    {"cash/rptFeeRcpCnt", "txtPermit", Sample::Count},
    {"cash/rptFeeRcpCnt", "txtPermitFee", Sample::Count},
    {"cash/rptFeeRcpCnt", "txtPermitFeeCancel", Sample::Count},
    {"cash/rptFeeRcpCnt", "txtRCPrintCancel", Sample::Count},
    {"cash/rptFeeRcpCnt", "txtRCcardRcpt", Sample::Count},
    {"cash/rptFeeRcpCnt", "txtTaxCancel", Sample::Count},
    {"cash/rptFeeRcpCnt", "txtTaxToken", Sample::Count},

    {"counter/rptFitInfo", "lblOfficer", Sample::None, "Approved By"},
    {"counter/rptFitInfo", "comm", Sample::PersonName},
    {"counter/rptFitInfo", "valto", Sample::Date},
    {"counter/rptFitInfo", "lblTotApvd", Sample::Count},
    {"counter/rptNewVehReport", "DEALER", Sample::Dealer},
    {"counter/rptDupReport", "lblChallanNo", Sample::ReceiptNo},
    {"counter/rptDupReport", "lblChallanDt", Sample::Date, "          "},
    {"counter/rptDupReport", "lblRegnNo", Sample::RegnNo, "          "},
    {"counter/rptDupReport", "lblVehNo", Sample::RegnNo, "          "},
    {"counter/rptDupReport", "lblExpire", Sample::None, "Valid upto :28-May-2024                    \n"},
    {"counter/rptDupReport", "lblTokenNo", Sample::None, "          CB12004567\n Dtd.28-May-2024"},
    {"counter/rptDupReport", "lblTaxAmt", Sample::None, "100"},
    {"counter/rptDupReport", "lblServiceCharge", Sample::None, "40"},
    {"counter/rptDupReport", "lblTotAmt", Sample::None,
     "                             140/-\n(in words) One Hundred Forty Only"},

    {"dlcard/DataReport1", "can", Sample::CancelledList},
    {"dlcard/DataReport1", "lblcount", Sample::Count},
    {"dlcard/DataReport1", "Lblcashcollection", Sample::Total},
    {"dlcard/DataReport1", "acc_no", Sample::ReceiptNo},
    {"dlcard/DataReport1", "fromwhom", Sample::PersonName},
    {"dlcard/DataReport1", "totalfees", Sample::Amount},
    {"dlcard/rptDLreceipt", "lblapp", Sample::ApplicationNo},
    {"dlcard/rptDLreceipt", "lblFees", Sample::Amount},
    {"dlcard/rptDLreceiptTEMP", "lblRcptNo", Sample::None, "CB12004567 (Reprinted)"},
    {"dlcard/rptDLreceiptTEMP", "lblDOB", Sample::None, "28.05.1984"},
    {"dlcard/rptDLreceiptTEMP", "lblFeesAMT", Sample::None, "Rs.1450/- only"},
    {"dlcard/rptDLreceiptTEMP", "lblNTd", Sample::Date},
    {"dlcard/rptDLreceiptTEMP", "lblTd", Sample::Date},
    {"dlcard/rptDLreceiptTEMP", "lblUser", Sample::PersonName},
    {"dlcard/rptDLreceiptTEMP", "dlBadge", Sample::None, "BADGE1234"},

    {"enforcement/EnfOfficerList", "ENF_CATAGORY", Sample::Category},
    {"enforcement/EnfOfficerList", "ENF_OFFICER_CD", Sample::Serial},
    {"enforcement/drptEnfRcptPrint", "lblCertificate", Sample::None,
     "This is to certify that tax of Rs. 12345.50 for the period from 28-May-2024 to "
     "27-May-2025 with penalty of Rs. 12345.50 and fees Special Feesof Rs. "
     "12345.50 for the period from 28-May-2024 to 27-May-2025 with fine of Rs. 12345.50 was "
     "deposited at this office on 28-May-2024 vide receipt no. CB12004567 against vehcle having "
     "registration number DT01AB0006."},
    {"enforcement/drptEnfRcptPrint", "lblRefno", Sample::None, "ENF/RCPT/CER/32767"},
    {"enforcement/rptEnfCollection", "lblRcptNo", Sample::ReceiptNo},
    {"enforcement/rptEnfCollection", "Label3", Sample::None,
     "Tax Amount :: Rs. 12345.50  From :  28/05/2024   To : 27/05/2025"},
    {"enforcement/rptEnfCollection", "lblAmount", Sample::None, " Penalty :: Rs. 12345.50"},
    {"enforcement/rptEnfCollection", "Label4", Sample::None,
     "Fee Amount :: Rs.12345.50 As Special Fees From : 28/05/2024 To : 27/05/2025"},
    {"enforcement/rptEnfCollection", "Label6", Sample::None, " Fine :: Rs. 12345.50"},
    {"enforcement/rptEnfCollection", "Label1", Sample::None, " Service Fee :: Rs. 12345.50"},
    {"enforcement/rptEnfCollection", "Label5", Sample::None, " Total :: Rs. 123456.5"},
    {"enforcement/rptEnfCollection", "lblSizLstNo", Sample::CaseNo, " Seizure List No :: "},
    {"enforcement/rptEnfCollection", "lblSizDt", Sample::None, " Seizure Date :: 28/05/2024"},
    {"enforcement/rptEnfCollection", "lblCashier", Sample::UserId},
    {"enforcement/rptEnfCollectionIndividual", "lblTotalAmt", Sample::None},

    {"enforcementreports/drptEnfGroupwiseTotal", "enfGroup", Sample::Category},
    {"enforcementreports/drptEnfGroupwiseTotal", "lblTotalRcpt", Sample::TotalCount},
    {"enforcementreports/drptEnfDtGroupwiseTotal", "lblTotalRcpt", Sample::TotalCount},
    {"enforcementreports/rptEnfUsrWise", "lblTotRcpt", Sample::TotalCount},
    {"enforcementreports/drptEnfDtGroupwiseTotal", "enfGroupDate", Sample::Date},
    {"enforcementreports/drptEnfPerformanceDtl", "ENF_OFFICER", Sample::PersonName},
    // The subtotal lines write their captions into the fee period's columns.
    {"enforcementreports/drptEnfRepGrpDate", "FEES_FROM", Sample::None, "Sub Total for POLICE Group"},
    {"enforcementreports/drptEnfRepGrpDate", "FEES_TO", Sample::None, "as on 28-May-2024"},
    {"enforcementreports/drptEnfRepGrpDate", "ENF_OFFICER", Sample::PersonName},
    {"enforcementreports/rptEnfPrdColl", "lblCollection", Sample::Total},
    {"enforcementreports/rptEnfUsrWise", "lblTransaction"},
    {"enforcementreports/rptEnfUsrWise", "Text1", Sample::PersonName},

    {"enquiry/SmartCardReport", "lblRC_DL", Sample::None, "For RC"},
    {"enquiry/SmartCardReport", "lblDateRange", Sample::Period},
    {"enquiry/SmartCardReport", "drtobatchno", Sample::None, "BATCH2024001234"},
    {"enquiry/SmartCardReport", "drtopairno", Sample::None, "PAIR2024001234"},
    {"enquiry/SmartCardReport", "drto1name", Sample::UserId},
    {"enquiry/SmartCardReport", "drto2name", Sample::UserId},
    {"enquiry/rptRCActivation", "drtobatchno", Sample::None, "BATCH2024001234"},
    {"enquiry/rptRCActivation", "drtopairno", Sample::None, "PAIR2024001234"},
    {"enquiry/rptRCActivation", "lblTotalCount", Sample::None, " 12345"},
    {"enquiry/rptRCActivation", "lblInWord", Sample::None,
     "(Twelve Thousand Three Hundred Forty Five )"},
    {"enquiry/drptNewDWiseAppRcpt", "condition", Sample::None, "Pending/Not Known"},
    {"enquiry/rptMeterPtr", "lblPrintMatter", Sample::Remarks},

    {"forms/SalesFormReceipt", "lblDeal_cd", Sample::UserId},
    {"forms/SalesFormReceipt", "lblInwords", Sample::AmountInWords},
    {"forms/SalesOfForms", "unit", Sample::Count},
    {"forms/SalesOfForms", "userid", Sample::PersonName, "CASHIER101/"},
    {"forms/drptFormSales", "lblTitle", Sample::None,
     "Date Wise Form Sales Report on 28-May-2024 To 28-May-2024"},

    {"licence/UserRptDetail", "lblRptHdr", Sample::None,
     "User wise periodical approval (Service Wise) of  DL"},
    {"licence/UserRptDetail", "lblAcName", Sample::None, "APPROVAL OF DL"},
    {"licence/UserRptDetail", "inwardno", Sample::ApplicationNo},
    {"licence/UserRptDetail", "lbltot", Sample::Count},
    {"licence/UserRptSummary", "lblRptHdr", Sample::None, "Periodical approval (Service Wise) of  DL"},
    {"licence/UserRptSummary", "lblAcName", Sample::None, "APPROVAL OF DL"},
    {"licence/UserRptSummary", "Lblcnt", Sample::None, "Count of APPROVAL OF DL"},
    {"licence/drpDlTransWiseDtl", "lblRptHdr", Sample::None, "Transaction Wise Total Of DL"},
    {"licence/drpDlTransWiseDtl", "lblAcName", Sample::None, "APPROVAL OF DL"},
    {"licence/drpDlTransWiseDtl", "trtotal", Sample::Count},
    {"licence/drpDlTransWiseDtl", "lbltot", Sample::Count},
    {"licence/rptDLApprovalReport", "lblRptHdr", Sample::None,
     "Approvals(User Wise) for Issue of  New DL"},
    {"licence/rptDLFeesConsReport", "lblRptHdr", Sample::MenuName},
    {"licence/rptDLFeesConsReport", "patype", Sample::None, "LEARNER LICENCE"},
    {"licence/rptDLFeesConsReport", "pamode", Sample::None, "CASH"},
    {"licence/rptDLFeesConsReport", "trabbrv", Sample::None, "DUPDL"},
    {"licence/drptAppvLL", "status", Sample::None, "APPROVED"},
    {"licence/drptLrnrAppRcpt", "status", Sample::None, "APPROVED"},
    {"licence/rptDrivingSchoolDeatils", "lblTotalDL", Sample::TotalCount},
    {"licence/rptPL_NPL", "lblDlType", Sample::None, "Non Professional Licence"},
    {"licence/rptPL_NPL", "lblDlsts", Sample::None, "Issued"},
    {"licence/rptPL_NPL", "Total", Sample::Count},
    {"licence/rptDLNoticeTR", "lblDate", Sample::Date, "Dated : "},
    {"licence/rptDLNoticeTR", "lblDate1", Sample::Date, "Dated : "},
    {"licence/rptDLNoticeTR", "lblHead", Sample::OfficePlace},
    {"licence/rptDLNoticeTR", "Label3", Sample::OfficePlace},
    {"licence/rptDLNoticeTR", "Label12"},
    {"licence/rptDLNoticeNT", "lblDate", Sample::Date, "Dated : "},
    {"licence/rptDLNoticeNT", "lblDate1", Sample::Date, "Dated : "},
    {"licence/rptDLNoticeNT", "lblHead", Sample::OfficePlace},
    {"licence/rptDLNoticeNT", "Label3", Sample::OfficePlace},
    {"licence/rptDLNoticeNT", "Label12"},
    {"licence/drDLNoWiseVerLetter", "Label4", Sample::OfficeLine},
    {"licence/drDLNoWiseVerLetter", "lblDate", Sample::Date, "Dated : "},
    {"licence/drDLNoWiseVerLetter", "lblHead", Sample::OfficePlace},
    {"licence/drLetter3", "dlname", Sample::HolderName},
    {"licence/drLetter3", "lblHead1", Sample::None, "REGIONAL TRANSPORT OFFICE, SOUTH KELMORE"},
    {"licence/drLetter3", "lblHead2"},
    {"licence/drLetter3", "Label26", Sample::Date},
    {"licence/drLetter3", "Text9", Sample::OfficeHeading},
    {"licence/drLetter3", "head1", Sample::None, "REGIONAL TRANSPORT OFFICE"},
    // The order's class line holds class names, not their abbreviations.
    {"licence/drLetter3", "vclass", Sample::None,
     " MOTOR CYCLE WITH GEAR, LIGHT MOTOR VEHICLE, MOTOR CYCLE WITHOUT GEAR"},

    {"postal/drForwardLetter", "lblMemoNo", Sample::ReceiptNo},
    {"postal/drForwardLetter", "lblslno", Sample::None, "SL NO : 1234/R"},
    {"postal/drForwardLetter", "lblSec1Head1", Sample::None,
     "The SOUTH KELMORE takes pleasure in sending you the Permit of you, Permit No. "
     "PMT/GDS/2024/12345 enclosed herewith."},
    {"postal/drForwardLetter", "lblBHead1", Sample::None,
     "REGIONAL TRANSPORT OFFICE ,SOUTH KELMORE ,DROVANIA TRANSPORT DEPARTMENT within seven days "
     "from receive of the Permit."},
    {"postal/drpDLForwardingLtr", "lblslno", Sample::None, "SL NO : 1234/R"},
    {"postal/drpRcForwardingLtr", "lblslno", Sample::None, "SL NO : 1234/R"},
    {"postal/drpRcForwardingLtr", "VECHNO", Sample::None,
     "The SOUTH KELMORE takes pleasure in sending you the Registration Certificate of your "
     "vehicle No. DK01AB 1234 enclosed herewith."},
    {"postal/drpDLForwardingLtr", "VECHNO", Sample::None,
     "The SOUTH KELMORE takes pleasure in sending you the Driving License of you, License No. "
     "DV07 20240012345 enclosed herewith."},
    {"postal/drpDLForwardingLtr", "INWARDNO", Sample::ApplicationNo},
    {"postal/drpRcForwardingLtr", "Label2"},
    {"postal/rptCardReturn", "Label1", Sample::None, "Report on Return of Card"},
    {"postal/rptCardReturn", "REF_NO", Sample::RegnNo},
    {"postal/rptRCFLetterPrntStatus", "Label1", Sample::None,
     "Forwarding Letter Print Status of Registration Certificate"},
    {"postal/rptRCFLetterPrntStatus", "MEMO_NO", Sample::ReceiptNo},
    {"postal/rptRCFLetterPrntStatus", "REF_NO", Sample::RegnNo},
    {"postal/rptRCApprovalAddrToken", "dtl1", Sample::Sticker},
    {"postal/rptRCApprovalAddrToken", "dtl2", Sample::Sticker},
    {"postal/rptRCApprovalAddrToken", "dtl3", Sample::Sticker},
    {"postal/rptRCApprovalAddrToken", "dtl4", Sample::Sticker},
    {"postal/rptRCApprovalAddrToken", "dtl5", Sample::Sticker},
    {"postal/rptRCApprovalAddrToken", "dtl6", Sample::Sticker},
    {"postal/rptRCApprovalAddrToken", "dtl7", Sample::Sticker},
    {"postal/rptRCApprovalAddrToken", "dtl8", Sample::Sticker},
    {"postal/rptRCApprovalAddrToken", "dtl9", Sample::Sticker},
    {"postal/rptRCApprovalAddrToken", "dtl10", Sample::Sticker},
    {"postal/rptRCApprovalAddrToken", "dtl11", Sample::Sticker},
    {"postal/rptRCApprovalAddrToken", "dtl12", Sample::Sticker},

    {"rccard/rptDLreceipt", "lblapp", Sample::ApplicationNo},
    {"rccard/rptRCreceipt", "lblGRNo", Sample::ReceiptNo},
    {"rccard/rptRCreceipt", "lblGRNoCP", Sample::ReceiptNo},
    {"rccard/rptRCreceipt", "lblDtReg", Sample::None, "28.05.2024"},
    {"rccard/rptRCreceipt", "lblRegVUpto", Sample::None, "27.05.2039"},
    {"rccard/rptRCreceipt", "lblNm", Sample::HolderName},
    {"rccard/rptRCreceipt", "lblNmr", Sample::HolderName},
    {"rccard/rptRCreceipt", "lblFNm", Sample::HolderName},
    {"rccard/rptRCreceipt", "lblFnCr", Sample::Dealer},
    {"rccard/rptRCreceipt", "lblAc", Sample::Flag},
    {"rccard/rptRCreceipt", "lblAudio", Sample::Flag},
    {"rccard/rptRCreceipt", "lblVedio", Sample::Flag},
    {"rccard/rptRCreceipt", "lblPurpose", Sample::None, "New Registration, TO, HPA, COV"},
    {"rccard/rptRCreceipt", "lblRcptNo", Sample::None, "CB12004567 (Reprinted)"},
    {"rccard/rptRCreceipt", "lblRcptNoCP", Sample::None, "CB12004567 (Reprinted)"},
    {"rccard/rptRCreceipt", "lblremark"},
    {"rccard/rptRCreceipt", "lblSlipDate", Sample::Date},
    {"rccard/rptRCreceipt", "Label1", Sample::Date},
    {"rccard/rptRCreceipt", "Label2", Sample::Time},
    {"rccard/rptRCreceipt", "lblLdWt", Sample::None, "12500"},
    {"rccard/rptRCreceipt", "lblUnLdWt", Sample::None, "12500"},

    {"tax/rptArrearTaxCollectionDeptWise", "DEPT_CD", Sample::FeeHead},
    {"tax/rptArrearTaxCollectionDeptWise", "lblRepHDR", Sample::None,
     "Account Statement For Arrear Of Tax & Fees Collection(Head Wise)"},
    {"tax/rptDtlTaxReport", "TAX_FR", Sample::Date},
    {"tax/rptDtlTaxReport", "TAX_TO", Sample::Date},
    {"tax/rptTAXreceipt", "lblRcptNo", Sample::ReceiptNo},
    {"tax/rptTAXreceipt", "Label3", Sample::None,
     "FITNESS CERTIFICATE FEE  From :  28/05/2024   To : 27/05/2025"},
    {"tax/rptTAXreceipt", "lblAmount", Sample::None, " Amount :: Rs. 12345.50"},
    {"tax/rptTAXreceipt", "Label4", Sample::None, " Fine     :: Rs. 12345.50"},
    {"tax/rptTAXreceipt", "Label6", Sample::None,
     " Service Fees:: Rs. 40  Postal Fees:: Rs. 50"},
    {"tax/rptTAXreceipt", "Label5", Sample::None, " Total :: Rs. 123456.5"},
    {"tax/rptTAXreceipt", "Label7", Sample::None, "ORDER NO MV/2024/1234 DATED 28/05/2024"},
    // The arrear tax receipt as the desk fills it; its reprint leaves "Tax Receipt Reprinted On :"
    // beside the day.
    {"tax/rptTaxRcptPrint", "lblChallanNo", Sample::ReceiptNo},
    {"tax/rptTaxRcptPrint", "lblChallanDt", Sample::Date, "          "},
    {"tax/rptTaxRcptPrint", "lblRegnNo", Sample::RegnNo, "          "},
    {"tax/rptTaxRcptPrint", "lblVehNo", Sample::RegnNo, "          "},
    {"tax/rptTaxRcptPrint", "lblExpire", Sample::None,
     "From :15-Sep-2003                    To:28-May-2024\n"},
    {"tax/rptTaxRcptPrint", "lblTokenNo", Sample::None, "          GA1200456789012\n Dtd.28-May-2024"},
    {"tax/rptTaxRcptPrint", "lblTaxPeriod", Sample::None,
     "                              15-Sep-2003                    28-May-2024\n"},
    {"tax/rptTaxRcptPrint", "lblTaxAmt", Sample::Amount},
    {"tax/rptTaxRcptPrint", "lblServiceCharge", Sample::Amount},
    {"tax/rptTaxRcptPrint", "lblTotAmt", Sample::AmountInWords,
     "                             1777777778/-\n(in words) "},
    // The lifetime-tax difference and additional-arrear receipts as their desks fill them.
    {"tax/rptLifetimeTax", "lblChallanNo", Sample::ReceiptNo},
    {"tax/rptLifetimeTax", "lblChallanDt", Sample::Date, "          "},
    {"tax/rptLifetimeTax", "lblRegnNo", Sample::RegnNo, "          "},
    {"tax/rptLifetimeTax", "lblVehNo", Sample::RegnNo, "          "},
    {"tax/rptLifetimeTax", "lblExpire", Sample::None, "LIFETIME TAX ARREAR"},
    {"tax/rptLifetimeTax", "lblTokenNo", Sample::None, "          CB1200456789012\n Dtd.28-May-2024"},
    {"tax/rptLifetimeTax", "lblTaxAmt", Sample::Amount},
    {"tax/rptLifetimeTax", "lblServiceCharge", Sample::Amount},
    {"tax/rptLifetimeTax", "lblTotAmt", Sample::AmountInWords,
     "                             1777777778/-\n(in words) "},
    {"tax/rptTaxAddArrear", "lblChallanNo", Sample::ReceiptNo},
    {"tax/rptTaxAddArrear", "lblChallanDt", Sample::Date, "          "},
    {"tax/rptTaxAddArrear", "lblRegnNo", Sample::RegnNo, "          "},
    {"tax/rptTaxAddArrear", "lblVehNo", Sample::RegnNo, "          "},
    {"tax/rptTaxAddArrear", "lblExpire", Sample::None,
     "From :01-Jan-2003                    To:15-Sep-2003\n"},
    {"tax/rptTaxAddArrear", "lblTokenNo", Sample::None, "          CB1200456789012\n Dtd.28-May-2024"},
    {"tax/rptTaxAddArrear", "lblTaxPeriod", Sample::None,
     "                              01-Jan-2003                    15-Sep-2003\n"},
    // The desk takes only the nine months' charge.
    {"tax/rptTaxAddArrear", "lblTaxAmt", Sample::None, "765"},
    {"tax/rptTaxAddArrear", "lblServiceCharge", Sample::None, "40"},
    {"tax/rptTaxAddArrear", "lblTotAmt", Sample::None,
     "                             805/-\n(in words) Eight Hundred Five Only"},

    {"taxreports/TaxRefundReport", "ORDER_NO", Sample::None, "MV/REF/2024/1234"},
    {"taxreports/drptArTaxAllCashier", "lblUsr", Sample::None, "Cashier ID"},
    {"taxreports/rptArTaxDept", "lblusr", Sample::None, "Cashier ID"},
    {"taxreports/rptRdTax", "a", Sample::RegnNo},
    {"taxreports/rptRdTax", "b", Sample::Amount},
    {"taxreports/rptRdTax", "c", Sample::Amount},
    {"taxreports/rptRdTax", "d", Sample::ReceiptNo},
    {"taxreports/rptRdTax", "f", Sample::Date},
    {"taxreports/rptRdTax", "g", Sample::Date},
    {"taxreports/rptRdTax", "h", Sample::UserId},
    {"taxreports/rptRdTax", "lblTot", Sample::Count},
    {"taxreports/rptTaxExamp", "Label4", Sample::RegnNo},
    {"taxreports/rptTaxExamp", "Label5", Sample::Date},
    {"taxreports/rptTaxExamp", "Label6", Sample::Date},
    {"taxreports/rptTaxExamp", "Label8", Sample::Amount},
    {"taxreports/rptTaxExamp", "Label10", Sample::PersonName},
    {"taxreports/rptTaxExamp", "Label12", Sample::VehicleClass},
    {"taxreports/rptTaxExamp", "Label14", Sample::Remarks},
    {"taxreports/rptTaxExamp", "Label16", Sample::Dealer},
    {"taxreports/rptTaxExamp", "Label18", Sample::UserId},
    {"taxreports/rptTaxPending", "lblTotReg", Sample::TotalCount},

    {"vehicle/TempCertificate", "lblPagelbl2", Sample::OfficePlace},
    {"vehicle/TempCertificate", "lblLab1", Sample::Remarks},
    {"vehicle/TempCertificate", "lblLab2", Sample::Remarks},
    {"vehicle/TempCertificate", "lblLab3", Sample::Remarks},
    {"vehicle/TempCertificate", "reg_no", Sample::TempRegnNo},
    {"vehicle/TempCertificate", "to_rto", Sample::OfficePlace},
    {"vehicle/TempTax", "TaxFr", Sample::Date},
    // Receipts of the temporary-registration schema are numbered, not lettered by book.
    {"vehicle/UserWiseTaxCol", "RECEIPT_NO", Sample::None, "24001234"},
    {"vehicle/UserWiseFeeCol", "RECEIPT_NO", Sample::None, "24001234"},
    {"vehicle/TempTax", "RECEIPT_NO", Sample::None, "24001234"},
    {"vehicle/TempTax", "TaxTo", Sample::Date},
    {"vehicle/drGoodsPermitReportShow", "pmt_no", Sample::None, "PMT/GDS/2024/12345"},
    {"vehicle/drGoodsPermitReportShow", "val_to", Sample::Date},
    {"vehicle/drGoodsPermitReportShow", "lblTotal", Sample::Count},
    {"vehicle/drptApprovalPending", "total", Sample::Count},
    {"vehicle/drptDetailVeh", "pan_no", Sample::None, "Not Available"},
    {"vehicle/drptDetailVeh", "taxCleared", Sample::None, "28-May-2024"},
    {"vehicle/drptDetailVeh", "FIT_DT", Sample::None, "Not Available"},
    {"vehicle/drptDetailVeh", "H_FRDT", Sample::None, "Not Available"},
    {"vehicle/drptDetailVeh", "insDate", Sample::None, "Not Available"},
    {"vehicle/drptDetailVeh", "lblTotal", Sample::TotalCount},
    {"vehicle/drptDetailVeh", "lblDtCap", Sample::None, "Regn./Appl. Date"},
    {"vehicle/drptDynaClsWise", "lblTotal", Sample::TotalCount},
    {"vehicle/drptFitnessReport", "lblTotal", Sample::TotalCount},
    {"vehicle/drptFitnessReport", "TaxClearupto", Sample::None, "Not Available"},
    {"vehicle/drptFitnessReport", "xfitnessUpto", Sample::None, "28-May-2024"},
    {"vehicle/drptFitnessReport", "TaxMode", Sample::None, "Life Time"},
    {"vehicle/drptFitnessReport", "LD_WT", Sample::None, "12500"},
    {"vehicle/drptFitnessReport", "xUNLD_WT", Sample::None, "12500"},
    {"vehicle/drptFitnessReport", "xvhNorms", Sample::None, "BHARAT STAGE VI"},
    {"vehicle/drptNewRegnDwiseApp", "condition", Sample::None, "Hsrp Pending"},
    {"vehicle/drptRegClassDTL", "lblRepName", Sample::None, "Cancellation of Registration of Vehicle"},
    {"vehicle/drptRegClassDTL", "lblOldRegno", Sample::None, "Old Regn. No."},
    {"vehicle/drptRegClassSUM", "lblRepName", Sample::None,
     "Class Wise Summary of Cancellation of Registration of Vehicle"},
    {"vehicle/drptRegClassSUM", "subTot", Sample::Count},
    {"vehicle/drptSeriesWiseDtl", "lblDateRange", Sample::Period},
    {"vehicle/drptSeriesWiseDtl", "lblRepHdr", Sample::None,
     "Series wise approval of No. of Re-assignment of Regn. Mark"},
    {"vehicle/drptSrsWiseTotal", "lblDateRange", Sample::Period},
    {"vehicle/drptSeriesWiseDtl", "comments", Sample::PersonName},
    {"vehicle/drptSrsWiseTotal", "lblHeader", Sample::None,
     "Series Wise Total Approval of No. of Re-assignment of Regn. Mark"},
    {"vehicle/drptSrsWiseTotal", "regSrsNo", Sample::None, "DT01AB"},
    // The grand total of the fees, under every line.
    {"vehicle/rptAllReport", "Label1", Sample::None, "123456"},
    {"vehicle/rptNewRegnDtls", "lblHeading", Sample::None, "New Registration Details (Series Wise)"},
    {"vehicle/rptNewRegnDtls", "aa", Sample::RegnNo},
    {"vehicle/rptNewRegnDtls", "bb", Sample::ReceiptNo},
    {"vehicle/rptNewRegnDtls", "cc", Sample::VehicleClass},
    {"vehicle/rptNewRegnDtls", "dd", Sample::PersonName},
    {"vehicle/rptNewRegnDtls", "ee", Sample::EngineNo},
    {"vehicle/rptNewRegnDtls", "ff", Sample::ChassisNo},
    // The approver's full name.
    {"vehicle/rptNewRegnDtls", "hh", Sample::PersonName},
    {"vehicle/rptNewRegnDtls", "lblTotNewRegn", Sample::TotalCount},
    {"vehicle/rptNewRegnSeries", "lblHeading", Sample::None, "New Registration (Series Wise Total)"},
    {"vehicle/rptNewRegnSeries", "rr", Sample::None, "DT01AB"},
    {"vehicle/rptNewRegnSeries", "tt", Sample::Count},
    {"vehicle/rptNewRegnSeries", "lblTotNewRegn", Sample::TotalCount},
    {"vehicle/rptReportBot", "Section", Sample::FeeHead},
    {"vehicle/rptTempBulk", "a1", Sample::TempRegnNo},
    {"vehicle/rptTempBulk", "a2", Sample::Date},
    {"vehicle/rptTempBulk", "a3", Sample::Date},
    {"vehicle/rptTempBulk", "a4", Sample::PersonName},
    {"vehicle/rptTempBulk", "a5", Sample::PersonName},
    {"vehicle/rptTempBulk", "a6", Sample::AddressLine},
    {"vehicle/rptTempBulk", "a7", Sample::AddressLine},
    {"vehicle/rptTempBulk", "a8", Sample::AddressLine},
    {"vehicle/rptTempBulk", "a9", Sample::SmallNumber},
    {"vehicle/rptTempBulk", "a10", Sample::Year},
    {"vehicle/rptTempBulk", "a11", Sample::ChassisNo},
    {"vehicle/rptTempBulk", "a12", Sample::EngineNo},
    {"vehicle/rptTempBulk", "a13", Sample::Weight},
    {"vehicle/rptTempBulk", "a14", Sample::Weight},
    {"vehicle/rptTempBulk", "a15", Sample::Dealer},
    {"vehicle/rptTempBulk", "a17", Sample::ReceiptNo},
    {"vehicle/rptTempBulk", "a18", Sample::Date},
    {"vehicle/rptTempBulk", "b1", Sample::VehicleClass},
    {"vehicle/rptTempBulk", "c1", Sample::Colour},
    {"vehicle/rptTempBulk", "d1", Sample::Amount},
    {"vehicle/rptTempBulk", "e1", Sample::Amount},
    {"vehicle/rptTempBulk", "e2", Sample::ReceiptNo},
    {"vehicle/rptTempBulk", "e3", Sample::Date},
    {"vehicle/rptTempBulk", "f1", Sample::Maker},
    {"vehicle/rptTempBulk", "g1", Sample::Description},
    {"vehicle/rptTotNewVehCl", "lblRptHdr", Sample::None, "Report for Total Vehicles Registered/Applied"},
    {"vehicle/rptTotNewVehCl", "lblRegCount", Sample::None, "Registration/Application Count"},
    {"vehicle/rptTotNewVehCl", "lblDesc", Sample::None, "Registration Type"},
    {"vehicle/rptTotNewVehCl", "lblRepName", Sample::None,
     "Vehicle Class wise (Audio Fitted), Price Range From 1000000 to 2500000"},
    {"vehicle/rptTotNewVehCl", "cldsc", Sample::VehicleClass},
    {"vehicle/rptTotNewVehCl", "lblTotReg", Sample::TotalCount},
    {"vehicle/rptTotNewVehManu", "lblRptHdr", Sample::None, "Report for Total Vehicles Registered/Applied"},
    {"vehicle/rptTotNewVehManu", "lblRegCount", Sample::None, "Registration/Application Count"},
    {"vehicle/rptTotNewVehManu", "lblRepType", Sample::None,
     "Manufacturer Wise (Audio Fitted), Price Range From 1000000 to 2500000"},
    {"vehicle/rptTotNewVehManu", "name", Sample::Maker},
    {"vehicle/rptTotNewVehManu", "cldsc", Sample::VehicleClass},
    {"vehicle/rptTotNewVehManu", "lblTotReg"},

    {"vehiclerecord/rptVehParticular", "lblRegDate", Sample::Date},
    {"vehiclerecord/rptVehParticular", "lblHead1", Sample::None, "REGIONAL TRANSPORT OFFICE"},
    {"vehiclerecord/rptVehParticular", "lblHead2", Sample::None,
     "SOUTH KELMORE , DROVANIA TRANSPORT DEPARTMENT"},
    {"vehiclerecord/rptVehParticular", "lblHead22", Sample::None,
     "SOUTH KELMORE , DROVANIA TRANSPORT DEPARTMENT"},
    {"vehiclerecord/rptVehParticular", "lblPadd", Sample::None,
     "HOUSE NO 1234, WARD NO 12, BYLANE 3\r\nGANDHI NAGAR\r\nKELMORE - 781001"},
    {"vehiclerecord/rptVehParticular", "lblPrintDate", Sample::Date},
    {"vehiclerecord/rptVehParticular", "lblRcValid", Sample::Date},
    {"vehiclerecord/rptVehParticular", "lblTaxPaidUpto", Sample::Date},
    {"vehiclerecord/rptVehParticular", "lblInsurance", Sample::None,
     "Insurance certificate/Cover Note No. 3005/12345678/10/000\r\nValid from 28-May-2024 to "
     "27-May-2025\r\nIssued by DROVANIA GENERAL INSURANCE CO. LTD."},
    {"vehiclerecord/rptVehParticular", "lblHypth", Sample::None,
     "Note:- The vehicle above described is subject to HYPOTHECATION WITH STATE BANK OF "
     "DROVANIA, MAIN ROAD, KELMORE, 781001."},
    {"vehiclerecord/rptVehParticular", "lblFee", Sample::None, ""},
    // A caption, though named as a value.
    {"vehiclerecord/rptVehParticular", "lblDate2"},
    {"vehiclerecord/rptVehParticular", "Label18"},
    {"vehiclerecord/rptVehParticular", "lblSeatCap", Sample::None, "12 (including driver)"},
    {"vehiclerecord/rptForm24", "lblForm23", Sample::None,
     "GOVERNMENT OF VELMORA\r\nTRANSPORT DEPARTMENT\r\nRegister of Motor Vehicles, Registered "
     "under the Central Motor Vehicle Act 1998 and Tax Payment Particulars"},
    {"vehiclerecord/rptForm24", "lblSeatCap", Sample::None, "12 (including driver)"},
    {"vehiclerecord/rptForm24", "lblFloorArea", Sample::SmallNumber},
    {"vehiclerecord/rptForm24", "lblTrlrBodyType1", Sample::Description},
    {"vehiclerecord/rptForm24", "lblTrlrUnldWt1", Sample::Weight},
    {"vehiclerecord/rptForm24", "lblTrlrAxle1", Sample::None, "F: 1498 R: 1498 O: 1498 T: 1498"},
    {"vehiclerecord/rptForm24", "lblTrlrAxleWt1", Sample::None,
     "F: 12500 Kgs. R: 12500 Kgs. O: 12500 Kgs. T: 12500 Kgs."},
    {"vehiclerecord/rptForm24", "lblTrlrBodyType2", Sample::None, ""},
    {"vehiclerecord/rptForm24", "lblTrlrUnldWt2", Sample::None, ""},
    {"vehiclerecord/rptForm24", "lblTrlrAxle2", Sample::None, ""},
    {"vehiclerecord/rptForm24", "lblTrlrAxleWt2", Sample::None, ""},
    {"vehiclerecord/rptForm24", "lblTrlrBodyType3", Sample::None, ""},
    {"vehiclerecord/rptForm24", "lblTrlrUnldWt3", Sample::None, ""},
    {"vehiclerecord/rptForm24", "lblTrlrAxle3", Sample::None, ""},
    {"vehiclerecord/rptForm24", "lblTrlrAxleWt3", Sample::None, ""},
    {"vehiclerecord/rptForm24", "lblInsurance", Sample::Remarks},
    {"vehiclerecord/rptForm24", "lblRcValid", Sample::None,
     "Validity of registration from 28-May-2024 to 27-May-2039."},
    {"vehiclerecord/rptForm24", "lblOtherRTO", Sample::None, "REGIONAL TRANSPORT OFFICE, DV"},
    {"vehiclerecord/rptForm24", "lblHypth", Sample::Remarks},
    {"vehiclerecord/rptRCPrint", "lblPurpose", Sample::None, "(New Registration)"},
    {"vehiclerecord/rptRCPrint", "lblOwnerName", Sample::HolderName},
    {"vehiclerecord/rptRCPrint", "lblFatherName", Sample::HolderName},
    {"vehiclerecord/rptRCPrint", "lblPollutionNorms", Sample::None, ""},
    {"vehiclerecord/rptRCPrint", "lblGarageAdd", Sample::AddressLine},
    {"vehiclerecord/rptRCPrint", "lblCC", Sample::None, "1498 CC"},
    {"vehiclerecord/rptRCPrint", "lblSeatCap", Sample::None, "12 (including driver)"},
    {"vehiclerecord/rptRCPrint", "lblPadd", Sample::None,
     "HOUSE NO 1234, WARD NO 12\r\nBYLANE 3, GANDHI NAGAR\r\nKELMORE - 781001"},
    {"vehiclerecord/rptRCPrint", "lblTadd", Sample::None,
     "HOUSE NO 1234, WARD NO 12\r\nBYLANE 3, GANDHI NAGAR\r\nKELMORE - 781001"},
    {"vehiclerecord/rptRCPrint", "lblDealer", Sample::None,
     "KELMORE AUTOMOBILES PVT LTD\r\nNH 37, BELTOLA\r\nKELMORE"},
    {"vehiclerecord/rptRCPrint", "lblHypth", Sample::None,
     "HYPOTHECATION WITH STATE BANK OF DROVANIA, MAIN ROAD, KELMORE, 781001."},
    {"vehiclerecord/rptRCPrint", "lblTaxAdvFee", Sample::None,
     "Taxation Particulars:\r\nSale Amount Rs.1250000/-\r\nLIFE TIME TAX PAID 12345.50 VIDE "
     "CH.No. CB12004567 DATED 28-May-2024.\r\n\r\nFee Particulars:\r\nRegistration Fee 600 "
     "VIDE CH.No. CB12004567 DATED 28-May-2024.\r\nAdv.Regn.Fee 5000 VIDE CH.No. CB12004568 "
     "DATED 28-May-2024."},
    {"vehiclerecord/rptForm24", "lblTaxAdvFee", Sample::Remarks},
    {"vehiclerecord/rptForm24", "lblRegnFee", Sample::Remarks},
    {"vehiclerecord/rptForm24", "lblFcValid", Sample::Date},
    {"vehiclerecord/rptForm24", "lblDate1", Sample::Date},
};
// clang-format on

const Filling *fillingOf(const QString &layout, const QString &element)
{
    // The first entry for the layout and element wins, so a second one for the same pair would
    // have no effect. Null means that the name rules or the stored caption decide.
    for (const Filling &f : kFillings) {
        if (layout == QLatin1String(f.layout)
            && element.compare(QLatin1String(f.element), Qt::CaseInsensitive) == 0)
            return &f;
    }
    return nullptr;
}

// Turns an entry into the value to set. The result nullopt stands for "leave as stored" and is not
// the same as an empty text, which is a value.
std::optional<QVariant> fillingValue(const Filling &f)
{
    if (f.sample == Sample::None && !f.text)
        return std::nullopt;
    if (f.sample == Sample::None)
        return QVariant(QString::fromUtf8(f.text));
    // A sample on its own keeps its type, so a date or an amount reaches a text box as such and is
    // formatted by the report.
    if (!f.text)
        return sampleValue(f.sample);
    // With a text in front the result can only be a string, so the sample is formatted first:
    // "Dated : " with Date gives "Dated : 28-May-2024".
    return QVariant(QString::fromUtf8(f.text) + sampleText(f.sample));
}

/// Layouts whose "lbl" labels only mark the place of a value with a design text: the program
/// writes over every one of them.
const char *const kValueLabelLayouts[] = {"vehiclerecord/rptRCPrint",
                                          "vehiclerecord/rptVehParticular"};

// In these layouts a label's stored caption says nothing about whether it is a caption, so fill()
// goes by the "lbl" prefix instead of placeholder(). A label there that is a true caption needs an
// entry without sample or text in kFillings.
bool valueLabelLayout(const QString &layout)
{
    return std::any_of(std::begin(kValueLabelLayouts), std::end(kValueLabelLayouts),
                       [&](const char *name) { return layout == QLatin1String(name); });
}

/// A label the program fills: stored without a caption, or with its own name or another
/// control's name as a placeholder.
bool placeholder(const LayoutElement &label)
{
    // One word that starts like a control's name, so "Label3" and "lblFees" count as placeholders.
    // "Fees (Rs.)" does not match, and neither does "Label 3", because of its blank.
    static const QRegularExpression name(QStringLiteral("^(lbl|label|txt)\\w*$"),
                                         QRegularExpression::CaseInsensitiveOption);
    // Trimmed first, so a caption of blanks alone counts as no caption.
    const QString caption = label.caption.trimmed();
    return caption.isEmpty() || caption.compare(label.name, Qt::CaseInsensitive) == 0
           || name.match(caption).hasMatch();
}

// A report ready to be laid out, with the record of what fill() did to it. The tests need that
// record to tell a value from a fixed caption, as both are labels in the layout.
struct Filled
{
    Report report;
    // Labels as "section.name" and fields as "field name" for which neither table had a value.
    // They are left unfilled, and the first of the layout tests turns each into a failure.
    QStringList unknown;
    /// The labels filled with values, as "section.name".
    QSet<QString> values;

    // A text box is bound to a field and so always holds a value. A label does so only when fill()
    // wrote over it. The key is put in small letters here exactly as fill() does when it inserts,
    // and the two must stay alike.
    bool holdsValue(const QString &section, const LayoutElement &e) const
    {
        return e.kind == ElementKind::TextBox
               || values.contains((section + QLatin1Char('.') + e.name).toLower());
    }
};

/// What a layout is filled with: the widest values its columns hold, every value made to take
/// more lines than its box, however wide the box (the rows a grown value must not leave), or
/// every value one short word.
enum class Values { Widest, Grown, Short };

/// Every value of a fill that is not of the widest: wider than any page, or one short word.
QString sameValue(Values values)
{
    // Meant for Grown and Short; fill() keeps Widest away from it. The 180 characters are made of
    // words and can wrap, so the value grows downwards line by line.
    return values == Values::Grown ? words(QStringLiteral("SRI BHUPENDRA NATH BHATTACHARJEE"), 180)
                                   : QStringLiteral("RAM");
}

/// A text value no longer than @p longest characters (0: as it is).
QVariant clipped(const QVariant &value, int longest)
{
    // Numbers and dates pass whole, since cutting them would change their type and not just their
    // length. Limits of zero and below mean that nothing is cut.
    if (longest <= 0 || value.typeId() != QMetaType::QString)
        return value;
    return value.toString().left(longest);
}

/// The layout filled with @p rows rows of @p values, each text no longer than @p longest
/// characters (0: as long as it is).
Filled fill(const CompiledLayout &which, int rows = 3, Values values = Values::Widest,
            int longest = 0)
{
    // The report is built from the layout's resource, and the reference below works on the copy
    // inside the result, so the captions and data set here travel with it to the caller.
    Filled filled{Report(which.read()), {}, {}};
    Report &report = filled.report;
    const QString key = which.key();
    // Names and values grow side by side, one pair for each field, and must stay of equal length.
    // The one row is then repeated for the number of rows asked for, so the records are identical
    // and every row is as wide as the widest.
    QStringList columns;
    QVector<QVariant> row;
    for (const LayoutSection &section : report.layout().sections) {
        for (const LayoutElement &e : section.elements) {
            // A label is decided in this order: an entry in kFillings, then a placeholder caption
            // or a value-label layout, and otherwise it is a fixed caption that stays as it is.
            if (e.kind == ElementKind::Label) {
                const Filling *f = fillingOf(key, e.name);
                if (f) {
                    // An entry without a value leaves the label untouched and out of the set of
                    // values, so the later tests treat it as a caption. It also keeps the name
                    // rules from being tried for it.
                    if (std::optional<QVariant> value = fillingValue(*f)) {
                        // The replacement happens only for labels that have a value anyway.
                        // Captions keep their texts in all three modes, so the layout differs by
                        // its values alone.
                        if (values != Values::Widest)
                            value = sameValue(values);
                        const QVariant v = clipped(*value, longest);
                        filled.values.insert((section.name + QLatin1Char('.') + e.name).toLower());
                        // A label takes text, so typed values are formatted here as sampleText()
                        // would: a date as "28-May-2024" and an amount with two decimals. In the
                        // Grown and Short modes the value is already a string and goes in as it
                        // is.
                        report.setCaption(section.name, e.name,
                                          v.typeId() == QMetaType::QDate
                                              ? sampleText(Sample::Date)
                                          : v.typeId() == QMetaType::Double
                                              ? QString::number(v.toDouble(), 'f', 2)
                                              : v.toString());
                    }
                } else if (placeholder(e)
                           || (valueLabelLayout(key)
                               && e.name.startsWith(QLatin1String("lbl"), Qt::CaseInsensitive))) {
                    // The text is formatted before it is clipped here, so the limit applies to
                    // dates and amounts as well: at most 10 characters turn "28-May-2024" into
                    // "28-May-202".
                    if (const std::optional<Sample> sample = sampleFor(e.name))
                    {
                        filled.values.insert((section.name + QLatin1Char('.') + e.name).toLower());
                        report.setCaption(section.name, e.name,
                                          clipped(values == Values::Widest ? sampleText(*sample)
                                                                           : sameValue(values),
                                                  longest)
                                              .toString());
                    }
                    else
                        filled.unknown << section.name + QLatin1Char('.') + e.name;
                }
            } else if (e.kind == ElementKind::TextBox
                       && !columns.contains(e.field, Qt::CaseInsensitive)) {
                // A field used by several text boxes, in whatever case, becomes one column. The
                // first box met in the layout decides its value, which the others then print as
                // well.
                columns << e.field;
                // The field's name is looked up before the element's, because the value belongs to
                // the field. The box's own name serves where the table names the control instead.
                const Filling *f = fillingOf(key, e.field);
                if (!f)
                    f = fillingOf(key, e.name);
                std::optional<QVariant> value;
                // An entry that exists but gives no value does not fall back to the name rules:
                // the field is reported as unknown. Leaving as stored makes sense for a label,
                // while a text box has no stored text to keep.
                if (f)
                    value = fillingValue(*f);
                else if (const std::optional<Sample> sample = sampleFor(e.field))
                    value = sampleValue(*sample);
                if (!value)
                    filled.unknown << QStringLiteral("field ") + e.field;
                else if (values != Values::Widest)
                    value = sameValue(values);
                // Appended even when there is no value, as an empty QVariant, so that the columns
                // after it do not slip to the left.
                row << clipped(value.value_or(QVariant()), longest);
            }
        }
    }
    // By default three rows: a detail band repeats and a footer's sum adds up.
    report.setData(ReportData(columns, QVector<ReportData::Row>(rows, row)));
    return filled;
}

/// The printouts whose windows turn the printer to landscape for them; every other prints in
/// the program's own orientation, upright (a layout that fixes its orientation keeps it).
const char *const kPrintedLandscape[] = {
    "cash/drptAccountHead",
    "cash/drptRegnNoWiseReport",
    "counter/rptNewVehReport",
    "enforcementreports/drptEnfPerformanceDtl",
    "enforcementreports/drptEnfRepGrpDate",
    "licence/drptDLActivationLog",
    "licence/drptLrnrAppRcpt",
    "licence/rptDLFeesConsReport",
    "vehicle/drptDetailVeh",
    "vehicle/drptFitnessReport",
    "vehicle/drptSeriesWiseDtl",
};

// The key is compared exactly. Only the orientation handed to the page setup depends on it, so a
// layout with an orientation of its own is not turned by being listed or missing here.
bool printedLandscape(const QString &layout)
{
    return std::any_of(std::begin(kPrintedLandscape), std::end(kPrintedLandscape),
                       [&layout](const char *key) { return layout == QLatin1String(key); });
}

/// The filled report laid out on A4 as its window prints it, on the day the samples name.
RenderedDocument layOut(const CompiledLayout &which, const Report &report)
{
    // A4 is the printer's paper here, and the page setup may still replace both paper and
    // orientation by what the layout fixes.
    const QPageLayout::Orientation orientation =
        printedLandscape(which.key()) ? QPageLayout::Landscape : QPageLayout::Portrait;
    // A fixed moment makes the result the same on each run. It agrees with the Date and Time
    // samples, 28 May 2024 and 10:45, so a date the report prints itself looks like the ones
    // filled in.
    return report.render(
        PageSetup::forLayout(report.layout(), QPageSize(QPageSize::A4), orientation),
        QDateTime(QDate(2024, 5, 28), QTime(10, 45, 38)));
}

// Names an item in a failure message by section, element, the first 40 characters of its text and
// its box in twips. The faults are kept in sets, so two items with the same description and the
// same fault are reported once.
QString describe(const PlacedItem &item)
{
    return QStringLiteral("%1.%2 \"%3\" [%4,%5 %6x%7]")
        .arg(item.section, item.name, item.text.left(40))
        .arg(item.left())
        .arg(item.top())
        .arg(item.width())
        .arg(item.height());
}

/// How far the ink of a cut text reaches past its box, to tell what would mend it.
QString shortfall(const PlacedItem &item, const DrawnText &drawn)
{
    // Starts as a null rectangle, which united() ignores, so the first word's ink becomes the
    // extent and the others widen it.
    QRectF ink;
    for (const DrawnWord &word : drawn.words())
        ink = ink.united(word.ink);
    const QRect box = item.rect;
    QStringList past;
    if (ink.left() < box.left())
        past << QStringLiteral("%1 left").arg(int(std::ceil(box.left() - ink.left())));
    // Computed from left and width because QRect::right() is one less than the true edge: a box
    // from 100 with width 200 ends at 300, where right() says 299. The same holds for the bottom.
    const double right = box.left() + box.width();
    const double bottom = box.top() + box.height();
    // Rounded up, so the number is enough to mend the box: ink ending at 302.3 in a box ending at
    // 300 is reported as "3 right".
    if (ink.right() > right)
        past << QStringLiteral("%1 right").arg(int(std::ceil(ink.right() - right)));
    if (ink.bottom() > bottom)
        past << QStringLiteral("%1 below").arg(int(std::ceil(ink.bottom() - bottom)));
    return QStringLiteral(" (box %1x%2; ink %3)")
        .arg(box.width())
        .arg(box.height())
        .arg(past.join(QStringLiteral(", ")));
}

/// The ends of the rules just above and below @p text in its section on its page, when the two
/// reach over it and are of one length: the rules that frame a line of column headings (or a
/// row), whose texts must stay between their ends.
std::optional<std::pair<int, int>> framingRules(const PlacedItem &text,
                                                const std::vector<const PlacedItem *> &rules)
{
    // Keeps the closest rule on either side while walking the list once, in whatever order the
    // rules come. The caller passes the rules of the text's own page, as the page is not compared
    // here.
    const PlacedItem *above = nullptr;
    const PlacedItem *below = nullptr;
    const int left = text.left();
    const int right = text.left() + text.width();
    for (const PlacedItem *rule : rules) {
        // A rule counts when it reaches over some part of the text's box. One that merely touches
        // an edge does not: for a text from 500 to 900, a rule ending at 500 or starting at 900 is
        // passed over.
        if (rule->section != text.section || rule->left() >= right
            || rule->left() + rule->width() <= left)
            continue;
        if (rule->top() <= text.top() && (!above || rule->top() > above->top()))
            above = rule;
        if (rule->top() >= text.top() + text.height() && (!below || rule->top() < below->top()))
            below = rule;
    }
    // Two rules frame a line only when they start and end alike. Rules from 0 to 9000 on both
    // sides give {0, 9000}; a shorter underline below gives nothing, since it belongs to a total
    // or a signature and sets no limit for the text.
    if (!above || !below || above->left() != below->left() || above->width() != below->width())
        return std::nullopt;
    return std::make_pair(above->left(), above->left() + above->width());
}

/// Layouts whose texts may lie over each other, each with its reason; none of their texts may
/// be cut.
struct Exemption
{
    // entryOf() finds a table's entry through a member of this name, so it must be called so in
    // each struct that is looked up that way.
    const char *layout;
    // Kept for the reader of the table; the tests do not print it.
    const char *reason;
};

// An entry lifts the comparison of texts with one another and nothing else: the checks for cut
// text, for size and for framing rules still run on the layout.
const Exemption kExemptions[] = {
    {"rccard/rptRCreceipt",
     "pre-printed stationery: every caption is on the sheet, each label places one value into "
     "the sheet's space for it, and lblAudio lies inside lblLdWt where both print"},
};

/// A printout whose page prints shrunk so far that its text is printed below 5 points
/// (docs/DIFFERENCES.md), and the least size it prints at.
struct PrintedSmall
{
    const char *layout;
    // In points, whereas fonts are sized in twips. The test multiplies by 20, so 4.7 becomes a
    // limit of 94 twips.
    double leastPoints;
    const char *reason;
};

// The lower limit holds for the size after the page is shrunk. The font itself must still be set
// at the engine's least readable size or above, so an entry does not excuse a text that was fitted
// too small into its box.
const PrintedSmall kPrintedSmall[] = {
    {"vehicle/drGoodsPermitReportShow", 4.7,
     "its description fixes its width, 15885 twips, and its margins, 1440, and has its window "
     "leave the printer's orientation as it is: upright it prints at 57%, 8.25 points at 4.7"},
};

// Forms whose texts keep their places but whose widest values may still move what lies below
// them: no pre-printed sheet, their captions printed with their values.
const Exemption kMayMove[] = {
    {"vehiclerecord/rptRCPrint",
     "the registration type's widest description takes three lines even at the least size in "
     "its box of the described width; what lies below it moves down together, captions with "
     "their values"},
};

/// Texts that stand past the ends of the rules framing them by their layout's own design.
struct RuleExemption
{
    const char *layout;
    // The element as the layout names it, not a field: the test passes the name of the placed
    // item.
    const char *element;
    const char *reason;
};

// Each entry frees one element from the rules' ends, and the rest of its line is still held to
// them.
const RuleExemption kRuleExemptions[] = {
    {"dlcard/rptDetailsDL", "Label4", "the first column heading starts 144 twips left of the rules"},
    {"rccard/rptDetailsRC", "Label4", "the first column heading starts 144 twips left of the rules"},
    {"tax/rptDetailsTAXARREAR", "Label4",
     "the first column heading starts 144 twips left of the rules"},
};

// Looked up by layout and element together, unlike the tables that entryOf() serves, where the
// layout alone decides.
bool mayPassItsRules(const QString &layout, const QString &element)
{
    return std::any_of(std::begin(kRuleExemptions), std::end(kRuleExemptions),
                       [&](const RuleExemption &e) {
                           // The layout's key must match in case, the element's name need not, as
                           // elsewhere in these tables.
                           return layout == QLatin1String(e.layout)
                                  && element.compare(QLatin1String(e.element),
                                                     Qt::CaseInsensitive) == 0;
                       });
}

/// One failure a fault, in a steady order.
void failOn(const QSet<QString> &faults)
{
    // A QSet has no dependable order, so the faults are sorted to make the output of two runs
    // comparable. The failures are non-fatal, and one run shows them all.
    QStringList sorted = faults.values();
    sorted.sort();
    for (const QString &fault : sorted)
        ADD_FAILURE() << fault.toStdString();
}

// Holds no state. Every test below is run once for each compiled layout, and each fills and lays
// out a report of its own, so they do not depend on one another or on their order.
class LayoutTexts : public ::testing::TestWithParam<CompiledLayout>
{
};

// Works page by page: it collects the page's texts and its horizontal rules, then tests each text
// against the rules that frame it, the least size, its own box and the texts after it. The drawn
// words are compared, not the boxes, so boxes may overlap as long as their ink does not.
TEST_P(LayoutTexts, NoTextIsCutOrDrawnOverAnother)
{
    const CompiledLayout &which = GetParam();
    const bool mayOverlap = entryOf(kExemptions, which.key()) != nullptr;
    const PrintedSmall *small = entryOf(kPrintedSmall, which.key());
    // Fonts are sized in twips, twenty to the point.
    const double leastPrinted = small ? small->leastPoints * 20 : ReportEngine::kLeastReadableSize;
    Filled filled = fill(which);
    // Without this an element nobody has given a value would be laid out empty and pass every
    // check below. The fix is an entry in kNameRules or in kFillings.
    for (const QString &name : filled.unknown)
        ADD_FAILURE() << "no sample for " << name.toStdString();
    const RenderedDocument doc = layOut(GetParam(), filled.report);

    // Pairs a placed item with its words as drawn. The pointer goes into the document's list of
    // items, which must therefore stay alive and unchanged while the texts are in use.
    struct Text
    {
        const PlacedItem *item;
        DrawnText drawn;
    };
    // Gathered for the whole document and reported at the end. A set, because the three identical
    // rows and repeated page headings can lead to the same fault more than once.
    QSet<QString> faults;
    for (int page = 1; page <= doc.pageCount; ++page) {
        // The factor by which the page is scaled to fit its body. Places and rules are compared
        // before scaling, so only the size check needs it.
        const double pageScale = ReportPainter::fitFactor(doc, page);
        std::vector<Text> texts;
        for (const PlacedItem &item : doc.items) {
            // A font index below zero means that the item has none. It must be ruled out before
            // the index is used on the document's fonts.
            if (item.page == page && item.font >= 0
                && (item.kind == ElementKind::Label || item.kind == ElementKind::TextBox))
                texts.push_back({&item, DrawnText::of(item, doc.fonts[item.font])});
        }
        std::vector<const PlacedItem *> rules;
        for (const PlacedItem &item : doc.items) {
            // A height of zero picks the horizontal lines. Upright and slanting ones do not frame
            // a line of text from above and below.
            if (item.page == page && item.kind == ElementKind::Line && item.height() == 0)
                rules.push_back(&item);
        }
        for (size_t i = 0; i < texts.size(); ++i) {
            // An exempt text gets no ends, which skips the check below for it and leaves the
            // others in force.
            const auto ends = mayPassItsRules(which.key(), texts[i].item->name)
                                  ? std::nullopt
                                  : framingRules(*texts[i].item, rules);
            if (ends) {
                for (const DrawnWord &word : texts[i].drawn.words()) {
                    // A word of which nothing is shown has an empty rectangle, whose edges say
                    // nothing about where it stands and could be taken for a word far to the left.
                    if (word.shown.isEmpty())
                        continue;
                    // The visible ink is held to the rules, with a small tolerance, and not the
                    // box: a box may reach past the rules if its text does not.
                    if (word.shown.left() < ends->first - kInkTolerance
                        || word.shown.right() > ends->second + kInkTolerance)
                        faults.insert(QStringLiteral("past its rules (%1 to %2): ")
                                          .arg(ends->first)
                                          .arg(ends->second)
                                          + describe(*texts[i].item));
                }
            }
            // A text prints at its page's scale.
            const int size = doc.fonts[texts[i].item->font].pixelSize();
            // Two conditions: the font as set must be readable, and so must its size once the page
            // is scaled. A font of 160 twips on a page at 0.6 prints at 96 twips, which the
            // message gives as 4.80 points. The 0.001 absorbs rounding in the product.
            if (size < ReportEngine::kLeastReadableSize || size * pageScale < leastPrinted - 0.001)
                faults.insert(QStringLiteral("too small to read (%1 pt as printed): ")
                                  .arg(size * pageScale / 20, 0, 'f', 2)
                              + describe(*texts[i].item));
            // Holds for every layout, the exempt ones included. The message adds how far the ink
            // passes the box, so the needed width or height can be read from it.
            if (texts[i].drawn.cut())
                faults.insert(QStringLiteral("cut: ") + describe(*texts[i].item)
                              + shortfall(*texts[i].item, texts[i].drawn));
            // Starts behind i, so each pair is compared once and no text with itself. For an
            // exempt layout the condition fails at once and no pair is compared.
            for (size_t j = i + 1; j < texts.size() && !mayOverlap; ++j) {
                const std::vector<DrawnWord> over = texts[i].drawn.wordsOver(texts[j].drawn);
                // The first of the words found is enough to show the place; the pair is reported
                // once however many of its words collide.
                if (!over.empty())
                    faults.insert(QStringLiteral("over: %1 and %2 at \"%3\"")
                                      .arg(describe(*texts[i].item), describe(*texts[j].item),
                                           over.front().text));
            }
        }
    }
    // Called after the last page, so a fault on one page does not hide those on the next.
    failOn(faults);
}

/// The height of one line of text in @p font (its pixel size in twips).
double lineHeight(const QFont &font)
{
    // The ascent and descent of the font together, without the gap to a following line. The result
    // is in twips because the pixel size is.
    return QFontMetricsF(font).height();
}

/// Two first lines, each from its top one line of its font high, stand on one line: they
/// overlap by at least half the lower of the two.
bool oneLine(double topA, double heightA, double topB, double heightB)
{
    // Negative when the two are apart. With tops 100 and 180 and heights 200 and 160, the overlap
    // is 300 - 180 = 120, at least half of 160, so they are on one line. Moving the second top to
    // 230 leaves 70, and they are not.
    const double overlap = std::min(topA + heightA, topB + heightB) - std::max(topA, topB);
    return overlap >= std::min(heightA, heightB) / 2;
}

/// Every placement of an element of a section, in the order printed (one per band printed).
std::vector<const PlacedItem *> placements(const RenderedDocument &doc, const QString &section,
                                           const QString &name)
{
    // Points into the document, which must outlive the result. Because the order is that of
    // printing, the same index in the lists of two elements of one section stands for the same
    // band, which the tests below rely on when they pair them.
    std::vector<const PlacedItem *> found;
    for (const PlacedItem &item : doc.items) {
        if (item.section == section && item.name.compare(name, Qt::CaseInsensitive) == 0)
            found.push_back(&item);
    }
    return found;
}

/// Whether an item puts anything on paper.
bool prints(const PlacedItem &item)
{
    // An empty text still prints if it has a border, as its frame is drawn. Other kinds, such as
    // lines, count as printing without a closer look.
    if (item.kind == ElementKind::Label || item.kind == ElementKind::TextBox)
        return item.border || !item.text.trimmed().isEmpty();
    return true;
}

/// Tops less than a point apart start one row.
constexpr int kSameRow = 20;

/// Whether two texts designed on one line, @p a printed as @p pa and @p b as @p pb, are printed
/// on one line: as far apart as designed, or on one line.
bool keptOnOneLine(const RenderedDocument &doc, const LayoutElement &a, const PlacedItem &pa,
                   const LayoutElement &b, const PlacedItem &pb)
{
    // Two ways to pass. Designed at 100 and 110 and printed at 500 and 515, the texts are 5 twips
    // off their designed distance, less than a point, and kept. Otherwise their first lines,
    // measured in the fonts they are printed in, must overlap enough for oneLine(). Both items
    // must have a font, as it is looked up by index.
    return pa.page == pb.page
           && (std::abs((pb.top() - pa.top()) - (b.top - a.top)) < kSameRow
               || oneLine(pa.top(), lineHeight(doc.fonts[pa.font]), pb.top(),
                          lineHeight(doc.fonts[pb.font])));
}

// Uses the font the layout describes, since the printed one may have been made smaller to fit.
// Which texts belong to one line is a question about the design.
double designLine(const LayoutElement &e)
{
    return lineHeight(ReportFonts::font(e.font));
}

// A caption and its value stand side by side on one line: whatever grows above or beside
// them, the value's first line stays on its caption's line. A value's caption is the nearest
// fixed text before it on its line in the design.
TEST_P(LayoutTexts, EveryValueStartsOnItsCaptionsLine)
{
    // Filled with the widest values, three rows, so detail bands are tested more than once.
    Filled filled = fill(GetParam());
    const RenderedDocument doc = layOut(GetParam(), filled.report);
    QSet<QString> faults;
    for (const LayoutSection &section : filled.report.layout().sections) {
        for (const LayoutElement &value : section.elements) {
            // Captions and other fixed texts are skipped; the loop looks for the partner of a
            // value.
            if (!value.isText() || !filled.holdsValue(section.name, value))
                continue;
            // The nearest text before the value on its line, when it is a caption.
            const LayoutElement *caption = nullptr;
            // Candidates end at or before the value's left edge and share its line by design. The
            // one reaching furthest right wins: of texts ending at 900 and 1500 before a value at
            // 1600, the second is taken.
            for (const LayoutElement &e : section.elements) {
                if (e.isText() && e.left + e.width <= value.left
                    && oneLine(e.top, designLine(e), value.top, designLine(value))
                    && (!caption || e.left + e.width > caption->left + caption->width))
                    caption = &e;
            }
            // When the nearest text is itself a value, the two are neighbouring cells and no
            // caption belongs to this one. Looking further left would pair it with the other
            // value's caption.
            if (!caption || filled.holdsValue(section.name, *caption))
                continue;
            const auto captions = placements(doc, section.name, caption->name);
            const auto values = placements(doc, section.name, value.name);
            // Stops at the shorter list, so an element printed in fewer bands than its partner
            // does not lead past the end.
            for (size_t k = 0; k < std::min(captions.size(), values.size()); ++k) {
                const PlacedItem &c = *captions[k];
                const PlacedItem &v = *values[k];
                // An empty value or caption has no line to be on and is passed over.
                if (prints(c) && prints(v) && !keptOnOneLine(doc, *caption, c, value, v))
                    faults.insert(QStringLiteral("off its caption's line: %1 beside %2")
                                      .arg(describe(v), describe(c)));
            }
        }
    }
    failOn(faults);
}

// Texts that the design starts on one row (a caption and its value, a list's column headings
// under a heading whose date or user name wraps, the cells of a row) stay on one row whatever
// grows above them: every value here takes more lines than its box.
TEST_P(LayoutTexts, EveryRowOfTheDesignStaysARow)
{
    // Values longer than any box make whatever can grow do so, which shows whether neighbours in a
    // row are moved down together.
    Filled filled = fill(GetParam(), 3, Values::Grown);
    const RenderedDocument doc = layOut(GetParam(), filled.report);
    QSet<QString> faults;
    for (const LayoutSection &section : filled.report.layout().sections) {
        // The placements are collected once per text, so that the loop over all pairs does not
        // search the whole document again for each pair.
        std::vector<std::pair<const LayoutElement *, std::vector<const PlacedItem *>>> texts;
        for (const LayoutElement &e : section.elements) {
            if (e.isText())
                texts.emplace_back(&e, placements(doc, section.name, e.name));
        }
        for (size_t i = 0; i < texts.size(); ++i) {
            for (size_t j = 0; j < texts.size(); ++j) {
                const LayoutElement &a = *texts[i].first;
                const LayoutElement &b = *texts[j].first;
                // Lets each pair through once, with the upper element as a; for equal tops the
                // order in the layout decides. Pairs designed a point or more apart are not a row:
                // tops of 100 and 115 are compared, 100 and 125 are not.
                if (i == j || a.top > b.top || (a.top == b.top && i > j)
                    || b.top - a.top >= kSameRow)
                    continue;
                const auto &as = texts[i].second;
                const auto &bs = texts[j].second;
                for (size_t k = 0; k < std::min(as.size(), bs.size()); ++k) {
                    // Stricter than the test for captions, which also accepts overlapping first
                    // lines. Designed 15 twips apart and printed 30 apart, a pair is off by 15 and
                    // passes; printed 40 apart, it is off by 25 and fails.
                    if (prints(*as[k]) && prints(*bs[k])
                        && std::abs((bs[k]->top() - as[k]->top()) - (b.top - a.top)) >= kSameRow)
                        faults.insert(QStringLiteral("off their row: %1 and %2")
                                          .arg(describe(*as[k]), describe(*bs[k])));
                }
            }
        }
    }
    failOn(faults);
}

/// What of @p doc prints off its sheet or in its page's margins.
QSet<QString> offTheBody(const RenderedDocument &doc)
{
    // The sheet starts at its corner, with the margins inside it, so the body is what remains
    // after they are removed. Both are in the coordinates of the paper, to which each item is
    // mapped before it is compared.
    const QRectF sheet(QPointF(0, 0), QSizeF(doc.pageSize));
    const QRectF body = sheet.marginsRemoved(QMarginsF(doc.margins));
    QSet<QString> faults;
    for (const PlacedItem &item : doc.items) {
        // An empty box may reach into the margin, as it leaves nothing on the paper.
        if (!prints(item))
            continue;
        // The whole box is the starting point and remains so for lines, pictures and texts with a
        // border, whose frame is drawn along it.
        QRectF extent = item.rect;
        if (item.font >= 0 && !item.text.isEmpty()) {
            QRectF ink;
            // The visible part of each word is used, so ink that its box cuts off does not count
            // as lying in the margin.
            for (const DrawnWord &word : DrawnText::of(item, doc.fonts[item.font]).words())
                ink = ink.united(word.shown);
            // A text without a border is judged by its ink, because a wide box may pass the margin
            // while its text stays inside.
            if (!item.border)
                extent = ink;
        }
        // Applies the page's own scale and shift, so a page that prints shrunk is judged where its
        // items end up and not where they were laid out.
        const QRectF onPaper = ReportPainter::pageTransform(doc, item.page).mapRect(extent);
        const auto within = [&onPaper](const QRectF &area) {
            return onPaper.left() >= area.left() - kInkTolerance
                   && onPaper.top() >= area.top() - kInkTolerance
                   && onPaper.right() <= area.right() + kInkTolerance
                   && onPaper.bottom() <= area.bottom() + kInkTolerance;
        };
        // The sheet is tested first, so an item that leaves it is reported once, as the worse of
        // the two faults, and not as lying in the margin too.
        if (!within(sheet))
            faults.insert(QStringLiteral("off the sheet on page %1: ").arg(item.page)
                          + describe(item));
        else if (!within(body))
            faults.insert(QStringLiteral("in the margin on page %1: ").arg(item.page)
                          + describe(item));
    }
    return faults;
}

// Whatever a page holds prints on its sheet within the page's margins, where many printers
// cannot print, with the widest values and with short ones: a band that grows moves what no
// longer fits the page's body onto the next page, and a page wider than its body prints shrunk
// into it.
TEST_P(LayoutTexts, EveryElementLiesOnItsSheetWithinItsMargins)
{
    // The short values are not an easier repeat of the widest: bands keep other heights, so the
    // pages break at other places.
    for (const Values values : {Values::Widest, Values::Short}) {
        // Names the mode in each failure of this round, since the fault texts do not say which
        // values were used.
        SCOPED_TRACE(values == Values::Widest ? "widest values" : "short values");
        Filled filled = fill(GetParam(), 3, values);
        failOn(offTheBody(layOut(GetParam(), filled.report)));
    }
}

// A form whose texts keep their places (pre-printed stationery, values in the blanks of a
// letter's paragraphs) prints every element where its layout places it: a long value is set
// smaller in its box (at the least size, it takes the blank under it) and moves nothing.
TEST_P(LayoutTexts, AFormWhoseTextsKeepTheirPlacesMovesNothing)
{
    Filled filled = fill(GetParam());
    const ReportLayout &layout = filled.report.layout();
    // Layouts whose texts may move have nothing to prove here and pass without being laid out, as
    // do the forms named in kMayMove.
    if (!layout.fixedPlaces || entryOf(kMayMove, GetParam().key()))
        return;
    const RenderedDocument doc = layOut(GetParam(), filled.report);
    QSet<QString> faults;
    for (const LayoutSection &section : layout.sections) {
        // The band's place on its page, from its topmost element, which nothing can move.
        const LayoutElement *topmost = nullptr;
        // Elements that were not placed are left out, as there would be no printed position to
        // measure the band from.
        for (const LayoutElement &e : section.elements) {
            if (!placements(doc, section.name, e.name).empty()
                && (!topmost || e.top < topmost->top))
                topmost = &e;
        }
        // The section printed nothing in this document, so there is no band to check.
        if (!topmost)
            continue;
        // One entry for each time the band is printed. The k-th placement of every other element
        // is measured from the k-th of these.
        const auto bands = placements(doc, section.name, topmost->name);
        for (const LayoutElement &e : section.elements) {
            const auto placed = placements(doc, section.name, e.name);
            for (size_t k = 0; k < std::min(placed.size(), bands.size()); ++k) {
                // The band's start on the page is the printed top of its topmost element less that
                // element's designed top. Printed at 500 and designed at 100, the band starts at
                // 400, so an element designed at 340 must be at 740.
                const int designed = bands[k]->top() - topmost->top + e.top;
                // Compared exactly, without the point of tolerance used for rows: on pre-printed
                // paper a small shift already leaves the space meant for the value.
                if (placed[k]->top() != designed)
                    faults.insert(QStringLiteral("off its place (%1): ").arg(designed)
                                  + describe(*placed[k]));
            }
        }
    }
    failOn(faults);
}

/// What repeats on every page: the page header and footer.
QStringList everyPageSections(const ReportLayout &layout)
{
    // The names are used to set these sections apart from a record's own content. Report headers
    // and group headings are not included, so they count as content.
    QStringList sections;
    for (const LayoutSection &section : layout.sections) {
        if (section.kind == SectionKind::PageHeader || section.kind == SectionKind::PageFooter)
            sections << section.name;
    }
    return sections;
}

/// The pages of one record laid out that hold, beside what repeats on every page, nothing, or
/// only the last row of a band cut on a page before (its closing line carried off alone).
QStringList pagesOfNothing(const RenderedDocument &doc, const QStringList &everyPage)
{
    // With one record each band prints once: a section on two pages is a band that was cut.
    QHash<QString, std::pair<int, int>> pagesOf;
    for (const PlacedItem &item : doc.items) {
        // Items that leave nothing on paper and the repeated sections must not widen a band's
        // range, or a band would seem cut where it is not.
        if (!prints(item) || everyPage.contains(item.section))
            continue;
        // The first item of a section starts its range at one page, and later ones stretch it. A
        // band with items on pages 1 and 2 ends up as {1, 2}. The items need not come in the order
        // of the pages.
        auto found = pagesOf.find(item.section);
        if (found == pagesOf.end())
            pagesOf.insert(item.section, {item.page, item.page});
        else
            *found = {std::min(found->first, item.page), std::max(found->second, item.page)};
    }
    QStringList faults;
    // A document of a single page is not judged, even if it is empty, because it cannot have taken
    // a page too many.
    for (int page = 1; page <= doc.pageCount && doc.pageCount > 1; ++page) {
        std::vector<const PlacedItem *> content;
        for (const PlacedItem &item : doc.items) {
            if (item.page == page && prints(item) && !everyPage.contains(item.section))
                content.push_back(&item);
        }
        // Nothing but the page's heading and foot is printed here. The rest of the loop needs a
        // first item, so the page is done.
        if (content.empty()) {
            faults << QStringLiteral("page %1 of %2 holds only the page's heading")
                          .arg(page)
                          .arg(doc.pageCount);
            continue;
        }
        const PlacedItem &first = *content.front();
        // The range of the section the page starts with, which tells whether it began on an
        // earlier page and whether it goes on.
        const auto [begins, ends] = pagesOf.value(first.section);
        // All three must hold: the band began before this page, ends on it, and what the page
        // prints is one row of that band. With tops of 1440 and 1450 the page has one row and is
        // at fault; a further text at 1700 makes it a page worth taking.
        const bool lastRowAlone =
            begins < page && ends == page
            && std::all_of(content.cbegin(), content.cend(), [&first](const PlacedItem *item) {
                   // Another section on the page is content of its own, so the cut band's last row
                   // does not stand alone. Tops are measured against the first item found, with
                   // the tolerance of one row.
                   return item->section == first.section
                          && std::abs(item->top() - first.top()) < kSameRow;
               });
        if (lastRowAlone)
            faults << QStringLiteral("page %1 of %2 holds only the last row of %3, cut from the "
                                     "page before: %4")
                          .arg(page)
                          .arg(doc.pageCount)
                          .arg(first.section, describe(first));
    }
    return faults;
}

/// Whether one record laid out has a band cut between two pages.
bool cutsABand(const RenderedDocument &doc, const QStringList &everyPage)
{
    // Remembers a page for each section and stops at the first item of the same section on another
    // one. Like pagesOfNothing(), it is meaningful for a single record, where a section prints one
    // band.
    QHash<QString, int> pageOf;
    for (const PlacedItem &item : doc.items) {
        if (!prints(item) || everyPage.contains(item.section))
            continue;
        const auto found = pageOf.constFind(item.section);
        if (found != pageOf.constEnd() && *found != item.page)
            return true;
        pageOf.insert(item.section, item.page);
    }
    return false;
}

// One record takes the pages its content needs, with its widest values and with short ones:
// no page carries only the page's heading and foot, or beside them only the last row of a
// band cut on the page before. Where the widest values cut a band, so are values of every
// length up to them, which cut it elsewhere.
TEST_P(LayoutTexts, OneRecordFillsEveryPageItTakes)
{
    for (const Values values : {Values::Widest, Values::Short}) {
        SCOPED_TRACE(values == Values::Widest ? "widest values" : "short values");
        // One row, because pagesOfNothing() takes a section found on two pages for a band that was
        // cut. With more rows, a detail section would reach a second page without any cut.
        Filled filled = fill(GetParam(), 1, values);
        const QStringList everyPage = everyPageSections(filled.report.layout());
        const RenderedDocument doc = layOut(GetParam(), filled.report);
        for (const QString &fault : pagesOfNothing(doc, everyPage))
            ADD_FAILURE() << fault.toStdString();
        // The lengths below are tried only for the widest values and only when these cut a band.
        // For most printouts one layout per mode is then enough, which keeps the test short.
        if (values != Values::Widest || !cutsABand(doc, everyPage))
            continue;
        // Twenty lengths, from 10 to 200 in steps of 10. Each moves the point where the band is
        // cut, and a last row left alone may show at one length and not at the next.
        for (int longest = 10; longest <= 200; longest += 10) {
            SCOPED_TRACE(testing::Message() << "values of at most " << longest << " characters");
            // Starts from the widest values and cuts them to the limit, so values shorter than it
            // stay as they are. Within this block the name hides the function clipped().
            Filled clipped = fill(GetParam(), 1, values, longest);
            for (const QString &fault :
                 pagesOfNothing(layOut(GetParam(), clipped.report), everyPage))
                ADD_FAILURE() << fault.toStdString();
        }
    }
}

/// A printout whose one record is laid out with its heading of a given length and every value
/// of at most a given length: one where the widest values lay it out otherwise.
struct Crowded
{
    // Makes the test framework show the case's name in its messages instead of the bytes of the
    // struct.
    friend void PrintTo(const Crowded &c, std::ostream *out) { *out << c.name; }

    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores.
    const char *name;
    const char *layout;
    const char *heading; ///< the label of the office's heading, in the page header
    int headingLength;
    // Passed to fill() as the limit for texts. The heading does not fall under it, as it is set
    // afterwards.
    int longest;
};

// Runs chosen cases and not every layout, for combinations of heading and value lengths that the
// general test does not produce: there one limit applies to all texts alike.
class CrowdedLayouts : public ::testing::TestWithParam<Crowded>
{
};

// No page holds only its heading, or beside it only the closing line of a band cut on the page
// before (a certificate's signature under its repeated heading).
TEST_P(CrowdedLayouts, NoPageHoldsOnlyTheLastLineOfACutBand)
{
    const Crowded &c = GetParam();
    // Kept in a local because the iterator found below points into it and is used to the end of
    // the test.
    const auto layouts = compiledLayouts();
    const auto which = std::find_if(layouts.cbegin(), layouts.cend(), [&c](const auto &l) {
        return l.key() == QLatin1String(c.layout);
    });
    // Must stop the test here, as the iterator is dereferenced next.
    ASSERT_NE(which, layouts.cend());
    Filled filled = fill(*which, 1, Values::Widest, c.longest);
    const ReportLayout &layout = filled.report.layout();
    // The first page header of the layout, to address the heading by section and name together.
    const auto header = std::find_if(layout.sections.cbegin(), layout.sections.cend(),
                                     [](const LayoutSection &s) {
                                         return s.kind == SectionKind::PageHeader;
                                     });
    ASSERT_NE(header, layout.sections.cend());
    // Comes after fill(), which has already put a clipped heading there. This one replaces it at
    // its full length, so 260 characters stand above values of 30.
    filled.report.setCaption(header->name, QLatin1String(c.heading),
                             words(QStringLiteral("REGIONAL TRANSPORT OFFICE KELMORE"),
                                   c.headingLength));
    const RenderedDocument doc = layOut(*which, filled.report);
    // Joined into one string so that a failure shows every fault and not merely how many there
    // are.
    EXPECT_EQ(pagesOfNothing(doc, everyPageSections(layout)).join(QLatin1Char('\n')), QString());
    // Where its page prints shrunk to hold it, all of it stays within the body, readable.
    failOn(offTheBody(doc));
    for (const PlacedItem &item : doc.items) {
        if (prints(item) && item.font >= 0) {
            // The size after scaling is compared with the general limit; kPrintedSmall is not
            // consulted, so no case here may rely on a lower one. The 0.001 is for rounding in the
            // product.
            EXPECT_GE(doc.fonts[item.font].pixelSize() * ReportPainter::fitFactor(doc, item.page),
                      ReportEngine::kLeastReadableSize - 0.001)
                << describe(item).toStdString();
        }
    }
}

// The temporary certificate's office heading of 245 to 300 characters over values of 30 cut its
// detail between "Date : ... Registering Authority" and the authority's name, which printed
// alone on a second sheet; so did one of 305 or more over values of 20.
const Crowded kCrowded[] = {
    {"TempCertificateHeadingOf260OverValuesOf30", "vehicle/TempCertificate", "lblRTOName", 260,
     30},
    {"TempCertificateHeadingOf300OverValuesOf30", "vehicle/TempCertificate", "lblRTOName", 300,
     30},
    {"TempCertificateHeadingOf310OverValuesOf20", "vehicle/TempCertificate", "lblRTOName", 310,
     20},
};

// One test per entry, named after it, so a failing case can be run on its own.
INSTANTIATE_TEST_SUITE_P(Cases, CrowdedLayouts, ::testing::ValuesIn(kCrowded),
                         [](const ::testing::TestParamInfo<Crowded> &info) {
                             return std::string(info.param.name);
                         });

// A registration date comes from a timestamp column: stamped with a time of day it printed
// "dd.MM.yyyy hh:mm:ss", and the time wrapped under the date in a date-wide column.
TEST(DateColumns, ATimestampPrintsItsDateOnly)
{
    // The fields are those as the layouts spell them, since the lookups below compare with case.
    const struct
    {
        const char *area;
        const char *layout;
        const char *field;
    } columns[] = {
        {"vehicle", "drptDetailVeh", "REGN_DT"},
        {"vehicle", "drptFitnessReport", "xREGN_DT"},
    };
    for (const auto &c : columns) {
        SCOPED_TRACE(c.layout);
        Report report =
            Report::fromResource(QString::fromLatin1(c.area), QString::fromLatin1(c.layout));
        // Collects the layout's fields once each, ignoring case, to build a record with a column
        // for every one of them. The other columns stay empty.
        QStringList fields;
        QString element;
        for (const LayoutSection &section : report.layout().sections) {
            for (const LayoutElement &e : section.elements) {
                if (e.kind != ElementKind::TextBox || fields.contains(e.field, Qt::CaseInsensitive))
                    continue;
                fields << e.field;
                // The name of the box is needed because the printed item is found by element and
                // not by field.
                if (e.field == QLatin1String(c.field))
                    element = e.name;
            }
        }
        // Also guards the index below: a name was found only if the field stands in the list in
        // just this spelling, so indexOf() cannot return -1.
        ASSERT_FALSE(element.isEmpty());
        ReportData::Row row(fields.size());
        // A date with a time of day, 10:45:38, as a timestamp column gives it. With a plain date
        // the test would pass without proving that the time is dropped.
        row[fields.indexOf(QString::fromLatin1(c.field))] =
            QDateTime(QDate(2024, 5, 28), QTime(10, 45, 38));
        report.setData(ReportData(fields, {row}));
        // The landscape page is what the windows of both printouts use, as kPrintedLandscape lists
        // them.
        const RenderedDocument doc = report.render(PageSetup::forLayout(
            report.layout(), QPageSize(QPageSize::A4), QPageLayout::Landscape));
        const auto printed = doc.find(element);
        // Stops before the value is read, because a missing element would leave nothing to
        // compare.
        ASSERT_TRUE(printed.has_value());
        EXPECT_EQ(printed->text, QStringLiteral("28.05.2024"));
    }
}

// A misspelt or outdated entry would otherwise match nothing and quietly lose its effect: an
// exemption would lapse, or an element would fall back to the name rules. The tables are therefore
// checked against the layouts themselves.
TEST(LayoutTextTables, NameOnlyCompiledLayoutsAndTheirElements)
{
    const std::vector<CompiledLayout> layouts = compiledLayouts();
    // Reads the layout named by a key, or gives nothing when no area compiled it in. The
    // comparison is exact in case, like the lookups the tables serve.
    auto find = [&](const char *key) -> std::optional<ReportLayout> {
        for (const CompiledLayout &l : layouts) {
            if (l.key() == QLatin1String(key))
                return l.read();
        }
        return std::nullopt;
    };
    // An element named so, or a text box bound to a field of that name.
    auto holds = [&](const char *key, const char *element, bool fields) {
        // False for an unknown layout as well, so a wrong key and a wrong element both show as a
        // failure that names the pair.
        const std::optional<ReportLayout> layout = find(key);
        if (!layout)
            return false;
        const QString name = QLatin1String(element);
        for (const LayoutSection &section : layout->sections) {
            for (const LayoutElement &e : section.elements) {
                // The same comparison without case that fillingOf() and mayPassItsRules() use, so
                // an entry passes here if they would find it.
                if (e.name.compare(name, Qt::CaseInsensitive) == 0
                    || (fields && e.kind == ElementKind::TextBox
                        && e.field.compare(name, Qt::CaseInsensitive) == 0))
                    return true;
            }
        }
        return false;
    };
    for (const Exemption &e : kExemptions)
        EXPECT_TRUE(find(e.layout)) << e.layout;
    for (const char *layout : kPrintedLandscape)
        EXPECT_TRUE(find(layout)) << layout;
    for (const PrintedSmall &e : kPrintedSmall)
        EXPECT_TRUE(find(e.layout)) << e.layout;
    for (const Exemption &e : kMayMove)
        EXPECT_TRUE(find(e.layout)) << e.layout;
    // Field names are not accepted: the rule check asks by the placed item's name, and an entry
    // naming a field would have no effect there.
    for (const RuleExemption &e : kRuleExemptions)
        EXPECT_TRUE(holds(e.layout, e.element, false)) << e.layout << ": " << e.element;
    // Fields are accepted, since fill() looks a text box up by its field first and by its own name
    // second.
    for (const Filling &f : kFillings)
        EXPECT_TRUE(holds(f.layout, f.element, true)) << f.layout << ": " << f.element;
}

// Stands behind the last of the tests, and applies to all those of the class whatever their place
// in the file. A layout added to an area is tested without a change here, though its names may
// need samples.
INSTANTIATE_TEST_SUITE_P(EveryLayout, LayoutTexts, ::testing::ValuesIn(compiledLayouts()),
                         [](const ::testing::TestParamInfo<CompiledLayout> &info) {
                             // The area is part of the name, so layouts of the same name in two
                             // areas, such as rptDLreceipt in dlcard and rccard, give different
                             // tests.
                             return layoutTestName(info.param);
                         });

} // namespace
} // namespace qeb::layouts::test

