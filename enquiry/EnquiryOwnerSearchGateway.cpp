// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/EnquiryOwnerSearchGateway.h"

#include "platform/db/Connection.h"
#include "platform/db/LikePattern.h"

namespace qeb::enquiry {

namespace {

using Search = EnquiryOwnerSearchGateway::Search;

QString searchedColumn(Search search)
{
    switch (search) {
    case Search::Chassis: return QStringLiteral("chasi_no");
    case Search::Engine: return QStringLiteral("eng_no");
    case Search::Name: return QStringLiteral("o_name");
    case Search::Address: return QStringLiteral("add1");
    }
    return {};
}

// The typed text stands between the wildcards as it is, so a typed "%" or "_" is a wildcard
// too; with no escape character a backslash is itself. The pattern is bound, never joined in.
const QString kLike = QStringLiteral(" LIKE ? ESCAPE ''");

QString containing(const QString &text)
{
    return db::likeContainsAsTyped(text.toUpper());
}

} // namespace

QStringList EnquiryOwnerSearchGateway::columns(Search search)
{
    if (search == Search::Chassis || search == Search::Engine)
        return {QStringLiteral("regn_no"), searchedColumn(search)};
    return {QStringLiteral("regn_no"), QStringLiteral("o_name"), QStringLiteral("regn_dt"),
            QStringLiteral("add1"), QStringLiteral("add2"), QStringLiteral("city"),
            QStringLiteral("pincode")};
}

bool EnquiryOwnerSearchGateway::anyMatch(Search search, const QString &text)
{
    const QString pattern =
        search == Search::Name ? text.toUpper() + QLatin1Char('%') : containing(text);
    return !m_cnn.query(QStringLiteral("SELECT 1 FROM owner WHERE %1%2 LIMIT 1")
                            .arg(searchedColumn(search), kLike),
                        {pattern})
                .isEmpty();
}

int EnquiryOwnerSearchGateway::count(Search search, const QString &text)
{
    return m_cnn
        .scalar(QStringLiteral("SELECT count(*) FROM owner WHERE %1%2")
                    .arg(searchedColumn(search), kLike),
                {containing(text)})
        .toInt();
}

db::Recordset EnquiryOwnerSearchGateway::page(Search search, const QString &text,
                                              const QString &afterRegnNo, int limit)
{
    const QString select = QStringLiteral("SELECT %1 FROM owner WHERE %2%3")
                               .arg(columns(search).join(QLatin1Char(',')),
                                    searchedColumn(search), kLike);
    const QString pattern = containing(text);
    if (afterRegnNo.isEmpty())
        return m_cnn.query(select + QStringLiteral(" ORDER BY regn_no LIMIT ?"), {pattern, limit});
    return m_cnn.query(select + QStringLiteral(" AND regn_no > ? ORDER BY regn_no LIMIT ?"),
                       {pattern, afterRegnNo, limit});
}

db::Recordset EnquiryOwnerSearchGateway::particulars(bool byChassis, const QString &number)
{
    return m_cnn.query(
        QStringLiteral("SELECT a.regn_no, a.regn_dt, a.o_name, a.padd1, a.padd2, a.pcity,"
                       " a.ppincode, a.hp, a.no_cyl, a.seat_cap, a.unld_wt, a.ld_wt, a.chasi_no,"
                       " a.eng_no, a.cubic_cap, a.ac_fitted, a.audio_fitted, a.video_fitted,"
                       " c.cl_desc"
                       " FROM owner a LEFT JOIN vhclass_cd c ON c.class_cd = a.vh_class"
                       " WHERE a.%1 = ? ORDER BY a.regn_no LIMIT 1")
            .arg(byChassis ? QStringLiteral("chasi_no") : QStringLiteral("eng_no")),
        {number.trimmed()});
}

} // namespace qeb::enquiry
