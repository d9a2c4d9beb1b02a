// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::ui {

/// The kind of a message box: its icon and, for a question (Question, YesNo,
/// ExclamationYesNo), its Yes/No buttons.
enum class MessageKind {
    Plain,           ///< OK button, no icon
    Information,     ///< OK button, information icon
    Exclamation,     ///< OK button, warning icon
    Critical,        ///< OK button, critical icon
    Question,        ///< Yes and No buttons, question icon
    YesNo,           ///< Yes and No buttons, no icon
    ExclamationYesNo ///< Yes and No buttons, warning icon
};

/// True for the kinds that ask Yes or No.
constexpr bool isYesNo(MessageKind kind)
{
    return kind == MessageKind::Question || kind == MessageKind::YesNo
           || kind == MessageKind::ExclamationYesNo;
}

/// Where Messages sends its boxes: the real message boxes, or a test's recorder.
class MessageSink
{
public:
    virtual ~MessageSink() = default;

    /// Shows one box; returns true when a question was answered Yes (false otherwise).
    virtual bool show(MessageKind kind, const QString &title, const QString &text) = 0;
    /// Shows one box with @p details kept apart from its text, to be opened, read and copied
    /// at leisure (statements for an administrator). Where a sink keeps no details, they
    /// follow the text.
    virtual bool showDetailed(MessageKind kind, const QString &title, const QString &text,
                              const QString &details)
    {
        return show(kind, title, details.isEmpty() ? text : text + QStringLiteral("\n\n") + details);
    }
};

} // namespace qeb::ui
