// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/reports/PrintStatusWindow.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "platform/db/Connections.h"

#include <QLineEdit>
#include <QRadioButton>

namespace qeb::postal {

namespace {

// The date boxes; the number boxes: the RC window's series and number, the others' one box.
const QString kFrom = QStringLiteral("mskedFormDt"), kTo = QStringLiteral("mskedToDt");
// These names both declare the boxes and look them up again in the constructor and the checks, so
// the two uses must stay the same.
const QString kSeries = QStringLiteral("txtregs"), kNumber = QStringLiteral("txtno");
const QString kRefNo = QStringLiteral("txtRcptNo");

// Compares addresses, not contents: a copy of the RC spec would not count as RC. A spec that is
// neither RC nor DL is handled as the permit one throughout this code.
bool isRc(const PrintStatusSpec &spec)
{
    return &spec == &rcPrintStatus();
}

bool isDl(const PrintStatusSpec &spec)
{
    return &spec == &dlPrintStatus();
}

/// The DL window spells its date option with a capital.
QString dateOption(const PrintStatusSpec &spec)
{
    return isDl(spec) ? QStringLiteral("optDate") : QStringLiteral("optdate");
}

// Called when the option is declared and again when the constructor looks it up, so both get the
// same name.
QString numberOption(const PrintStatusSpec &spec)
{
    return isRc(spec) ? QStringLiteral("optregno")
           : isDl(spec) ? QStringLiteral("optDl")
                        : QStringLiteral("optpmtno");
}

} // namespace

const std::vector<const PrintStatusSpec *> &printStatuses()
{
    // Holds pointers to the static specs rather than copies, which keeps the address tests in isRc
    // and isDl valid for specs taken from this list.
    static const std::vector<const PrintStatusSpec *> specs{&rcPrintStatus(), &dlPrintStatus(),
                                                            &permitPrintStatus()};
    return specs;
}

// Static, because the constructor calls it to build the argument of its base class, before the
// window exists. Its lambdas therefore reach the window only through the form they are handed, and
// the RC ones cast that form to PrintStatusWindow, so the declaration must be run by a window of
// this class.
app::ReportDeclaration PrintStatusWindow::declaration(const PrintStatusSpec &spec)
{
    using app::ReportCheck;
    using app::ReportCriterion;
    const bool rc = isRc(spec);
    const bool dl = isDl(spec);
    const QString byDate = dateOption(spec);

    // One criterion serves as the RC series box or as the only number box of the DL and permit
    // windows.
    ReportCriterion number =
        ReportCriterion::text(rc ? kSeries : kRefNo)
            .capitals()
            .inFrame(QStringLiteral("Frame2"), rc ? QStringLiteral("Enter Registration No :")
                                               : dl ? QStringLiteral("Enter DL No.")
                                                    : QStringLiteral("Enter Permit No."));
    // RC allows 6 characters here and DL 16; a permit number gets no limit.
    if (rc)
        number.limitedTo(6);
    else if (dl)
        number.limitedTo(16);

    app::ReportDeclaration d;
    d.name = QString::fromLatin1(spec.name);
    d.caption = QStringLiteral("Forwarding Letter Print Report :");
    d.widthTwips = 6870;
    d.heightTwips = spec.heightTwips;
    // The list takes a copy of number, so its limits have to be set before this point.
    d.criteria = {
        ReportCriterion::option(byDate, QStringLiteral("Date Wise"), QStringLiteral("by"))
            .chosen(),
        ReportCriterion::option(numberOption(spec),
                                rc   ? QStringLiteral("Registration No Wise")
                                : dl ? QStringLiteral("DL No Wise.")
                                     : QStringLiteral("Permit No Wise"),
                                QStringLiteral("by"))
            .beside(),
        ReportCriterion::maskedDate(kFrom, QStringLiteral("From Date :"))
            .labelled(QStringLiteral("Label2"))
            .inFrame(QStringLiteral("Frame1"),
                     QStringLiteral("Enter The Forwarding Letter Print Date :")),
        ReportCriterion::maskedDate(kTo, QStringLiteral("To Date :"))
            .labelled(QStringLiteral("Label1"))
            .beside(),
        number,
    };
    // The RC window alone has a second box, for up to 4 digits; with the 6 of the series that
    // makes the 10 characters the check below asks for.
    if (rc)
        d.criteria.push_back(ReportCriterion::text(kNumber).limitedTo(4).digits().beside());

    // Each selection checks only its own boxes.
    const auto byDates = [byDate](const app::ReportForm &form) { return form.ticked(byDate); };
    // The && binds tighter than the ?:, so the message comes only when the date option is ticked
    // and at least one of the dates is null.
    ReportCheck dates{[byDates](const app::ReportForm &form) {
                          return byDates(form) && (form.date(kFrom).isNull()
                                                   || form.date(kTo).isNull())
                                     ? QStringLiteral("Please Check the Date.")
                                     : QString();
                      },
                      kFrom};
    // Equal dates pass, giving a range of one day: 5 March to 5 March is accepted, 5 March to 4
    // March is refused.
    ReportCheck order{[byDates](const app::ReportForm &form) {
                          return byDates(form) && form.date(kTo) < form.date(kFrom)
                                     ? QStringLiteral("To date can not be less than from date.")
                                     : QString();
                      },
                      kFrom};
    // In date mode the number boxes are ignored. RC tests the composed key instead of the boxes,
    // so a key of any length but 10 is refused, including the empty one that stands before the
    // number box is first left. The other windows trim first, so a box of blanks counts as empty.
    ReportCheck numbered{[byDates, rc, dl](const app::ReportForm &form) {
                             if (byDates(form))
                                 return QString();
                             if (rc)
                                 return static_cast<const PrintStatusWindow &>(form).m_key.size()
                                                == 10
                                            ? QString()
                                            : QStringLiteral("Please Check the Registration No.");
                             if (!form.text(kRefNo).trimmed().isEmpty())
                                 return QString();
                             return dl ? QStringLiteral("Please Enter Dl No.")
                                       : QStringLiteral("Please Insert Permit No.");
                         },
                         rc ? kSeries : kRefNo};

    app::ReportAction print{QStringLiteral("cmdGenr"), QStringLiteral("&Print...")};
    print.checks = {dates, order, numbered};
    // Captures spec by reference, since the report needs the same object; it must outlive the
    // window, as the static specs do. The gateway and report live for one run only, and the filled
    // report is returned by value.
    print.step = [&spec, byDates, rc](app::ReportForm &form) {
        PostalPrintStatusGateway letters(db::cnnMain());
        PrintStatusReport report(letters, spec);
        const QString office = app::globals().strOfficeHead;
        const QString number = rc ? static_cast<const PrintStatusWindow &>(form).m_key
                                  : form.text(kRefNo).trimmed();
        std::optional<report::Report> filled =
            byDates(form) ? report.byDates(form.date(kFrom), form.date(kTo), office)
                          : report.byNumber(number, office);
        // An empty optional means that the search found no rows. The same text and the same box,
        // kFrom, are used for both kinds of search.
        if (!filled)
            throw app::ReportRefused(
                {QStringLiteral("There Is No Such Record On This Date Or User"), kFrom});
        return filled;
    };
    print.preview = report::PreviewMode::ModalMaximized;
    d.actions = {print};
    d.exitCaption = QStringLiteral("&Exit");
    // Enter moves on, as Tab does, and presses a focused button; Esc closes; a box keeps its
    // colour on focus.
    d.focusHighlight = false;
    return d;
}

PrintStatusWindow::PrintStatusWindow(const PrintStatusSpec &spec, QWidget *parent)
    : app::ReportForm(declaration(spec), parent)
{
    const bool rc = isRc(spec);
    // Found by the names given in declaration, so the base class must have built the controls by
    // now.
    auto *optDate = control<QRadioButton>(dateOption(spec));
    auto *optNumber = control<QRadioButton>(numberOption(spec));
    // The clicked signal is not sent when code sets the button, so only the operator's choice
    // moves the focus.
    connect(optDate, &QRadioButton::clicked, this, [this] { control(kFrom)->setFocus(); });
    connect(optNumber, &QRadioButton::clicked, this,
            [this, rc] { control(rc ? kSeries : kRefNo)->setFocus(); });
    // The rest concerns the series and number boxes, which only the RC declaration contains.
    if (!rc)
        return;
    auto *series = control<QLineEdit>(kSeries);
    auto *numberBox = control<QLineEdit>(kNumber);
    app::moveOnWhenSeriesFull(series, numberBox);
    // The two registration boxes have their text selected on taking the focus.
    setFocusStyle(series, FocusStyle::Selected);
    setFocusStyle(numberBox, FocusStyle::Selected);
    // Composes the key that the check and the print step read later. It returns true even after an
    // error, so the operator is not held in the box; if padRegistrationBoxes throws, the
    // assignment does not happen and m_key keeps its earlier value.
    addLeaveCheck(numberBox, [this, series, numberBox] {
        // The number boxes tell no error of their own, only this.
        app::guardedAs([&] { m_key = app::padRegistrationBoxes(series, numberBox); },
                       "Print status: the registration number",
                       QStringLiteral(" Just Click To Overcome System Message  !!!"));
        return true;
    });
}

} // namespace qeb::postal
