// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/MessageRecorder.h"

#include "platform/ui/Messages.h"

namespace qeb::ui {

// Puts itself in as the sink and keeps the one it replaced, which the destructor puts back; nested
// recorders must therefore go in reverse order of creation.
MessageRecorder::MessageRecorder()
    : m_previous(Messages::setSink(this))
{
}

MessageRecorder::~MessageRecorder()
{
    Messages::setSink(m_previous);
}

QList<MessageRecorder::Message> MessageRecorder::take()
{
    // Cleared with the messages so both lists stay the same length; queued answers are kept.
    m_details.clear();
    return std::exchange(m_messages, {});
}

bool MessageRecorder::show(MessageKind kind, const QString &title, const QString &text)
{
    return showDetailed(kind, title, text, {});
}

bool MessageRecorder::showDetailed(MessageKind kind, const QString &title, const QString &text,
                                   const QString &details)
{
    m_messages.append({kind, title, text});
    m_details.append(details);
    // Only a question uses up a queued answer.
    if (!isYesNo(kind))
        return false;
    if (m_answers.isEmpty())
        qFatal("Question asked with no answer queued: [%s] %s",
               qPrintable(title), qPrintable(text));
    return m_answers.dequeue();
}

} // namespace qeb::ui
