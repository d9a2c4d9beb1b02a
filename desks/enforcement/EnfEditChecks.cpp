// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfEditChecks.h"

#include "desks/enforcement/EnfEntryChecks.h"
#include "desks/enforcement/EnfValues.h"
#include "platform/ui/Messages.h"


namespace qeb::enforcement {

namespace {

using ui::MessageKind;

// Checks what the two edit windows hold when saving and words the summary of an edit. Each check
// runs through its rules in order and returns the first refusal, with its message, title, icon and
// the box to focus; an empty result lets the save go on. The unpaid edit refuses a bad period date
// with a message, whereas the disposed edit reads dates through savedDate, which throws DateError.
// Amounts are read with readsAs, and the list of account heads is shared with the entry checks.
app::ReportRefusal editRefusal(const char *message, const char *title, MessageKind kind,
                          const char *focus)
{
    return {QString::fromLatin1(message), QString::fromLatin1(focus), kind,
            QString::fromLatin1(title)};
}

// Fixes the title and the critical icon for a missing value; periodRefusal also uses it for dates
// that are given but not valid.
app::ReportRefusal blank(const char *message, const char *focus)
{
    return editRefusal(message, "Blank Entry", MessageKind::Critical, focus);
}

/// The texts with which the unpaid edit refuses the two boxes of a period.
struct PeriodTexts
{
    // The texts are filled by position in braced lists, and since the fields share one type, two
    // swapped entries would compile and show the wrong message or focus the wrong box.
    const char *fromBox, *toBox;
    const char *fromBlank, *toBlank, *fromInvalid, *toInvalid, *reversed;
};

/// The unpaid edit's checks of a period: both boxes given, both dates, in order.
std::optional<app::ReportRefusal> periodRefusal(const DateText &from, const DateText &to,
                                                const PeriodTexts &t)
{
    // Both boxes are tested for blanks before either is tested for validity, so an invalid start
    // with a blank end is reported as the blank end.
    if (from.isEmpty())
        return blank(t.fromBlank, t.fromBox);
    if (to.isEmpty())
        return blank(t.toBlank, t.toBox);
    if (!from.isValid())
        return blank(t.fromInvalid, t.fromBox);
    if (!to.isValid())
        return blank(t.toInvalid, t.toBox);
    // By now both dates are valid, so they can be compared. A period that starts and ends on the
    // same day passes.
    if (from.date() > to.date())
        return editRefusal(t.reversed, "Wrong Entry...", MessageKind::Critical, t.fromBox);
    return std::nullopt;
}

} // namespace

// The rejected text becomes part of the exception's message, so whoever catches it can show what()
// as it is.
DateError::DateError(const QString &text)
    : std::runtime_error(
          QStringLiteral("%1 is not a valid date (dd/mm/yyyy).").arg(text).toStdString())
{
}

// Keeps apart a box left blank, which gives a null date, and a box with a wrong date, which
// throws; a caller that only tests for null would not learn of the second case.
QDate savedDate(const QString &boxText)
{
    const DateText date(boxText);
    if (date.isEmpty())
        return {};
    if (!date.isValid())
        throw DateError(boxText);
    return date.date();
}

// The officer comes first, then tax, fees, the amounts as a whole and the seizure date, so the
// user meets one refusal at a time in that order.
std::optional<app::ReportRefusal> checkUnpaidEdit(const EditFields &f)
{
    const char *const noOfficer =
        "Select a name by whom the vehicle become seized or data become entered.";
    if (f.officer.trimmed().isEmpty())
        return editRefusal(noOfficer, "QEB", MessageKind::Information, "cmbSeizBy");
    if (!f.officerListed)
        return editRefusal("Not a valid name.", "QEB", MessageKind::Information, "cmbSeizBy");

    const DateText taxFrom(f.taxFrom), taxTo(f.taxTo), feeFrom(f.feeFrom), feeTo(f.feeTo);
    // The tax period matters only with a tax above 0; with a blank or zero amount its dates are
    // not looked at here.
    if (readsAs(f.taxAmt) > 0) {
        if (auto refusal = periodRefusal(
                taxFrom, taxTo,
                {"DTPtaxAmtFr", "DTPtaxAmtTo", "Please select 'Tax Amount from date'....",
                 "Please select 'Tax Amount to date'....", "Invalid 'Tax Amount from date'....",
                 "Invalid 'Tax Amount to date'....",
                 "Tax TO DATE cann't be less than tax FROM DATE...!!!"}))
            return refusal;
    }
    if (readsAs(f.feeAmt) > 0) {
        if (f.onAccount.isEmpty())
            return blank("Please select 'On Account' field....", "cmbOnAcc");
        if (auto refusal = periodRefusal(
                feeFrom, feeTo,
                {"DTPfeeAmtFr", "DTPfeeAmtTo", "Please enter 'Fees from date'....",
                 "Please enter 'Fees to date'....", "Invalid 'Fee Amount from date'....",
                 "Invalid 'Fee Amount to date'....",
                 "FEE TO DATE cann't be less than FEE FROM DATE...!!!"}))
            return refusal;
        // Membership is tested after the period, so a head that is not in the list is reported
        // only once the fee dates are in order.
        if (!onAccountHeads().contains(f.onAccount))
            return editRefusal("Please Select ON ACCOUNT from the List....", "Wrong Entry",
                          MessageKind::Information, "cmbOnAcc");
    }
    // This tests the texts, not the values: a typed 0 counts as filled, and the refusal comes only
    // when all four boxes are empty. The service fee is not among them.
    if (f.taxAmt.isEmpty() && f.penAmt.isEmpty() && f.feeAmt.isEmpty() && f.fine.isEmpty())
        return editRefusal("All Amount Fields are initialised to '0'", "Wrong Entry",
                      MessageKind::Critical, "txtTaxAmt");
    if (!f.caseNo.trimmed().isEmpty() && DateText(f.seizureDate).isEmpty())
        return editRefusal("Plz. Enter Seizure Date.....", "Blank Field", MessageKind::Critical,
                      "DTPSeizureDt");
    return std::nullopt;
}

// Blanks are refused first and dates are compared later. The amount tests here ask for anything
// other than 0, where the unpaid edit asks for more than 0.
std::optional<app::ReportRefusal> checkDisposedEdit(const EditFields &f,
                                                    const QDate &today)
{
    const double fee = readsAs(f.feeAmt);
    const double tax = readsAs(f.taxAmt);
    const DateText taxFrom(f.taxFrom), taxTo(f.taxTo), feeFrom(f.feeFrom), feeTo(f.feeTo),
        seizure(f.seizureDate);
    if (fee != 0 && f.onAccount.isEmpty())
        return blank("Please select 'On Account' field....", "cmbOnAcc");
    if (fee != 0 && feeFrom.isEmpty())
        return blank("Please select 'On Account from date'....", "DTPfeeAmtFr");
    if (fee != 0 && feeTo.isEmpty())
        return blank("Please select 'On Account to date'....", "DTPfeeAmtTo");
    if (tax != 0 && taxFrom.isEmpty())
        return blank("Please select 'Tax Amount from date'....", "DTPtaxAmtFr");
    if (tax != 0 && taxTo.isEmpty())
        return blank("Please select 'Tax Amount to date'....", "DTPtaxAmtTo");
    if (f.taxAmt.isEmpty() && f.penAmt.isEmpty() && f.feeAmt.isEmpty() && f.fine.isEmpty())
        return editRefusal("All Amount Fields are initialised to '0'", "Wrong Entry",
                      MessageKind::Critical, "txtTaxAmt");
    // A fine needs a seizure list number. The test is on the text, so a fine typed as 0 asks for
    // the number too.
    if (f.caseNo.isEmpty() && !f.fine.isEmpty())
        return blank("Please enter 'Seizure List No' ...... ", "txtSeizureListNo");
    if (!f.caseNo.isEmpty() && seizure.isEmpty())
        return editRefusal("Plz. Enter Seizure Date.....", "Blank Field", MessageKind::Critical,
                      "DTPSeizureDt");
    if (f.officer.isEmpty())
        return editRefusal("Plz. Enter Seized By.....", "Blank Field", MessageKind::Critical,
                      "cmbSeizBy");
    // A blank seizure date is skipped, since savedDate would give a null date for it. Today itself
    // passes; only a later day is refused.
    if (seizure.isFilled() && savedDate(f.seizureDate) > today)
        return editRefusal("Current DATE can not be less than Seizure date....", "Wrong Entry....",
                      MessageKind::Critical, "DTPSeizureDt");
    // The order is compared only when both boxes are filled, and it does not depend on the fee
    // amount: a reversed period is refused even with a fee of 0.
    if (feeFrom.isFilled() && feeTo.isFilled()
        && savedDate(f.feeTo) < savedDate(f.feeFrom))
        return editRefusal("FEE_TO DATE cann't be less than FEE_FROM DATE...!!!", "Wrong Entry...",
                      MessageKind::Critical, "DTPfeeAmtFr");
    if (taxFrom.isFilled() && taxTo.isFilled()
        && savedDate(f.taxTo) < savedDate(f.taxFrom))
        return editRefusal("TAX_AMT_TO DATE cann't be less than TAX_AMT_FROM DATE...!!!",
                      "Wrong Entry...", MessageKind::Critical, "DTPtaxAmtFr");
    if (fee != 0 && !onAccountHeads().contains(f.onAccount))
        return editRefusal("Please Select ON ACCOUNT from the List....", "Wrong Entry",
                      MessageKind::Information, "cmbOnAcc");
    return std::nullopt;
}

QString buildEditSummary(const EditFields &f)
{
    // The values are matched to the fields of SummaryItems by position, in the same order as in
    // buildEntrySummary, so a field added in the middle there has to be added in both lists.
    SummaryItems items{QStringLiteral("Your updated entry is as follows :"), f.regn.trimmed(),
                       f.officer, f.taxAmt, f.taxFrom, f.taxTo, f.penAmt, f.feeAmt, f.onAccount,
                       f.feeFrom, f.feeTo, f.fine, f.serviceFee, f.caseNo, f.seizureDate};
    // These two labels end in a blank, so their lines come out one character longer.
    items.caseNoLabel = QStringLiteral("SEIZURE  LIST  NO ");
    items.seizureDateLabel = QStringLiteral("SEIZURE DATE ");
    return buildSummary(items);
}

} // namespace qeb::enforcement
