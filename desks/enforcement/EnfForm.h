// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

namespace qeb::enforcement {

/**
 * @brief A window of the enforcement desk: its name and title, Esc bound to nothing, and the
 * look of its focused box.
 */
class EnfForm : public ui::Form
{
    Q_OBJECT

public:
    /// How a window's focused box looks.
    enum class Focus {
        Yellow, ///< light yellow, the text left unselected (the desk's case windows)
        Plain,  ///< no colour and no selection
    };

    EnfForm(const QString &name, const QString &title, Focus focus, QWidget *parent);

    /// Gives @p window the focused box of @p focus (a report window of the desk, too).
    static void setFocusLook(ui::Form &window, Focus focus);
};

} // namespace qeb::enforcement
