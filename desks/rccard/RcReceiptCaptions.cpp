// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcReceiptCaptions.h"

namespace qeb::rccard {

void RcReceiptCaptions::set(const QString &label, const QString &caption)
{
    for (auto &item : m_items) {
        if (item.first == label) {
            item.second = caption;
            return;
        }
    }
    m_items.append({label, caption});
}

QString RcReceiptCaptions::value(const QString &label) const
{
    for (const auto &item : m_items) {
        if (item.first == label)
            return item.second;
    }
    return {};
}

} // namespace qeb::rccard
