// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

namespace qeb::enforcement {

/**
 * @brief A window of the enforcement desk or its administration: its name and title, Esc
 * bound to nothing, the look of its focused box and where Enter moves on.
 */
class EnfForm : public ui::Form
{
    Q_OBJECT

public:
    /// How a window's focused box looks.
    enum class Focus {
        /// The desk's case windows: light yellow, the text left unselected; Enter moves on
        /// from every control.
        Yellow,
        /// The administration's windows, and the owner details, which handle no key
        /// (app::handleNamedKeysOnly): no box coloured or selected, Enter moves on only from
        /// the boxes a window names.
        Plain,
        /// The approval, the receipt certificate and the other-office tax entry, which handle
        /// only the keys they name under the office's look: light green, the text selected.
        Green,
    };

    EnfForm(const QString &name, const QString &title, Focus focus, QWidget *parent);

    /// Gives @p window the focused box of @p focus (a window of the desk on another base,
    /// too); the look only, not where Enter moves on.
    static void setFocusLook(ui::Form &window, Focus focus);
};

} // namespace qeb::enforcement
