// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/returns/frmRptCardReturn.h"

#include "app/FormHelpers.h"
#include "app/RegnNoKey.h"
#include "app/ReportChecks.h"
#include "platform/db/Connections.h"
#include "platform/ui/MaskedDateBox.h"
#include "postal/common/PostalKeys.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace qeb::postal {

namespace {

// The date boxes, the two ticks that choose between them and the number box.
const QString kFrom = QStringLiteral("mskFromDate"), kTo = QStringLiteral("mskTodate");
const QString kByDate = QStringLiteral("chkDate"), kByNumber = QStringLiteral("chkRefno");
const QString kNumber = QStringLiteral("txtRecptNo");

ui::MaskedDateBox *dateBox(const app::ReportForm &form, const QString &name)
{
    return form.control<ui::MaskedDateBox>(name);
}

/// @p check, asked only while the window reports by return days.
app::ReportCheck byReturnDays(app::ReportCheck check)
{
    // The tick is read when the check runs, not when the declaration is built. Without this
    // condition a report by number would be refused for blank dates, because byNumber() empties
    // both date boxes.
    return app::reportChecks::onlyWhen(
        [](const app::ReportForm &form) { return form.ticked(kByDate); }, std::move(check));
}

/// What the window says when it finds no return of a kind: the number's text while the number
/// is ticked, the days' text otherwise (also with neither tick, when the number was looked up).
app::ReportRefusal noReturnFound(const app::ReportForm &form, PostalCardReturnGateway::Kind kind)
{
    // This refusal names the From box as well as the text, while the three number refusals below
    // carry a text alone.
    if (!form.ticked(kByNumber))
        return {QStringLiteral("There Is No Such Record On This Date Or User"), kFrom};
    switch (kind) {
    case PostalCardReturnGateway::Kind::Rc:
        return {QStringLiteral("Registration No not entered or wrong Registration No ...")};
    case PostalCardReturnGateway::Kind::Permit:
        return {QStringLiteral("Permit No not entered or wrong Permit No ...")};
    case PostalCardReturnGateway::Kind::Dl:
        // Dl leaves the switch for the return below it, so the function has a value to return on
        // every path.
        break;
    }
    return {QStringLiteral("DL No not entered or wrong DL No ...")};
}

} // namespace

// The constructor passes this result to its base class, so it runs before the window exists. It is
// static for that reason, and its lambdas take the form as an argument instead of capturing this.
app::ReportDeclaration frmRptCardReturn::declaration()
{
    using app::ReportCriterion;
    namespace checks = app::reportChecks;
    const auto always = [](const app::ReportForm &) { return true; };
    // All three card options get this same group key, just as the two ticks further down share the
    // key "by".
    const QString kinds = QStringLiteral("kind");

    app::ReportAction print{QStringLiteral("cmdPrint"), QStringLiteral("&PRINT")};
    // The From box's checks come first, then the To box's, as the window runs them.
    print.checks = {
        byReturnDays(checks::given(kFrom, QStringLiteral("From date can not be left blank."))),
        byReturnDays(checks::validDate(kFrom, QStringLiteral("Invalid date."))),
        byReturnDays(checks::given(kTo, QStringLiteral("To date can not be left blank."))),
        byReturnDays(checks::validDate(kTo, QStringLiteral("Invalid date."))),
        byReturnDays(
            checks::inOrder(kFrom, kTo, QStringLiteral("To date can not be less than from date."))
                .focusOn(kTo)),
        app::ReportCheck{[](const app::ReportForm &form) {
                             // The test is on the day tick being off, not on the number tick being
                             // on, so a number is also demanded when neither is ticked. Three
                             // blanks trim to an empty text and are refused; an empty result means
                             // the check has passed.
                             return !form.ticked(kByDate)
                                            && form.text(kNumber).trimmed().isEmpty()
                                        ? QStringLiteral("Please Inser Valid No.")
                                        : QString();
                         },
                         kNumber},
    };
    // The cast holds because declaration() is private and its result goes to this class's own
    // constructor, so the form given here is a frmRptCardReturn. The criteria are read once, and
    // the same kind serves both the query and the refusal.
    print.step = [](app::ReportForm &form) {
        const CardReturnCriteria criteria = static_cast<frmRptCardReturn &>(form).criteria();
        std::optional<report::Report> rpt = fillCardReturnReport(db::cnnMain(), criteria);
        // An empty optional means that no return matched. It is turned into a refusal here, so the
        // step never hands an empty report on to the preview.
        if (!rpt)
            throw app::ReportRefused(noReturnFound(form, criteria.kind));
        return rpt;
    };
    print.preview = report::PreviewMode::ModalMaximized;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmRptCardReturn");
    d.caption = QStringLiteral("RECEIPT  CHECKING  FOR  RC/DL/PERMIT");
    // RC starts as the chosen kind, which is why the number frame starts with the registration
    // caption. The two must change together, as chooseKind() sets the caption only after a click.
    d.criteria = {
        ReportCriterion::option(QStringLiteral("optReg"), QStringLiteral("RC"), kinds).chosen(),
        ReportCriterion::option(QStringLiteral("optPermit"), QStringLiteral("Permit"), kinds)
            .beside(),
        ReportCriterion::option(QStringLiteral("optDl"), QStringLiteral("DL"), kinds).beside(),
        ReportCriterion::tick(kByDate, QStringLiteral("Return Date Wise"))
            .exclusive(QStringLiteral("by"))
            .inFrame(QStringLiteral("Frame1")),
        ReportCriterion::maskedDate(kFrom, QStringLiteral("From Date:"))
            .labelled(QStringLiteral("lblFromDate"))
            .uncheckedDate()
            .enterMovesOnWhen(always),
        ReportCriterion::maskedDate(kTo, QStringLiteral("To Date:"))
            .labelled(QStringLiteral("lblToDate"))
            .uncheckedDate()
            .enterMovesOnWhen(always)
            .beside(),
        ReportCriterion::tick(kByNumber, QStringLiteral("RC/DL/Permit  No Wise"))
            .exclusive(QStringLiteral("by"))
            .inFrame(QStringLiteral("Frame2")),
        ReportCriterion::text(kNumber).capitals().inFrame(QStringLiteral("frameRcpt"),
                                                          QStringLiteral("Enter Registration No.")),
    };
    d.actions = {print};
    d.exitCaption = QStringLiteral("E&XIT");
    // Enter moves on from the date boxes only.
    useStickerWindowKeys(d);
    d.tabOrder = {kFrom,
                  kTo,
                  kNumber,
                  QStringLiteral("cmdPrint"),
                  QStringLiteral("cmdExit"),
                  QStringLiteral("optReg"),
                  QStringLiteral("optPermit"),
                  QStringLiteral("optDl"),
                  kByDate,
                  kByNumber};
    return d;
}

// The base class builds the controls from the declaration first, so the body can fetch them by the
// names given there. A name changed in one place must be changed in the other.
frmRptCardReturn::frmRptCardReturn(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    m_kinds = {control<QRadioButton>(QStringLiteral("optReg")),
               control<QRadioButton>(QStringLiteral("optPermit")),
               control<QRadioButton>(QStringLiteral("optDl"))};
    // The number's frame stands inside the frame of its tick.
    auto *frame2 = control<QGroupBox>(QStringLiteral("Frame2"));
    auto *frameRcpt = control<QGroupBox>(QStringLiteral("frameRcpt"));
    // The frame is taken out of the window's own layout before the inner grid takes it over, so
    // that two layouts do not manage one widget. rowCount() gives the first row below the existing
    // ones, and a column span of -1 stretches the frame to the grid's right edge. The cast needs
    // Frame2 to be laid out by a QGridLayout.
    layout()->removeWidget(frameRcpt);
    auto *grid = static_cast<QGridLayout *>(frame2->layout());
    grid->addWidget(frameRcpt, grid->rowCount(), 0, 1, -1);
    // The ticks read as the window's other ticks do, their caption right of the box.
    for (const QString &name : {kByDate, kByNumber})
        control<QCheckBox>(name)->setLayoutDirection(Qt::LeftToRight);
    auto *number = control<QLineEdit>(kNumber);
    // The number box alone has its trimmed text selected when it takes the focus.
    app::selectTextOnFocus(number);

    // setChecked() does not emit clicked, so byDate() does not run here. The matching state, with
    // the number box and its frame off, is therefore set by hand.
    control<QCheckBox>(kByDate)->setChecked(true);
    number->setEnabled(false);
    frameRcpt->setEnabled(false);

    // These handlers hang on clicked, not toggled, so a tick changed by code does not empty boxes
    // or move the focus.
    connect(control<QCheckBox>(kByDate), &QCheckBox::clicked, this, [this] { byDate(); });
    connect(control<QCheckBox>(kByNumber), &QCheckBox::clicked, this, [this] { byNumber(); });
    // A click on the option already chosen also arrives here, so it empties the number box too.
    for (QRadioButton *o : {m_kinds.rc, m_kinds.permit, m_kinds.dl})
        connect(o, &QRadioButton::clicked, this, [this] { chooseKind(); });
}

// Fills either the day range or the number, never both; byDate tells the reader which one counts.
// When no tick is set, the number branch is taken.
CardReturnCriteria frmRptCardReturn::criteria() const
{
    CardReturnCriteria criteria;
    // DL is the fallback: it results whenever neither RC nor Permit is checked.
    criteria.kind = m_kinds.rc->isChecked()       ? PostalCardReturnGateway::Kind::Rc
                    : m_kinds.permit->isChecked() ? PostalCardReturnGateway::Kind::Permit
                                                  : PostalCardReturnGateway::Kind::Dl;
    criteria.byDate = ticked(kByDate);
    // The early return leaves the number alone, so a range query carries no number condition from
    // this window.
    if (criteria.byDate) {
        criteria.from = date(kFrom);
        criteria.to = date(kTo);
        return criteria;
    }
    // A registration number is looked up in its stored form, however it was typed.
    const QString typed = text(kNumber);
    // Permit and DL numbers lose only their outer blanks, so blanks inside them stay part of the
    // lookup.
    criteria.number = criteria.kind == PostalCardReturnGateway::Kind::Rc ? app::regnNoKeyOf(typed)
                                                                    : typed.trimmed();
    return criteria;
}

// Switches the window to return days. The number is emptied as well as disabled, so no old entry
// is left when the user goes back to it.
void frmRptCardReturn::byDate()
{
    ui::MaskedDateBox *from = dateBox(*this, kFrom);
    from->setEnabled(true);
    dateBox(*this, kTo)->setEnabled(true);
    // The box must be enabled by now, since a disabled widget does not accept the focus.
    from->setFocus();
    auto *number = control<QLineEdit>(kNumber);
    number->clear();
    number->setEnabled(false);
    control(QStringLiteral("frameRcpt"))->setEnabled(false);
}

// The mirror of byDate(). The frame is enabled before the box inside it, because a child of a
// disabled frame stays disabled and setFocus() would have no effect.
void frmRptCardReturn::byNumber()
{
    control(QStringLiteral("frameRcpt"))->setEnabled(true);
    auto *number = control<QLineEdit>(kNumber);
    number->setEnabled(true);
    number->setFocus();
    for (const QString &name : {kFrom, kTo}) {
        dateBox(*this, name)->clear();
        dateBox(*this, name)->setEnabled(false);
    }
}

void frmRptCardReturn::chooseKind()
{
    // The options are read afresh after this call, so the title below follows whatever is checked
    // once it returns.
    if (m_kinds.dl->isChecked())
        licenceKindAllowed(m_kinds);
    control<QGroupBox>(QStringLiteral("frameRcpt"))
        ->setTitle(m_kinds.permit->isChecked() ? QStringLiteral("Enter Permit No.")
                   : m_kinds.dl->isChecked()   ? QStringLiteral("Enter DL No.")
                                               : QStringLiteral("Enter Registration No."));
    // A number typed for one kind means nothing for another, so it does not survive the change.
    control<QLineEdit>(kNumber)->clear();
}

} // namespace qeb::postal
