// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/tax/TaxArrearDeskGateway.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/report/RenderedDocument.h"
#include "tests/support/WindowFixture.h"

#include <QFontMetrics>
#include <QStringList>

#include <gtest/gtest.h>

namespace qeb::tax::test {

/// The texts of one column of the detail band, top to bottom.
inline QStringList column(const report::RenderedDocument &doc, const char *name)
{
    QStringList texts;
    for (const report::PlacedItem &item : doc.findAll(QString::fromLatin1(name)))
        texts << item.text;
    return texts;
}

/// The text of element @p name; fails the test when the document has none.
inline QString placed(const report::RenderedDocument &doc, const char *name)
{
    const auto item = doc.find(QString::fromLatin1(name));
    EXPECT_TRUE(item.has_value()) << name;
    return item ? item->text : QString();
}

/// Every line of @p name's text fits the width of its box: nothing is clipped or wrapped.
inline void expectFitsItsLines(const report::RenderedDocument &doc, const char *name)
{
    const auto item = doc.find(QString::fromLatin1(name));
    ASSERT_TRUE(item.has_value()) << name;
    const QFontMetrics metrics(doc.fonts.at(item->font));
    for (const QString &line : item->text.split(QLatin1Char('\n')))
        EXPECT_LE(metrics.horizontalAdvance(line), item->width())
            << name << ": " << line.toStdString();
}

/// The pairs of a day report's cancelled list, which comes in no order the report sets,
/// sorted to compare.
inline QStringList cancelledPairs(const QString &list)
{
    QStringList pairs = list.split(QLatin1Char(','));
    pairs.sort();
    return pairs;
}

/// The sum of amounts printed as text.
inline double sum(const QStringList &texts)
{
    double total = 0;
    for (const QString &t : texts)
        total += t.toDouble();
    return total;
}

/// A collection of the arrear case of @p regNo by @p user at the figures the desk's look-up
/// on @p connection gives.
inline TaxArrearDeskGateway::Collection arrearAsLookedUp(
    db::Connection &connection, const QString &regNo,
    const QString &user = QStringLiteral("CASHIER1"))
{
    const TaxArrearDeskGateway::Arrear shown = TaxArrearDeskGateway(connection).lookUp(regNo);
    return {regNo, shown.amount, 0, TaxArrearDeskGateway::serviceFee(), user};
}

/// The window fixture on the demo data, where CASHIER1's running book is CB02 at 0042
/// of 0500, with the statements the tax tests use.
class TaxFixture : public qeb::test::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // The cash reports' demo receipts (QT...) share these tables; the tax cases are
        // written against the arrear desk's own vehicles only.
        m_db.adminExec(QStringLiteral("DELETE FROM tpx_tax_arrear WHERE receipt_no LIKE 'QT%'"));
        m_db.adminExec(
            QStringLiteral("DELETE FROM tpx_can_tax_arrear WHERE receipt_no LIKE 'QT%'"));
    }
    db::Connection &cnn() { return db::cnnMain(); }
    QString text(const QString &sql, const db::Params &params = {})
    {
        return scalarText(sql, params);
    }
    /// CURRENT_NO of CASHIER1's book CB02.
    QString bookNumber()
    {
        return text(QStringLiteral("SELECT current_no FROM tpx_carduserreceipt"
                                   " WHERE book_no = 'CB02'"));
    }
};

} // namespace qeb::tax::test
