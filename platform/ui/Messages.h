// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/MessageSink.h"

#include <QLatin1String>
#include <QString>

#include <memory>

class QMessageBox;
class QWidget;

namespace qeb::ui {

/// The application title: the default title of every message box.
inline constexpr QLatin1String kApplicationTitle{"Regional Dorum Pelorin"};
/// The title of the main window's messages.
inline constexpr QLatin1String kMainWindowTitle{"QEB"};

/**
 * @brief The one way the program shows a message box.
 *
 * Each call shows a modal box over the active window with the given text and title
 * (the application title when none is given). Tests install a MessageRecorder instead, so
 * nothing blocks; under the offscreen platform a box shown without one aborts the test run
 * with the box's text.
 */
class Messages
{
public:
    Messages() = delete;

    static void plain(const QString &text, const QString &title = kApplicationTitle);
    static void information(const QString &text, const QString &title = kApplicationTitle);
    static void exclamation(const QString &text, const QString &title = kApplicationTitle);
    static void critical(const QString &text, const QString &title = kApplicationTitle);
    /// A Yes/No question; true when answered Yes.
    static bool question(const QString &text, const QString &title = kApplicationTitle);

    /// Shows a box of any kind; see MessageSink::show().
    static bool show(MessageKind kind, const QString &text,
                     const QString &title = kApplicationTitle);
    /// Shows a box with @p details under its button for them; see MessageSink::showDetailed().
    static bool detailed(MessageKind kind, const QString &text, const QString &details,
                         const QString &title = kApplicationTitle);

    /**
     * @brief Sends every later box to @p sink (nullptr: the real message boxes).
     * @return the sink used so far (nullptr for the real boxes), to be put back later.
     */
    static MessageSink *setSink(MessageSink *sink);
    static MessageSink *sink();

    /// How many boxes have been shown (or recorded) so far in this process.
    static int shownCount();

    /**
     * @brief The box show() and detailed() put up when no sink is set, not yet shown. Its text
     * is plain text: a value from outside (a plate from an uploaded list, a schema name, a
     * server's error) shows as it stands even when it holds a tag. @p details, where given,
     * are under the box's button for them.
     */
    static std::unique_ptr<QMessageBox> makeBox(MessageKind kind, const QString &text,
                                                const QString &title,
                                                QWidget *parent = nullptr,
                                                const QString &details = {});
};

} // namespace qeb::ui
