// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qeb::app {

/**
 * @brief What the masters whose rows are picked by their code share (the card fee masters and
 * the inspector master): the code box of up to three digits, where F2 opens the pick list; the
 * status list "ACTIVE" / "PASSIVE", none chosen; "&Save", which reads "&Update" while a row
 * taken from the list is changed (the code box disabled then); and "E&xit". The window lays
 * them out among its own boxes and connects Save.
 */
class CodeMasterForm : public ui::Form
{
    Q_OBJECT

protected:
    explicit CodeMasterForm(QWidget *parent);

    /// A row taken from the list is being changed: the button reads "&Update".
    bool updating() const;
    /// The button reads "&Update" and the code box is disabled.
    void startUpdating();
    /// After a write: the text boxes emptied (the status list keeps its choice), the code box
    /// enabled and given the focus, the button reads "&Save".
    void backToSave();
    /// F2 in the code box.
    virtual void openList() = 0;

    QLineEdit *const m_txtCode;
    QComboBox *const m_cmbStatus;
    QPushButton *const m_cmdSave;
    QPushButton *const m_cmbExit;
};

} // namespace qeb::app
