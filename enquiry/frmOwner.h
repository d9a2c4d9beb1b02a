// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/ComparisonPanel.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"

class QComboBox;
class QPushButton;
class QTextEdit;

namespace qeb::ui {
class DatePicker;
}

namespace qeb::enquiry {

/**
 * @brief A vehicle's current registration data beside the change texts of its history,
 * latest change first, stepped with Previous and Next.
 */
class frmOwner : public ui::Form
{
    Q_OBJECT

public:
    explicit frmOwner(QWidget *parent = nullptr);

    /**
     * @brief The change text of a history row: the head (who, when, 50 asterisks) and one line
     * per non-blank piece of @p changedData cut at "]", each ending in "]"; lines joined by
     * CR LF. Empty, without the head, when no piece is non-blank. @p changedOn is a date, or
     * null for "Unknown".
     */
    static QString changeText(const QString &changedBy, const QVariant &changedOn,
                              const QString &changedData);

    ComparisonPanel *panel() const { return m_panel; }

private:
    void fillNumberList();
    void search();
    void showChange();
    void stepBack();
    void stepOn();

    ComparisonPanel *m_panel = nullptr;
    QComboBox *m_combo1 = nullptr;
    ui::DatePicker *m_dtPicker3 = nullptr;
    ui::DatePicker *m_dtPicker4 = nullptr;
    QComboBox *m_txtRegnNo = nullptr;
    QTextEdit *m_txtOwnerAdmin = nullptr;
    QPushButton *m_cmdSearch = nullptr;
    QPushButton *m_cmdExit = nullptr;
    QPushButton *m_cmdPrev = nullptr;
    QPushButton *m_cmdNext = nullptr;
    db::Recordset m_changes;
};

} // namespace qeb::enquiry
