// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace qeb::rccard {

/// The captions of the labels of one RC card receipt, in the order they are set.
class RcReceiptCaptions
{
public:
    void set(const QString &label, const QString &caption);
    /// The caption of @p label; empty when it was not set.
    QString value(const QString &label) const;
    const QList<std::pair<QString, QString>> &items() const { return m_items; }
    bool isEmpty() const { return m_items.isEmpty(); }

private:
    QList<std::pair<QString, QString>> m_items;
};

} // namespace qeb::rccard
