// SPDX-License-Identifier: LicenseRef-QEB
#include "app/ReportWindow.h"

#include "app/Guarded.h"
#include "app/MainStatus.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/print/PageOrientation.h"
#include "platform/ui/DateChecks.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/WindowRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace qeb::app {

namespace {

ReportCriterion make(ReportCriterion::Kind kind, const QString &name, const QString &label)
{
    ReportCriterion c;
    c.kind = kind;
    c.name = name;
    c.label = label;
    return c;
}

} // namespace

ReportCriterion ReportCriterion::datePicker(const QString &name, const QString &label)
{
    return make(Kind::DatePicker, name, label);
}

ReportCriterion ReportCriterion::maskedDate(const QString &name, const QString &label)
{
    return make(Kind::MaskedDate, name, label);
}

ReportCriterion ReportCriterion::choice(const QString &name, const QString &label)
{
    return make(Kind::Choice, name, label);
}

ReportCriterion ReportCriterion::tick(const QString &name, const QString &text)
{
    return make(Kind::Tick, name, text);
}

ReportRefused::ReportRefused(ReportRefusal refusal)
    : std::runtime_error(refusal.message.toStdString())
    , m_refusal(std::move(refusal))
{
}

ReportForm::ReportForm(ReportDeclaration declaration, QWidget *parent)
    : ui::Form(parent)
    , m_declaration(std::move(declaration))
{
    setObjectName(m_declaration.name);
    setWindowTitle(m_declaration.caption);
    setEnterMovesFocus(m_declaration.enterMovesFocus);
    build();
    setEscapeCloses(m_declaration.escape == ReportEscape::Closes);
    if (m_declaration.escape == ReportEscape::FocusesExit)
        setEscapeFocuses(m_exit);
    else if (m_declaration.escape == ReportEscape::ClicksExit)
        setEscapeClicks(m_exit);
}

void ReportForm::build()
{
    m_layout = new QVBoxLayout(this);
    if (!m_declaration.heading.isEmpty()) {
        auto *heading = new QLabel(m_declaration.heading, this);
        heading->setObjectName(m_declaration.headingName);
        heading->setAlignment(Qt::AlignCenter);
        QFont font = heading->font();
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() * 1.5);
        heading->setFont(font);
        m_layout->addWidget(heading);
    }

    if (!m_declaration.criteria.empty()) {
        QWidget *box = nullptr;
        if (m_declaration.criteriaFrame.isEmpty() && m_declaration.criteriaCaption.isEmpty()) {
            box = new QWidget(this);
        } else {
            box = new QGroupBox(m_declaration.criteriaCaption, this);
            box->setObjectName(m_declaration.criteriaFrame);
        }
        auto *grid = new QGridLayout(box);
        int row = -1;
        int column = 0;
        for (const ReportCriterion &criterion : m_declaration.criteria) {
            if (criterion.besidePrevious && row >= 0) {
                column += 2;
            } else {
                ++row;
                column = 0;
            }
            QWidget *control = makeCriterion(criterion, box);
            if (criterion.kind == ReportCriterion::Kind::Tick) {
                grid->addWidget(control, row, column, 1, 2);
                continue;
            }
            if (!criterion.label.isEmpty()) {
                auto *label = new QLabel(criterion.label, box);
                label->setObjectName(criterion.labelName);
                label->setBuddy(control);
                grid->addWidget(label, row, column);
            }
            grid->addWidget(control, row, column + 1);
        }
        m_layout->addWidget(box);
    }
    m_contentIndex = m_layout->count();

    QList<QPushButton *> buttons;
    for (const ReportAction &action : m_declaration.actions) {
        auto *button = new QPushButton(action.caption, this);
        button->setObjectName(action.name);
        button->setAutoDefault(false);
        const QString name = action.name;
        connect(button, &QPushButton::clicked, this, [this, name] { run(name); });
        buttons.append(button);
    }
    if (!m_declaration.exitName.isEmpty()) {
        m_exit = new QPushButton(m_declaration.exitCaption, this);
        m_exit->setObjectName(m_declaration.exitName);
        m_exit->setAutoDefault(false);
        connect(m_exit, &QPushButton::clicked, this, &QWidget::close);
        buttons.append(m_exit);
    }
    if (!buttons.isEmpty()) {
        QWidget *frame = this;
        if (!m_declaration.buttonFrame.isEmpty()) {
            frame = new QGroupBox(this);
            frame->setObjectName(m_declaration.buttonFrame);
        }
        auto *row = new QHBoxLayout;
        row->addStretch();
        for (QPushButton *button : buttons) {
            button->setParent(frame);
            row->addWidget(button);
        }
        if (frame == this) {
            m_layout->addLayout(row);
        } else {
            frame->setLayout(row);
            m_layout->addWidget(frame);
        }
    }

    applyTabOrder();
    for (const ReportCriterion &criterion : m_declaration.criteria) {
        if (criterion.kind == ReportCriterion::Kind::Choice)
            fillChoice(criterion);
    }
}

QWidget *ReportForm::makeCriterion(const ReportCriterion &criterion, QWidget *parent)
{
    QWidget *control = nullptr;
    switch (criterion.kind) {
    case ReportCriterion::Kind::DatePicker: {
        auto *picker = new ui::DatePicker(parent);
        if (criterion.start == ReportCriterion::Start::ServerToday)
            app::guarded([picker] { picker->setDate(db::cnnMain().serverToday()); });
        control = picker;
        break;
    }
    case ReportCriterion::Kind::MaskedDate: {
        auto *box = new ui::MaskedDateBox(parent);
        if (criterion.checksTypedDate)
            ui::addDateCheck(this, box);
        control = box;
        break;
    }
    case ReportCriterion::Kind::Choice: {
        auto *choice = new QComboBox(parent);
        choice->setEditable(criterion.editable);
        if (criterion.editable)
            choice->setInsertPolicy(QComboBox::NoInsert);
        control = choice;
        break;
    }
    case ReportCriterion::Kind::Tick: {
        auto *tick = new QCheckBox(criterion.label, parent);
        // The caption stands left of its box.
        tick->setLayoutDirection(Qt::RightToLeft);
        if (!criterion.exclusiveGroup.isEmpty()) {
            const QString group = criterion.exclusiveGroup;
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
    }
    control->setObjectName(criterion.name);
    return control;
}

void ReportForm::fillChoice(const ReportCriterion &criterion)
{
    auto *choice = control<QComboBox>(criterion.name);
    choice->addItems(criterion.items);
    if (!criterion.itemsSql.isEmpty()) {
        app::guarded([&] {
            const db::Recordset rows = db::cnnMain().query(criterion.itemsSql);
            for (const db::Recordset::Row &row : rows.rows())
                choice->addItem(row.value(0).toString());
        });
    }
    choice->setCurrentIndex(-1);
    if (criterion.editable)
        choice->setEditText(QString());
}

void ReportForm::addContent(QWidget *content)
{
    content->setParent(this);
    m_layout->insertWidget(m_contentIndex++, content);
    m_contents.append(content);
    applyTabOrder();
}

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
        for (QWidget *content : m_contents) {
            if (content->focusPolicy() != Qt::NoFocus)
                order.append(content);
            for (QWidget *w : content->findChildren<QWidget *>()) {
                if (w->focusPolicy() != Qt::NoFocus && w->isWindow() == false
                    && !w->objectName().isEmpty())
                    order.append(w);
            }
        }
        for (const ReportAction &action : m_declaration.actions)
            order.append(findChild<QWidget *>(action.name));
        if (m_exit)
            order.append(m_exit);
    }
    order.removeAll(nullptr);
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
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

QString ReportForm::text(const QString &name) const
{
    if (auto *choice = findChild<QComboBox *>(name))
        return choice->currentText();
    if (auto *picker = findChild<QDateEdit *>(name))
        return picker->date().toString(QStringLiteral("dd/MM/yyyy"));
    if (auto *box = findChild<ui::MaskedDateBox *>(name))
        return box->maskedText();
    if (auto *line = findChild<QLineEdit *>(name))
        return line->text();
    missingControl(name);
}

bool ReportForm::ticked(const QString &name) const
{
    return control<QCheckBox>(name)->isChecked();
}

QPushButton *ReportForm::button(const QString &name) const
{
    return control<QPushButton>(name);
}

void ReportForm::missingControl(const QString &name) const
{
    throw std::logic_error(
        QStringLiteral("%1 has no control %2").arg(objectName(), name).toStdString());
}

void ReportForm::refuse(const ReportRefusal &refusal)
{
    ui::Messages::show(refusal.kind, refusal.message, refusal.title);
    if (!refusal.focus.isEmpty()) {
        if (auto *w = findChild<QWidget *>(refusal.focus))
            w->setFocus();
    }
}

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

void ReportForm::runAction(const ReportAction &action)
{
    QPushButton *button = this->button(action.name);
    // Checks first: a refusal changes nothing.
    bool passed = false;
    app::guarded(
        [&] {
            for (const ReportCheck &check : action.checks) {
                const QString message = check.test(*this);
                if (!message.isEmpty()) {
                    refuse({message, check.focus, check.kind, check.title});
                    return;
                }
            }
            passed = true;
        },
        action.errorKind, action.errorTitle);
    if (!passed)
        return;

    const QString caption = button->text();
    if (!action.busyCaption.isEmpty()) {
        button->setText(action.busyCaption);
        button->setEnabled(false);
    }
    const auto restore = qScopeGuard([&] {
        if (!action.busyCaption.isEmpty() || !action.doneCaption.isEmpty()) {
            button->setText(action.doneCaption.isEmpty() ? caption : action.doneCaption);
            button->setEnabled(true);
        }
    });
    try {
        std::optional<report::Report> printout;
        if (action.step)
            printout = action.step(*this);
        if (printout) {
            if (action.landscape)
                print::PageOrientation::set(print::PageOrientation::Landscape);
            const auto portrait = qScopeGuard([&] {
                if (action.landscape)
                    print::PageOrientation::set(print::PageOrientation::Portrait);
            });
            printout->showPreview(action.preview, this);
        } else if (!action.noRows.isEmpty()) {
            ui::Messages::information(action.noRows, action.noRowsTitle);
        }
        if (action.after)
            action.after(*this);
    } catch (const ReportRefused &refused) {
        refuse(refused.refusal());
    } catch (const std::exception &error) {
        ui::Messages::show(action.errorKind, errorText(error), action.errorTitle);
    }
}

void ReportForm::closeEvent(QCloseEvent *event)
{
    if (!m_declaration.statusOnClose.isEmpty())
        setMainStatusText(m_declaration.statusOnClose);
    ui::Form::closeEvent(event);
}

void registerReportWindow(const ReportDeclaration &declaration)
{
    ui::WindowRegistry::instance().add(declaration.name,
                                       [declaration] { return new ReportForm(declaration); });
}

} // namespace qeb::app
