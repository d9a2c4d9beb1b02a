// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcDayReport.h"

#include "app/AmountInWords.h"
#include "app/DayText.h"
#include "app/ValueText.h"
#include "platform/db/Connection.h"

#include <QLocale>

namespace qeb::rccard {

namespace {

// The receipts of one cashier and day; stamps with a time of day count too.
const char kOfDay[] = "usr = ? AND card_fees_dt >= ? AND card_fees_dt < ?";

} // namespace

RcDayReport::RcDayReport(db::Connection &connection, QString user, QDate day)
    : m_cnn(connection)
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
    return !m_cnn.query(QStringLiteral("SELECT usr FROM tpx_cardowner WHERE %1"
                                       " AND nullif(btrim(cancel), '') IS NULL LIMIT 1")
                            .arg(QLatin1String(kOfDay)),
                        {m_user, m_day, m_day.addDays(1)})
                .isEmpty();
}

RcDayReport::Totals RcDayReport::totals(bool blankCancelIsValid)
{
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT count(amt) AS counttotal, sum(amt) AS exptotal FROM tpx_cardowner"
                       " WHERE %1 AND %2")
            .arg(QLatin1String(kOfDay),
                 blankCancelIsValid ? QLatin1String("nullif(btrim(cancel), '') IS NULL")
                                    : QLatin1String("cancel IS NULL")),
        {m_user, m_day, m_day.addDays(1)});
    Totals t;
    t.count = rs.integer(QStringLiteral("counttotal"));
    t.sum = rs.number(QStringLiteral("exptotal"));
    t.sumText = app::valueText(rs.value(QStringLiteral("exptotal")));
    return t;
}

report::Report RcDayReport::consolidated(const QString &officeHead)
{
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
    const Totals t = totals(true);
    const db::Recordset list = m_cnn.query(
        QStringLiteral("SELECT row_number() OVER () AS slno, c.card_rcpt_no, c.regn_no, c.amt,"
                       " o.o_name FROM tpx_cardowner c JOIN owner o ON c.regn_no = o.regn_no"
                       " WHERE c.usr = ? AND c.card_fees_dt >= ? AND c.card_fees_dt < ?"
                       " AND nullif(btrim(c.cancel), '') IS NULL"),
        {m_user, m_day, m_day.addDays(1)});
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
