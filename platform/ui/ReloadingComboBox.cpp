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
    setCompleter(nullptr);
}

void ReloadingComboBox::showPopup()
{
    if (m_reload)
        m_reload();
    QComboBox::showPopup();
}

} // namespace qeb::ui
