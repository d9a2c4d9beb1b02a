// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

#include <QList>
#include <QStringList>

namespace qeb::ui {
class ReportListView;
}

namespace qeb::app {

/**
 * @brief The pick list of a card fee master (the RC desk's and its licence twin): the fee rows
 * in LIST_VIEW_GRID inside Frame1, "&Select" and "E&xit". A click or the arrow keys choose a
 * row; Select or a double-click loads its code into the master (take()) and closes the list.
 */
class FeesPickList : public ui::Form
{
    Q_OBJECT

public:
    /// Loads the chosen code into the master and closes the list; "There is no such Code"
    /// when no fee has it (also when no row was chosen). An error is shown, the list stays.
    void listselection();

protected:
    FeesPickList(QWidget *master, const QString &name);

    /// Puts @p fees (each with its code, type, amount and status) into the list, each above
    /// those before it, so the list reads in the reverse order; the column headers only when
    /// there are fees.
    template <typename Fee>
    void fill(const QList<Fee> &fees)
    {
        QList<QStringList> rows;
        for (const Fee &fee : fees)
            rows.append({fee.code + QLatin1Char(' '), fee.type, fee.amount, fee.status});
        fillRows(rows);
    }
    /// Loads the fee of @p code into the master; false when no fee has that code.
    virtual bool take(const QString &code) = 0;

private:
    void fillRows(const QList<QStringList> &rows);

    ui::ReportListView *m_list;
    QString m_code;
};

} // namespace qeb::app
