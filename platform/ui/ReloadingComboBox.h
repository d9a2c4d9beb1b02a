// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QComboBox>

#include <functional>

namespace qeb::ui {

/// An editable combo box whose list is filled afresh (typed text dropped) each time it drops
/// down.
class ReloadingComboBox : public QComboBox
{
    Q_OBJECT

public:
    ReloadingComboBox(QWidget *parent, std::function<void()> reload);

    void showPopup() override;

private:
    std::function<void()> m_reload;
};

} // namespace qeb::ui
