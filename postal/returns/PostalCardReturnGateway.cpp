// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/returns/PostalCardReturnGateway.h"

#include "app/LicenceSchema.h"
#include "platform/db/Connection.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <QLatin1Char>

namespace qeb::postal {
namespace {

// Looks up dispatch letters and addressees for the returned-card entry and stores the return. The
// address queries name their columns alike (o_name, add1, add2, city, pincode), so one helper
// turns the first row of either into an Address, or into nothing when no row came. The look-ups
// only read. Saving runs in a transaction and repeats the duplicate check under a lock, so an
// earlier check by the caller is a courtesy and not the rule itself.
std::optional<PostalCardReturnGateway::Address> addressOf(db::Recordset &rs)
{
    if (rs.isEmpty())
        return std::nullopt;
    rs.moveFirst();
    return PostalCardReturnGateway::Address{rs.text(QStringLiteral("o_name")),
                                      rs.text(QStringLiteral("add1")),
                                      rs.text(QStringLiteral("add2")),
                                      rs.text(QStringLiteral("city")),
                                      rs.text(QStringLiteral("pincode"))};
}

} // namespace

QString PostalCardReturnGateway::message(Refusal refusal)
{
    // None has no text and falls through to the empty string, so callers test the refusal before
    // showing a message.
    switch (refusal) {
    case Refusal::Duplicate: return QStringLiteral("Duplicate Entry ...");
    case Refusal::None: break;
    }
    return {};
}

// These codes are stored in the type column of tpx_card_return and are compared as literals by the
// report and the sticker reprint; changing one would hide the rows already stored.
QString PostalCardReturnGateway::typeCode(Kind kind)
{
    switch (kind) {
    case Kind::Rc: return QStringLiteral("RC");
    case Kind::Permit: return QStringLiteral("PMT");
    case Kind::Dl: return QStringLiteral("DL");
    }
    return {};
}

bool PostalCardReturnGateway::serialExists(const QString &slno)
{
    // LIMIT 1 is enough, as the question is whether a row exists and not how many do.
    return !m_cnn
                .query(QStringLiteral("SELECT 1 FROM tpx_postal_letter WHERE slno = ? LIMIT 1"),
                       {slno.trimmed()})
                .isEmpty();
}

bool PostalCardReturnGateway::matches(const QString &slno, const QString &ref)
{
    return !m_cnn
                .query(QStringLiteral("SELECT 1 FROM tpx_postal_letter WHERE slno = ?"
                                      " AND ref_no = ? LIMIT 1"),
                       {slno.trimmed(), ref.trimmed()})
                .isEmpty();
}

std::optional<PostalCardReturnGateway::Address> PostalCardReturnGateway::letterAddress(
    const QString &slno, const QString &ref)
{
    // The aliases bring the log's add3 and pincd to the names addressOf reads. Unlike in
    // matches(), the card number is compared as given, so the caller trims it.
    db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT o_name, add1, add2, add3 AS city, pincd AS pincode"
                       " FROM tpx_postal_letter WHERE ref_no = ? AND slno = ? LIMIT 1"),
        {ref, slno.trimmed()});
    return addressOf(rs);
}

std::optional<PostalCardReturnGateway::Address> PostalCardReturnGateway::ownerAddress(
    Kind kind, const QString &ref)
{
    // The lambda, called at once, lets each kind return its own query while rs is initialised in
    // one step. Dl leaves the switch for the return after it, so every path yields a recordset.
    db::Recordset rs = [&] {
        switch (kind) {
        case Kind::Rc:
            return m_cnn.query(QStringLiteral("SELECT o_name, add1, add2, city, pincode FROM owner"
                                              " WHERE regn_no = ? LIMIT 1"),
                               {ref});
        case Kind::Permit:
            return m_cnn.query(
                QStringLiteral("SELECT b.o_name, b.add1, b.add2, b.city, b.pincode"
                               " FROM goods_permit a JOIN owner b ON b.regn_no = a.p_reg_no"
                               " WHERE a.pmt_no = ? LIMIT 1"),
                {ref.trimmed()});
        case Kind::Dl: break;
        }
        // The licence table name is built on this path alone, so a missing licence schema does not
        // stop RC and permit look-ups. Asterisks in the stored name become blanks for display.
        return m_cnn.query(
            QStringLiteral("SELECT replace(dlname, '*', ' ') AS o_name, dlpadd1 AS add1,"
                           " dlpadd2 AS add2, dlpadd3 AS city, dlppincd AS pincode FROM %1"
                           " WHERE dlno = ? LIMIT 1")
                .arg(app::licenceTable(m_dlSchema, QStringLiteral("ddlicense"))),
            {ref.trimmed()});
    }();
    return addressOf(rs);
}

// The kind is not part of the test: a number returned as RC on 5 March is refused as a permit of
// the same number for 5 March, but accepted for 6 March.
bool PostalCardReturnGateway::isDuplicate(const QString &ref, const QDate &returnDate)
{
    return !m_cnn
                .query(QStringLiteral("SELECT 1 FROM tpx_card_return WHERE ref_no = ?"
                                      " AND return_date = ? LIMIT 1"),
                       {ref, returnDate})
                .isEmpty();
}

PostalCardReturnGateway::Refusal PostalCardReturnGateway::save(Kind kind, const QString &ref,
                                                               const QString &reason,
                                                               const QString &user,
                                                               const QDate &returnDate)
{
    db::Transaction tx(m_cnn);
    // The office's table may keep no key on card and return day: the pair is checked here,
    // under a lock that every save of it takes first, so a return saved meanwhile by another
    // workstation is refused, key or no key.
    db::lockKey(m_cnn, QStringLiteral("card-return:%1:%2")
                           .arg(ref, returnDate.toString(Qt::ISODate)));
    // Must come after the lock. Checked before it, two workstations could both find no row and
    // both insert one. Leaving here skips the commit, and nothing has been written yet.
    if (isDuplicate(ref, returnDate))
        return Refusal::Duplicate;
    // edate is the server's day of entry and return_date the day given by the clerk, so the two
    // may differ. The kind is stored by its code from typeCode().
    m_cnn.exec(QStringLiteral("INSERT INTO tpx_card_return (ref_no, reason, type, deal_cd, edate,"
                              " return_date) VALUES (?, ?, ?, ?, ?, ?)"),
               {ref, reason, typeCode(kind), user, m_cnn.serverToday(), returnDate});
    tx.commit();
    return Refusal::None;
}

} // namespace qeb::postal
