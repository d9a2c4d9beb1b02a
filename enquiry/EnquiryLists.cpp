// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/EnquiryLists.h"

#include "app/ValueText.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ReportListView.h"

#include <QFocusEvent>
#include <QWidget>

namespace qeb::enquiry {

namespace {

class FocusInWatcher : public QObject
{
public:
    FocusInWatcher(QWidget *widget, std::function<void()> handler)
        : QObject(widget)
        , m_handler(std::move(handler))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // Getting the focus back with its window (after a message box, say) is no entry.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_handler();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_handler;
};

} // namespace

TextRows textRows(const db::Recordset &rows)
{
    TextRows texts;
    texts.reserve(rows.rows().size());
    for (const db::Recordset::Row &row : rows.rows()) {
        QStringList cells;
        cells.reserve(row.size());
        for (const QVariant &value : row)
            cells << app::valueText(value, app::TimeOfDay::ShownWhenSet);
        texts.push_back(cells);
    }
    return texts;
}

void setColumns(ui::ReportListView *list, const QList<ListColumn> &columns)
{
    list->clearRows();
    QStringList headers;
    QList<int> twips;
    for (const ListColumn &column : columns) {
        headers << column.header;
        twips << column.twips;
    }
    list->setHeaders(headers);
    ui::setColumnWidthsInTwips(list, twips);
}

void appendRows(ui::ReportListView *list, const TextRows &rows, bool numbered)
{
    QList<QTreeWidgetItem *> items;
    items.reserve(rows.size());
    int serial = 0;
    for (const QStringList &row : rows) {
        QStringList cells = row;
        if (numbered)
            cells.prepend(QString::number(++serial));
        items << new QTreeWidgetItem(cells);
    }
    list->addTopLevelItems(items);
}

void onFocusIn(QWidget *widget, std::function<void()> handler)
{
    new FocusInWatcher(widget, std::move(handler));
}

} // namespace qeb::enquiry
