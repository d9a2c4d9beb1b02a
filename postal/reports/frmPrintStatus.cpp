// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/reports/frmPrintStatus.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/MainStatus.h"
#include "app/RegnNoKey.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateChecks.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace qeb::postal {

// Builds the print-status window for one letter type by hand and runs its print command. The spec
// decides the captions, the control names and whether the number is one box or, for RC, a series
// box and a digits box. Leaving the RC digits box composes m_key, which print later uses in place
// of the boxes' text. Pressing the print button validates the chosen option, asks
// PrintStatusReport for the rows and shows the preview, while any refusal gives a message and
// moves the focus.
PrintStatusWindow::PrintStatusWindow(const PrintStatusSpec &spec, QWidget *parent)
    : ui::Form(parent), m_spec(spec)
{
    setObjectName(QString::fromLatin1(spec.name));
    setWindowTitle(QStringLiteral("Forwarding Letter Print Report :"));
    // Enter moves on and Esc closes; a box keeps its colour on focus.
    setFocusHighlight(false);
    // Told by address, as in rc(); a spec that is neither RC nor DL gets the permit wording.
    const bool dl = &spec == &dlPrintStatus();

    auto *layout = new QVBoxLayout(this);
    m_optDate = ui::named(new QRadioButton(QStringLiteral("Date Wise"), this),
                          dl ? QStringLiteral("optDate") : QStringLiteral("optdate"));
    m_optNumber = ui::named(
        new QRadioButton(rc() ? QStringLiteral("Registration No Wise")
                              : dl ? QStringLiteral("DL No Wise.") : QStringLiteral("Permit No Wise"),
                         this),
        rc() ? QStringLiteral("optregno") : dl ? QStringLiteral("optDl") : QStringLiteral("optpmtno"));
    // Starts in date mode. Setting the button in code sends no clicked signal, so this moves no
    // focus.
    m_optDate->setChecked(true);
    auto *options = new QHBoxLayout;
    options->addWidget(m_optDate);
    options->addWidget(m_optNumber);
    layout->addLayout(options);

    auto *frame1 = ui::named(
        new QGroupBox(QStringLiteral("Enter The Forwarding Letter Print Date :"), this),
        QStringLiteral("Frame1"));
    auto *dates = new QGridLayout(frame1);
    m_from = ui::named(new ui::MaskedDateBox(frame1), QStringLiteral("mskedFormDt"));
    m_to = ui::named(new ui::MaskedDateBox(frame1), QStringLiteral("mskedToDt"));
    dates->addWidget(ui::addCaption(frame1, QStringLiteral("From Date :"), QStringLiteral("Label2")), 0, 0);
    dates->addWidget(m_from, 0, 1);
    dates->addWidget(ui::addCaption(frame1, QStringLiteral("To Date :"), QStringLiteral("Label1")), 0, 2);
    dates->addWidget(m_to, 0, 3);
    layout->addWidget(frame1);

    auto *frame2 = ui::named(
        new QGroupBox(rc() ? QStringLiteral("Enter Registration No :")
                           : dl ? QStringLiteral("Enter DL No.") : QStringLiteral("Enter Permit No."),
                      this),
        QStringLiteral("Frame2"));
    auto *number = new QHBoxLayout(frame2);
    // Collects the controls in the order Tab should visit them; the number boxes are added below,
    // as they differ by type.
    QList<QWidget *> order{m_optDate, m_optNumber, m_from, m_to};
    if (rc()) {
        m_txtregs = ui::named(new QLineEdit(frame2), QStringLiteral("txtregs"));
        m_txtregs->setMaxLength(6);
        ui::makeUpperCase(m_txtregs);
        m_txtno = ui::named(new QLineEdit(frame2), QStringLiteral("txtno"));
        m_txtno->setMaxLength(4);
        // The pattern also matches an empty text, so the box can be cleared. The box is the
        // validator's parent and deletes it.
        m_txtno->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]*")), m_txtno));
        // A key typed into a full series box takes the focus on to the number.
        m_txtregs->installEventFilter(this);
        number->addWidget(m_txtregs);
        number->addWidget(m_txtno);
        order << m_txtregs << m_txtno;
        // Always lets the focus go, even after an error. When composeKey throws, m_key keeps the
        // value it had before.
        addLeaveCheck(m_txtno, [this] {
            try {
                composeKey();
            } catch (const std::exception &) {
                // The number boxes tell no error of their own, only this.
                ui::Messages::critical(QStringLiteral(" Just Click To Overcome System Message  !!!"));
            }
            return true;
        });
    } else {
        m_txtRcptNo = ui::named(new QLineEdit(frame2), QStringLiteral("txtRcptNo"));
        // Only a DL number is limited, to 16 characters; a permit number can be longer.
        if (dl)
            m_txtRcptNo->setMaxLength(16);
        ui::makeUpperCase(m_txtRcptNo);
        number->addWidget(m_txtRcptNo);
        order << m_txtRcptNo;
    }
    layout->addWidget(frame2);

    auto *cmdGenr = ui::addButton(this, QStringLiteral("cmdGenr"), QStringLiteral("&Print..."));
    auto *cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    layout->addLayout(ui::buttonRow({cmdGenr, cmdExit}));
    order << cmdGenr << cmdExit;
    // Has to wait until every control in the list exists, the two buttons included.
    ui::chainTabOrder(order);

    ui::addDateCheck(this, m_from);
    ui::addDateCheck(this, m_to);
    connect(m_optDate, &QRadioButton::clicked, this, [this] { m_from->setFocus(); });
    // Only one of the two pointers is set in a given window, the other staying null, so the choice
    // must follow rc().
    connect(m_optNumber, &QRadioButton::clicked, this, [this] {
        (rc() ? m_txtregs : m_txtRcptNo)->setFocus();
    });
    // Guarded because print reaches the database and may throw, and an exception must not pass out
    // of a slot into Qt's event loop.
    connect(cmdGenr, &QPushButton::clicked, this, [this] { app::guarded([this] { print(); }); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

// Moves the focus from a full series box to the number box. It is installed on m_txtregs alone,
// and whatever it does not handle goes on to the base class.
bool PrintStatusWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_txtregs && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Acts only on a printable key when all 6 characters are there and none is selected. With
        // "AB12CD" in the box, typing 7 moves on, while Backspace still edits and a key typed over
        // a selection still replaces it.
        if (!key->text().isEmpty() && key->text().at(0).isPrint()
            && m_txtregs->text().size() >= 6 && !m_txtregs->hasSelectedText()) {
            // With the Tab reason QLineEdit selects its text, so the next key replaces an old
            // number. Returning true consumes the present key, which enters neither box.
            m_txtno->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return ui::Form::eventFilter(watched, event);
}

bool PrintStatusWindow::rc() const
{
    // Identity, not content: m_spec is a reference to the caller's object, so the window must be
    // given the static spec itself and not a copy.
    return &m_spec == &rcPrintStatus();
}

void PrintStatusWindow::closeEvent(QCloseEvent *event)
{
    // Puts the main menu's status text back however the window is closed, as the exit button also
    // goes through close().
    app::setMainStatusText(QString::fromLatin1(app::kMainMenuStatusText));
    ui::Form::closeEvent(event);
}

void PrintStatusWindow::composeKey()
{
    // Passes on any exception, leaving m_key unchanged; the leave check that calls this turns it
    // into a message.
    m_key = app::padRegistrationBoxes(m_txtregs, m_txtno);
}

// Sets the focus after the message, so that the operator returns to the box to correct.
void PrintStatusWindow::refuse(const QString &text, QWidget *focus)
{
    ui::Messages::information(text);
    focus->setFocus();
}

// Each failed check returns before a query is made. Exactly one of the two searches then fills the
// optional, and a single test afterwards covers an empty result from either.
void PrintStatusWindow::print()
{
    PrintStatusReport report(db::cnnMain(), m_spec);
    std::optional<report::Report> filled;
    const QString office = app::globals().strOfficeHead;
    if (m_optDate->isChecked()) {
        // Validity comes first, because the comparison below means something only for two real
        // dates.
        if (!m_from->isValidDate() || !m_to->isValidDate()) {
            refuse(QStringLiteral("Please Check the Date."), m_from);
            return;
        }
        // The same day in both boxes is a valid range of one day.
        if (m_to->date() < m_from->date()) {
            refuse(QStringLiteral("To date can not be less than from date."), m_from);
            return;
        }
        filled = report.byDates(m_from->date(), m_to->date(), office);
    } else {
        QString number;
        if (rc()) {
            // A full key is 6 characters of series and 4 of number. It is empty until the number
            // box has been left once, and is then refused here.
            if (m_key.size() != 10) {
                refuse(QStringLiteral("Please Check the Registration No."), m_txtregs);
                return;
            }
            number = m_key;
        } else {
            // Trimmed before the test, so that blanks alone are refused instead of searched for.
            number = m_txtRcptNo->text().trimmed();
            if (number.isEmpty()) {
                refuse(&m_spec == &dlPrintStatus() ? QStringLiteral("Please Enter Dl No.")
                                                   : QStringLiteral("Please Insert Permit No."),
                       m_txtRcptNo);
                return;
            }
        }
        filled = report.byNumber(number, office);
    }
    // Reached from both searches; the focus goes to the from date even after a search by number.
    if (!filled) {
        refuse(QStringLiteral("There Is No Such Record On This Date Or User"), m_from);
        return;
    }
    filled->showPreview(report::PreviewMode::ModalMaximized, this);
}

} // namespace qeb::postal
