// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/Report.h"
#include "platform/ui/Form.h"
#include "platform/ui/Messages.h"

#include <QDate>
#include <QHash>
#include <QStringList>

#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

class QGridLayout;
class QPushButton;
class QVBoxLayout;

namespace qeb::app {

class ReportForm;

/// One criterion control of a report window, in tab order. Made with the factories and
/// chained setters, so a declaration stays one line per control.
struct ReportCriterion
{
    enum class Kind { DatePicker, MaskedDate, Choice, Tick };
    /// Where a date picker starts.
    enum class Start { ServerToday, WorkstationToday };

    Kind kind = Kind::DatePicker;
    QString name;
    /// The caption beside the control (a tick's own text); empty: none.
    QString label;
    /// The objectName of that caption label; empty: unnamed.
    QString labelName;
    Start start = Start::ServerToday;
    /// A masked date box refuses to be left with a half-typed or impossible date.
    bool checksTypedDate = true;
    /// A choice offers these, then the first column of itemsSql's rows, read at opening.
    QStringList items;
    QString itemsSql;
    bool editable = false;
    /// Ticks of one group exclude each other (at most one is ticked).
    QString exclusiveGroup;
    /// Stands beside the previous criterion instead of on a line of its own.
    bool besidePrevious = false;

    static ReportCriterion datePicker(const QString &name, const QString &label = {});
    static ReportCriterion maskedDate(const QString &name, const QString &label = {});
    static ReportCriterion choice(const QString &name, const QString &label = {});
    static ReportCriterion tick(const QString &name, const QString &text);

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
    ReportCriterion &offering(const QStringList &values)
    {
        items = values;
        return *this;
    }
    ReportCriterion &offeringRowsOf(const QString &sql)
    {
        itemsSql = sql;
        return *this;
    }
    ReportCriterion &typed()
    {
        editable = true;
        return *this;
    }
    ReportCriterion &exclusive(const QString &group)
    {
        exclusiveGroup = group;
        return *this;
    }
    ReportCriterion &beside()
    {
        besidePrevious = true;
        return *this;
    }
    ReportCriterion &uncheckedDate()
    {
        checksTypedDate = false;
        return *this;
    }
};

/// How a refusal is shown: its text, icon and title, and where the focus goes after it.
struct ReportRefusal
{
    QString message;
    /// The control that gets the focus after the message; empty: the focus stays.
    QString focus;
    ui::MessageKind kind = ui::MessageKind::Information;
    QString title = QString(ui::kApplicationTitle);
};

/// A refusal raised inside a report step; the window shows it as a check's refusal.
class ReportRefused : public std::runtime_error
{
public:
    explicit ReportRefused(ReportRefusal refusal);
    const ReportRefusal &refusal() const { return m_refusal; }

private:
    ReportRefusal m_refusal;
};

/// One check of an action, run in declaration order before its step.
struct ReportCheck
{
    /// The refusal text, empty when the criteria pass.
    std::function<QString(const ReportForm &)> test;
    QString focus;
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

/// A button of the window and what it does: its checks, then its step, then the preview.
struct ReportAction
{
    ReportAction() = default;
    /// The button @p name with @p caption; the rest is set field by field.
    ReportAction(QString name, QString caption)
        : name(std::move(name))
        , caption(std::move(caption))
    {
    }

    QString name;
    QString caption;
    std::vector<ReportCheck> checks;
    /// Fills the printout from the window's criteria. Nothing: there is nothing to show
    /// (noRows is shown when set). It may throw ReportRefused, or any error (shown as
    /// errorKind under errorTitle).
    std::function<std::optional<report::Report>(ReportForm &)> step;
    QString noRows;
    QString noRowsTitle = QString(ui::kApplicationTitle);
    report::PreviewMode preview = report::PreviewMode::Modal;
    /// Landscape while the preview is open, portrait again after it (also after a failure).
    bool landscape = false;
    /// The button's caption while the step runs (it is disabled then); empty: unchanged.
    QString busyCaption;
    /// The button's caption after every run that passed the checks; empty: its caption.
    QString doneCaption;
    ui::MessageKind errorKind = ui::MessageKind::Critical;
    QString errorTitle = QString(ui::kApplicationTitle);
    /// Runs after the preview closed (or after the step when it showed nothing).
    std::function<void(ReportForm &)> after;
};

/// What Esc does in a report window.
enum class ReportEscape {
    Closes,      ///< the Form's convention
    FocusesExit, ///< moves the focus to the exit button; the box being left is checked first
    ClicksExit,  ///< presses the exit button
    Ignored,
};

/**
 * @brief The declaration of one report window: its criteria in tab order, its buttons with
 * their checks and steps, and how it reads. ReportForm builds the window from it; a window
 * whose behaviour differs adds code in a subclass.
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
    std::vector<ReportAction> actions;
    /// The exit button; an empty name: the window has none.
    QString exitName = QStringLiteral("cmdExit");
    QString exitCaption = QStringLiteral("E&xit");
    /// The frame around the buttons; empty: the buttons stand in a plain row.
    QString buttonFrame;
    ReportEscape escape = ReportEscape::Closes;
    /// Enter moves to the next control (and presses a focused button); false: Enter only
    /// presses a focused button.
    bool enterMovesFocus = true;
    /// Set as the main window's status text when the window closes; empty: left alone.
    QString statusOnClose;
    /// The tab order by control names when it is not criteria, content, buttons, exit.
    QStringList tabOrder;
    /// The control focused at opening; empty: the first in tab order.
    QString firstFocus;
};

/**
 * @brief The one report window: built from a ReportDeclaration, it lays out the criteria and
 * buttons, runs each button's checks in order with their messages, then its step, and shows
 * the printout the step filled. Errors of a step are shown, never thrown out of a handler.
 */
class ReportForm : public ui::Form
{
    Q_OBJECT

public:
    explicit ReportForm(ReportDeclaration declaration, QWidget *parent = nullptr);

    const ReportDeclaration &declaration() const { return m_declaration; }

    /// The day of a date picker or masked date box (null when the box holds no date).
    QDate date(const QString &name) const;
    /// The text of a criterion: a choice's text, a masked box's text as shown, a picker's
    /// date as dd/MM/yyyy.
    QString text(const QString &name) const;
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

protected:
    /// Adds a window's own controls below the criteria (above the buttons).
    void addContent(QWidget *content);
    /// Shows @p refusal and moves the focus where it says.
    void refuse(const ReportRefusal &refusal);

    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    QWidget *makeCriterion(const ReportCriterion &criterion, QWidget *parent);
    void fillChoice(const ReportCriterion &criterion);
    void runAction(const ReportAction &action);
    void applyTabOrder();
    [[noreturn]] void missingControl(const QString &name) const;

    ReportDeclaration m_declaration;
    QVBoxLayout *m_layout = nullptr;
    int m_contentIndex = 0;
    QList<QWidget *> m_contents;
    QPushButton *m_exit = nullptr;
};

/// Registers the window of @p declaration with the window registry under its name.
void registerReportWindow(const ReportDeclaration &declaration);

} // namespace qeb::app
