// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/MessageSink.h"

#include <QList>
#include <QStringList>
#include <QQueue>

namespace qeb::ui {

/**
 * @brief Takes the place of the message boxes while it lives (for tests).
 *
 * Records each box as (kind, title, text), and what it keeps apart from its text, and answers questions from a queue filled with
 * answer(). A question with no answer queued aborts the run with the question's text, so a
 * test never guesses an answer by accident. The boxes shown before it was made come back
 * when it is destroyed.
 */
class MessageRecorder : public MessageSink
{
public:
    struct Message
    {
        MessageKind kind;
        QString title;
        QString text;

        bool operator==(const Message &) const = default;
    };

    MessageRecorder();
    ~MessageRecorder() override;

    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    /// Queues the answer to the next question (true: Yes).
    void answer(bool yes) { m_answers.enqueue(yes); }
    /// Answers not used yet.
    int pendingAnswers() const { return int(m_answers.size()); }

    /// Every box recorded so far, oldest first.
    const QList<Message> &messages() const & { return m_messages; }
    QList<Message> messages() const && { return m_messages; }
    int count() const { return int(m_messages.size()); }
    /// The last box; the recorder must not be empty.
    const Message &last() const & { return m_messages.constLast(); }
    Message last() const && { return m_messages.constLast(); }
    /// What the last box kept apart from its text (MessageSink::showDetailed()); empty for
    /// none. The recorder must not be empty.
    QString lastDetails() const { return m_details.constLast(); }
    /// Returns the recorded boxes and forgets them.
    QList<Message> take();
    void clear()
    {
        m_messages.clear();
        m_details.clear();
    }

    bool show(MessageKind kind, const QString &title, const QString &text) override;
    bool showDetailed(MessageKind kind, const QString &title, const QString &text,
                      const QString &details) override;

private:
    MessageSink *m_previous = nullptr;
    QList<Message> m_messages;
    QStringList m_details; ///< of each box of m_messages
    QQueue<bool> m_answers;
};

} // namespace qeb::ui
