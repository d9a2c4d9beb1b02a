// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/RenderedDocument.h"

#include <QString>
#include <QStringList>

namespace qeb::postal::test {

/// The texts of every placement of @p name in a rendered preview, in page order.
inline QStringList previewColumn(const report::RenderedDocument &doc, const char *name)
{
    QStringList texts;
    for (const report::PlacedItem &item : doc.findAll(QString::fromLatin1(name)))
        texts << item.text;
    return texts;
}

/// The text of the first placement of @p name, or "<hidden>" when it is not shown.
inline QString previewCaption(const report::RenderedDocument &doc, const char *name)
{
    const auto item = doc.find(QString::fromLatin1(name));
    return item ? item->text : QStringLiteral("<hidden>");
}

} // namespace qeb::postal::test
