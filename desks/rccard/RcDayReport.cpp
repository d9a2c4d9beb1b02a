// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcDayReport.h"

#include "app/AmountInWords.h"
#include "app/DayText.h"
#include "app/ValueText.h"

#include <QLocale>

namespace qeb::rccard {

// Builds two printable reports of one cashier's day from the reads of RcDayGateway. Each takes its
// count and sum from totals() and writes them into the labels of a layout loaded from the
// resources; details() also hands over the receipt rows. User and day are fixed here, the user
// trimmed once, so queries and captions use the same values.
RcDayReport::RcDayReport(db::Connection &connection, QString user, QDate day)
    : m_gateway(connection)
    , m_user(std::move(user).trimmed())
    , m_day(day)
{
}

QString RcDayReport::dayText() const
{
    return app::toDayText(m_day);
}

bool RcDayReport::userHasReceipts()
{
    return m_gateway.hasLiveReceipts(m_user, m_day);
}

RcDayReport::Totals RcDayReport::totals(bool blankCancelIsValid)
{
    const db::Recordset rs = m_gateway.sums(m_user, m_day, blankCancelIsValid);
    Totals t;
    t.count = rs.integer(QStringLiteral("counttotal"));
    t.sum = rs.number(QStringLiteral("exptotal"));
    // The printed figure is made from the column's own value, not from the double, which serves
    // for the amount in words.
    t.sumText = app::valueText(rs.value(QStringLiteral("exptotal")));
    return t;
}

report::Report RcDayReport::consolidated(const QString &officeHead)
{
    // With false only a NULL cancel mark counts as not cancelled: a receipt whose mark is a single
    // blank is not in this count and sum.
    const Totals t = totals(false);
    // The statement layout is shared with the DL card day report.
    report::Report report =
        report::Report::fromResource(QStringLiteral("app"), QStringLiteral("rptConsolidated"));
    report.setCaption(QStringLiteral("lblCashCollection"), t.sumText);
    report.setCaption(QStringLiteral("lblreceiptCount"), QString::number(t.count));
    report.setCaption(QStringLiteral("lblDatedon"), dayText());
    report.setCaption(QStringLiteral("lbluser"), m_user);
    report.setCaption(QStringLiteral("lblInWords"),
                      QStringLiteral("(RS. ") + app::amountToWords(t.sum, QStringLiteral("Paisa"))
                          + QLatin1Char(')'));
    report.setCaption(QStringLiteral("lblRTOName"), officeHead);
    report.bindPrintStub(QStringLiteral("RC"), QStringLiteral("Print RC"));
    return report;
}

std::optional<report::Report> RcDayReport::details()
{
    // With true a blank cancel mark counts as none, the same condition receipts() uses, so count
    // and sum follow the rule of the listed rows.
    const Totals t = totals(true);
    const db::Recordset list = m_gateway.receipts(m_user, m_day);
    // The list is empty only when the day has no receipt that is not cancelled; a missing owner
    // row does not drop a receipt from it.
    if (list.isEmpty())
        return std::nullopt;
    report::Report report =
        report::Report::fromResource(QStringLiteral("rccard"), QStringLiteral("rptDetailsRC"));
    report.setCaption(QStringLiteral("lblDatedon"), dayText());
    report.setCaption(QStringLiteral("lbluser"), m_user);
    report.setCaption(QStringLiteral("lblInWords"),
                      QStringLiteral("(Rs. ") + app::amountToWords(t.sum, QStringLiteral("Paisa"))
                          + QLatin1Char(')'));
    report.setCaption(QStringLiteral("lblCashCollection"), t.sumText);
    report.setCaption(QStringLiteral("lblreceiptCount"),
                      QString::number(t.count));
    report.setData(list);
    return report;
}

} // namespace qeb::rccard
