// SPDX-License-Identifier: LicenseRef-QEB
#include "app/clsPermit.h"

#include "app/Guarded.h"
#include "platform/report/ValueFormat.h"

#include <cmath>
#include <stdexcept>

namespace qeb::app {

namespace {

// Spells 16-bit whole numbers in English words and asks a database whether a query finds rows.
// convert() cuts the number into groups of three digits and lets groupToWords() spell each one
// from the tables here, in which each word after the empty first entry brings its own leading
// blank. groupToWords() and recordExists() do their work inside permitGuarded(), so an error is
// shown and the result keeps its empty or false start value.
const char *const kPermitUnitWords[] = {
    "", " ONE", " TWO", " THREE", " FOUR", " FIVE", " SIX", " SEVEN", " EIGHT", " NINE",
    " TEN", " ELEVEN", " TWELVE", " THIRTEEN", " FOURTEEN", " FIFTEEN", " SIXTEEN",
    " SEVENTEEN", " EIGHTEEN", " NINETEEN"};
// " FOURTY" is how these words have always been spelt.
const char *const kPermitTensWords[] = {
    "", " TEN", " TWENTY", " THIRTY", " FOURTY", " FIFTY", " SIXTY", " SEVENTY", " EIGHTY",
    " NINETY"};
// Indexed by how often convert() has divided by 1000; a 16-bit number gets no further than index
// 1.
const char *const kPermitGroupWords[] = {
    "", " THOUSAND", " MILLION", " BILLION", " TRILLION", " QUADRILLION", " QUINTILLION"};

// The one way this class shows its own failures: the error's text, OK, the application title.
template <typename Body>
bool permitGuarded(Body &&body)
{
    return guarded(std::forward<Body>(body), ui::MessageKind::Plain);
}

} // namespace

QString clsPermit::convert(qint16 number)
{
    if (number == 0)
        return QStringLiteral("zero");
    // Widened first: the absolute value of -32768 does not fit 16 bits.
    int rest = number;
    QString sign;
    if (rest < 0) {
        sign = QStringLiteral("negative");
        rest = -rest;
    }
    QString words;
    // The lowest group comes first, so each later one goes in front: 12005 gives " FIVE" at index
    // 0, then " TWELVE THOUSAND" before it. A zero group, as in 12000, adds no words.
    for (int index = 0; rest > 0; ++index, rest /= 1000) {
        const int group = rest % 1000;
        if (group != 0)
            words.prepend(groupToWords(group) + QLatin1String(kPermitGroupWords[index]));
    }
    return sign + words;
}

QString clsPermit::groupToWords(int group)
{
    QString words;
    permitGuarded([&] {
        if (group < 0 || group > 999)
            throw std::out_of_range(
                QStringLiteral("The group %1 is not between 0 and 999.").arg(group).toStdString());
        const int r = group % 100;
        // Numbers below 20 have a word of their own; 42 takes entry 4 of the tens and entry 2 of
        // the units.
        words = r > 19
            ? QLatin1String(kPermitTensWords[r / 10]) + QLatin1String(kPermitUnitWords[r % 10])
            : QString::fromLatin1(kPermitUnitWords[r]);
        const int h = group / 100;
        if (h != 0)
            words.prepend(QLatin1String(kPermitUnitWords[h]) + QLatin1String(" HUNDRED"));
    });
    return words;
}

bool clsPermit::recordExists(const QString &sql, db::Connection &cnn, const db::Params &params)
{
    bool found = false;
    permitGuarded([&] {
        m_recordset.close();
        m_recordset = cnn.openRecordset(sql, params);
        // A failed statement leaves the recordset closed and the count reports why.
        found = m_recordset.recordCount() != 0;
    });
    return found;
}

bool clsPermit::hasRecords(const QString &sql, db::Connection &cnn, const db::Params &params)
{
    return recordExists(sql, cnn, params);
}

bool clsPermit::isNotNumeric(const QVariant &value)
{
    bool ok = false;
    const double number = report::ValueFormat::toNumber(value, &ok);
    // Infinity and NaN count as not numeric too.
    return !ok || !std::isfinite(number);
}

} // namespace qeb::app
