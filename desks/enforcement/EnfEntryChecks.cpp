// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfEntryChecks.h"

#include "desks/enforcement/EnfValues.h"
#include "platform/ui/Messages.h"

#include <QLineEdit>
#include <QStringList>

namespace qeb::enforcement {

namespace {

// Checks a new entry before it is saved, builds the text that shows the user what was typed, and
// tests whether an amount fits its database column. The checks return the first refusal found, and
// their order matters, because later ones compare dates that earlier ones have shown to be valid.
// The account heads and buildSummary also serve the edit windows, so a change to either shows
// there too. These two titles separate the refusals that carry the main window's name from those
// that carry the application's.
const QString kQeb = ui::kMainWindowTitle;
const QString kApp = ui::kApplicationTitle;

/// The refusal of an entry check (information icon), the focus on @p focus.
app::ReportRefusal entryRefusal(const char *message, const QString &title, const char *focus)
{
    return {QString::fromLatin1(message), QString::fromLatin1(focus),
            ui::MessageKind::Information, title};
}

/// A filled box that is no calendar date, or whose year is not 19xx or 20xx.
std::optional<app::ReportRefusal> dateBoxRefusal(const QString &text, const char *box)
{
    const DateText date(text);
    // A blank box passes here because whether the date is required depends on other fields;
    // checkEntry asks for it later where it is.
    if (date.isEmpty())
        return std::nullopt;
    if (!date.isValid())
        return entryRefusal("Invalid date. Enter date as dd/mm/yyyy.", kQeb, box);
    // The year is looked at only after the date is known to be valid: a real calendar date in 1850
    // gets this message, a 31st of February the one above.
    if (!date.yearPasses())
        return entryRefusal("Enter Year In This Format Like Example : 1950/2001/2010 .", kApp, box);
    return std::nullopt;
}

} // namespace

// The list is built on the first call and kept for the rest of the run, so the returned reference
// stays valid. Callers look for an exact match, so case and blanks count.
const QStringList &onAccountHeads()
{
    static const QStringList heads{QStringLiteral("Audio Fees"), QStringLiteral("Video Fees"),
                                   QStringLiteral("Special Fees")};
    return heads;
}

// Date formats come first, then the other-office block, the officer, and last the rules that tie
// amounts to their dates. An empty result means that no rule refused the entry.
std::optional<app::ReportRefusal> checkEntry(const EntryFields &f, const QDate &today)
{
    if (auto r = dateBoxRefusal(f.seizureDate, "DTPSeizureDt"))
        return r;
    const DateText seizure(f.seizureDate);
    // Today passes; only a later seizure date is refused.
    if (seizure.isFilled() && seizure.date() > today)
        return entryRefusal("Seizure Test Date Must Not Be Greater Than Current  Date", kApp,
                            "DTPSeizureDt");
    // The pairs refer to the strings inside f without copying them, so the table must not outlive
    // the fields it points into.
    const std::pair<const QString &, const char *> periodBoxes[] = {
        {f.taxFrom, "DTPtaxAmtFr"}, {f.taxTo, "DTPtaxAmtTo"},
        {f.feeFrom, "DTPfeeAmtFr"}, {f.feeTo, "DTPfeeAmtTo"}};
    for (const auto &[text, box] : periodBoxes) {
        if (auto r = dateBoxRefusal(text, box))
            return r;
    }

    // These fields are looked at only when the entry includes a payment at another office;
    // otherwise whatever they hold is ignored.
    if (f.otherOffice) {
        const std::pair<const QString &, const char *> otherBoxes[] = {
            {f.tokenDate, "mskTokenDT"}, {f.otherTaxFrom, "mskTaxFrom"},
            {f.otherTaxTo, "mskTaxTo"}};
        // The three dates are tested for form before the office and the receipt number, so a
        // malformed date is reported ahead of a missing office.
        for (const auto &[text, box] : otherBoxes) {
            if (auto r = dateBoxRefusal(text, box))
                return r;
        }
        if (f.office.trimmed().isEmpty())
            return entryRefusal("Select a RTO/ARTO from list.", kApp, "cboRtoName");
        if (!f.officeListed)
            return entryRefusal("Invalid RTO/ARTO name.", kApp, "cboRtoName");
        if (f.tokenNo.trimmed().isEmpty())
            return entryRefusal("Receipt no. is mandatory field and can not be blank.", kApp,
                                "txtTokenNo");
        const DateText token(f.tokenDate);
        // The loop above let a blank date through, so it is refused here, before the comparison
        // with today needs a real date.
        if (token.isEmpty())
            return entryRefusal("Enter receipt date.", kApp, "mskTokenDT");
        if (token.date() > today)
            return entryRefusal("Furure date can not be accepted.", kApp, "mskTokenDT");
        const DateText from(f.otherTaxFrom);
        const DateText to(f.otherTaxTo);
        if (from.isEmpty())
            return entryRefusal("Enter tax from date.", kApp, "mskTaxFrom");
        if (to.isEmpty())
            return entryRefusal("Enter tax to date.", kApp, "mskTaxTo");
        // Both ends are filled and valid at this point. Equal dates pass as a period of one day.
        if (from.date() > to.date())
            return entryRefusal("Tax to date can not be earlier than tax from date.", kApp,
                                "mskTaxTo");
    }

    const char *const noOfficer =
        "Select a name by whom the vehicle become seized or data become entered.";
    if (f.officer.trimmed().isEmpty())
        return entryRefusal(noOfficer, kQeb, "cmbSeizBy");
    if (!f.officerListed)
        return entryRefusal("Not a valid name.", kQeb, "cmbSeizBy");
    if (f.group.trimmed().isEmpty())
        return entryRefusal(noOfficer, kQeb, "cmbSeizBy");

    const double tax = readsAs(f.taxAmt);
    const double fee = readsAs(f.feeAmt);
    // The format loop has passed these boxes, so only a blank can still be wrong. Tax asks for its
    // dates above 0, a fee for anything other than 0.
    if (tax > 0 && DateText(f.taxFrom).isEmpty())
        return entryRefusal("Please enter 'Tax Amount from date'....", kQeb, "DTPtaxAmtFr");
    if (tax > 0 && DateText(f.taxTo).isEmpty())
        return entryRefusal("Please enter 'Tax Amount to date'....", kQeb, "DTPtaxAmtTo");
    if (fee != 0 && f.onAccount.isEmpty())
        return entryRefusal("Please select 'On Account' field....", kQeb, "cmbOnAcc");
    if (fee != 0 && DateText(f.feeFrom).isEmpty())
        return entryRefusal("Please enter 'On Account from date'....", kQeb, "DTPfeeAmtFr");
    if (fee != 0 && DateText(f.feeTo).isEmpty())
        return entryRefusal("Please enter 'On Account to date'....", kQeb, "DTPfeeAmtTo");
    // What counts is whether the boxes are empty, so a typed 0 is enough to pass. When the tax box
    // is disabled, no box is named for the focus.
    if (f.taxAmt.isEmpty() && f.penAmt.isEmpty() && f.feeAmt.isEmpty() && f.fine.isEmpty())
        return entryRefusal("All Amount Fields are initialised to '0'", kQeb,
                            f.taxAmtEnabled ? "txtTaxAmt" : "");
    if (!f.seizureListNo.trimmed().isEmpty() && seizure.isEmpty())
        return entryRefusal("Plz. Enter Seizure List Date.....", kQeb, "DTPSeizureDt");
    // For a fee above 0 both dates are known to be filled and valid by now, so this compares real
    // dates; the same day at both ends passes.
    if (fee > 0 && DateText(f.feeTo).date() < DateText(f.feeFrom).date())
        return entryRefusal("FEE_TO DATE cann't be less than FEE_FROM DATE...!!!", kQeb,
                            "DTPfeeAmtFr");
    if (tax > 0 && DateText(f.taxTo).date() < DateText(f.taxFrom).date())
        return entryRefusal("TAX_AMT_TO DATE cann't be less than TAX_AMT_FROM DATE...!!!", kQeb,
                            "DTPtaxAmtFr");
    if (fee > 0 && !onAccountHeads().contains(f.onAccount))
        return entryRefusal("Please Select ON ACCOUNT from the List....", kQeb, "cmbOnAcc");
    return std::nullopt;
}

QString summaryLine(const QString &label, const QString &value)
{
    // The padding is measured on the trimmed label, but the label is written as given: REGN. NO.
    // has 9 characters and gets 21 blanks, so its colon lines up with the others. A label of 30
    // characters or more gets no padding.
    const QString bare = label.trimmed();
    return label + QString(qMax(0, 30 - int(bare.size())), QLatin1Char(' '))
           + QStringLiteral(" : ") + value;
}

// Puts the heading first, then one line per value in fixed order. Tax, penalty, fees and fine
// appear only above 0, and tax and fees bring their dates along.
QString buildSummary(const SummaryItems &s)
{
    QStringList lines{s.heading};
    lines << summaryLine(QStringLiteral("REGN. NO."), s.regn)
          << summaryLine(QStringLiteral("SEIZED BY"), s.officer);
    if (readsAs(s.taxAmt) > 0) {
        lines << summaryLine(QStringLiteral("TAX AMOUNT"), s.taxAmt)
              << summaryLine(QStringLiteral("TAX FROM"), s.taxFrom)
              << summaryLine(QStringLiteral("TAX TO"), s.taxTo);
    }
    if (readsAs(s.penAmt) > 0)
        lines << summaryLine(QStringLiteral("PENALTY AMOUNT"), s.penAmt);
    if (readsAs(s.feeAmt) > 0) {
        lines << summaryLine(QStringLiteral("FEES AMOUNT"), s.feeAmt)
              << summaryLine(QStringLiteral("ON ACCOUNT"), s.onAccount)
              << summaryLine(QStringLiteral("FEES FROM"), s.feeFrom)
              << summaryLine(QStringLiteral("FEES TO"), s.feeTo);
    }
    if (readsAs(s.fine) > 0)
        lines << summaryLine(QStringLiteral("FINE"), s.fine);
    // This line is written even when the service fee is empty or 0, unlike the amounts above it.
    lines << summaryLine(QStringLiteral("SERVICE FEES"), s.serviceFee);
    // A case number of blanks alone counts as none, and the seizure date is then left out with it.
    if (!s.caseNo.trimmed().isEmpty()) {
        lines << summaryLine(s.caseNoLabel, s.caseNo)
              << summaryLine(s.seizureDateLabel, s.seizureDate);
    }
    // The line break stands between the lines only, so the text does not end with one.
    return lines.join(QStringLiteral("\r\n"));
}

// The values are given by position and have to follow the field order of SummaryItems. The two
// labels are not set here, so they keep their defaults, which buildEditSummary replaces.
QString buildEntrySummary(const EntryFields &f)
{
    return buildSummary({QStringLiteral("You have entered :"), f.regnKey, f.officer, f.taxAmt,
                         f.taxFrom, f.taxTo, f.penAmt, f.feeAmt, f.onAccount, f.feeFrom, f.feeTo,
                         f.fine, f.serviceFee, f.seizureListNo, f.seizureDate});
}

// The column itself decides what it holds. The box must exist, since both its text and its object
// name are read, the latter to bring the focus back to it.
std::optional<app::ReportRefusal> amountTooLarge(const app::AmountColumn &column,
                                                 const QLineEdit *box, const QString &caption)
{
    if (column.holds(readsAs(box->text().trimmed())))
        return std::nullopt;
    return app::ReportRefusal{QStringLiteral("%1 is too large: at most %2 digits before the point.")
                                  .arg(caption)
                                  .arg(column.wholeDigits()),
                              box->objectName(), ui::MessageKind::Information,
                              QStringLiteral("Wrong Entry")};
}

} // namespace qeb::enforcement
