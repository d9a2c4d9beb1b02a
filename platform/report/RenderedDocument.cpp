// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/report/RenderedDocument.h"

#include <algorithm>

namespace qeb::report {

// Searches the placed items by name and reads back a page's text, all from the one list in items.
// Name searches ignore case and scan in list order, and they return copies, so a result outlives
// changes to the document. texts() gathers and sorts one page, and pageText() joins what it
// returns.
std::optional<PlacedItem> RenderedDocument::find(const QString &name) const
{
    for (const PlacedItem &item : items) {
        if (item.name.compare(name, Qt::CaseInsensitive) == 0)
            return item;
    }
    return std::nullopt;
}

std::optional<PlacedItem> RenderedDocument::find(const QString &name, int page) const
{
    for (const PlacedItem &item : items) {
        if (item.page == page && item.name.compare(name, Qt::CaseInsensitive) == 0)
            return item;
    }
    return std::nullopt;
}

std::vector<PlacedItem> RenderedDocument::findAll(const QString &name) const
{
    std::vector<PlacedItem> result;
    for (const PlacedItem &item : items) {
        if (item.name.compare(name, Qt::CaseInsensitive) == 0)
            result.push_back(item);
    }
    return result;
}

QStringList RenderedDocument::texts(int page) const
{
    std::vector<const PlacedItem *> onPage;
    for (const PlacedItem &item : items) {
        if (item.page == page && (item.kind == ElementKind::Label
                                  || item.kind == ElementKind::TextBox))
            onPage.push_back(&item);
    }
    // Stable, so texts at the same place keep their order in items. One twip of difference in top
    // already decides: a text at top 100 comes before one at 101, whatever their left edges.
    std::stable_sort(onPage.begin(), onPage.end(), [](const PlacedItem *a, const PlacedItem *b) {
        if (a->top() != b->top())
            return a->top() < b->top();
        return a->left() < b->left();
    });
    QStringList result;
    for (const PlacedItem *item : onPage)
        result << item->text;
    return result;
}

QString RenderedDocument::pageText(int page) const
{
    return texts(page).join(QLatin1Char('\n'));
}

} // namespace qeb::report
