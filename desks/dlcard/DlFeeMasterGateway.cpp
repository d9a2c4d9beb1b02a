// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/DlFeeMasterGateway.h"

#include "app/LicenceSchema.h"
#include "platform/db/Connection.h"

namespace qeb::dlcard {

namespace {
// A code is digits; anything else names no row.
QString codeParam(const QString &code)
{
    const QString trimmed = code.trimmed();
    for (const QChar c : trimmed) {
        if (!c.isDigit())
            return {};
    }
    return trimmed;
}

DlFeeMasterGateway::Fee feeOf(const QVariantList &row)
{
    auto text = [&row](int i) { return row.at(i).isNull() ? QString() : row.at(i).toString(); };
    DlFeeMasterGateway::Fee fee;
    fee.code = text(0).trimmed();
    fee.type = text(1).trimmed();
    fee.amount = text(2).trimmed();
    fee.words = text(3).trimmed();
    fee.status = text(4).trimmed();
    return fee;
}
} // namespace

QString DlFeeMasterGateway::table() const
{
    return app::licenceTable(m_schema, QStringLiteral("tpx_cardfeesmaster_pelorin"));
}

bool DlFeeMasterGateway::isEmpty()
{
    return m_cnn.query(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(table())).isEmpty();
}

bool DlFeeMasterGateway::codeExists(const QString &code)
{
    return !m_cnn.query(QStringLiteral("SELECT 1 FROM %1 WHERE slno = CAST(? AS numeric) LIMIT 1")
                            .arg(table()),
                        {codeParam(code)})
                .isEmpty();
}

QVector<DlFeeMasterGateway::Fee> DlFeeMasterGateway::list()
{
    QVector<Fee> fees;
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT slno, fees_desc, fees_amt, amt_word, status FROM %1").arg(table()));
    for (const db::Recordset::Row &row : rs.rows())
        fees.append(feeOf(row));
    return fees;
}

std::optional<DlFeeMasterGateway::Fee> DlFeeMasterGateway::find(const QString &code)
{
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT slno, fees_desc, fees_amt, amt_word, status FROM %1"
                       " WHERE slno = CAST(? AS numeric) ORDER BY slno LIMIT 1")
            .arg(table()),
        {codeParam(code)});
    if (rs.isEmpty())
        return std::nullopt;
    return feeOf(rs.rows().first());
}

void DlFeeMasterGateway::insert(const Fee &fee, const QString &user)
{
    m_cnn.exec(QStringLiteral("INSERT INTO %1 (slno, fees_desc, fees_amt, amt_word, status,"
                              " user_id, user_dt) VALUES (CAST(? AS numeric), ?,"
                              " CAST(? AS numeric), ?, ?, ?, date_trunc('day', localtimestamp))")
                   .arg(table()),
               {codeParam(fee.code), fee.type.trimmed(), fee.amount.trimmed(),
                fee.words.trimmed(), fee.status.trimmed(), user.trimmed()});
}

QString DlFeeMasterGateway::nothingUpdatedMessage()
{
    return QStringLiteral("There Is No Fee With This Code: Nothing Was Updated!");
}

bool DlFeeMasterGateway::update(const Fee &fee, const QString &user)
{
    // Only the first row of a code, as the pick list shows it.
    return m_cnn.exec(QStringLiteral("UPDATE %1 SET fees_desc = ?, fees_amt = CAST(? AS numeric),"
                                     " amt_word = ?, status = ?, user_id = ?,"
                                     " user_dt = date_trunc('day', localtimestamp)"
                                     " WHERE ctid = (SELECT ctid FROM %1"
                                     " WHERE slno = CAST(? AS numeric) LIMIT 1)")
                          .arg(table()),
                      {fee.type.trimmed(), fee.amount.trimmed(), fee.words.trimmed(),
                       fee.status.trimmed(), user.trimmed(), codeParam(fee.code)})
           > 0;
}

} // namespace qeb::dlcard
