// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/EnquirySeriesGateway.h"

#include "app/ValueText.h"
#include "platform/db/Connection.h"

namespace qeb::enquiry {

namespace {

bool isCapital(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

QStringList firstColumn(db::Recordset rs)
{
    QStringList values;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        values << rs.text(QStringLiteral("regn_no"));
    return values;
}

const QString kFancyColumns =
    QStringLiteral("SELECT regn_no, recp_no, recp_dt, amount, deal_cd FROM fancy_register");

} // namespace

std::optional<QString> EnquirySeriesGateway::nextSeries(const QString &series)
{
    if (series.size() == 4)
        return series + QLatin1Char('A');
    if (series.size() < 5 || series.size() > 6)
        return std::nullopt;
    const QChar last = series.back();
    // A digit is followed by the next digit, as its character code says.
    if (last >= QLatin1Char('0') && last < QLatin1Char('9'))
        return series.left(series.size() - 1) + QChar(last.unicode() + 1);
    if (!isCapital(last))
        return std::nullopt;
    if (last != QLatin1Char('Z'))
        return series.left(series.size() - 1) + QChar(last.unicode() + 1);
    if (series.size() == 5)
        return series.left(4) + QStringLiteral("AA");
    const QChar before = series.at(4);
    if (!isCapital(before) || before == QLatin1Char('Z'))
        return std::nullopt;
    return series.left(4) + QChar(before.unicode() + 1) + QLatin1Char('A');
}

bool EnquirySeriesGateway::hasVehicles(const QString &series)
{
    return !m_cnn
                .query(QStringLiteral("SELECT 1 FROM owner WHERE btrim(substr(regn_no, 1, 6)) = ?"
                                      " LIMIT 1"),
                       {series})
                .isEmpty();
}

std::optional<QString> EnquirySeriesGateway::currentNumber(const QString &series)
{
    db::Recordset rs =
        series.size() == 4
            ? m_cnn.query(QStringLiteral("SELECT num FROM up_mast WHERE seri = ? LIMIT 1"),
                          {series})
            : m_cnn.query(QStringLiteral("SELECT num FROM up_mast WHERE seri = ? AND alpha = ?"
                                         " LIMIT 1"),
                          {series.left(4), series.mid(4)});
    if (rs.isEmpty())
        return std::nullopt;
    return app::valueText(rs.value(QStringLiteral("num")));
}

QStringList EnquirySeriesGateway::freeSpecialNumbers(const QString &series)
{
    return firstColumn(m_cnn.query(
        QStringLiteral("SELECT a.regn_no FROM block_veh a LEFT JOIN owner b ON b.regn_no = a.regn_no"
                       " WHERE btrim(substr(a.regn_no, 1, 6)) = ? AND b.regn_no IS NULL"),
        {series}));
}

QStringList EnquirySeriesGateway::bookedFancyNumbers(const QString &series)
{
    return firstColumn(m_cnn.query(QStringLiteral("SELECT regn_no FROM fancy_register"
                                                  " WHERE btrim(substr(regn_no, 1, 6)) = ?"),
                                   {series}));
}

bool EnquirySeriesGateway::isRegistered(const QString &regnNo)
{
    return !m_cnn.query(QStringLiteral("SELECT 1 FROM owner WHERE regn_no = ? LIMIT 1"), {regnNo})
                .isEmpty();
}

QStringList EnquirySeriesGateway::runningSeries()
{
    db::Recordset rs = m_cnn.query(
        // A series without letters (no ALPHA) is not a running series to offer.
        QStringLiteral("SELECT seri || coalesce(alpha, '') AS regseri FROM up_mast"
                       " WHERE seri LIKE 'DV%' AND alpha <> 'T'"
                       " ORDER BY seri || coalesce(alpha, '')"));
    QStringList series;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        series << rs.text(QStringLiteral("regseri"));
    return series;
}

db::Recordset EnquirySeriesGateway::fancyNumber(const QString &regnNo)
{
    return m_cnn.query(kFancyColumns + QStringLiteral(" WHERE regn_no = ?"), {regnNo});
}

db::Recordset EnquirySeriesGateway::fancyNumbersFrom(const QString &prefix)
{
    // The series is the pattern's beginning as it stands: a "%" or "_" in it is a wildcard.
    return m_cnn.query(kFancyColumns + QStringLiteral(" WHERE regn_no LIKE ? ESCAPE ''"),
                       {prefix + QLatin1Char('%')});
}

} // namespace qeb::enquiry
