// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/Messages.h"

#include "platform/ui/TitleBar.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLayout>
#include <QMessageBox>
#include <QShowEvent>

#include <algorithm>

namespace qeb::ui {

namespace {

// Sends each box either to the installed sink or, when there is none, to a real modal box. The
// kind-named calls go through show(), which like detailed() counts the box and then picks the
// route. The sink is held by plain pointer and not owned, so whoever sets it must replace it
// before it is destroyed.
MessageSink *s_sink = nullptr;
int s_shown = 0;

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Plain:
        return QMessageBox::NoIcon;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Exclamation:
        return QMessageBox::Warning;
    case MessageKind::Critical:
        return QMessageBox::Critical;
    case MessageKind::Question:
        return QMessageBox::Question;
    case MessageKind::YesNo:
        return QMessageBox::NoIcon;
    case MessageKind::ExclamationYesNo:
        return QMessageBox::Warning;
    }
    // Reached only by a value outside the enumeration.
    return QMessageBox::NoIcon;
}

// Blocks in exec() until the box is closed. Any result but Yes, such as OK or No, gives false.
// Title comes before text here and in the sink, but after it in show() and makeBox(); both are
// QString, so the compiler does not catch a swap.
bool showBox(MessageKind kind, const QString &title, const QString &text, const QString &details = {})
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        // A test would wait for ever on this box.
        qFatal("Message box shown with no recorder installed: [%s] %s",
               qPrintable(title), qPrintable(text));
    }
    // An open modal dialog comes first, so the box belongs to the dialog that blocks the other
    // windows. With no active window either, the box has no parent.
    QWidget *parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    return Messages::makeBox(kind, text, title, parent, details)->exec() == QMessageBox::Yes;
}

/// A message box at least as wide as a window manager needs to show its title whole: the box
/// sizes itself to its text, and a title longer than that would be cut.
class TitledBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        // The box fixes its size to what its layout needs each time it lays itself out, so the
        // row of buttons across it asks for the title's width.
        auto *buttons = findChild<QDialogButtonBox *>();
        if (buttons && layout()) {
            const QMargins margins = layout()->contentsMargins();
            // The layout adds its side margins around the row, so they are taken off: a title
            // needing 400 with margins of 11 on each side asks for 378. The lower bound of 0 keeps
            // a short title from giving a negative width.
            buttons->setMinimumWidth(std::max(
                0, titleBarWidth(windowTitle()) - margins.left() - margins.right()));
        }
        QMessageBox::showEvent(event);
    }
};

} // namespace

std::unique_ptr<QMessageBox> Messages::makeBox(MessageKind kind, const QString &text,
                                               const QString &title, QWidget *parent,
                                               const QString &details)
{
    const bool isQuestion = isYesNo(kind);
    // The caller owns the box even when it has a parent, and must let it go before the parent
    // does, since a Qt parent deletes its children too.
    auto box = std::make_unique<TitledBox>(
        iconOf(kind), title, text,
        isQuestion ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    // Enter pressed on a newly opened question answers Yes.
    box->setDefaultButton(isQuestion ? QMessageBox::Yes : QMessageBox::Ok);
    if (!details.isEmpty())
        box->setDetailedText(details);
    return box;
}

bool Messages::show(MessageKind kind, const QString &text, const QString &title)
{
    // Counted before the box opens, so code that runs while it is up already sees it in
    // shownCount().
    ++s_shown;
    if (s_sink)
        return s_sink->show(kind, title, text);
    return showBox(kind, title, text);
}

// Counts for itself because it does not pass through show(); each box is counted once.
bool Messages::detailed(MessageKind kind, const QString &text, const QString &details,
                        const QString &title)
{
    ++s_shown;
    if (s_sink)
        return s_sink->showDetailed(kind, title, text, details);
    return showBox(kind, title, text, details);
}

void Messages::plain(const QString &text, const QString &title)
{
    show(MessageKind::Plain, text, title);
}

void Messages::information(const QString &text, const QString &title)
{
    show(MessageKind::Information, text, title);
}

void Messages::exclamation(const QString &text, const QString &title)
{
    show(MessageKind::Exclamation, text, title);
}

void Messages::critical(const QString &text, const QString &title)
{
    show(MessageKind::Critical, text, title);
}

bool Messages::question(const QString &text, const QString &title)
{
    return show(MessageKind::Question, text, title);
}

// Swaps the pointer and hands back the old one, so a caller can restore it with a second call.
MessageSink *Messages::setSink(MessageSink *sink)
{
    MessageSink *previous = s_sink;
    s_sink = sink;
    return previous;
}

MessageSink *Messages::sink()
{
    return s_sink;
}

int Messages::shownCount()
{
    return s_shown;
}

} // namespace qeb::ui
