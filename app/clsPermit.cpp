// SPDX-License-Identifier: LicenseRef-QEB
#include "app/clsPermit.h"

#include "platform/ui/Messages.h"

namespace qeb::app {

namespace {

const char *const kUnitWords[] = {
    "", " ONE", " TWO", " THREE", " FOUR", " FIVE", " SIX", " SEVEN", " EIGHT", " NINE",
    " TEN", " ELEVEN", " TWELVE", " THIRTEEN", " FOURTEEN", " FIFTEEN", " SIXTEEN",
    " SEVENTEEN", " EIGHTEEN", " NINETEEN"};
const char *const kTensWords[] = {
    "", " TEN", " TWENTY", " THIRTY", " FORTY", " FIFTY", " SIXTY", " SEVENTY", " EIGHTY",
    " NINETY"};
const char *const kGroupWords[] = {"", " THOUSAND", " MILLION"};

} // namespace

QString clsPermit::convert(qint16 number)
{
    if (number == 0)
        return QStringLiteral("zero");
    // Widened first, so -32768 has an absolute value too.
    int rest = number;
    QString sign;
    if (rest < 0) {
        sign = QStringLiteral("negative");
        rest = -rest;
    }
    QString words;
    for (int index = 0; rest > 0; ++index, rest /= 1000) {
        const int group = rest % 1000;
        if (group != 0)
            words.prepend(groupToWords(group) + QLatin1String(kGroupWords[index]));
    }
    return sign + words;
}

QString clsPermit::groupToWords(int group) const
{
    if (group < 0 || group > 999)
        return {};
    const int r = group % 100;
    QString words = r > 19 ? QLatin1String(kTensWords[r / 10]) + QLatin1String(kUnitWords[r % 10])
                           : QString::fromLatin1(kUnitWords[r]);
    const int h = group / 100;
    if (h != 0)
        words.prepend(QLatin1String(kUnitWords[h]) + QLatin1String(" HUNDRED"));
    return words;
}

bool clsPermit::recordExists(const QString &sql, db::Connection &cnn, const db::Params &params)
{
    m_recordset.close();
    m_recordset = cnn.openRecordset(sql, params);
    if (!m_recordset.isOpen()) {
        ui::Messages::plain(m_recordset.error());
        return false;
    }
    return m_recordset.recordCount() != 0;
}

bool clsPermit::hasRecords(const QString &sql, db::Connection &cnn, const db::Params &params)
{
    return recordExists(sql, cnn, params);
}

bool clsPermit::isNotNumeric(const QVariant &value) const
{
    bool ok = false;
    value.toString().trimmed().toDouble(&ok);
    return !ok;
}

} // namespace qeb::app
