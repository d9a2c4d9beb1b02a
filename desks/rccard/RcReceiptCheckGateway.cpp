// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcReceiptCheckGateway.h"

#include "desks/rccard/RcCardValues.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/ui/Messages.h"

#include <optional>

namespace qeb::rccard {

namespace {

// The check's reads, each made once: the check runs at the desk and again inside the fee's
// transaction for every receipt.
const db::Statement kTaken(QStringLiteral(
    "SELECT EXISTS (SELECT 1 FROM tpx_cardprint WHERE btrim(rcpt_no) = ?) AS queued,"
    " EXISTS (SELECT 1 FROM tpx_cumm_print WHERE btrim(rcpt_no) = ?) AS printed,"
    " EXISTS (SELECT 1 FROM tpx_cardowner WHERE btrim(govt_rcpt_no) = ?) AS paid"));
// The lines leave out the purposes that are never a line of an RC card receipt.
const db::Statement kLines(QStringLiteral(
    "SELECT a_reg_no, pur_cd FROM account WHERE recp_no = ? AND pur_cd NOT IN"
    " (12,15,16,17,18,52,53,56,60,62,63,64,65,66,67,69,71,73,75,81,82,83,84,85,93,97,98,48,"
    "100,151,200)"));
// Finds a financier only when the owner row is flagged 'Y'. It trims the hypth number for the
// match, where kShownFinancier compares the columns as stored.
const db::Statement kHypothecation(QStringLiteral(
    "SELECT b.fncr_nm FROM owner a, hypth b WHERE btrim(b.h_reg_no) = ?"
    " AND btrim(b.h_reg_no) = a.regn_no AND a.hypo_cd = 'Y' LIMIT 1"));
// Purposes 9 and 19 are the two that PurposeScan takes as re-registration and new registration. A
// receipt without such a line gives the subquery no vehicle, so no plate row is found.
const db::Statement kPlates(QStringLiteral(
    "SELECT hsrp_no_front, hsrp_no_back FROM vt_owner_hsrp"
    " WHERE regn_no = (SELECT DISTINCT a_reg_no FROM account"
    " WHERE recp_no = ? AND pur_cd IN (9, 19) LIMIT 1)"));
// The approvals leave out the purposes that never need one.
const db::Statement kApprovals(QStringLiteral(
    "SELECT pur_cd, regn_no, verified_flag, verified_by FROM verify_dtls WHERE rcpt_no = ?"
    " AND pur_cd NOT IN (9,11,85,53,52,12,15,16,17,18,56,60,62,63,64,65,66,67,69,71,73,75,81,"
    "82,83,84,93,97,98,48,100,151,200) ORDER BY pur_cd"));
// Read only when the receipt has no approval row; a row here then stands in for the approvals.
const db::Statement kReassigned(
    QStringLiteral("SELECT rcpt_no FROM re_assign WHERE rcpt_no = ? LIMIT 1"));
const db::Statement kOwnerOption(
    QStringLiteral("SELECT regn_no, tax_opt FROM owner WHERE btrim(regn_no) = ?"));
// Takes the vehicle's clearance with the latest issue date, and only if the vehicle has an owner
// row. When several share that date, LIMIT 1 keeps one of them.
const db::Statement kClearance(QStringLiteral(
    "SELECT b.regn_no, a.tax_opt, a.clear_to FROM tax_clear a,"
    " (SELECT regn_no, max(iss_dt) AS op_date FROM tax_clear"
    " WHERE btrim(regn_no) = ? GROUP BY regn_no) b, owner c"
    " WHERE btrim(a.regn_no) = btrim(b.regn_no)"
    " AND a.iss_dt = b.op_date"
    " AND btrim(a.regn_no) = btrim(c.regn_no) LIMIT 1"));
// An inner join: if either the maker or the class code has no row of its own, nothing is returned
// and both names stay empty.
const db::Statement kNames(QStringLiteral(
    "SELECT m_name, cl_desc FROM owner, maker, vhclass_cd"
    " WHERE regn_no = ? AND maker = m_code"
    " AND owner.vh_class = vhclass_cd.class_cd LIMIT 1"));
const db::Statement kShownFinancier(QStringLiteral(
    "SELECT fncr_nm FROM owner, hypth WHERE owner.regn_no = ?"
    " AND owner.regn_no = hypth.h_reg_no AND owner.hypo_cd = 'Y' LIMIT 1"));

// The fixed part of a refusal, which refuse() turns into a result. The flags choose the window
// title, whether the focus returns to the receipt box, and whether the typed number is added to
// the message.
struct Refusal
{
    const char *message;
    bool qebTitle;
    bool focusToReceipt;
    bool quotesReceipt;
};

// Index: the refusal's number.
const Refusal kRefusals[] = {
    {"", false, false, false},
    {"This RC-Book Is Waiting For Printing.", false, true, false},
    {"This RC-Book Is Already Printed.", false, true, false},
    {"Fees Against This Govt Rcpt No Have Been Collected", true, true, false},
    {"There Is No Such Receipt No.", false, false, false},
    {"This Govt. Receipt No. Is Not For RC Print.", false, true, false},
    {"There Is No Such Receipt No/Approval Not Done.", false, true, false},
    {"HSRP Data Not Exported To Vendor", false, false, false},
    {"HSRP Fitness Pending.Wait For HSRP Fitnees", true, false, false},
    {"Flow Is Pending ,Please Contact The Authority", false, true, false},
    {"HSRP fitness pending for this receipt-no.", false, false, true},
    {"Not A Single  Transaction Approval, Not Approved!!!", false, true, false},
    {"Flow Is Pending OR Terminited, Please Check It Out", false, true, false},
    {"Tax Not Cleared,Clear The Tax First.", false, false, false},
    {"Hsrp fitness pending for this receipt-no ", false, false, true},
    {"Hsrp fitness pending for this receipt-no", false, false, true},
};

// The number is used as an index without a test, so it has to be 1 to 15; entry 0 only keeps
// numbers and places equal, as 0 means passed. The result starts empty, so whatever check() had
// found by then is dropped. For example, 10 with "123" typed gives "HSRP fitness pending for this
// receipt-no.123 ".
RcCheckResult refuse(int number, const QString &typed)
{
    const Refusal &r = kRefusals[number];
    RcCheckResult result;
    result.refusal = number;
    result.message = QString::fromLatin1(r.message);
    if (r.quotesReceipt)
        result.message += typed + QLatin1Char(' ');
    result.title = r.qebTitle ? QString(ui::kMainWindowTitle) : QString(ui::kApplicationTitle);
    result.focusToReceipt = r.focusToReceipt;
    return result;
}

// The comparison is exact, without trimming or change of case. An approval with any other flag is
// passed over by the loop in check().
bool isFlag(const QString &flag)
{
    return flag == QLatin1String("Y") || flag == QLatin1String("N")
           || flag == QLatin1String("R") || flag == QLatin1String("H");
}

} // namespace

PurposeScan PurposeScan::of(const QList<int> &purposes)
{
    static const QList<std::pair<int, const char *>> texts = {
        {29, "Duplicate RC"}, {20, "Renewal RC"}, {39, "TO"}, {54, "CA"}, {51, "HPT"},
        {50, "HPA"}, {55, "ALT"}, {49, "COV"}};
    PurposeScan scan;
    QList<int> seen;
    for (int purpose : purposes) {
        if (purpose == 19) {
            // Assigned, not appended: a new registration replaces the text gathered so far, and
            // the lines after it are not read.
            scan.text = QStringLiteral("New Registration");
            scan.newRegistration = true;
            break;
        }
        if (purpose == 9) {
            scan.text += QStringLiteral(",Re-Reg");
            // Every such line is counted and named, without the test for repeats, because check()
            // subtracts the number of lines.
            ++scan.reRegLines;
            continue;
        }
        for (const auto &[code, text] : texts) {
            if (code == purpose && !seen.contains(code)) {
                seen << code;
                scan.text += QLatin1Char(',') + QString::fromLatin1(text);
            }
        }
    }
    return scan;
}

RcReceiptCheckGateway::RcReceiptCheckGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

// One query answers all three questions, and the order of the tests decides which refusal is given
// when more than one holds. An empty result, with refusal 0, means the receipt is free.
RcCheckResult RcReceiptCheckGateway::alreadyTaken(const QString &typed)
{
    const QString n = typed.trimmed();
    db::Recordset taken = m_cnn.query(kTaken, {n, n, n});
    if (taken.value(QStringLiteral("queued")).toBool())
        return refuse(1, typed);
    if (taken.value(QStringLiteral("printed")).toBool())
        return refuse(2, typed);
    if (taken.value(QStringLiteral("paid")).toBool())
        return refuse(3, typed);
    return {};
}

// Runs the tests in a fixed order and stops at the first refusal, so the order decides which
// message the user sees. The steps are: already taken, receipt lines, purposes, approvals with
// plates, then tax. The display values are read only after all of them have passed.
RcCheckResult RcReceiptCheckGateway::check(const QString &typed)
{
    const QString n = typed.trimmed();
    if (RcCheckResult taken = alreadyTaken(typed); !taken.passed())
        return taken;

    db::Recordset lines = m_cnn.query(kLines, {n});
    if (lines.isEmpty())
        return refuse(4, typed);

    RcCheckResult result;
    lines.moveFirst();
    // Only the first line's vehicle number counts; if it is blank the tag stays empty, whatever
    // the later lines hold.
    if (!lines.text(QStringLiteral("a_reg_no")).trimmed().isEmpty())
        result.regnTag = lines.text(QStringLiteral("a_reg_no"));
    QList<int> purposes;
    for (; !lines.eof(); lines.moveNext())
        purposes << int(lines.integer(QStringLiteral("pur_cd")));
    const PurposeScan scan = PurposeScan::of(purposes);
    if (scan.text.isEmpty())
        return refuse(5, typed);
    result.purposeText = scan.text;

    const QString regn = result.regnTag.trimmed();
    QString financier;
    db::Recordset hyp = m_cnn.query(kHypothecation, {regn});
    if (!hyp.isEmpty())
        financier = hyp.text(QStringLiteral("fncr_nm"));

    // The plate check reads the same row every time it runs in one check.
    std::optional<std::optional<std::pair<QString, QString>>> plates;
    // Gives 0, 7 or 8. The outer optional tells whether the plates were read yet, the inner one
    // whether a row was found. A missing row is refused only when strict; a row lacking either
    // plate number is refused with 8 in both cases.
    auto plateRefusal = [&](bool strict) -> int {
        if (!plates) {
            db::Recordset rs = m_cnn.query(kPlates, {n});
            if (rs.isEmpty())
                plates.emplace(std::nullopt);
            else
                plates.emplace(std::make_pair(rs.text(QStringLiteral("hsrp_no_front")),
                                              rs.text(QStringLiteral("hsrp_no_back"))));
        }
        if (!*plates)
            return strict ? 7 : 0;
        return ((*plates)->first.isEmpty() || (*plates)->second.isEmpty()) ? 8 : 0;
    };

    db::Recordset approvals = m_cnn.query(kApprovals, {n});
    QString held;
    bool taxStep = true;
    if (approvals.isEmpty()) {
        // Without approvals the receipt needs a re_assign row, and its plate row has to exist.
        if (m_cnn.query(kReassigned, {n}).isEmpty())
            return refuse(6, typed);
        if (int r = plateRefusal(true))
            return refuse(r, typed);
        // This route skips the owner and clearance reads altogether, so a missing vehicle record
        // raises no error here.
        taxStep = false;
    } else if (!scan.newRegistration) {
        const int expected = int(purposes.size()) - scan.reRegLines - 1;
        if (approvals.recordCount() != expected)
            return refuse(9, typed);
        for (approvals.moveFirst(); !approvals.eof(); approvals.moveNext()) {
            const QString flag = approvals.text(QStringLiteral("verified_flag"));
            if (!isFlag(flag))
                continue;
            // N and R leave held as it was, so one Y is enough: Y then N still counts as Y. An H
            // ends the check at once.
            if (flag == QLatin1String("Y") || flag == QLatin1String("H"))
                held = flag;
            if (held == QLatin1String("H"))
                return refuse(10, typed);
            if (int r = plateRefusal(false))
                return refuse(r, typed);
        }
        // Needed for approvals whose flags were all passed over, since the loop then never reached
        // the plates. It also puts a plate refusal ahead of refusal 11.
        if (int r = plateRefusal(false))
            return refuse(r, typed);
        if (held != QLatin1String("Y"))
            return refuse(11, typed);
    } else {
        // Only the first approval is looked at, which is the one with the lowest purpose code
        // because of the query's ORDER BY. An H gets past this point and is refused in the tax
        // step, where that applies, with 14 or 15.
        approvals.moveFirst();
        const QString flag = approvals.text(QStringLiteral("verified_flag"));
        if (flag != QLatin1String("Y") && flag != QLatin1String("H"))
            return refuse(12, typed);
        held = flag;
    }

    if (taxStep) {
        // A missing vehicle record fails here with the recordset's own error.
        db::Recordset owner = m_cnn.query(kOwnerOption, {regn});
        // A tax option of blanks is an option: only E and no option at all skip the tax.
        const QString ownerOpt = owner.text(QStringLiteral("tax_opt")).trimmed().toUpper();
        if (!RcCardValues::isNullValue(owner.value(QStringLiteral("tax_opt")))
            && ownerOpt != QLatin1String("E")) {
            db::Recordset clearance = m_cnn.query(kClearance, {regn});
            // A taxable vehicle with no clearance at all is refused just like one whose clearance
            // has run out.
            if (clearance.isEmpty())
                return refuse(13, typed);
            const QString opt = clearance.text(QStringLiteral("tax_opt")).trimmed().toUpper();
            // A latest clearance with option L, E or none at all needs no end date; any other
            // option is held to clear_to.
            if (!RcCardValues::isNullValue(clearance.value(QStringLiteral("tax_opt")))
                && opt != QLatin1String("L") && opt != QLatin1String("E")) {
                const QDate clearTo = clearance.date(QStringLiteral("clear_to"));
                // The day comes from the database server, not the workstation. A clearance that
                // ends today still passes; a missing date does not.
                if (!clearTo.isValid() || clearTo < m_cnn.serverToday())
                    return refuse(13, typed);
                if (held == QLatin1String("H"))
                    return refuse(14, typed);
                if (int r = plateRefusal(false))
                    return refuse(r, typed);
            }
            // Can refuse only when the date test was skipped, for option L, E or none. After the
            // dated branch, held and the plates have already passed the same tests.
            if (held == QLatin1String("H"))
                return refuse(15, typed);
            if (int r = plateRefusal(false))
                return refuse(r, typed);
        }
    }

    result.regnNo = regn;
    result.financier = financier.trimmed();
    db::Recordset names = m_cnn.query(kNames, {regn});
    if (!names.isEmpty()) {
        result.maker = names.text(QStringLiteral("m_name")).trimmed();
        result.vehClass = names.text(QStringLiteral("cl_desc")).trimmed();
    }
    // A name that is not blank replaces the financier found earlier; otherwise the earlier one
    // stays.
    db::Recordset shownFinancier = m_cnn.query(kShownFinancier, {regn});
    if (!shownFinancier.isEmpty()
        && !shownFinancier.text(QStringLiteral("fncr_nm")).trimmed().isEmpty())
        result.financier = shownFinancier.text(QStringLiteral("fncr_nm")).trimmed();
    return result;
}

} // namespace qeb::rccard
