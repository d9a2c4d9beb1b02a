// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/ReloadingComboBox.h"

namespace qeb::ui {

ReloadingComboBox::ReloadingComboBox(QWidget *parent, std::function<void()> reload,
                                     bool editable)
    : QComboBox(parent)
    , m_reload(std::move(reload))
{
    setEditable(editable);
    setInsertPolicy(QComboBox::NoInsert);
    // Typed text is not completed from a list about to be refilled; a box without a line edit
    // has no completer to take away.
    if (editable)
        setCompleter(nullptr);
}

void ReloadingComboBox::showPopup()
{
    if (m_reload)
        m_reload();
    QComboBox::showPopup();
}

} // namespace qeb::ui
