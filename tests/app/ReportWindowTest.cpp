// SPDX-License-Identifier: LicenseRef-QEB
// The report-window mechanism on small declarations of its own: what a declaration builds,
// the order of checks and steps, look-ups into displays, orientation, direct print, and the
// keys and triggers a declaration gives.
#include "app/ReportChecks.h"
#include "app/ReportWindow.h"
#include "platform/db/Connection.h"
#include "platform/print/PageOrientation.h"
#include "platform/ui/Form.h"
#include "platform/report/ReportData.h"
#include "platform/ui/DateChecks.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/MessageRecorder.h"
#include "platform/ui/ReportListView.h"
#include "tests/support/MainWindowStandIn.h"
#include "tests/support/WidgetHelpers.h"
#include "tests/support/WindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

namespace qeb::app::test {
namespace {

using Message = ui::MessageRecorder::Message;

/// A one-line layout: the step's text in lblText, one detail line per row of field "n".
const char kLayout[] = R"({
  "name": "rptProbe",
  "margins": 720,
  "width": 6000,
  "sections": [
    {"kind": "pageHeader", "name": "Section2", "height": 300, "elements": [
      {"kind": "label", "name": "lblText", "left": 0, "top": 0, "width": 6000, "height": 255,
       "caption": ""}]},
    {"kind": "detail", "name": "Section1", "height": 300, "elements": [
      {"kind": "text", "name": "txtN", "field": "n", "left": 0, "top": 0, "width": 2000,
       "height": 255}]},
    {"kind": "pageFooter", "name": "Section3", "height": 0}
  ]
})";

// Each test writes a ReportDeclaration, opens it through openDeclared(), drives the controls by
// their names, and reads the outcome from what the fixture has gathered: m_messages for message
// boxes, m_previews and m_printed for printouts. GoogleTest builds a new fixture object for each
// test, so the layout file and these records do not carry over from one test to the next.
class ReportWindowTest : public qeb::test::WindowFixture
{
protected:
    // Writes the layout to a file because probe() loads its report by path. A failed ASSERT here
    // ends SetUp, and GoogleTest then skips the test body, so no test runs against a missing
    // layout.
    void SetUp() override
    {
        WindowFixture::SetUp();
        ASSERT_TRUE(m_layouts.isValid());
        m_layoutPath = m_layouts.filePath(QStringLiteral("rptProbe.json"));
        QFile file(m_layoutPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The text is written up to its closing zero. The file is closed, and so flushed, when the
        // local QFile goes out of scope at the end of SetUp; probe() must not be called before
        // that.
        file.write(kLayout);
    }

    /// A printout saying @p text over the lines 1 .. @p lines.
    report::Report probe(const QString &text, int lines = 2) const
    {
        // The layout is read anew on every call, so captions and rows set on one printout cannot
        // show up in the next.
        report::Report printout = report::Report::fromFile(m_layoutPath);
        printout.setCaption(QStringLiteral("lblText"), text);
        QVector<report::ReportData::Row> rows;
        // Rows hold the numbers themselves, which lets a test check both count and order: three
        // lines give 1, 2, 3 in txtN and a column sum of 6. With 0 lines the printout has data
        // without rows.
        for (int i = 1; i <= lines; ++i)
            rows.append(report::ReportData::Row{i});
        printout.setData(report::ReportData({QStringLiteral("n")}, rows));
        return printout;
    }

    // Goes through the fixture's open(), so the form is on screen when this returns. A test may
    // open a second window and go on using the same control names: the orientation and look-up
    // tests do so, and expect the answers of the newer window.
    ReportForm *openDeclared(const ReportDeclaration &declaration)
    {
        return open(new ReportForm(declaration));
    }

    // Removes its directory when the fixture is destroyed, so the layout lives as long as the test
    // that may still load it.
    QTemporaryDir m_layouts;
    QString m_layoutPath;
};

// The smallest window with an action: two date boxes side by side and one button. The action is
// taken by value, so a caller can go on changing its own copy and build another window from it, as
// the orientation test does.
ReportDeclaration oneButton(ReportAction action)
{
    ReportDeclaration d;
    d.name = QStringLiteral("frmProbe");
    d.caption = QStringLiteral("Probe");
    // The boxes are declared without a date check of their own, so that a bad or empty date is
    // left for the checks of the action. A test that wants the box to object sets checksTypedDate
    // itself.
    d.criteria = {ReportCriterion::maskedDate(QStringLiteral("mskFrom"), QStringLiteral("From"))
                      .uncheckedDate(),
                  ReportCriterion::maskedDate(QStringLiteral("mskTo"), QStringLiteral("To"))
                      .uncheckedDate()
                      .beside()};
    d.actions = {std::move(action)};
    return d;
}

// Builds one window from a declaration with options, framed text boxes, a display, a button and a
// look-up, then checks names, nesting, typing limits and the tab order against it.
TEST_F(ReportWindowTest, TheDeclarationBuildsNamedControlsInFramesWithThePlatformsButtons)
{
    ReportAction show{QStringLiteral("cmdShow"), QStringLiteral("&Show")};
    ReportAction hidden;
    hidden.name = QStringLiteral("lookUp");
    // The look-up is not run in this test. It is there because an action with a name and a look-up
    // but no caption must leave no button behind.
    hidden.lookUp = [](ReportForm &) { return std::optional<ReportFound>(); };
    ReportDeclaration d;
    d.name = QStringLiteral("frmProbe");
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral("Which :");
    // Only txtSeries names FrameRegn, yet txtNumber is expected inside it as well: a criterion
    // without a frame of its own goes into the frame of the one before it. The order of this list
    // therefore decides the layout.
    d.criteria = {
        ReportCriterion::option(QStringLiteral("optNumber"), QStringLiteral("By Number"),
                                QStringLiteral("by")),
        ReportCriterion::option(QStringLiteral("optDate"), QStringLiteral("By Date"),
                                QStringLiteral("by"))
            .beside(),
        ReportCriterion::text(QStringLiteral("txtSeries"), QStringLiteral("Series"))
            .labelled(QStringLiteral("Label2"))
            .limitedTo(6)
            .capitals()
            .inFrame(QStringLiteral("FrameRegn"), QStringLiteral("Regn. No")),
        ReportCriterion::text(QStringLiteral("txtNumber")).limitedTo(4).digits().beside(),
    };
    d.displays = {ReportDisplay::box(QStringLiteral("txtName"), QStringLiteral("Name"))};
    d.actions = {show, hidden};
    d.buttonFrame = QStringLiteral("Frame3");
    d.focusHighlight = false;
    ReportForm *window = openDeclared(d);

    EXPECT_EQ(child<QGroupBox>("Frame1")->title(), QStringLiteral("Which :"));
    EXPECT_EQ(child<QGroupBox>("FrameRegn")->title(), QStringLiteral("Regn. No"));
    EXPECT_TRUE(child<QGroupBox>("FrameRegn")->isAncestorOf(child("txtNumber")));
    // The named frame stands next to the criteria frame and not inside it. Nested frames would
    // still pass the checks above, so this one is needed to tell the two apart.
    EXPECT_FALSE(child<QGroupBox>("Frame1")->isAncestorOf(child("txtSeries")));
    EXPECT_EQ(label("Label2"), QStringLiteral("Series"));
    EXPECT_FALSE(window->focusHighlight());

    // The buttons stand in the platform's frame, never default, Exit last; a look-up without
    // a caption has no button.
    auto *frame = child<QFrame>("Frame3");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isAncestorOf(child<QPushButton>("cmdShow")));
    EXPECT_TRUE(frame->isAncestorOf(child<QPushButton>("cmdExit")));
    EXPECT_FALSE(child<QPushButton>("cmdShow")->autoDefault());
    EXPECT_EQ(window->findChild<QPushButton *>(QStringLiteral("lookUp")), nullptr);

    // Text boxes as declared.
    type("txtSeries", QStringLiteral("dk0001x"), Qt::Key_Tab);
    EXPECT_EQ(child("txtSeries")->text(), QStringLiteral("DK0001"));
    // The limit counts the characters accepted, not the keys pressed: "a" is refused, 1, 2, 3 and
    // 4 fill the four places, and 5 no longer fits. Had the refused letter used up a place, the
    // box would end at 123.
    type("txtNumber", QStringLiteral("12a345"), Qt::Key_Tab);
    EXPECT_EQ(child("txtNumber")->text(), QStringLiteral("1234"));
    EXPECT_TRUE(child("txtName")->isReadOnly());

    // Tab order: criteria (a group of options is one stop), displays, buttons, Exit.
    child<QRadioButton>("optNumber")->setFocus();
    // Walks Qt's focus chain instead of pressing Tab. The chain also holds labels, frames and
    // unnamed inner widgets, hence the filter on name and tab policy. It is circular, so the walk
    // needs an end of its own: cmdExit, or eight names gathered if Exit does not turn up.
    QStringList order;
    for (QWidget *w = focused(); w && order.size() < 8; w = w->nextInFocusChain()) {
        if (!w->objectName().isEmpty() && w->focusPolicy() & Qt::TabFocus)
            order << w->objectName();
        if (w->objectName() == QLatin1String("cmdExit"))
            break;
    }
    // optDate is missing because the unchosen option of a group must not accept Tab; the walk
    // looks at the focus policy, so an option that merely got skipped at run time would still be
    // listed here.
    EXPECT_EQ(order, (QStringList{"optNumber", "txtSeries", "txtNumber", "txtName", "cmdShow",
                                  "cmdExit"}));
}

// Three checks and a step share one button. Each row of the table gets one check further than the
// row before, so both the order of the checks and the stop at the first refusal are seen.
TEST_F(ReportWindowTest, ChecksRunInOrderAndTheFirstRefusalStopsTheStep)
{
    // Counts the runs of the step over the whole table. It must end at 1, as only the last row
    // passes the three checks.
    int steps = 0;
    ReportAction print{QStringLiteral("cmdPrint"), QStringLiteral("Print")};
    print.checks = {
        reportChecks::validDate(QStringLiteral("mskFrom"), QStringLiteral("from?")),
        reportChecks::validDate(QStringLiteral("mskTo"), QStringLiteral("to?"))
            .focusOn(QStringLiteral("mskFrom"))
            .shownAs(ui::MessageKind::Critical, QStringLiteral("Dates")),
        reportChecks::inOrder(QStringLiteral("mskFrom"), QStringLiteral("mskTo"),
                              QStringLiteral("reversed")),
    };
    // Returning no report means that nothing was found. The window then shows the noRows text,
    // which is how the last row can tell that the step was reached.
    print.step = [&](ReportForm &) -> std::optional<report::Report> {
        ++steps;
        return std::nullopt;
    };
    print.noRows = QStringLiteral("nothing");
    openDeclared(oneButton(print));

    struct Case
    {
        const char *from;
        const char *to;
        Message message;
        const char *focus;
    };
    // The title expected wherever a check or an action names none of its own.
    const QString app = QString(ui::kApplicationTitle);
    // Traced: two empty dates fail the first check; 31022020 is no day of February, so the second
    // refuses, with its own kind and title; 2 January before 1 January is reversed; the same day
    // twice counts as in order. The second row expects the focus in mskFrom although mskTo is at
    // fault, because focusOn() overrides the box that was tested.
    const Case cases[] = {
        {"", "", {ui::MessageKind::Information, app, QStringLiteral("from?")}, "mskFrom"},
        {"01012020", "31022020", {ui::MessageKind::Critical, QStringLiteral("Dates"),
                                  QStringLiteral("to?")}, "mskFrom"},
        {"02012020", "01012020", {ui::MessageKind::Information, app, QStringLiteral("reversed")},
         "mskFrom"},
        // Passing every check: the step runs, and shows that it found nothing.
        {"01012020", "01012020", {ui::MessageKind::Information, app, QStringLiteral("nothing")},
         nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.text.toStdString());
        typeDate("mskFrom", QString::fromLatin1(c.from));
        typeDate("mskTo", QString::fromLatin1(c.to));
        // The focus is put on the button first, so that a box found focused afterwards got there
        // through the refusal. Messages are cleared after this move, which leaves exactly those of
        // the click to be counted.
        child<QPushButton>("cmdPrint")->setFocus();
        m_messages.clear();
        qeb::test::clickThroughWindow(child<QPushButton>("cmdPrint"));
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last(), c.message);
        // The last row names no control, since an empty result is not a refusal and the test makes
        // no claim about the focus there.
        if (c.focus) {
            EXPECT_EQ(focused(), child(c.focus));
        }
    }
    EXPECT_EQ(steps, 1);
}

// The same window is clicked twice with an empty mskTo. The condition is the one thing that
// changes between the clicks, so it alone explains the different outcome.
TEST_F(ReportWindowTest, ACheckOfOneModeIsAskedOnlyWhileThatModeIsChosen)
{
    bool byDates = false;
    int steps = 0;
    ReportAction print{QStringLiteral("cmdPrint"), QStringLiteral("Print")};
    // The condition captures byDates by reference and is asked at each click, not once at opening.
    // Changing the variable therefore changes how the open window behaves. The wrapped check keeps
    // its own kind and title.
    print.checks = {reportChecks::onlyWhen(
        [&byDates](const ReportForm &) { return byDates; },
        reportChecks::validDate(QStringLiteral("mskTo"), QStringLiteral("to?"))
            .shownAs(ui::MessageKind::Critical, QStringLiteral("Dates")))};
    print.step = [&](ReportForm &) -> std::optional<report::Report> {
        ++steps;
        return std::nullopt;
    };
    openDeclared(oneButton(print));

    click("cmdPrint");
    EXPECT_EQ(steps, 1);
    // The step found nothing, but this action sets no noRows text, so no message is due. A count
    // of 0 also shows that the skipped check stayed silent.
    EXPECT_EQ(m_messages.count(), 0);

    byDates = true;
    click("cmdPrint");
    // Still 1: the refusal came before the step.
    EXPECT_EQ(steps, 1);
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last(), (Message{ui::MessageKind::Critical, QStringLiteral("Dates"),
                                          QStringLiteral("to?")}));
    EXPECT_EQ(focused(), child("mskTo"));
}

// The list of runs records the order of events across three clicks: one refused by the check, one
// that goes through, and one where the preparation itself fails.
TEST_F(ReportWindowTest, BeforeRunsAheadOfTheChecksAlsoWhenOneRefusesAndItsErrorStopsTheAction)
{
    QStringList runs;
    bool failBefore = false;
    ReportAction print{QStringLiteral("cmdPrint"), QStringLiteral("Print")};
    print.before = [&](ReportForm &) {
        // Throws before anything is noted, so a failing run leaves the list as it was and its
        // length can be compared afterwards.
        if (failBefore)
            throw std::runtime_error("no room");
        runs << QStringLiteral("before");
    };
    print.checks = {reportChecks::validDate(QStringLiteral("mskFrom"), QStringLiteral("from?"))};
    print.step = [&](ReportForm &) -> std::optional<report::Report> {
        runs << QStringLiteral("step");
        return std::nullopt;
    };
    print.errorTitle = QStringLiteral("SYSTEM ERROR");
    openDeclared(oneButton(print));

    click("cmdPrint");
    // mskFrom is still empty, so the check refuses. Whatever before does has already happened by
    // then and is not undone by the refusal.
    EXPECT_EQ(runs, QStringList{"before"});
    EXPECT_EQ(m_messages.last().text, QStringLiteral("from?"));
    typeDate("mskFrom", QStringLiteral("01012020"));
    click("cmdPrint");
    // The list grows over both clicks: "before" from the refused one, then "before" and "step"
    // from the one that passed.
    EXPECT_EQ(runs, (QStringList{"before", "before", "step"}));
    // A failing before is shown as the action's errors are, and nothing after it runs.
    failBefore = true;
    m_messages.clear();
    click("cmdPrint");
    // Three entries as before the click: neither before nor step added one. The message carries
    // the action's errorTitle, and its kind is Critical because the action sets no other.
    EXPECT_EQ(runs.size(), 3);
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last(), (Message{ui::MessageKind::Critical, QStringLiteral("SYSTEM ERROR"),
                                          QStringLiteral("no room")}));
}

// Only the first list has a caption, so the test covers both a captioned and a bare list in the
// same frame.
TEST_F(ReportWindowTest, AListsCaptionStandsOnTheLineAboveIt)
{
    ReportDeclaration d;
    d.name = QStringLiteral("frmProbe");
    d.criteria = {ReportCriterion::text(QStringLiteral("txtNo"), QStringLiteral("No"))};
    ReportDisplay first = ReportDisplay::list(QStringLiteral("lvwFirst"), {"A"});
    first.caption = QStringLiteral("First:");
    first.captionName = QStringLiteral("lblFirst");
    d.displays = {first, ReportDisplay::list(QStringLiteral("lvwSecond"), {"B"})};
    d.displayCaption = QStringLiteral("Lists");
    openDeclared(d);

    auto *caption = child<QLabel>("lblFirst");
    EXPECT_EQ(caption->text(), QStringLiteral("First:"));
    auto *frame = qobject_cast<QGroupBox *>(caption->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QStringLiteral("Lists"));
    // Positions are compared in screen coordinates, since the caption and the list need not have
    // the same parent widget and their own y() values could then not be compared.
    const int captionTop = caption->mapToGlobal(QPoint()).y();
    const int listTop = child<ui::ReportListView>("lvwFirst")->mapToGlobal(QPoint()).y();
    // Allows the caption to touch the list but not to overlap it. A caption at 100 with a height
    // of 16 ends at 116, and 116 < 117 still holds for a list starting at 116.
    EXPECT_LT(captionTop + caption->height(), listTop + 1);
    EXPECT_LT(listTop, child<ui::ReportListView>("lvwSecond")->mapToGlobal(QPoint()).y());
}

// Sets the two ways a step can stop against each other. ReportRefused is a message to the user
// with a control to go to; any other exception is shown in the form the action declares for
// errors.
TEST_F(ReportWindowTest, AStepsRefusalAndErrorAreShownAndTheWindowGoesOn)
{
    // Captured by reference, so one open window can be made to refuse first and to fail
    // afterwards.
    int mode = 0;
    ReportAction print{QStringLiteral("cmdPrint"), QStringLiteral("Print")};
    print.step = [&](ReportForm &) -> std::optional<report::Report> {
        if (mode == 0)
            throw ReportRefused({QStringLiteral("No such day."), QStringLiteral("mskTo")});
        // The bytes are the UTF-8 form of two curly quotation marks. what() gives plain bytes, and
        // the message below is expected with U+201C and U+201D, so the text has to be decoded as
        // UTF-8; read byte by byte as Latin-1 it would not match.
        throw std::runtime_error("relation \xE2\x80\x9Cx\xE2\x80\x9D does not exist");
    };
    // Kind, title and prefix apply to errors alone. The refusal is shown as Information under the
    // application title and without "ERROR: ", although it came out of the same step.
    print.errorKind = ui::MessageKind::Plain;
    print.errorTitle = QStringLiteral("QEB");
    print.errorPrefix = QStringLiteral("ERROR: ");
    ReportForm *window = openDeclared(oneButton(print));

    click("cmdPrint");
    EXPECT_EQ(m_messages.last(), (Message{ui::MessageKind::Information,
                                          QString(ui::kApplicationTitle),
                                          QStringLiteral("No such day.")}));
    EXPECT_EQ(focused(), child("mskTo"));
    mode = 1;
    click("cmdPrint");
    EXPECT_EQ(m_messages.last(),
              (Message{ui::MessageKind::Plain, QStringLiteral("QEB"),
                       QStringLiteral("ERROR: relation \u201Cx\u201D does not exist")}));
    // Neither way of stopping closes the window or leaves a preview behind, so the user can
    // correct the input and click again.
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(m_previews.empty());
}

// errorFixedText hides the technical text of an exception. A refusal is written for the user, so
// it must come through unchanged even where a fixed text is set.
TEST_F(ReportWindowTest, AFixedErrorTextStandsForTheErrorsOwnWhileRefusalsKeepTheirs)
{
    bool refuses = true;
    ReportAction show{QStringLiteral("cmdShow"), QStringLiteral("Show")};
    show.step = [&](ReportForm &) -> std::optional<report::Report> {
        // The empty second value names no control, so this refusal has no box to send the focus
        // to.
        if (refuses)
            throw ReportRefused({QStringLiteral("Pick one."), QString()});
        throw std::runtime_error("relation x does not exist");
    };
    show.errorKind = ui::MessageKind::Information;
    show.errorFixedText = QStringLiteral("Err.");
    openDeclared(oneButton(show));

    const QString app = QString(ui::kApplicationTitle);
    click("cmdShow");
    EXPECT_EQ(m_messages.last(),
              (Message{ui::MessageKind::Information, app, QStringLiteral("Pick one.")}));
    refuses = false;
    click("cmdShow");
    EXPECT_EQ(m_messages.last(), (Message{ui::MessageKind::Information, app, QStringLiteral("Err.")}));
}

// Where a description ends the report without a message when its printout fails: a failure
// of the filling or of the preview ends the run quietly, one before them is shown.
TEST_F(ReportWindowTest, APrintoutThatFailsToFillOrShowEndsQuietlyWhereDeclared)
{
    // Three places where a run can break, in the order they are reached: reading the data, filling
    // the printout, showing it. The step looks at the variable at each click.
    enum class Fails { Reading, Filling, Showing } fails = Fails::Reading;
    ReportAction print{QStringLiteral("cmdPrint"), QStringLiteral("Print")};
    print.step = [&](ReportForm &) -> std::optional<report::Report> {
        if (fails == Fails::Reading)
            throw std::runtime_error("relation x does not exist");
        // Marks where filling begins. An exception thrown inside this call counts as a failure of
        // the printout, while the one thrown above it, outside the call, is still shown as an
        // ordinary error.
        return fillingQuietly([&] {
            if (fails == Fails::Filling)
                throw std::runtime_error("no such label");
            return std::optional<report::Report>(probe(QStringLiteral("quiet")));
        });
    };
    print.printoutErrorsEndQuietly = true;
    ReportForm *window = openDeclared(oneButton(print));
    // The recorder takes the preview request in place of a real preview window, so throwing from
    // it plays a preview that fails. It is reached only when the step returns a printout, which is
    // the Showing case.
    report::Report::setPreviewRecorder(
        [](const report::PreviewRequest &) { throw std::runtime_error("the preview failed"); });

    click("cmdPrint");
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("relation x does not exist"));
    // The message of the reading failure is deliberately left in place: the count must stay at 1
    // through both quiet failures. Clearing it would make m_messages.last() in the failure text
    // unusable.
    for (const Fails quiet : {Fails::Filling, Fails::Showing}) {
        fails = quiet;
        click("cmdPrint");
        EXPECT_EQ(m_messages.count(), 1) << m_messages.last().text.toStdString();
    }
    EXPECT_TRUE(window->isVisible());
}

// The page orientation is read and set through static functions, so it is shared by the whole
// program and outlives a printout. Every way out of an action is tried here: shown, failed,
// refused and nothing found.
TEST_F(ReportWindowTest, ALandscapePrintoutLeavesPortraitBehindAlsoAfterAFailure)
{
    ReportAction print{QStringLiteral("cmdPrint"), QStringLiteral("Print")};
    print.step = [this](ReportForm &) { return probe(QStringLiteral("wide")); };
    print.orientation = QPageLayout::Landscape;
    print.preview = report::PreviewMode::ModalMaximized;
    openDeclared(oneButton(print));

    click("cmdPrint");
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_TRUE(shown().landscape);
    EXPECT_EQ(m_previews.back().mode, report::PreviewMode::ModalMaximized);
    // By now the preview has been handed over with landscape pages, and the shared setting must be
    // upright again for the next printout, which may come from another window.
    EXPECT_EQ(print::PageOrientation::current(), print::PageOrientation::Portrait);

    // The preview fails after the pages were turned: the error shows, the pages turn back.
    report::Report::setPreviewRecorder([](const report::PreviewRequest &request) {
        EXPECT_TRUE(request.document.landscape);
        throw std::runtime_error("the preview could not open");
    });
    click("cmdPrint");
    EXPECT_EQ(m_messages.last().text, QStringLiteral("the preview could not open"));
    EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
    EXPECT_EQ(print::PageOrientation::current(), print::PageOrientation::Portrait);

    // A refused click, and one that found nothing, leave the pages upright as well.
    ReportCheck refused;
    // A check refuses by returning a text. This one does so whatever the window holds, so the step
    // is not reached.
    refused.test = [](const ReportForm &) { return QStringLiteral("Not today."); };
    ReportAction checked = print;
    checked.checks = {refused};
    openDeclared(oneButton(checked));
    // Set to landscape by hand, because the earlier clicks left it at Portrait and the expectation
    // below would hold even if the click did nothing. This way the refused click itself must turn
    // the pages upright.
    print::PageOrientation::set(print::PageOrientation::Landscape);
    click("cmdPrint");
    EXPECT_EQ(m_messages.last().text, QStringLiteral("Not today."));
    EXPECT_EQ(print::PageOrientation::current(), print::PageOrientation::Portrait);
    ReportAction empty = print;
    // Landscape is declared, but there is no report to turn the pages for. Again the setting is
    // spoiled by hand before the click, for the same reason as above.
    empty.step = [](ReportForm &) { return std::optional<report::Report>(); };
    openDeclared(oneButton(empty));
    print::PageOrientation::set(print::PageOrientation::Landscape);
    click("cmdPrint");
    EXPECT_EQ(print::PageOrientation::current(), print::PageOrientation::Portrait);
}

// One button, two destinations: the tick box named in printsWhenTicked is looked at when the
// button is clicked, so the same open window previews first and prints afterwards.
TEST_F(ReportWindowTest, ATickedDirectPrintGoesToThePrinterInsteadOfThePreview)
{
    ReportAction generate{QStringLiteral("cmdGen"), QStringLiteral("Generate")};
    // The step can read the tick as well, and puts what it read into the printout. The label thus
    // shows that the step and the window agree on the state of the box.
    generate.step = [this](ReportForm &form) {
        return probe(form.ticked(QStringLiteral("chkDet")) ? QStringLiteral("printed")
                                                           : QStringLiteral("previewed"),
                     3);
    };
    generate.printsWhenTicked = QStringLiteral("chkDet");
    ReportDeclaration d = oneButton(generate);
    // Added after oneButton() has built the declaration, so the tick box follows the two date
    // boxes. The name must be the one given to printsWhenTicked.
    d.criteria.push_back(ReportCriterion::tick(QStringLiteral("chkDet"), QStringLiteral("Direct")));
    openDeclared(d);

    click("cmdGen");
    ASSERT_EQ(m_previews.size(), 1u);
    EXPECT_TRUE(m_printed.empty());
    EXPECT_EQ(printed("lblText"), QStringLiteral("previewed"));
    // Three rows, 1 + 2 + 3, so the sum of 6 shows that the rows of data reached the preview and
    // not just the caption.
    EXPECT_DOUBLE_EQ(columnSum("txtN"), 6);

    child<QCheckBox>("chkDet")->setChecked(true);
    click("cmdGen");
    // The count stays at the one preview of the first click: a direct print replaces the preview
    // and does not come on top of it.
    EXPECT_EQ(m_previews.size(), 1u);
    ASSERT_EQ(m_printed.size(), 1u);
    EXPECT_EQ(printed(lastPrinted(), QStringLiteral("lblText")), QStringLiteral("printed"));
    EXPECT_EQ(column(lastPrinted(), QStringLiteral("txtN")), (QStringList{"1", "2", "3"}));
}

TEST_F(ReportWindowTest, APrintoutThatAlwaysPrintsDirectlyIsNeverPreviewedAndItsFileIsTold)
{
    ReportAction print{QStringLiteral("cmdPrint"), QStringLiteral("Print")};
    print.step = [this](ReportForm &) { return probe(QStringLiteral("straight"), 2); };
    // Needs no tick box: with this set, the action prints at every click.
    print.printsDirectly = true;
    openDeclared(oneButton(print));

    click("cmdPrint");
    EXPECT_TRUE(m_previews.empty());
    ASSERT_EQ(m_printed.size(), 1u);
    EXPECT_EQ(printed(lastPrinted(), QStringLiteral("lblText")), QStringLiteral("straight"));
    // No printer here: the saved file is told, as for every direct print.
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_TRUE(m_messages.last().text.contains(QStringLiteral(".pdf")));
}

// Adds a window with a look-up on Enter and a print button that waits for a find. The short
// helpers search for their widgets at each call, so they also work after a test has opened another
// window.
class LookUpTest : public ReportWindowTest
{
protected:
    /// A look-up of the receipt typed in txtNo: "R1" finds a name and a list of two lines,
    /// "R2" only a name, "BAD" fails, anything else finds nothing.
    ReportDeclaration lookUpDeclaration(bool emptiesFirst)
    {
        ReportAction find;
        // The look-up has a name but no caption, so it gets no button and is started by Enter in
        // txtNo alone.
        find.name = QStringLiteral("find");
        find.runsOnEnter = QStringLiteral("txtNo");
        find.emptiesDisplaysFirst = emptiesFirst;
        find.lookUp = [](ReportForm &form) -> std::optional<ReportFound> {
            const QString number = form.text(QStringLiteral("txtNo"));
            // Thrown before any result exists, so a test can see what a failure does to the
            // displays left by an earlier find.
            if (number == QLatin1String("BAD"))
                throw std::runtime_error("lost connection");
            if (number == QLatin1String("R1")) {
                return ReportFound()
                    .text(QStringLiteral("lblName"), QStringLiteral("ASHA"))
                    .text(QStringLiteral("txtAmount"), QStringLiteral("250"))
                    .rows(QStringLiteral("lvwLines"), {{"1", "FEE"}, {"2", "FINE"}});
            }
            if (number == QLatin1String("R2"))
                return ReportFound().text(QStringLiteral("lblName"), QStringLiteral("BIREN"));
            return std::nullopt;
        };
        // A find enables the button and an empty result disables it again. Together with
        // startsDisabled below, it keeps the user from printing before something has been found.
        find.enables = {QStringLiteral("cmdPrint")};
        find.noRows = QStringLiteral("No Record Found!");
        ReportAction print{QStringLiteral("cmdPrint"), QStringLiteral("Print")};
        print.startsDisabled = true;

        ReportDeclaration d;
        d.name = QStringLiteral("frmLookUp");
        d.criteria = {ReportCriterion::text(QStringLiteral("txtNo"), QStringLiteral("No"))};
        d.displays = {ReportDisplay::label(QStringLiteral("lblName"), QStringLiteral("Name")),
                      ReportDisplay::box(QStringLiteral("txtAmount"), QStringLiteral("Amount")),
                      ReportDisplay::list(QStringLiteral("lvwLines"), {"Sl", "Head"})
                          .widthsInZLetters({4, 20})};
        d.displayFrame = QStringLiteral("frmFound");
        // Hides the whole frame named above, not just the texts in it, until a look-up finds
        // something; an empty result hides it again.
        d.displaysHiddenUntilFound = true;
        d.actions = {find, print};
        // Enter has one task in this window. If it also moved the focus, the clerk would leave
        // txtNo with each look-up and could not correct the number at once.
        d.enterMovesFocus = false;
        return d;
    }
    void lookUp(const QString &number) { type("txtNo", number, Qt::Key_Return); }
    int lines() const { return child<ui::ReportListView>("lvwLines")->topLevelItemCount(); }
    bool frameShown() const { return child<QGroupBox>("frmFound")->isVisible(); }
    bool printEnabled() const { return child<QPushButton>("cmdPrint")->isEnabled(); }
};

// Looks up R1, R2 and R9 in one window, from the fullest result to none, so that anything left
// over from the previous look-up would show.
TEST_F(LookUpTest, WhatIsFoundFillsTheDisplaysAndWhatIsNotEmptiesThem)
{
    openDeclared(lookUpDeclaration(false));
    EXPECT_FALSE(frameShown());
    EXPECT_FALSE(printEnabled());

    lookUp(QStringLiteral("R1"));
    EXPECT_TRUE(frameShown());
    EXPECT_EQ(label("lblName"), QStringLiteral("ASHA"));
    EXPECT_EQ(child("txtAmount")->text(), QStringLiteral("250"));
    EXPECT_EQ(lines(), 2);
    // After a find the first line of the list is the current one. Columns count from 0, so text(1)
    // is the "Head" of that line.
    EXPECT_EQ(child<ui::ReportListView>("lvwLines")->currentItem()->text(1), QStringLiteral("FEE"));
    EXPECT_TRUE(printEnabled());
    EXPECT_EQ(m_messages.count(), 0);

    // A find that names fewer displays empties the others: nothing of the last one stays.
    lookUp(QStringLiteral("R2"));
    EXPECT_EQ(label("lblName"), QStringLiteral("BIREN"));
    EXPECT_EQ(child("txtAmount")->text(), QString());
    EXPECT_EQ(lines(), 0);

    // R9 is not a number the look-up knows, so it returns no result and the noRows text is shown.
    lookUp(QStringLiteral("R9"));
    EXPECT_EQ(m_messages.last().text, QStringLiteral("No Record Found!"));
    EXPECT_FALSE(frameShown());
    EXPECT_EQ(label("lblName"), QString());
    EXPECT_FALSE(printEnabled());
    // The box keeps its text and the focus: Enter looked up, it did not move on.
    EXPECT_EQ(focused(), child("txtNo"));
    EXPECT_EQ(child("txtNo")->text(), QStringLiteral("R9"));
}

// Runs the same failure with both settings of emptiesDisplaysFirst. The R1 look-up before it gives
// the displays something to keep or to lose.
TEST_F(LookUpTest, AFailedLookUpIsShownAndLeavesTheDisplaysAsTheDeclarationSays)
{
    for (const bool emptiesFirst : {false, true}) {
        SCOPED_TRACE(emptiesFirst ? "emptied first" : "left as they were");
        openDeclared(lookUpDeclaration(emptiesFirst));
        lookUp(QStringLiteral("R1"));
        m_messages.clear();
        lookUp(QStringLiteral("BAD"));
        ASSERT_EQ(m_messages.count(), 1);
        EXPECT_EQ(m_messages.last().kind, ui::MessageKind::Critical);
        EXPECT_EQ(m_messages.last().text, QStringLiteral("lost connection"));
        // Emptying takes place before the look-up runs, so with the setting on, the two lines are
        // already gone when the exception comes. With it off, the lines and the name of R1 are
        // still there.
        EXPECT_EQ(lines(), emptiesFirst ? 0 : 2);
        EXPECT_EQ(label("lblName"), emptiesFirst ? QString() : QStringLiteral("ASHA"));
        // An error is no finding: what the last find enabled stays enabled.
        EXPECT_TRUE(printEnabled());
    }
}

// Leaving the number box starts the search, while Enter is first asked whether it may move on.
// Enter thus starts the search only indirectly, by causing the box to be left.
TEST_F(ReportWindowTest, LeavingABoxRunsItsActionAndEnterMovesOnOnlyWhenTheTestHolds)
{
    int runs = 0;
    ReportAction search;
    search.name = QStringLiteral("search");
    search.runsOnLeaving = QStringLiteral("txtNo");
    search.step = [&runs](ReportForm &) -> std::optional<report::Report> {
        ++runs;
        return std::nullopt;
    };
    ReportDeclaration d;
    d.name = QStringLiteral("frmTrigger");
    d.criteria = {
        ReportCriterion::text(QStringLiteral("txtSeries"))
            .enterMovesOnWhen([](const ReportForm &) { return true; }),
        ReportCriterion::text(QStringLiteral("txtNo"))
            .beside()
            .enterMovesOnWhen([](const ReportForm &form) {
                // Looks at the other box: a number without a series is not yet enough for Enter.
                // It is asked at the key press, so it sees the series as it is then.
                return !form.text(QStringLiteral("txtSeries")).isEmpty();
            }),
    };
    d.actions = {search};
    // Turns off the general rule that Enter moves the focus, which leaves the decision to the two
    // conditions above.
    d.enterMovesFocus = false;
    d.escape = ReportEscape::Ignored;
    openDeclared(d);

    type("txtSeries", QString(), Qt::Key_Return);
    EXPECT_EQ(focused(), child("txtNo"));
    // With an empty series Enter stays in the number box and runs nothing.
    type("txtNo", QStringLiteral("7"), Qt::Key_Return);
    EXPECT_EQ(focused(), child("txtNo"));
    EXPECT_EQ(runs, 0);
    // Tab leaves it: the action runs and the box lets go.
    QTest::keyClick(child("txtNo"), Qt::Key_Tab);
    // Tab does not ask the condition. It leaves the box although the series is empty, and that
    // leaving runs the action once.
    EXPECT_EQ(runs, 1);
    EXPECT_NE(focused(), child("txtNo"));

    type("txtSeries", QStringLiteral("DK"), Qt::Key_Return);
    type("txtNo", QStringLiteral("7"), Qt::Key_Return);
    // With DK in the series the condition holds, Enter moves on, and the box is left a second
    // time. One more run, not two, shows that the key press does not start the action on its own.
    EXPECT_EQ(runs, 2);
    EXPECT_NE(focused(), child("txtNo"));
}

// enabling() accepts the name of a frame as well as that of a single box. Disabling a frame
// disables the boxes inside it, which is why txtSeries is the one checked.
TEST_F(ReportWindowTest, AChosenOptionEnablesItsControlsAndDisablesTheOthers)
{
    ReportDeclaration d;
    d.name = QStringLiteral("frmOptions");
    d.criteria = {
        ReportCriterion::option(QStringLiteral("optNumber"), QStringLiteral("Number"),
                                QStringLiteral("by"))
            .enabling({QStringLiteral("FrameRegn")})
            .chosen(),
        ReportCriterion::option(QStringLiteral("optDate"), QStringLiteral("Date"),
                                QStringLiteral("by"))
            .enabling({QStringLiteral("mskFrom")}),
        ReportCriterion::maskedDate(QStringLiteral("mskFrom"), QStringLiteral("From")),
        ReportCriterion::text(QStringLiteral("txtSeries"))
            .inFrame(QStringLiteral("FrameRegn")),
    };
    ReportForm *window = openDeclared(d);
    EXPECT_TRUE(window->ticked(QStringLiteral("optNumber")));
    EXPECT_TRUE(child("txtSeries")->isEnabled());
    // No click has happened yet: the option marked chosen() must have set the other controls at
    // opening already.
    EXPECT_FALSE(child("mskFrom")->isEnabled());

    qeb::test::clickThroughWindow(child<QRadioButton>("optDate"));
    EXPECT_FALSE(window->ticked(QStringLiteral("optNumber")));
    EXPECT_FALSE(child("txtSeries")->isEnabled());
    EXPECT_TRUE(child("mskFrom")->isEnabled());
}

// Gathers smaller parts of a declaration in one window: frames on one line, click actions, the
// side of a caption, typed choices, a masked display and a unit behind a box.
TEST_F(ReportWindowTest, FramesBesideEachOtherClicksDatesAndUnitsAsDeclared)
{
    int clicks = 0;
    ReportDeclaration d;
    d.name = QStringLiteral("frmBeside");
    d.criteria = {
        ReportCriterion::option(QStringLiteral("optA"), QStringLiteral("A"), QStringLiteral("g"))
            .inFrame(QStringLiteral("FrameA"))
            .whenClicked([&clicks](ReportForm &) { ++clicks; }),
        ReportCriterion::option(QStringLiteral("optB"), QStringLiteral("B"), QStringLiteral("g"))
            .whenClicked([](ReportForm &) { throw std::runtime_error("no room"); }),
        ReportCriterion::tick(QStringLiteral("chkAfter"), QStringLiteral("After"))
            .captionAfter()
            .inFrame(QStringLiteral("FrameB"))
            .beside(),
        ReportCriterion::tick(QStringLiteral("chkBefore"), QStringLiteral("Before")),
        ReportCriterion::choice(QStringLiteral("cboNo")).typed().capitals().inFrame(
            QStringLiteral("FrameC")),
    };
    d.displays = {
        ReportDisplay::box(QStringLiteral("mskOn"), QStringLiteral("On")).masked(),
        ReportDisplay::box(QStringLiteral("txtAmt"), QStringLiteral("Amount"))
            .followedBy(QStringLiteral("/-")),
    };
    ReportForm *window = openDeclared(d);

    // FrameB stands on FrameA's line, FrameC below them.
    QWidget *a = child<QGroupBox>("FrameA");
    QWidget *b = child<QGroupBox>("FrameB");
    QWidget *c = child<QGroupBox>("FrameC");
    EXPECT_EQ(a->y(), b->y());
    EXPECT_GT(b->x(), a->x());
    // The last pixel row of FrameA is y + height - 1. For a frame at 10 with a height of 40 that
    // is 49, so FrameC may start at 50 but no higher.
    EXPECT_GT(c->y(), a->y() + a->height() - 1);

    // A click by mouse or keyboard runs the option's action; its error is shown.
    qeb::test::clickThroughWindow(child<QRadioButton>("optA"));
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(child<QRadioButton>("optA"), Qt::Key_Space);
    // The option was already chosen when Space was pressed, so its state did not change. The
    // action still ran, which means it follows the click and not the change of state.
    EXPECT_EQ(clicks, 2);
    qeb::test::clickThroughWindow(child<QRadioButton>("optB"));
    // optB's action throws, and the exception must end in a message here; an exception that left
    // the handler would go on into Qt's event processing.
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.last().text, QStringLiteral("no room"));

    // The direction decides the side of the text: left to right puts the caption after the tick
    // box, right to left puts it before. Without captionAfter(), the caption comes first.
    EXPECT_EQ(child<QCheckBox>("chkAfter")->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(child<QCheckBox>("chkBefore")->layoutDirection(), Qt::RightToLeft);

    auto *number = child<QComboBox>("cboNo");
    number->setFocus();
    QTest::keyClicks(number, QStringLiteral("dt01"));
    EXPECT_EQ(window->text(QStringLiteral("cboNo")), QStringLiteral("DT01"));

    EXPECT_NE(qobject_cast<ui::MaskedDateBox *>(child("mskOn")), nullptr);
    // The unit stands right of the amount box, on its line.
    QLabel *unit = nullptr;
    // The unit's label is looked for by its text, since the declaration gives it no name.
    for (QLabel *l : window->findChildren<QLabel *>())
        if (l->text() == QLatin1String("/-"))
            unit = l;
    ASSERT_NE(unit, nullptr);
    QWidget *amount = child("txtAmt");
    EXPECT_GT(unit->mapTo(window, QPoint()).x(), amount->mapTo(window, QPoint()).x());
    // Compares the middles of the label and the box, because their heights differ. Four pixels are
    // allowed for rounding and frame widths.
    EXPECT_NEAR(unit->mapTo(window, QPoint()).y() + unit->height() / 2,
                amount->mapTo(window, QPoint()).y() + amount->height() / 2, 4);
}

// Two choices share one source of rows, and the counter tells when each of them reads: cboOnce at
// opening, cboEvery each time its list is dropped down.
TEST_F(ReportWindowTest, AChoiceOffersItsGatewaysRowsOnceOrAtEveryDropDown)
{
    int reads = 0;
    bool failing = false;
    // Captures the counter and the switch by reference, so the test can make a later read fail.
    // The second row comes from a query, which shows that the connection handed in can be used.
    const auto rows = [&](db::Connection &cnn) {
        ++reads;
        if (failing)
            throw std::runtime_error("no such schema");
        return QStringList{QStringLiteral("ONE"),
                           cnn.scalar(QStringLiteral("SELECT 'TWO'")).toString()};
    };
    ReportDeclaration d;
    d.name = QStringLiteral("frmChoices");
    d.criteria = {
        ReportCriterion::choice(QStringLiteral("cboOnce")).offering({"ALL"}).offeringRowsFrom(rows),
        ReportCriterion::choice(QStringLiteral("cboEvery"))
            .offeringRowsFrom(rows)
            .reloadedOnDropDown()
            .rowsErrorsShownAs(ui::MessageKind::Critical, QStringLiteral("QEB"),
                               QStringLiteral("ERROR: ")),
    };
    openDeclared(d);
    auto *once = child<QComboBox>("cboOnce");
    auto *every = child<QComboBox>("cboEvery");
    // One read, that of cboOnce. cboEvery stays empty until its list is first opened.
    EXPECT_EQ(reads, 1);
    // The fixed entry comes first and the rows follow it: ALL, ONE, TWO. Index 2 is therefore the
    // last row read, and nothing is chosen beforehand.
    ASSERT_EQ(once->count(), 3);
    EXPECT_EQ(once->itemText(2), QStringLiteral("TWO"));
    EXPECT_EQ(once->currentIndex(), -1);
    EXPECT_EQ(every->count(), 0);

    every->showPopup();
    every->hidePopup();
    every->setCurrentIndex(1);
    every->showPopup();
    every->hidePopup();
    // One read at opening and one for each of the two drop-downs. The count of 2 entries below
    // shows that a new read replaces the old rows; adding to them would give 4.
    EXPECT_EQ(reads, 3);
    EXPECT_EQ(every->count(), 2);
    EXPECT_EQ(every->currentIndex(), -1) << "a drop-down drops the choice";

    failing = true;
    every->showPopup();
    every->hidePopup();
    EXPECT_EQ(m_messages.last(), (Message{ui::MessageKind::Critical, QStringLiteral("QEB"),
                                          QStringLiteral("ERROR: no such schema")}));
    // The rows of the last good read do not survive a failed one, so the user cannot pick from a
    // list that may be out of date.
    EXPECT_EQ(every->count(), 0);
}

// A list read afresh at every drop-down that takes no typing keeps the focus it opens with.
TEST_F(ReportWindowTest, AReloadedChoiceWithoutTypingHasTheFocusAtOpening)
{
    ReportDeclaration d;
    d.name = QStringLiteral("frmUsers");
    d.criteria = {ReportCriterion::choice(QStringLiteral("cboUser"))
                      .offeringRowsFrom([](db::Connection &) { return QStringList{"CASHIER1"}; })
                      .reloadedOnDropDown()};
    openDeclared(d);
    // Lets events still waiting after the opening be handled, so a focus change that comes late
    // would show up in the check below.
    QApplication::processEvents();
    auto *users = child<QComboBox>("cboUser");
    EXPECT_FALSE(users->isEditable());
    EXPECT_EQ(focused(), users);
}

// Tries a declaration that departs from the defaults for Esc, Exit, the highlight and the status
// text, and follows one date box through refusal, correction and Exit.
TEST_F(ReportWindowTest, KeysFocusColourAndStatusTextComeFromTheDeclaration)
{
    // Declared before the window is opened, as it has to be there to take the status text when the
    // window closes.
    qeb::test::MainWindowStandIn mainWindow;
    ReportAction print{QStringLiteral("cmdPrint"), QStringLiteral("Print")};
    ReportDeclaration d = oneButton(print);
    // Turns on the check that oneButton() leaves off. mskTo stays unchecked, so the refusals below
    // come from mskFrom.
    d.criteria.front().checksTypedDate = true;
    d.escape = ReportEscape::FocusesExit;
    d.exitSkipsChecks = true;
    d.focusHighlight = false;
    d.statusOnClose = QStringLiteral("Main Menu Of Regional Dorum");
    ReportForm *window = openDeclared(d);
    EXPECT_FALSE(window->focusHighlight());

    // Esc checks the box first: a half-typed date keeps the focus.
    typeDate("mskFrom", QStringLiteral("31"), Qt::Key_Escape);
    EXPECT_EQ(focused(), child("mskFrom"));
    EXPECT_EQ(m_messages.last().text, QString(ui::kInvalidDateText));
    // The full date passes the check, so Esc may now leave the box. It goes to cmdExit and does
    // not close the window, as FocusesExit asks.
    typeDate("mskFrom", QStringLiteral("01012020"), Qt::Key_Escape);
    EXPECT_EQ(focused(), child<QPushButton>("cmdExit"));
    EXPECT_TRUE(window->isVisible());

    // Exit leaves a refused box without its check and puts the status text back.
    typeDate("mskFrom", QStringLiteral("31"));
    // The half-typed date is back in the box. Clearing first means that a message from a check run
    // on the way to Exit would be counted.
    m_messages.clear();
    click("cmdExit");
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(mainWindow.statusText(), QStringLiteral("Main Menu Of Regional Dorum"));
}

// A window that handles only the keys its description names: Enter moves on only from the box
// that says so and presses a focused button, Esc leaves the window open, and a focused box is
// neither coloured nor selected. A window built without a declaration gets the same.
TEST_F(ReportWindowTest, AWindowHandlingOnlyTheNamedKeys)
{
    int runs = 0;
    ReportAction show{QStringLiteral("cmdShow"), QStringLiteral("Show")};
    show.step = [&runs](ReportForm &) -> std::optional<report::Report> {
        ++runs;
        return std::nullopt;
    };
    ReportDeclaration d;
    d.name = QStringLiteral("frmNamedKeys");
    d.criteria = {ReportCriterion::text(QStringLiteral("txtFirst")),
                  ReportCriterion::text(QStringLiteral("txtSecond")).movesOnAtEnter()};
    d.actions = {show};
    // Changes the finished declaration and must come before the window is built from it. The
    // movesOnAtEnter() given to txtSecond still takes effect afterwards.
    handleNamedKeysOnly(d);
    ReportForm *window = openDeclared(d);
    EXPECT_FALSE(window->focusHighlight());
    EXPECT_FALSE(window->focusSelectsText());

    type("txtFirst", QStringLiteral("A"), Qt::Key_Return);
    EXPECT_EQ(focused(), child("txtFirst"));
    type("txtSecond", QStringLiteral("B"), Qt::Key_Return);
    EXPECT_NE(focused(), child("txtSecond"));
    child<QPushButton>("cmdShow")->setFocus();
    QTest::keyClick(child<QPushButton>("cmdShow"), Qt::Key_Return);
    EXPECT_EQ(runs, 1);
    // Enter pressed the button once and did not also carry the focus on to the next control.
    EXPECT_EQ(focused(), child<QPushButton>("cmdShow"));
    QTest::keyClick(child<QPushButton>("cmdShow"), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());

    // The overload for a form built by hand sets the four properties directly on the form.
    ui::Form plain;
    handleNamedKeysOnly(plain);
    EXPECT_FALSE(plain.enterMovesFocus());
    EXPECT_FALSE(plain.escapeCloses());
    EXPECT_FALSE(plain.focusHighlight());
    EXPECT_FALSE(plain.focusSelectsText());
}

// Qt hands a parent's font and colours down to its child widgets. The test gives the frame and the
// labels different looks, so that a look leaking from the frame into the labels or boxes would be
// seen.
TEST_F(ReportWindowTest, CaptionsWearTheirDeclaredLookAndTheBoxesKeepTheWindows)
{
    // QFont::family() gives back the family that was asked for, so the comparisons below do not
    // depend on these fonts being installed.
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setBold(true);
    QFont courier(QStringLiteral("Courier"));
    courier.setItalic(true);
    ReportDeclaration d = oneButton(ReportAction{QStringLiteral("cmdPrint"), QStringLiteral("P")});
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = QStringLiteral("Dates");
    // The two labels are given names so that they can be found below.
    d.criteria.front().labelled(QStringLiteral("Label1"));
    d.criteria.back().labelled(QStringLiteral("Label2"));
    d.labelLook = {verdana, QColor(Qt::yellow)};
    d.frameCaptionLook = {courier, QColor(Qt::red)};
    ReportForm *window = openDeclared(d);

    auto *frame = child<QGroupBox>("Frame1");
    EXPECT_EQ(frame->font().family(), QStringLiteral("Courier"));
    EXPECT_TRUE(frame->font().italic());
    EXPECT_EQ(frame->palette().color(QPalette::WindowText), QColor(Qt::red));
    for (const char *name : {"Label1", "Label2"}) {
        auto *caption = child<QLabel>(name);
        EXPECT_EQ(caption->font().family(), QStringLiteral("Verdana"));
        EXPECT_TRUE(caption->font().bold());
        // The frame's font is italic and the label's was not told to be anything. An inherited
        // italic would show here, although family and weight would still be right.
        EXPECT_FALSE(caption->font().italic());
        EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(Qt::yellow));
    }
    // The date boxes inside the frame take neither the frame's font nor its colour.
    EXPECT_EQ(child("mskFrom")->font(), window->font());
    EXPECT_EQ(child("mskTo")->palette().color(QPalette::WindowText),
              window->palette().color(QPalette::WindowText));

    // Without a look, captions follow the window.
    ReportForm *plain = openDeclared(oneButton(ReportAction{QStringLiteral("cmdPrint"), QStringLiteral("P")}));
    // The second window has neither look set, so its labels must have exactly the window's font.
    for (QLabel *caption : plain->findChildren<QLabel *>())
        EXPECT_EQ(caption->font(), plain->font());
}

// Tries showRefusal() on a bare widget, outside any ReportForm, so this test uses none of the
// window fixture and needs a message recorder of its own.
TEST(ReportRefusalTest, ShowingARefusalGivesItsControlTheFocus)
{
    ui::MessageRecorder messages;
    QWidget window;
    auto *first = new QLineEdit(&window);
    auto *second = new QLineEdit(&window);
    second->setObjectName(QStringLiteral("txtSecond"));
    // Qt reports a focus widget only for an active window, so the checks of the focus below depend
    // on this step.
    ASSERT_TRUE(qeb::test::showActive(&window));
    first->setFocus();

    // The control is found by its object name. The focus was put on the other box first, so its
    // move is visible.
    showRefusal(&window, {QStringLiteral("Enter the number."), QStringLiteral("txtSecond"),
                          ui::MessageKind::Critical, QStringLiteral("Blank Entry")});
    EXPECT_EQ(messages.last(), (Message{ui::MessageKind::Critical, QStringLiteral("Blank Entry"),
                                        QStringLiteral("Enter the number.")}));
    EXPECT_EQ(QApplication::focusWidget(), second);

    // No control, or one the window does not hold: the focus stays.
    showRefusal(&window, {QStringLiteral("Wrong."), QStringLiteral("txtGone")});
    EXPECT_EQ(QApplication::focusWidget(), second);
    // The second refusal was still shown: an unknown control name costs the move of the focus, not
    // the message.
    EXPECT_EQ(messages.count(), 2);
}

} // namespace
} // namespace qeb::app::test
