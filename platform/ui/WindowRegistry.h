// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QHash>
#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

namespace qeb::ui {

/**
 * @brief Every window of the program by name; each one exists at most once.
 *
 * The program's main registers a factory per window name; the menu shows windows by name.
 * A modal window is made afresh for each showModal() and destroyed when it closes; a modeless
 * one lives until it is closed, and showing it again while it is open only brings it to the
 * front.
 *
 * Every window it shows stays inside the available area of its screen, the window manager's
 * frame counted: no larger than the area (as far as the window's minimum size allows, also when
 * it grows itself later) and moved back inside where it would cross the area's edge.
 */
class WindowRegistry
{
public:
    /**
     * @brief Makes a new window; the registry owns it from then on.
     * A factory may return nullptr when the window cannot open; nothing is shown then.
     */
    using Factory = std::function<QWidget *()>;

    /// How a window is shown.
    struct ShowOptions
    {
        /// Replaces the window title first (a Form gets it through setMenuCaption()).
        QString caption;
        /// The window's top-left corner on the screen in twips (1440 to the inch); none: where
        /// the window manager puts it.
        std::optional<QPoint> positionTwips;
        /// Runs on the window after its caption and position, before it shows.
        std::function<void(QWidget *)> prepare;
    };

    WindowRegistry() = default;
    WindowRegistry(const WindowRegistry &) = delete;
    WindowRegistry &operator=(const WindowRegistry &) = delete;

    /// The program's registry.
    static WindowRegistry &instance();

    /// Registers (or replaces) the factory of @p name.
    void add(const QString &name, Factory factory);
    bool isRegistered(const QString &name) const;
    /// Every registered name, sorted.
    QStringList names() const;

    /**
     * @brief Shows @p name modally and returns when it closes.
     * @return the window's result (QDialog::Accepted/Rejected or done()'s code); -1 when the
     * name is not registered or the window was already open (it is brought to the front).
     * The window must be a QDialog.
     */
    int showModal(const QString &name, const ShowOptions &options = {});

    /**
     * @brief Shows @p name without blocking, or brings it to the front when it is open.
     * @return the window, or nullptr when the name is not registered.
     */
    QWidget *showModeless(const QString &name, const ShowOptions &options = {});

    /// The open window of @p name, or nullptr.
    QWidget *openWindow(const QString &name) const;

    /// Twips to pixels at @p dotsPerInch, rounded to the nearest pixel.
    static int twipsToPixels(int twips, qreal dotsPerInch);

    /**
     * @brief Where a window's frame goes to stay inside @p area, and how large it becomes.
     *
     * @p frame is the window manager's frame where the window would stand, @p margins that
     * frame around the window's own area and @p minimum the least size of the window's own
     * area (its own size when it may not shrink). A frame larger than the area is made as large
     * as the area as far as @p minimum allows; one that would cross the area's edge is moved
     * back inside; one larger than the area even so keeps its top-left corner in it. A frame
     * inside the area comes back unchanged.
     */
    static QRect keptInside(const QRect &frame, const QMargins &margins, const QSize &minimum,
                            const QRect &area);

private:
    QWidget *create(const QString &name, const ShowOptions &options);
    static void apply(QWidget *window, const ShowOptions &options);

    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<QWidget>> m_open;
};

} // namespace qeb::ui
