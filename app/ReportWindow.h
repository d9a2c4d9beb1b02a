// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportRefusal.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include "platform/ui/Messages.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPageLayout>
#include <QStringList>

#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

class QPushButton;
class QVBoxLayout;

namespace qeb::db {
class Connection;
}

namespace qeb::app {

class ReportForm;

/**
 * @brief Thrown out of a step to end its run without a message, where the window's
 * description ends the report so: the reason goes to standard error.
 */
class ReportEndedQuietly : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/**
 * @brief Runs @p fill, the filling of a step's printout whose failure the window's
 * description ends the report with without a message: an error it throws ends the run quietly
 * (ReportEndedQuietly), its reason on standard error.
 */
template<typename Fill>
auto fillingQuietly(Fill &&fill) -> decltype(fill())
{
    try {
        return fill();
    } catch (const ReportEndedQuietly &) {
        throw;
    } catch (const std::exception &error) {
        throw ReportEndedQuietly(error.what());
    }
}

/// One criterion control of a report window, in tab order. Made with the factories and
/// chained setters, so a declaration stays one line per control.
struct ReportCriterion
{
    enum class Kind { DatePicker, MaskedDate, Choice, Tick, Text, Option };
    /// What a date shows when the window opens.
    enum class Start { ServerToday, WorkstationToday, Blank };
    /// The rows a choice offers, read on the program's connection.
    using Rows = std::function<QStringList(db::Connection &)>;

    Kind kind = Kind::DatePicker;
    QString name;
    /// The caption beside the control (a tick's or an option's own text); empty: none.
    QString label;
    /// The objectName of that caption label; empty: unnamed.
    QString labelName;
    /// A picker starts at the server's today, a masked date box blank.
    Start start = Start::ServerToday;
    /// A picker shows the month by its name: 05-Mar-2024.
    bool monthName = false;
    /// A masked date box refuses to be left with a half-typed or impossible date.
    bool checksTypedDate = true;
    /// A choice offers these, then the rows of rows(), read at opening (or at every drop-down
    /// when reloads is set).
    QStringList items;
    Rows rows;
    bool reloads = false;
    /// The item chosen when the list is filled; -1: none.
    int startIndex = -1;
    /// How an error while reading rows is shown.
    ui::MessageKind rowsErrorKind = ui::MessageKind::Critical;
    QString rowsErrorTitle = QString(ui::kApplicationTitle);
    QString rowsErrorPrefix;
    /// An error while reading the rows at opening is not shown by the window: it passes to
    /// whoever opens it, and the window is not shown.
    bool rowsErrorsEndOpening = false;
    bool editable = false;
    /// Ticks of one group exclude each other (at most one is ticked); options of one group
    /// are radio buttons of which exactly one is chosen.
    QString exclusiveGroup;
    /// A tick's caption stands right of its box, as the platform draws it, instead of left.
    bool captionAfterBox = false;
    /// An option chosen when the window opens.
    bool chosenAtStart = false;
    /// While an option is chosen these controls (or frames) are enabled; the ones its group's
    /// other options name are disabled.
    QStringList enabledControls;
    /// A text box: at most this many characters (0: no limit), letters in capitals (also the
    /// letters typed in a typed choice), digits only.
    int maxLength = 0;
    bool upperCase = false;
    bool digitsOnly = false;
    /// A text box that takes a receipt number (app::makeReceiptBox).
    bool receiptNumber = false;
    /// Stands beside the previous criterion instead of on a line of its own; one that opens a
    /// frame puts that frame beside the previous frame.
    bool besidePrevious = false;
    /// This criterion opens a frame of its own (named frameName, captioned frameCaption) that
    /// holds it and the criteria after it, until the next one that opens a frame.
    QString frameName;
    QString frameCaption;
    bool opensFrame = false;
    /// Where Enter moves no focus in the window (enterMovesFocus false), Enter in this box
    /// still moves on as Tab does while the test holds.
    std::function<bool(const ReportForm &)> enterMovesOn;
    /// A click on a tick or an option (also one by the keyboard) runs this; its errors are
    /// shown as every handler's are.
    std::function<void(ReportForm &)> onClick;

    static ReportCriterion datePicker(const QString &name, const QString &label = {});
    static ReportCriterion maskedDate(const QString &name, const QString &label = {});
    static ReportCriterion choice(const QString &name, const QString &label = {});
    static ReportCriterion tick(const QString &name, const QString &text);
    static ReportCriterion text(const QString &name, const QString &label = {});
    static ReportCriterion option(const QString &name, const QString &text,
                                  const QString &group);

    ReportCriterion &labelled(const QString &objectName)
    {
        labelName = objectName;
        return *this;
    }
    ReportCriterion &from(Start s)
    {
        start = s;
        return *this;
    }
    ReportCriterion &showingMonthName()
    {
        monthName = true;
        return *this;
    }
    ReportCriterion &offering(const QStringList &values)
    {
        items = values;
        return *this;
    }
    /// The rows a gateway gives, read when the window opens.
    ReportCriterion &offeringRowsFrom(Rows provider)
    {
        rows = std::move(provider);
        return *this;
    }
    /// The list is read afresh at every drop-down (emptied, with no choice, before).
    ReportCriterion &reloadedOnDropDown()
    {
        reloads = true;
        return *this;
    }
    /// The list starts on item @p index (0: the first) instead of no choice.
    ReportCriterion &startingAt(int index)
    {
        startIndex = index;
        return *this;
    }
    ReportCriterion &rowsErrorsShownAs(ui::MessageKind kind, const QString &title,
                                       const QString &prefix = {})
    {
        rowsErrorKind = kind;
        rowsErrorTitle = title;
        rowsErrorPrefix = prefix;
        return *this;
    }
    ReportCriterion &rowsErrorsEndingTheOpening()
    {
        rowsErrorsEndOpening = true;
        return *this;
    }
    ReportCriterion &typed()
    {
        editable = true;
        return *this;
    }
    ReportCriterion &captionAfter()
    {
        captionAfterBox = true;
        return *this;
    }
    ReportCriterion &exclusive(const QString &group)
    {
        exclusiveGroup = group;
        return *this;
    }
    ReportCriterion &chosen()
    {
        chosenAtStart = true;
        return *this;
    }
    ReportCriterion &enabling(const QStringList &controls)
    {
        enabledControls = controls;
        return *this;
    }
    ReportCriterion &limitedTo(int characters)
    {
        maxLength = characters;
        return *this;
    }
    ReportCriterion &capitals()
    {
        upperCase = true;
        return *this;
    }
    ReportCriterion &takingAReceiptNumber()
    {
        receiptNumber = true;
        return *this;
    }
    ReportCriterion &digits()
    {
        digitsOnly = true;
        return *this;
    }
    ReportCriterion &beside()
    {
        besidePrevious = true;
        return *this;
    }
    ReportCriterion &inFrame(const QString &name, const QString &caption = {})
    {
        opensFrame = true;
        frameName = name;
        frameCaption = caption;
        return *this;
    }
    ReportCriterion &uncheckedDate()
    {
        checksTypedDate = false;
        return *this;
    }
    ReportCriterion &enterMovesOnWhen(std::function<bool(const ReportForm &)> test)
    {
        enterMovesOn = std::move(test);
        return *this;
    }
    /// Enter in this control always moves on as Tab does, where the window's Enter does not.
    ReportCriterion &movesOnAtEnter()
    {
        enterMovesOn = [](const ReportForm &) { return true; };
        return *this;
    }
    ReportCriterion &whenClicked(std::function<void(ReportForm &)> action)
    {
        onClick = std::move(action);
        return *this;
    }
};

/// One control that shows what a look-up found: a value label, a box or a list.
struct ReportDisplay
{
    enum class Kind { Label, Box, List };

    Kind kind = Kind::Label;
    QString name;
    /// The caption left of a label or box, or on a line above a list (unnamed unless
    /// captionName is given).
    QString caption;
    QString captionName;
    /// A box that shows a date in the masked form __/__/____.
    bool maskedDate = false;
    /// A caption after a label or box on its line (a unit: "/-").
    QString after;
    /// A list's column headers and widths: in twips, or in capital Z letters of the list's font.
    QStringList headers;
    QList<int> widths;
    bool widthsInLetters = false;
    /// Stands beside the previous display instead of on a line of its own.
    bool besidePrevious = false;

    static ReportDisplay label(const QString &name, const QString &caption = {});
    static ReportDisplay box(const QString &name, const QString &caption = {});
    static ReportDisplay list(const QString &name, const QStringList &headers);

    ReportDisplay &captionNamed(const QString &objectName)
    {
        captionName = objectName;
        return *this;
    }
    ReportDisplay &masked()
    {
        maskedDate = true;
        return *this;
    }
    ReportDisplay &followedBy(const QString &caption)
    {
        after = caption;
        return *this;
    }
    ReportDisplay &widthsInTwips(const QList<int> &twips)
    {
        widths = twips;
        widthsInLetters = false;
        return *this;
    }
    ReportDisplay &widthsInZLetters(const QList<int> &letters)
    {
        widths = letters;
        widthsInLetters = true;
        return *this;
    }
    ReportDisplay &beside()
    {
        besidePrevious = true;
        return *this;
    }
};

/// What a look-up found, by the names of the displays: the text of a label or box, the rows of
/// a list. A display it does not name is emptied.
struct ReportFound
{
    QHash<QString, QString> texts;
    QHash<QString, QList<QStringList>> lists;

    ReportFound &text(const QString &display, const QString &value)
    {
        texts.insert(display, value);
        return *this;
    }
    ReportFound &rows(const QString &list, QList<QStringList> values)
    {
        lists.insert(list, std::move(values));
        return *this;
    }
};

/// One check of an action, run in declaration order before its step.
struct ReportCheck
{
    /// The refusal text, empty when the criteria pass.
    std::function<QString(const ReportForm &)> test;
    QString focus = {};
    ui::MessageKind kind = ui::MessageKind::Information;
    QString title = QString(ui::kApplicationTitle);

    ReportCheck &focusOn(const QString &control)
    {
        focus = control;
        return *this;
    }
    ReportCheck &shownAs(ui::MessageKind k, const QString &t = QString(ui::kApplicationTitle))
    {
        kind = k;
        title = t;
        return *this;
    }
};

/**
 * @brief What one button (or one box's Enter or leaving) does: its checks, then its step (a
 * printout to preview or print) or its look-up (the displays to fill).
 */
struct ReportAction
{
    ReportAction() = default;
    /// The button @p name with @p caption; the rest is set field by field.
    ReportAction(QString name, QString caption)
        : name(std::move(name))
        , caption(std::move(caption))
    {
    }

    /// The button's objectName and caption; an empty caption: the action has no button (it
    /// runs from runsOnEnter or runsOnLeaving, or from ReportForm::run()).
    QString name;
    QString caption;
    /// The button is disabled when the window opens (a look-up that finds enables it).
    bool startsDisabled = false;
    std::vector<ReportCheck> checks;
    /// Fills the printout from the window's criteria. Nothing: there is nothing to show
    /// (noRows is shown when set). It may throw ReportRefused, or any error (shown as
    /// errorKind under errorTitle).
    std::function<std::optional<report::Report>(ReportForm &)> step;
    /**
     * @brief A look-up instead of a printout: what it found fills the displays (the display
     * frame shows), the buttons of @p enables are enabled. Nothing: the displays are emptied
     * (the display frame hides where the window hides it until a find), those buttons are
     * disabled and noRows is shown. An error leaves everything as it was.
     */
    std::function<std::optional<ReportFound>(ReportForm &)> lookUp;
    QStringList enables;
    /// The displays are emptied before the look-up runs, so an error leaves them empty.
    bool emptiesDisplaysFirst = false;
    /// Runs first, before the checks, whatever follows (e.g. to put away what the last run
    /// showed, also when a check then refuses).
    std::function<void(ReportForm &)> before;
    QString noRows;
    QString noRowsTitle = QString(ui::kApplicationTitle);
    report::PreviewMode preview = report::PreviewMode::Modal;
    /// When this tick is ticked the printout goes straight to the printer (the result told
    /// by app::showPrintResult) instead of a preview.
    QString printsWhenTicked;
    /// The printout always goes straight to the printer, told the same way; no preview.
    bool printsDirectly = false;
    /// The page orientation while the printout is shown or printed; portrait again after the
    /// click, also after a refusal, a failure or nothing found.
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    /// The busy pointer shows while the step or look-up runs; false: a step that asks the
    /// operator something on its way shows it itself where it works (ui::BusyCursor).
    bool busyPointer = true;
    /// The button's caption while the step runs (it is disabled then); empty: unchanged.
    QString busyCaption;
    /// The button's caption after every run that passed the checks; empty: its caption.
    QString doneCaption;
    ui::MessageKind errorKind = ui::MessageKind::Critical;
    QString errorTitle = QString(ui::kApplicationTitle);
    /// Put before the error's text in its box.
    QString errorPrefix;
    /// Where the window's description shows a fixed text for a failed step or look-up: that
    /// text instead of the error's own, whose reason goes to standard error.
    QString errorFixedText;
    /// Where the window's description ends the report without a message when its printout
    /// fails to fill or to show: an error while the printout is shown or printed ends the run
    /// with its reason on standard error, no box (the step fills through fillingQuietly).
    bool printoutErrorsEndQuietly = false;
    /// Runs after the preview closed (or after the step when it showed nothing).
    std::function<void(ReportForm &)> after;
    /// The action runs on Enter in this box, and when the focus leaves that box (the box
    /// never keeps the focus); empty: neither.
    QString runsOnEnter;
    QString runsOnLeaving;
};

/// The font and colour of a window's captions where its description gives its own; unset:
/// the platform's.
struct ReportTextLook
{
    std::optional<QFont> font;
    std::optional<QColor> colour;
};

/// What Esc does in a report window.
enum class ReportEscape {
    Closes,      ///< the Form's convention
    FocusesExit, ///< moves the focus to the exit button; the box being left is checked first
    ClicksExit,  ///< presses the exit button
    Ignored,
};

/**
 * @brief The declaration of one report window: its criteria in tab order, what its look-ups
 * show, its buttons with their checks and steps, and how it reads. ReportForm builds the
 * window from it; a window whose behaviour differs adds code in a subclass.
 */
struct ReportDeclaration
{
    QString name;
    QString caption;
    /// A centred bold heading above the criteria (objectName headingName); empty: none.
    QString heading;
    QString headingName = QStringLiteral("Label1");
    /// The frame around the criteria; no name and no caption: no frame.
    QString criteriaFrame;
    QString criteriaCaption;
    std::vector<ReportCriterion> criteria;
    /// What the look-ups fill, below the criteria, in a frame when displayFrame or
    /// displayCaption is set; displaysHiddenUntilFound hides that frame until a look-up finds.
    std::vector<ReportDisplay> displays;
    QString displayFrame;
    QString displayCaption;
    bool displaysHiddenUntilFound = false;
    std::vector<ReportAction> actions;
    /// The exit button; an empty name: the window has none.
    QString exitName = QStringLiteral("cmdExit");
    QString exitCaption = QStringLiteral("E&xit");
    /// A click on Exit leaves a box without running its leave check.
    bool exitSkipsChecks = false;
    /// A click that leaves a box acts after the box's leave check, whatever it said
    /// (ui::Form::setClicksActAfterChecks()).
    bool clicksActAfterChecks = false;
    /// The panel around the buttons (ui::buttonFrame under this name); empty: the buttons
    /// stand in a plain row. The name of a criteria frame puts them at the foot of that frame.
    QString buttonFrame;
    ReportEscape escape = ReportEscape::Closes;
    /// Enter moves to the next control (and presses a focused button); false: Enter only
    /// presses a focused button.
    bool enterMovesFocus = true;
    /// Enter on a focused button presses it; false: it moves on from a button as from a box.
    bool enterClicksFocusedButton = true;
    /// Enter on a focused button presses it and then moves on from it, as a window that sends
    /// a Tab for Enter and lets the key reach the button (ui::Form::setEnterMovesOnAfterClick()).
    bool enterMovesOnAfterClick = false;
    /// The focused text box is coloured and its text selected.
    bool focusHighlight = true;
    /// The window's back colour; none: the platform's.
    std::optional<QColor> background;
    /// The width and height of the window's own area that its description gives, in twips; 0:
    /// none (ui::Form::setDescribedSize()).
    int widthTwips = 0;
    int heightTwips = 0;
    /// The criteria's caption labels, and the captions of the criteria frames (the controls
    /// inside a frame keep the window's font).
    ReportTextLook labelLook;
    ReportTextLook frameCaptionLook;
    /// Set as the main window's status text when the window closes; empty: left alone.
    QString statusOnClose;
    /// The tab order by control names when it is not criteria, displays, content, buttons,
    /// exit.
    QStringList tabOrder;
    /// The control focused at opening; empty: the first in tab order.
    QString firstFocus;
};

/**
 * @brief The one report window: built from a ReportDeclaration, it lays out the criteria,
 * displays and buttons, runs each action's checks in order with their messages, then its step
 * or look-up, and shows the printout the step filled. Errors of a step are shown, never thrown
 * out of a handler.
 */
class ReportForm : public ui::Form
{
    Q_OBJECT

public:
    explicit ReportForm(ReportDeclaration declaration, QWidget *parent = nullptr);

    const ReportDeclaration &declaration() const & { return m_declaration; }
    ReportDeclaration declaration() const && { return m_declaration; }

    /// The day of a date picker or masked date box (null when the box holds no date).
    QDate date(const QString &name) const;
    /// The text of a criterion or display: a choice's text, a masked box's text as shown, a
    /// picker's date as dd/MM/yyyy, a box's or label's text.
    QString text(const QString &name) const;
    /// Whether a tick is ticked or an option chosen.
    bool ticked(const QString &name) const;
    /// Any named control of the window; throws when there is none of that type.
    template<typename T = QWidget> T *control(const QString &name) const
    {
        auto *found = findChild<T *>(name);
        if (!found)
            missingControl(name);
        return found;
    }
    QPushButton *button(const QString &name) const;

    /// Runs the action of @p name as a click of its button does.
    void run(const QString &name);
    /// Shows @p refusal and moves the focus where it says.
    void refuse(const ReportRefusal &refusal);

protected:
    /// Adds a window's own controls below the criteria and displays (above the buttons).
    void addContent(QWidget *content);
    /// Empties what the look-ups show, as a look-up that found nothing does.
    void emptyDisplays();

    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    QWidget *buildCriteria();
    void keepWindowLook(QWidget *control) const;
    QWidget *buildDisplays();
    QWidget *makeCriterion(const ReportCriterion &criterion, QWidget *parent);
    QWidget *makeDisplay(const ReportDisplay &display, QWidget *parent);
    QList<QPushButton *> makeButtons();
    void placeButtons(const QList<QPushButton *> &buttons);
    void connectTriggers();
    void fillChoice(const ReportCriterion &criterion);
    void chooseOption(const ReportCriterion &option);
    void runAction(const ReportAction &action);
    bool passesChecks(const ReportAction &action);
    void runStep(const ReportAction &action);
    void runLookUp(const ReportAction &action);
    void showError(const ReportAction &action, const std::exception &error);
    void showFound(const ReportFound *found);
    void applyTabOrder();
    [[noreturn]] void missingControl(const QString &name) const;

    ReportDeclaration m_declaration;
    QVBoxLayout *m_layout = nullptr;
    int m_contentIndex = 0;
    QList<QWidget *> m_contents;
    QHash<QString, QWidget *> m_frames;
    QWidget *m_displayFrame = nullptr;
    QPushButton *m_exit = nullptr;
};

/**
 * @brief Registers the window of @p declaration with the window registry under its name: the
 * one spelling for a declared window without a class of its own (a family registers each
 * member in one loop over its specs).
 */
void registerReportWindow(const ReportDeclaration &declaration);

/**
 * @brief The keys of a window that handles no key beyond what its description names: Enter
 * moves on from no control of itself and presses a focused button, Esc does nothing, and no
 * focused box is coloured or has its text selected. The window then adds what its description
 * names (ReportCriterion::movesOnAtEnter(), enterMovesFocus, escape, ...).
 */
void handleNamedKeysOnly(ReportDeclaration &declaration);
/// The same for a window built without a declaration.
void handleNamedKeysOnly(ui::Form &window);
/// The same keys for a window whose focused box has the office's look, light green with its
/// text selected, as its area's windows do where a window names no look of its own.
void handleNamedKeysWithOfficeLook(ReportDeclaration &declaration);
/// The same for a window built without a declaration.
void handleNamedKeysWithOfficeLook(ui::Form &window);

} // namespace qeb::app
