// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/support/PreviewInspection.h"

#include <cmath>

namespace qeb::test {

// Reads the texts of named items out of a rendered document and checks a printed total against the
// lines above it. totalIsColumnSum() builds on the other three. A missing name fails the test here
// but yields a placeholder text, so the caller can go on.
QString printed(const report::RenderedDocument &doc, const QString &name)
{
    const auto item = doc.find(name);
    if (!item) {
        ADD_FAILURE() << "the printout has no " << name.toStdString();
        return QStringLiteral("<missing>");
    }
    return item->text;
}

QStringList column(const report::RenderedDocument &doc, const QString &name)
{
    QStringList texts;
    for (const report::PlacedItem &item : doc.findAll(name))
        texts << item.text;
    return texts;
}

double columnSum(const report::RenderedDocument &doc, const QString &name)
{
    double sum = 0;
    // Text that is not a number counts as 0, and a column without items sums to 0.
    for (const QString &text : column(doc, name))
        sum += text.toDouble();
    return sum;
}

::testing::AssertionResult totalIsColumnSum(const report::RenderedDocument &doc,
                                            const QString &total, const QString &detail)
{
    const QString printedTotal = printed(doc, total);
    bool number = false;
    // The placeholder for a missing total is no number either, so it ends in the failure below.
    const double value = printedTotal.toDouble(&number);
    if (!number) {
        return ::testing::AssertionFailure()
               << total.toStdString() << " printed \"" << printedTotal.toStdString()
               << "\", no number";
    }
    // Lines of 10.10 and 20.20 match a total of 30.30 despite binary rounding, while 30.31 is off
    // by 0.01 and fails.
    const double sum = columnSum(doc, detail);
    // Amounts carry paise: equal to the last one.
    if (std::abs(value - sum) < 0.005)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << total.toStdString() << " printed " << printedTotal.toStdString() << " but the "
           << column(doc, detail).size() << " lines of " << detail.toStdString() << " add up to "
           << sum;
}

} // namespace qeb::test
