// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/frmSplash.h"

#include "app/ReportWindow.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormControls.h"
#include "shell/SmokeHook.h"
#include "shell/frmMainMenu.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace qeb::shell {

namespace {

QLabel *addLabel(QFrame *frame, const char *name, const QString &text, const QFont &font,
                 const QColor &colour)
{
    QLabel *label = ui::addCaption(frame, text, QString::fromLatin1(name));
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // A double-click on a text must not reach the frame.
    label->setAttribute(Qt::WA_NoMousePropagation);
    frame->layout()->addWidget(label);
    return label;
}

QFont makeFont(const char *family, qreal points, bool bold = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace

frmSplash::frmSplash(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmSplash"));
    // Enter closes it at once; every other key, Esc included, leaves it counting.
    app::handleNamedKeysOnly(*this);
    connect(this, &ui::Form::enterPressed, this, &frmSplash::finish);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);

    m_frame = ui::named(new QFrame(this), QStringLiteral("Frame1"));
    m_frame->setAutoFillBackground(true);
    QPalette teal = m_frame->palette();
    teal.setColor(QPalette::Window, QColor(0x00, 0x80, 0x80));
    m_frame->setPalette(teal);
    new QVBoxLayout(m_frame);
    ui::onDoubleClick(m_frame, [this] { finish(); });

    addLabel(m_frame, "Label2", QStringLiteral("KoRd"), makeFont("Sylfaen", 72, true), Qt::blue);
    addLabel(m_frame, "Label6", QStringLiteral(" ( A Complementary System For Dorum & Pelorin )"),
             makeFont("Arial", 15.75), QColor(0xFF, 0x80, 0x80));
    addLabel(m_frame, "Label1", QStringLiteral("( Cash Collection System For RC & DL - Card )"),
             makeFont("Arial", 15.75), QColor(0xFF, 0x80, 0x80));
    addLabel(m_frame, "Label4", QStringLiteral("Developed for"), makeFont("Arial", 15.75),
             QColor(0x00, 0x00, 0x80));
    addLabel(m_frame, "Label5", QStringLiteral("Regional Dorum Pelorin"),
             makeFont("Sans Serif", 12, true), Qt::white);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);

    m_timer = ui::named(new QTimer(this), QStringLiteral("Timer1"));
    m_timer->setInterval(50);
    connect(m_timer, &QTimer::timeout, this, &frmSplash::tick);
    m_timer->start();
    if (smokeHookActive())
        QTimer::singleShot(0, this, &frmSplash::finish);
}

void frmSplash::tick()
{
    if (m_ticks == 100)
        finish();
    else
        ++m_ticks;
}

void frmSplash::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_timer->stop();
    // The main window is shown before the splash goes, so the program never has no window.
    frmMainMenu *mainMenu = frmMainMenu::instance();
    mainMenu->show();
    mainMenu->raise();
    mainMenu->activateWindow();
    accept();
}

void frmSplash::closeEvent(QCloseEvent *event)
{
    // Closed from outside (the window manager's close), the splash would go without showing
    // the main window, leaving no window after a good logon: it leaves by finish() only.
    if (!m_finished) {
        event->ignore();
        return;
    }
    ui::Form::closeEvent(event);
}

} // namespace qeb::shell
