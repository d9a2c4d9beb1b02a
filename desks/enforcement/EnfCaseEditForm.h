// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/enforcement/EnfCaseBoxes.h"
#include "desks/enforcement/EnfCaseGateway.h"
#include "desks/enforcement/EnfForm.h"

class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

namespace qeb::enforcement {

struct EnfCase;

/**
 * @brief What the two correction windows share: the case boxes with the seizure list box,
 * the owner's name and the officer's group; SAVE, CLEAR and EXIT; the rules of leaving an
 * amount; and Enter, which moves on only from the boxes that say so.
 */
class EnfCaseEditForm : public EnfForm
{
    Q_OBJECT

protected:
    EnfCaseEditForm(const QString &name, const QString &title, QWidget *parent);

    /// Makes txtSeizureListNo (capitals) on @p parent.
    QLineEdit *makeNumberBox(QWidget *parent);
    /// Makes SAVE, CLEAR and EXIT in a row.
    QLayout *makeButtons();
    /// After the controls are built: the boxes' limits and blank dates, the officers' list.
    void loadLists();
    /// Connects the number box, the amounts, Enter, the officers' list and the buttons.
    void connectControls();

    /// Shows @p shown in the case boxes and its officer's group.
    void showCase(const EnfCase &shown);
    /// The officer, head, group and the five dates of the boxes into @p edit; DateError for a
    /// date given that is no date.
    void readInto(EnfCaseGateway::EditedCase &edit, const EditFields &fields) const;
    /// The answer to a save that wrote case @p caseNo.
    static void tellSaved(const QString &caseNo);

    /// Leaving the fee amount.
    virtual void feeAmountLeft() = 0;
    /// Enter in the number box, before it moves on; false keeps the focus there.
    virtual bool numberEntered() { return true; }
    virtual void save() = 0;
    virtual void clear() = 0;

    QLineEdit *m_txtSeizureListNo = nullptr;
    QLabel *m_lblOName = nullptr;
    QLabel *m_lblGroup = nullptr;
    EnfCaseBoxes m_boxes;
    QPushButton *m_cmdSave = nullptr;
    QPushButton *m_cmdClear = nullptr;
    QPushButton *m_cmdExit = nullptr;

private:
    void enterPressedIn(QWidget *control);
    void leaveRule(QWidget *box);
    void numberChanged();
    void officerChosen();
};

} // namespace qeb::enforcement
