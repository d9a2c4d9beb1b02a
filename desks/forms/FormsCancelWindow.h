// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

#include <QList>

#include <optional>

class QCheckBox;
class QPushButton;
class QTreeWidgetItem;

namespace qeb::ui {
class ReportListView;
}

namespace qeb::forms {

/**
 * @brief The shape of the two same-day cancellation windows: the user's own rows of today with
 * a tick each, "All", OK (the default button) and Exit (the cancel button).
 */
class FormsCancelWindow : public ui::Form
{
    Q_OBJECT

protected:
    FormsCancelWindow(const QString &name, const QString &title, const QStringList &headers,
                      QWidget *parent);

    /// Fills the list; called once the window is built.
    void load();
    /// The ticked rows, first to last.
    QList<QTreeWidgetItem *> tickedRows() const;
    ui::ReportListView *list() const { return m_list; }

    /// Reads the rows into the list; errors are thrown.
    virtual void fill() = 0;
    /// Cancels the ticked rows; errors are thrown after the rollback.
    virtual void cancelTicked() = 0;

    /// Adds a row with its tick.
    QTreeWidgetItem *addRow(const QStringList &texts);

    /// The row's own data: a sale line's receipt date.
    static constexpr int kKeyRole = Qt::UserRole + 1;
    /// A row without a count shows none.
    static QString countText(const std::optional<qint64> &count);
    /**
     * @brief Tells how a cancel went and takes the cancelled rows out of the list: "Records
     * canceled" when any of @p ticked was cancelled (or, at the sale window, when none was
     * ticked), and that the others were not.
     * @param cancelled positions in @p ticked of the rows cancelled
     * @param sales whether it is the sale window's: its rows leave the list from the last to
     * the first, and an OK with nothing ticked still says "Records canceled"
     */
    static void takeCancelled(const QList<QTreeWidgetItem *> &ticked, const QList<int> &cancelled,
                              bool sales);

private:
    void tickAll(bool ticked);
    void ok();

    ui::ReportListView *m_list;
    QCheckBox *m_chkAll;
    QPushButton *m_cmdOK;
};

} // namespace qeb::forms
