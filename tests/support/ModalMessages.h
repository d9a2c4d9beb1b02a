// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/MessageSink.h"
#include "platform/ui/Messages.h"
#include "tests/support/WidgetHelpers.h"

#include <QWidget>

namespace qeb::test {

/**
 * @brief While it lives, each message box also takes the activation away from the window
 * that shows it, as a real modal box does, and does not give it back: the window is active
 * again only once the test calls showActive() on it, as happens some time after a real box
 * closes. The boxes go on to the sink installed before it (a MessageRecorder), which records
 * them and answers the questions.
 */
class ModalMessages : public ui::MessageSink
{
public:
    ModalMessages()
        : m_next(ui::Messages::setSink(this))
    {
    }
    ~ModalMessages() override { ui::Messages::setSink(m_next); }

    ModalMessages(const ModalMessages &) = delete;
    ModalMessages &operator=(const ModalMessages &) = delete;

    bool show(ui::MessageKind kind, const QString &title, const QString &text) override
    {
        return showDetailed(kind, title, text, {});
    }
    bool showDetailed(ui::MessageKind kind, const QString &title, const QString &text,
                      const QString &details) override
    {
        QWidget box;
        box.setWindowTitle(title);
        showActive(&box);
        const bool yes = m_next ? m_next->showDetailed(kind, title, text, details) : false;
        box.close();
        return yes;
    }

private:
    ui::MessageSink *m_next = nullptr;
};

} // namespace qeb::test
