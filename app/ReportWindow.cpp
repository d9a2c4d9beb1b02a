// SPDX-License-Identifier: LicenseRef-QEB
#include "app/ReportWindow.h"
#include "app/ReceiptBox.h"

#include "app/Guarded.h"
#include "app/MainStatus.h"
#include "app/Today.h"
#include "app/PrintOutcome.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/print/PageOrientation.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateChecks.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/ReloadingComboBox.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"
#include "platform/ui/WindowRegistry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <algorithm>

namespace qeb::app {

namespace {

// Turns a ReportDeclaration into a working window and runs its actions. The constructor applies
// the window settings, and build() lays out criteria, displays and buttons from top to bottom,
// then sets triggers, tab order and starting choices; later code finds a control by its
// objectName. A button, Enter in a box or leaving a box ends in run(), which finds the action by
// name and hands it to runAction(): the before step, the checks, then either a look-up that fills
// the displays or a step that may return a printout.
ReportCriterion make(ReportCriterion::Kind kind, const QString &name, const QString &label)
{
    ReportCriterion c;
    c.kind = kind;
    c.name = name;
    c.label = label;
    return c;
}

ReportDisplay makeDisplay(ReportDisplay::Kind kind, const QString &name, const QString &caption)
{
    ReportDisplay d;
    d.kind = kind;
    d.name = name;
    d.caption = caption;
    return d;
}

/// The orientation every later print job uses.
void setOrientation(QPageLayout::Orientation orientation)
{
    print::PageOrientation::set(orientation == QPageLayout::Landscape
                                    ? print::PageOrientation::Landscape
                                    : print::PageOrientation::Portrait);
}

/// A frame of criteria or displays: a captioned group box when it has a name or caption,
/// otherwise a plain panel.
QWidget *makeFrame(QWidget *parent, const QString &name, const QString &caption)
{
    if (name.isEmpty() && caption.isEmpty())
        return new QWidget(parent);
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    return frame;
}

/// Gives @p caption (a label, or a frame's title) the font and colour of @p look.
void applyLook(QWidget *caption, const ReportTextLook &look)
{
    if (look.font) {
        // What the look leaves unset is the caption's present font, never its frame's.
        QFont font = look.font->resolve(caption->font());
        // With every property marked as set, the caption takes this font whole; a partial mask
        // would let the unmarked ones be inherited again.
        font.setResolveMask(QFont::AllPropertiesResolved);
        caption->setFont(font);
    }
    if (look.colour) {
        QPalette palette = caption->palette();
        palette.setColor(QPalette::WindowText, *look.colour);
        caption->setPalette(palette);
    }
}

/// Lays controls out on a grid, a caption left of its control, a "beside" one on the same
/// line to the right of the previous.
class GridPlacer
{
public:
    explicit GridPlacer(QGridLayout *grid)
        : m_grid(grid)
    {
    }
    void next(bool beside)
    {
        // m_row starts at -1, so a first item declared "beside" still opens row 0 instead of
        // moving right from nothing.
        if (beside && m_row >= 0) {
            // A captioned control in columns 0 and 1 puts its neighbour at column 2; with a
            // caption placed after it, m_width is 3 and the neighbour starts at column 3.
            m_column += m_width;
        } else {
            ++m_row;
            m_column = 0;
        }
        m_width = 2;
    }
    void placeWhole(QWidget *control) { m_grid->addWidget(control, m_row, m_column, 1, 2); }
    void placeCaptioned(QLabel *caption, QWidget *control)
    {
        // Without a caption its column stays empty, and the control still goes into the second
        // one, in line with the captioned controls above and below.
        if (caption)
            m_grid->addWidget(caption, m_row, m_column);
        m_grid->addWidget(control, m_row, m_column + 1);
    }
    /// A caption after the control just placed, on its line.
    void placeAfter(QWidget *caption)
    {
        m_grid->addWidget(caption, m_row, m_column + m_width);
        // The trailing caption counts towards the item's width, so that the next "beside" item
        // does not land on top of it.
        ++m_width;
    }
    /// A full-width line below everything placed so far.
    void placeLine(QWidget *control)
    {
        // Placed on a row of its own whatever stood before; a next() that is not "beside" then
        // goes to the row below it.
        ++m_row;
        m_column = 0;
        m_grid->addWidget(control, m_row, 0, 1, -1);
    }

private:
    QGridLayout *m_grid;
    int m_row = -1;
    int m_column = 0;
    int m_width = 2; ///< the columns the item at m_column takes
};

} // namespace

ReportCriterion ReportCriterion::datePicker(const QString &name, const QString &label)
{
    return make(Kind::DatePicker, name, label);
}

ReportCriterion ReportCriterion::maskedDate(const QString &name, const QString &label)
{
    ReportCriterion c = make(Kind::MaskedDate, name, label);
    // A masked date opens empty; a declaration that wants today's date in it sets start after this
    // call.
    c.start = Start::Blank;
    return c;
}

ReportCriterion ReportCriterion::choice(const QString &name, const QString &label)
{
    return make(Kind::Choice, name, label);
}

ReportCriterion ReportCriterion::tick(const QString &name, const QString &text)
{
    return make(Kind::Tick, name, text);
}

ReportCriterion ReportCriterion::text(const QString &name, const QString &label)
{
    return make(Kind::Text, name, label);
}

ReportCriterion ReportCriterion::option(const QString &name, const QString &text,
                                        const QString &group)
{
    ReportCriterion c = make(Kind::Option, name, text);
    c.exclusiveGroup = group;
    return c;
}

ReportDisplay ReportDisplay::label(const QString &name, const QString &caption)
{
    return makeDisplay(Kind::Label, name, caption);
}

ReportDisplay ReportDisplay::box(const QString &name, const QString &caption)
{
    return makeDisplay(Kind::Box, name, caption);
}

ReportDisplay ReportDisplay::list(const QString &name, const QStringList &headers)
{
    ReportDisplay d = makeDisplay(Kind::List, name, QString());
    d.headers = headers;
    return d;
}

ReportForm::ReportForm(ReportDeclaration declaration, QWidget *parent)
    : ui::Form(parent)
    , m_declaration(std::move(declaration))
{
    // The name goes into the log entries of failed actions and into the message of
    // missingControl().
    setObjectName(m_declaration.name);
    setWindowTitle(m_declaration.caption);
    setEnterMovesFocus(m_declaration.enterMovesFocus);
    setEnterClicksFocusedButton(m_declaration.enterClicksFocusedButton);
    setEnterMovesOnAfterClick(m_declaration.enterMovesOnAfterClick);
    setFocusHighlight(m_declaration.focusHighlight);
    setDescribedSize(m_declaration.widthTwips, m_declaration.heightTwips);
    if (m_declaration.background)
        ui::fillBackground(this, *m_declaration.background);
    // The exit button is created in here, so the Escape and leave-check settings that take m_exit
    // have to follow.
    build();
    setEscapeCloses(m_declaration.escape == ReportEscape::Closes);
    if (m_declaration.escape == ReportEscape::FocusesExit)
        setEscapeFocuses(m_exit);
    else if (m_declaration.escape == ReportEscape::ClicksExit)
        setEscapeClicks(m_exit);
    if (m_exit && m_declaration.exitSkipsChecks)
        setSkipsLeaveChecks(m_exit);
    setClicksActAfterChecks(m_declaration.clicksActAfterChecks);
}

// The order matters: controls are made and named first, because the triggers, the tab order, the
// fills and the starting options all look them up by name.
void ReportForm::build()
{
    m_layout = new QVBoxLayout(this);
    if (!m_declaration.heading.isEmpty()) {
        QLabel *heading =
            ui::addCaption(this, m_declaration.heading, m_declaration.headingName);
        heading->setAlignment(Qt::AlignCenter);
        QFont font = heading->font();
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() * 1.5);
        heading->setFont(font);
        m_layout->addWidget(heading);
    }
    buildCriteria();
    m_displayFrame = buildDisplays();
    // Taken before the buttons are placed, this is the index at which addContent() inserts, so
    // added content stands below the displays and above a button row or frame of its own.
    m_contentIndex = m_layout->count();
    placeButtons(makeButtons());
    connectTriggers();

    applyTabOrder();
    // Choices that reload are left out here: their rows come through the callback given to
    // ReloadingComboBox.
    for (const ReportCriterion &criterion : m_declaration.criteria) {
        if (criterion.kind == ReportCriterion::Kind::Choice && !criterion.reloads)
            fillChoice(criterion);
    }
    for (const ReportCriterion &criterion : m_declaration.criteria) {
        // Checking the button fires its toggled signal and with it chooseOption(), which switches
        // other controls on and off; by now those controls exist.
        if (criterion.kind == ReportCriterion::Kind::Option && criterion.chosenAtStart)
            control<QRadioButton>(criterion.name)->setChecked(true);
    }
    if (m_displayFrame && m_declaration.displaysHiddenUntilFound)
        m_displayFrame->hide();
}

// Walks the criteria once, opening a frame whenever one is declared and placing the controls that
// follow in that frame's own grid. Criteria that come before a declared frame go into the default
// frame named by the declaration.
QWidget *ReportForm::buildCriteria()
{
    if (m_declaration.criteria.empty())
        return nullptr;
    QWidget *frame = nullptr;
    // Each frame has its own grid, so the placer is replaced, and its rows start again, whenever a
    // frame opens.
    std::optional<GridPlacer> placer;
    QHBoxLayout *band = nullptr; // the frames standing side by side with the last one
    const auto openFrame = [&](const QString &name, const QString &caption, bool beside) {
        QWidget *previous = frame;
        frame = makeFrame(this, name, caption);
        if (!name.isEmpty())
            m_frames.insert(name, frame);
        if (qobject_cast<QGroupBox *>(frame))
            applyLook(frame, m_declaration.frameCaptionLook);
        placer.emplace(new QGridLayout(frame));
        // The first frame, or one not declared beside the last, gets its own line and ends the
        // current band.
        if (!beside || !previous) {
            band = nullptr;
            m_layout->addWidget(frame);
            return;
        }
        // The first neighbour makes the band: the previous frame is taken out of the column and
        // the band put at its old index, so the pair keeps its place. With A, then B and C both
        // beside, B creates the band and C merely joins it.
        if (!band) {
            band = new QHBoxLayout;
            const int at = m_layout->indexOf(previous);
            m_layout->removeWidget(previous);
            m_layout->insertLayout(at, band);
            band->addWidget(previous);
        }
        band->addWidget(frame);
    };
    QWidget *first = nullptr;
    for (const ReportCriterion &criterion : m_declaration.criteria) {
        if (!frame || criterion.opensFrame) {
            if (criterion.opensFrame)
                openFrame(criterion.frameName, criterion.frameCaption, criterion.besidePrevious);
            else
                openFrame(m_declaration.criteriaFrame, m_declaration.criteriaCaption, false);
        }
        if (!first)
            first = frame;
        // For a criterion that opens a frame this same flag has already placed the frame; in the
        // new, still empty grid it has no further effect and the control starts row 0.
        placer->next(criterion.besidePrevious);
        QWidget *control = makeCriterion(criterion, frame);
        // A frame's caption look is its own, not that of the controls inside it.
        keepWindowLook(control);
        // Ticks and options carry their caption in the button itself, so they take both columns
        // and get no separate label.
        if (criterion.kind == ReportCriterion::Kind::Tick
            || criterion.kind == ReportCriterion::Kind::Option) {
            placer->placeWhole(control);
            continue;
        }
        QLabel *label = nullptr;
        if (!criterion.label.isEmpty()) {
            label = ui::addCaption(frame, criterion.label, criterion.labelName);
            // As the label's buddy, the control gets the focus when the label's shortcut letter is
            // pressed.
            label->setBuddy(control);
            keepWindowLook(label);
            // Applied after keepWindowLook(), which would otherwise overwrite the labels' own font
            // and colour with those of the window.
            applyLook(label, m_declaration.labelLook);
        }
        placer->placeCaptioned(label, control);
    }
    return first;
}

// Shields a control from the look applyLook() gave its frame, by giving it the form's own font and
// text colour. A property is touched only when the frame look sets it, so a declaration without
// such a look leaves the control as it was made.
void ReportForm::keepWindowLook(QWidget *control) const
{
    // Set as the control's own in full: an unresolved one would inherit the frame's again.
    if (m_declaration.frameCaptionLook.font) {
        QFont own = font();
        own.setResolveMask(QFont::AllPropertiesResolved);
        control->setFont(own);
    }
    if (m_declaration.frameCaptionLook.colour) {
        QPalette own = control->palette();
        own.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
        control->setPalette(own);
    }
}

// Builds the frame of result controls, or returns null when none are declared; build() and
// showFound() test for that null before they hide or show the frame. The controls are filled
// later, by emptyDisplays() and showFound().
QWidget *ReportForm::buildDisplays()
{
    if (m_declaration.displays.empty())
        return nullptr;
    QWidget *frame = makeFrame(this, m_declaration.displayFrame, m_declaration.displayCaption);
    GridPlacer placer(new QGridLayout(frame));
    for (const ReportDisplay &display : m_declaration.displays) {
        QWidget *control = makeDisplay(display, frame);
        // A list takes the full width of the frame, its caption on a line above it, while labels
        // and boxes share the caption and control columns.
        if (display.kind == ReportDisplay::Kind::List) {
            if (!display.caption.isEmpty())
                placer.placeLine(ui::addCaption(frame, display.caption, display.captionName));
            placer.placeLine(control);
            continue;
        }
        placer.next(display.besidePrevious);
        QLabel *caption = display.caption.isEmpty()
                              ? nullptr
                              : ui::addCaption(frame, display.caption, display.captionName);
        placer.placeCaptioned(caption, control);
        if (!display.after.isEmpty())
            placer.placeAfter(ui::addCaption(frame, display.after));
    }
    m_layout->addWidget(frame);
    return frame;
}

// Makes the control its kind calls for, then gives the kinds their common ending: the objectName
// that later look-ups rely on, the click action and the Enter rule. Captions are the caller's
// business, except for ticks and options, whose text is part of the button.
QWidget *ReportForm::makeCriterion(const ReportCriterion &criterion, QWidget *parent)
{
    QWidget *control = nullptr;
    switch (criterion.kind) {
    case ReportCriterion::Kind::DatePicker: {
        auto *picker = new ui::DatePicker(parent);
        if (criterion.monthName)
            picker->showMonthName();
        if (criterion.start == ReportCriterion::Start::ServerToday)
            app::guarded([picker] { app::startAtServerToday({picker}); });
        control = picker;
        break;
    }
    case ReportCriterion::Kind::MaskedDate: {
        auto *box = new ui::MaskedDateBox(parent);
        if (criterion.start == ReportCriterion::Start::ServerToday)
            app::guarded([box] { app::startAtServerToday({box}); });
        else if (criterion.start == ReportCriterion::Start::WorkstationToday)
            box->setDate(app::workstationToday()); // the declaration asks for this clock
        if (criterion.checksTypedDate)
            ui::addDateCheck(this, box);
        control = box;
        break;
    }
    case ReportCriterion::Kind::Choice: {
        QComboBox *choice = nullptr;
        if (criterion.reloads) {
            // The callback keeps just the name and finds the criterion in m_declaration at each
            // reload, then refills the box through fillChoice() like any other choice.
            const QString name = criterion.name;
            choice = new ui::ReloadingComboBox(
                parent,
                [this, name] {
                    for (const ReportCriterion &c : m_declaration.criteria) {
                        if (c.name == name)
                            fillChoice(c);
                    }
                },
                criterion.editable);
        } else {
            choice = new QComboBox(parent);
        }
        // This comes before lineEdit() is used below, since a combo box that is not editable has
        // no line edit.
        choice->setEditable(criterion.editable);
        if (criterion.editable) {
            // Without this, pressing Enter on a typed text would add it to the list.
            choice->setInsertPolicy(QComboBox::NoInsert);
            if (criterion.upperCase)
                ui::makeUpperCase(choice->lineEdit());
        }
        control = choice;
        break;
    }
    case ReportCriterion::Kind::Tick: {
        auto *tick = new QCheckBox(criterion.label, parent);
        // The caption stands left of its box unless declared after it.
        if (!criterion.captionAfterBox)
            tick->setLayoutDirection(Qt::RightToLeft);
        if (!criterion.exclusiveGroup.isEmpty()) {
            const QString group = criterion.exclusiveGroup;
            // Listens to clicked, not toggled: unticking the others from code emits no click, so
            // they do not answer in turn. Unlike radio buttons, a click on the ticked box leaves
            // the whole group unticked.
            connect(tick, &QCheckBox::clicked, this, [this, tick, group] {
                for (const ReportCriterion &other : m_declaration.criteria) {
                    if (other.exclusiveGroup != group || other.name == tick->objectName())
                        continue;
                    if (auto *box = findChild<QCheckBox *>(other.name))
                        box->setChecked(false);
                }
            });
        }
        control = tick;
        break;
    }
    case ReportCriterion::Kind::Text: {
        auto *box = new QLineEdit(parent);
        if (criterion.maxLength > 0)
            box->setMaxLength(criterion.maxLength);
        // The receipt box is told about capitals itself, so makeUpperCase() is for the other text
        // boxes.
        if (criterion.receiptNumber)
            makeReceiptBox(box, criterion.upperCase ? ReceiptLetters::Capitals : ReceiptLetters::AsTyped);
        else if (criterion.upperCase)
            ui::makeUpperCase(box);
        if (criterion.digitsOnly)
            ui::makeDigitsOnly(box, criterion.maxLength);
        control = box;
        break;
    }
    case ReportCriterion::Kind::Option: {
        auto *option = new QRadioButton(criterion.label, parent);
        // One group of options is one choice, whichever frames its buttons stand in.
        const QString groupName = QStringLiteral("options:") + criterion.exclusiveGroup;
        // The group is a child of the form, not of a frame, so the first option of a group creates
        // it and later ones find it by name. Options declared without a group all share the one
        // named "options:".
        auto *group = findChild<QButtonGroup *>(groupName, Qt::FindDirectChildrenOnly);
        if (!group) {
            group = new QButtonGroup(this);
            group->setObjectName(groupName);
        }
        group->addButton(option);
        const ReportCriterion copy = criterion;
        // Going from one option to another fires toggled twice, off for the old and on for the
        // new; only the second calls chooseOption().
        connect(option, &QRadioButton::toggled, this, [this, copy](bool on) {
            if (on)
                chooseOption(copy);
        });
        control = option;
        break;
    }
    }
    control->setObjectName(criterion.name);
    // Only ticks and options are buttons, so onClick on another kind connects nothing. Slots run
    // in the order they were connected, and toggled comes before clicked, so the action already
    // sees the group's other ticks cleared and the option's controls enabled.
    if (criterion.onClick) {
        if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            const auto action = criterion.onClick;
            connect(button, &QAbstractButton::clicked, this,
                    [this, action] { app::guarded([&] { action(*this); }); });
        }
    }
    if (criterion.enterMovesOn) {
        const auto test = criterion.enterMovesOn;
        // The form reports Enter for whichever control has it, so the handler picks out its own
        // box and moves on only while the declared test holds for the form as it then stands.
        connect(this, &ui::Form::enterPressed, this, [this, box = control, test](QWidget *at) {
            if (at == box && test(*this))
                tabFrom(at);
        });
    }
    return control;
}

// Makes one result control, named so that showFound() and emptyDisplays() can reach it. Boxes are
// read-only: they show what was found and take no typing.
QWidget *ReportForm::makeDisplay(const ReportDisplay &display, QWidget *parent)
{
    switch (display.kind) {
    case ReportDisplay::Kind::Label: {
        return ui::named(new QLabel(parent), display.name);
    }
    case ReportDisplay::Kind::Box: {
        // Both sorts of box are handled as a QLineEdit from here on, which is how showFound()
        // fills them and emptyDisplays() clears them.
        auto *box = ui::named(display.maskedDate ? new ui::MaskedDateBox(parent)
                                                 : new QLineEdit(parent),
                              display.name);
        ui::makeReadOnly(box);
        return box;
    }
    case ReportDisplay::Kind::List: {
        auto *list = ui::named(new ui::ReportListView(parent), display.name);
        list->setHeaders(display.headers);
        if (display.widthsInLetters)
            ui::setColumnWidthsInZLetters(list, display.widths);
        else
            ui::setColumnWidthsInTwips(list, display.widths);
        // A column whose width is not given shows its header whole.
        for (int column = int(display.widths.size()); column < list->columnCount(); ++column)
            list->setColumnWidth(column, std::max(list->columnWidth(column),
                                                  list->header()->sectionSizeHint(column)));
        // Every column's header shows whole, without scrolling.
        list->setMinimumWidth(list->header()->length() + 24);
        return list;
    }
    }
    return nullptr;
}

// Makes the buttons in declared order, the exit button last. An action without a caption gets none
// and is reached through its Enter or leaving trigger or a call to run(); the code that wants an
// action's button therefore tests the caption first.
QList<QPushButton *> ReportForm::makeButtons()
{
    QList<QPushButton *> buttons;
    for (const ReportAction &action : m_declaration.actions) {
        if (action.caption.isEmpty())
            continue;
        QPushButton *button = ui::addButton(this, action.name, action.caption);
        button->setEnabled(!action.startsDisabled);
        const QString name = action.name;
        connect(button, &QPushButton::clicked, this, [this, name] { run(name); });
        buttons.append(button);
    }
    if (!m_declaration.exitName.isEmpty()) {
        m_exit = ui::addButton(this, m_declaration.exitName, m_declaration.exitCaption);
        // Leaving through this button takes the ordinary close path, so closeEvent() sets the
        // status text here too.
        connect(m_exit, &QPushButton::clicked, this, &QWidget::close);
        buttons.append(m_exit);
    }
    return buttons;
}

// Puts the row of buttons in one of three places: inside a criteria frame when buttonFrame names
// one, in a new frame when it holds another name, or straight into the window when it is empty.
void ReportForm::placeButtons(const QList<QPushButton *> &buttons)
{
    if (buttons.isEmpty())
        return;
    const QString &frameName = m_declaration.buttonFrame;
    if (QWidget *criteriaFrame = m_frames.value(frameName)) {
        // The cast holds because m_frames is filled only in buildCriteria(), where each frame gets
        // a QGridLayout as it opens. The row goes below the last one in use, across all columns.
        auto *grid = static_cast<QGridLayout *>(criteriaFrame->layout());
        grid->addLayout(ui::buttonRow(buttons), grid->rowCount(), 0, 1, -1);
        return;
    }
    if (!frameName.isEmpty()) {
        m_layout->addWidget(ui::buttonFrame(this, buttons, frameName));
        return;
    }
    m_layout->addLayout(ui::buttonRow(buttons));
}

// Connects the two ways of starting an action without its button. Both go through run(), so the
// checks and the error handling are the same as for a click.
void ReportForm::connectTriggers()
{
    for (const ReportAction &action : m_declaration.actions) {
        const QString name = action.name;
        if (!action.runsOnEnter.isEmpty()) {
            QWidget *box = control(action.runsOnEnter);
            connect(this, &ui::Form::enterPressed, this, [this, box, name](QWidget *control) {
                if (control == box)
                    run(name);
            });
        }
        if (!action.runsOnLeaving.isEmpty()) {
            // The result is true whatever became of the run, which shows its own refusals and
            // errors.
            addLeaveCheck(control(action.runsOnLeaving), [this, name] {
                run(name);
                return true;
            });
        }
    }
}

// Refills a choice from scratch: the fixed items first, then the rows read from the database. It
// serves both the opening of the window and each reload, so an earlier pick is dropped and made
// anew from startIndex.
void ReportForm::fillChoice(const ReportCriterion &criterion)
{
    auto *choice = control<QComboBox>(criterion.name);
    choice->clear();
    choice->addItems(criterion.items);
    // Here an error is let through to the constructor, so the window does not open. A choice that
    // reloads takes the other branch even with this flag, because it is also filled after opening.
    if (criterion.rows && criterion.rowsErrorsEndOpening && !criterion.reloads) {
        choice->addItems(criterion.rows(db::cnnMain()));
    } else if (criterion.rows) {
        app::guarded([&] { choice->addItems(criterion.rows(db::cnnMain())); },
                     criterion.rowsErrorKind, criterion.rowsErrorTitle,
                     criterion.rowsErrorPrefix);
    }
    // Filling picks nothing unless the declaration says so: the operator chooses.
    choice->setCurrentIndex(criterion.startIndex < choice->count() ? criterion.startIndex : -1);
    if (criterion.editable && choice->currentIndex() < 0)
        choice->setEditText(QString());
}

// Switches on the controls of the chosen option and off those of its rivals in the same group. If
// one option enables "from" and "to" and another "to" and "month", choosing the first disables
// "month" only, since "to" is in both lists.
void ReportForm::chooseOption(const ReportCriterion &option)
{
    QStringList enabled = option.enabledControls;
    QStringList disabled;
    for (const ReportCriterion &other : m_declaration.criteria) {
        if (other.kind == ReportCriterion::Kind::Option
            && other.exclusiveGroup == option.exclusiveGroup && other.name != option.name)
            disabled += other.enabledControls;
    }
    // Runs from a click: a name the window lacks is skipped, never thrown out of the slot.
    const auto enable = [this](const QString &name, bool on) {
        if (auto *w = findChild<QWidget *>(name))
            w->setEnabled(on);
    };
    for (const QString &name : std::as_const(disabled)) {
        if (!enabled.contains(name))
            enable(name, false);
    }
    for (const QString &name : std::as_const(enabled))
        enable(name, true);
}

void ReportForm::addContent(QWidget *content)
{
    content->setParent(this);
    // The index moves on with each insertion, so several contents stand in the order they were
    // added.
    m_layout->insertWidget(m_contentIndex++, content);
    m_contents.append(content);
    // The new controls join the chain only by building it again, which also puts the focus back on
    // the window's first control.
    applyTabOrder();
}

// Chains the controls in the declared order if there is one; otherwise criteria, displays other
// than labels, added content, action buttons and exit follow one another. It ends by setting the
// focus, and runs again for each added content.
void ReportForm::applyTabOrder()
{
    QList<QWidget *> order;
    if (!m_declaration.tabOrder.isEmpty()) {
        for (const QString &name : m_declaration.tabOrder) {
            if (auto *w = findChild<QWidget *>(name))
                order.append(w);
        }
    } else {
        for (const ReportCriterion &criterion : m_declaration.criteria)
            order.append(findChild<QWidget *>(criterion.name));
        for (const ReportDisplay &display : m_declaration.displays) {
            if (display.kind != ReportDisplay::Kind::Label)
                order.append(findChild<QWidget *>(display.name));
        }
        for (QWidget *content : std::as_const(m_contents)) {
            if (content->focusPolicy() != Qt::NoFocus)
                order.append(content);
            for (QWidget *w : content->findChildren<QWidget *>()) {
                // Inside added content only named controls that can take the focus are chained,
                // which leaves out unnamed inner parts and separate windows.
                if (w->focusPolicy() != Qt::NoFocus && w->isWindow() == false
                    && !w->objectName().isEmpty())
                    order.append(w);
            }
        }
        for (const ReportAction &action : m_declaration.actions) {
            if (!action.caption.isEmpty())
                order.append(findChild<QWidget *>(action.name));
        }
        if (m_exit)
            order.append(m_exit);
    }
    // A name that finds no control gives a null pointer, which must not reach the chain.
    order.removeAll(nullptr);
    ui::chainTabOrder(order);
    // value(0) gives null for an empty list, so a window without such controls simply sets no
    // focus.
    QWidget *first = m_declaration.firstFocus.isEmpty()
                         ? order.value(0)
                         : findChild<QWidget *>(m_declaration.firstFocus);
    if (first)
        first->setFocus();
}

QDate ReportForm::date(const QString &name) const
{
    if (auto *picker = findChild<QDateEdit *>(name))
        return picker->date();
    return control<ui::MaskedDateBox>(name)->date();
}

// Reads a control as text whatever its kind, trying one type after another. The masked date box
// has to come before QLineEdit, because it is one too and would otherwise give its plain text.
QString ReportForm::text(const QString &name) const
{
    if (auto *choice = findChild<QComboBox *>(name))
        return choice->currentText();
    // A picker holding 6 March 2024 gives "06/03/2024".
    if (auto *picker = findChild<QDateEdit *>(name))
        return picker->date().toString(QStringLiteral("dd/MM/yyyy"));
    if (auto *box = findChild<ui::MaskedDateBox *>(name))
        return box->maskedText();
    if (auto *line = findChild<QLineEdit *>(name))
        return line->text();
    if (auto *label = findChild<QLabel *>(name))
        return label->text();
    missingControl(name);
}

bool ReportForm::ticked(const QString &name) const
{
    return control<QAbstractButton>(name)->isChecked();
}

QPushButton *ReportForm::button(const QString &name) const
{
    return control<QPushButton>(name);
}

// Always throws, so text() needs no return after it. The exception is a std::exception: raised in
// a check or a step, it is shown as that action's error.
void ReportForm::missingControl(const QString &name) const
{
    throw std::logic_error(
        QStringLiteral("%1 has no control %2").arg(objectName(), name).toStdString());
}

void ReportForm::refuse(const ReportRefusal &refusal)
{
    showRefusal(this, refusal);
}

// The one entrance for buttons and triggers. The first action with the name is run; an unknown
// name is an error in the declaration or the caller and throws.
void ReportForm::run(const QString &name)
{
    for (const ReportAction &action : m_declaration.actions) {
        if (action.name == name) {
            runAction(action);
            return;
        }
    }
    missingControl(name);
}

// Takes an action through its stages: before, the checks, then the look-up or the step. A stage
// that fails shows its message and ends the run, so later stages may count on the earlier ones
// having passed.
void ReportForm::runAction(const ReportAction &action)
{
    // A landscape action leaves the page upright however its run ends: refused, nothing to
    // show, failed or shown.
    const auto upright = qScopeGuard([&action] {
        if (action.orientation == QPageLayout::Landscape)
            setOrientation(QPageLayout::Portrait);
    });
    if (action.before) {
        try {
            // This runs ahead of the checks, so what it changes on the form is what they test.
            action.before(*this);
        } catch (const std::exception &error) {
            showError(action, error);
            return;
        }
    }
    // Then the checks: a refusal changes nothing more.
    if (!passesChecks(action))
        return;
    // An action that has both a look-up and a step runs the look-up alone.
    if (action.lookUp)
        runLookUp(action);
    else
        runStep(action);
}

namespace {

/// @p button after a run of @p action, well or not, where the action changes its caption: its
/// done caption (else @p caption, the one it had) and enabled.
void restoreAfterRun(QPushButton *button, const ReportAction &action, const QString &caption)
{
    // An action that declares neither caption is left alone, so a button its step disabled stays
    // disabled.
    if (button && (!action.busyCaption.isEmpty() || !action.doneCaption.isEmpty())) {
        button->setText(action.doneCaption.isEmpty() ? caption : action.doneCaption);
        button->setEnabled(true);
    }
}

} // namespace

// Asks the checks in declared order and stops at the first that refuses, so the operator sees one
// message at a time and a later check can rely on the earlier ones.
bool ReportForm::passesChecks(const ReportAction &action)
{
    // A check that fails (it may ask the server) is shown as the action's errors are.
    try {
        for (const ReportCheck &check : action.checks) {
            const QString message = check.test(*this);
            if (!message.isEmpty()) {
                refuse({message, check.focus, check.kind, check.title});
                return false;
            }
        }
        return true;
    } catch (const std::exception &error) {
        showError(action, error);
        // A failed check leaves the button as a failed step does.
        QPushButton *button = action.caption.isEmpty() ? nullptr : this->button(action.name);
        restoreAfterRun(button, action, button ? button->text() : QString());
    }
    return false;
}

// Shows an error in one of two ways: its own text behind the action's prefix, or a fixed text. In
// the second case the operator does not see the cause, so it is logged under the window's and the
// action's names.
void ReportForm::showError(const ReportAction &action, const std::exception &error)
{
    if (action.errorFixedText.isEmpty()) {
        ui::Messages::show(action.errorKind, errorText(action.errorPrefix, error),
                           action.errorTitle);
        return;
    }
    logFailure(qPrintable(objectName() + QLatin1Char('.') + action.name), error);
    ui::Messages::show(action.errorKind, action.errorFixedText, action.errorTitle);
}

// Runs the step and deals with what it returns: a report is printed or previewed, nothing gives
// the noRows message if one is declared. Refusals and errors from the step, the printout or the
// after call all end in the handlers below.
void ReportForm::runStep(const ReportAction &action)
{
    QPushButton *button = action.caption.isEmpty() ? nullptr : this->button(action.name);
    // Kept before the busy caption replaces it, so that restoreAfterRun() can put it back.
    const QString caption = button ? button->text() : QString();
    if (button && !action.busyCaption.isEmpty()) {
        button->setText(action.busyCaption);
        button->setEnabled(false);
    }
    // Stands outside the try block, so it acts after the handlers: the button stays busy while a
    // refusal or an error is being shown.
    const auto restore = qScopeGuard([&] { restoreAfterRun(button, action, caption); });
    try {
        std::optional<report::Report> printout;
        if (action.step) {
            // The busy pointer ends with this block, before a preview or a message comes up.
            std::optional<ui::BusyCursor> busy;
            if (action.busyPointer)
                busy.emplace();
            printout = action.step(*this);
        }
        if (printout) {
            // The tick is read after the step has run, so its state at that moment decides between
            // printer and preview.
            const bool direct =
                action.printsDirectly
                || (!action.printsWhenTicked.isEmpty() && ticked(action.printsWhenTicked));
            const bool turned = action.orientation == QPageLayout::Landscape;
            if (turned)
                setOrientation(QPageLayout::Landscape);
            // The next window prints upright again, whatever became of this printout.
            const auto upright = qScopeGuard([turned] {
                if (turned)
                    setOrientation(QPageLayout::Portrait);
            });
            const auto show = [&] {
                if (direct)
                    showPrintResult(printout->print());
                else
                    printout->showPreview(action.preview, this);
            };
            if (action.printoutErrorsEndQuietly)
                fillingQuietly(show);
            else
                show();
        } else if (!action.noRows.isEmpty()) {
            ui::Messages::information(action.noRows, action.noRowsTitle);
        }
        // Reached with or without a printout, but not after an exception.
        if (action.after)
            action.after(*this);
    } catch (const ReportRefused &refused) {
        // ReportRefused is a std::runtime_error, so it has to be caught before the general
        // handler, which would show it as an error and lose its focus, icon and title.
        refuse(refused.refusal());
    } catch (const ReportEndedQuietly &ended) {
        logFailure(qPrintable(objectName() + QLatin1Char('.') + action.name), ended);
    } catch (const std::exception &error) {
        showError(action, error);
    }
}

// Runs the look-up and puts its result on the displays. A refusal or an error returns early,
// leaving the buttons in enables as they were; finding nothing is a normal result that empties the
// displays and disables those buttons.
void ReportForm::runLookUp(const ReportAction &action)
{
    // Without this, a look-up that is refused or fails leaves the values of the previous one on
    // the screen.
    if (action.emptiesDisplaysFirst)
        emptyDisplays();
    std::optional<ReportFound> found;
    try {
        // Local to the try block, so the pointer is back to normal before a handler shows its
        // message.
        const ui::BusyCursor busy;
        found = action.lookUp(*this);
    } catch (const ReportRefused &refused) {
        refuse(refused.refusal());
        return;
    } catch (const std::exception &error) {
        showError(action, error);
        return;
    }
    showFound(found ? &*found : nullptr);
    for (const QString &name : action.enables)
        button(name)->setEnabled(found.has_value());
    if (!found && !action.noRows.isEmpty())
        ui::Messages::information(action.noRows, action.noRowsTitle);
    // This call is outside the try block above, so it gets a guard of its own, with the action's
    // icon and title.
    if (action.after)
        app::guarded([&] { action.after(*this); }, action.errorKind, action.errorTitle);
}

// Clears the values but leaves the display frame shown or hidden as it is; showFound() decides
// that.
void ReportForm::emptyDisplays()
{
    for (const ReportDisplay &display : m_declaration.displays) {
        if (display.kind == ReportDisplay::Kind::List)
            control<ui::ReportListView>(display.name)->clearRows();
        else if (display.kind == ReportDisplay::Kind::Label)
            control<QLabel>(display.name)->clear();
        else
            control<QLineEdit>(display.name)->clear();
    }
}

// Fills each display by its name, a null found meaning that nothing was found. Old rows and texts
// are replaced in either case, so results of two look-ups do not mix.
void ReportForm::showFound(const ReportFound *found)
{
    for (const ReportDisplay &display : m_declaration.displays) {
        if (display.kind == ReportDisplay::Kind::List) {
            auto *list = control<ui::ReportListView>(display.name);
            list->clearRows();
            if (!found)
                continue;
            // A list or text the result does not mention comes back empty from value(), so its
            // display ends up blank.
            for (const QStringList &row : found->lists.value(display.name))
                list->addRow(row);
            // The first row is the current one, as after a fresh fill.
            if (list->topLevelItemCount() > 0)
                list->setCurrentItem(list->topLevelItem(0));
            continue;
        }
        const QString value = found ? found->texts.value(display.name) : QString();
        if (display.kind == ReportDisplay::Kind::Label)
            control<QLabel>(display.name)->setText(value);
        else
            control<QLineEdit>(display.name)->setText(value);
    }
    if (m_displayFrame && m_declaration.displaysHiddenUntilFound)
        m_displayFrame->setVisible(found != nullptr);
}

void ReportForm::closeEvent(QCloseEvent *event)
{
    if (!m_declaration.statusOnClose.isEmpty())
        setMainStatusText(m_declaration.statusOnClose);
    ui::Form::closeEvent(event);
}

// The declaration is copied into the factory, so changes the caller makes afterwards do not reach
// it, and each opening builds a fresh form from the same state.
void registerReportWindow(const ReportDeclaration &declaration)
{
    ui::WindowRegistry::instance().add(declaration.name,
                                       [declaration] { return new ReportForm(declaration); });
}

// Has to be called before the declaration is registered or made into a form, since both take a
// copy and the constructor reads these settings once.
void handleNamedKeysOnly(ReportDeclaration &declaration)
{
    declaration.enterMovesFocus = false;
    declaration.enterClicksFocusedButton = true;
    declaration.escape = ReportEscape::Ignored;
    declaration.focusHighlight = false;
}

// The same settings for a window that already exists, where switching off closing on Escape stands
// for ReportEscape::Ignored.
void handleNamedKeysOnly(ui::Form &window)
{
    window.setEnterMovesFocus(false);
    window.setEnterClicksFocusedButton(true);
    window.setEscapeCloses(false);
    window.setFocusHighlight(false);
}

void handleNamedKeysWithOfficeLook(ReportDeclaration &declaration)
{
    handleNamedKeysOnly(declaration);
    // Set after the call above, which turns the highlight off.
    declaration.focusHighlight = true;
}

void handleNamedKeysWithOfficeLook(ui::Form &window)
{
    handleNamedKeysOnly(window);
    window.setFocusHighlight(true);
}

} // namespace qeb::app
