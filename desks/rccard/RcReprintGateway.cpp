// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcReprintGateway.h"

#include "desks/rccard/RcReceiptPrinter.h"
#include "platform/db/Connection.h"

namespace qeb::rccard {

// Looks up queued card rows by government receipt and prepares the labels of a reprint. The column
// names of tpx_cardprint are mapped here, while reading the values and writing them as labels is
// left to RcReceiptPrinter, which serves the first print too. The caller reads the rows with
// rows() and passes them to captionsOf(), which runs no query.
RcReprintGateway::RcReprintGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

db::Recordset RcReprintGateway::rows(const QString &receipt)
{
    return m_cnn.query(QStringLiteral("SELECT * FROM tpx_cardprint WHERE rcpt_no = ?"),
                       {receipt.trimmed()});
}

std::optional<RcReprintGateway::Shown> RcReprintGateway::find(const QString &receipt)
{
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT regn_no, cl_desc, m_name, fncr_nm FROM tpx_cardprint"
                       " WHERE rcpt_no = ? LIMIT 1"),
        {receipt.trimmed()});
    if (rs.isEmpty())
        return std::nullopt;
    return Shown{rs.text(QStringLiteral("regn_no")), rs.text(QStringLiteral("cl_desc")),
                 rs.text(QStringLiteral("m_name")), rs.text(QStringLiteral("fncr_nm"))};
}

RcReceiptCaptions RcReprintGateway::captionsOf(const db::Recordset &rows, const QString &feeLine,
                                               const QString &officeHead, const QDateTime &now)
{
    // The names are matched to the fields of RcReceiptColumns by position. Nearly all are plain
    // strings, so two swapped names would still compile and print under the wrong labels.
    const RcReceiptColumns columns{QStringLiteral("rcpt_no"),
                                   QStringLiteral("regn_no"),
                                   QStringLiteral("cl_desc"),
                                   QStringLiteral("m_name"),
                                   QStringLiteral("fncr_nm"),
                                   QStringLiteral("fuel_nm"),
                                   QStringLiteral("card_recpt_no"),
                                   {QStringLiteral("add1"), QStringLiteral("add2"),
                                    QStringLiteral("city"), QStringLiteral("pincode")}};
    RcReceiptValues v = RcReceiptPrinter::valuesOf(rows, columns, RcTexts::AsStored);
    // These three values are not taken from the row, so they are set after valuesOf() has built
    // the rest.
    v.purpose = feeLine;
    v.officeHead = officeHead;
    v.printedAt = now;
    return RcReceiptPrinter::fill(v, true);
}

} // namespace qeb::rccard
