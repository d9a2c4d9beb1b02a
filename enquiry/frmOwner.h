// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/DataChangeForm.h"
#include "platform/db/Recordset.h"

class QTextEdit;

namespace qeb::enquiry {

/**
 * @brief A vehicle's current registration data beside the change texts of its history,
 * latest change first, stepped with Previous and Next.
 */
class frmOwner : public DataChangeForm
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

private:
    void numberBoxEntered() override;
    void search() override;
    void showChange();
    void stepBack();
    void stepOn();

    QTextEdit *m_txtOwnerAdmin = nullptr;
    db::Recordset m_changes;
};

} // namespace qeb::enquiry
