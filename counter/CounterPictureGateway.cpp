// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/CounterPictureGateway.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

#include <QFile>

#include <cmath>
#include <stdexcept>

namespace qeb::counter {

// Moves picture files into and out of the aimgae table in pieces, so no statement carries more
// than kChunk bytes of picture. Both directions take their piece sizes from chunkSizes: save reads
// the file by them, and read walks the stored bytes by them. save writes the row, the bytes and
// then filelen in one transaction. load first asks storedLength for filelen and fetches that many
// bytes, so filelen has to agree with the picture column. idOf stands apart and turns typed text
// into the 16-bit key.
QVector<qint64> CounterPictureGateway::chunkSizes(qint64 length)
{
    QVector<qint64> sizes;
    // The odd piece goes first: 250000 gives 50000, 100000, 100000, while 200000 gives two full
    // chunks. A length of 0 gives an empty list, so the callers' loops do not run.
    if (length % kChunk > 0)
        sizes << length % kChunk;
    for (qint64 i = 0; i < length / kChunk; ++i)
        sizes << kChunk;
    return sizes;
}

qint16 CounterPictureGateway::idOf(const QString &typed)
{
    // The longest number at the start of the text: sign, digits, one decimal point.
    QString number;
    int i = 0;
    const QString text = typed;
    while (i < text.size() && text[i].isSpace())
        ++i;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        number += text[i++];
    bool point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        // isDigit also accepts digits of other scripts; the bound of 128 keeps the prefix to 0 to
        // 9.
        if (c.isDigit() && c.unicode() < 128) {
            number += c;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
            number += c;
        } else {
            break;
        }
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    const double rounded = ok ? std::nearbyint(value) : 0.0; // the default mode: halves to even
    // Tested after rounding and before the cast, since converting an out-of-range double to qint16
    // is undefined. 32767.4 passes as 32767; 32767.5 rounds to 32768 and throws.
    if (rounded < -32768.0 || rounded > 32767.0)
        throw std::runtime_error("Overflow: the id must be a number from -32768 to 32767.");
    return qint16(rounded);
}

qint64 CounterPictureGateway::save(qint16 id, const QString &path)
{
    if (path.isEmpty())
        throw std::runtime_error("No picture file has been chosen.");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const qint64 length = file.size();
    if (length == 0)
        return 0;

    // Opened only once the file is known to be readable and not empty. An exception thrown below
    // skips the commit, so a half-written picture is not kept.
    db::Transaction tx(m_cnn);
    // The chunks are written with UPDATE, which needs a row to hit, so a missing one is inserted
    // first. An existing row stays locked until the transaction ends.
    if (m_cnn.query(QStringLiteral("SELECT 1 FROM aimgae WHERE imgid = ? FOR UPDATE"), {id})
            .isEmpty()) {
        m_cnn.exec(QStringLiteral("INSERT INTO aimgae (imgid, picture, filelen) VALUES (?, NULL, 0)"),
                   {id});
    }
    // Appending to a NULL picture would give NULL in SQL, so the first chunk has to be assigned
    // rather than concatenated.
    bool first = true;
    for (const qint64 size : chunkSizes(length)) {
        const QByteArray chunk = file.read(size);
        // The sizes come from the length measured at the start; a short read would leave filelen
        // larger than the stored bytes, so it ends the save.
        if (chunk.size() != size)
            throw db::DbError(QStringLiteral("The picture file could not be read: %1")
                                  .arg(file.errorString()));
        // The first chunk replaces what the row held; the others are appended.
        m_cnn.exec(first ? QStringLiteral("UPDATE aimgae SET picture = ? WHERE imgid = ?")
                         : QStringLiteral("UPDATE aimgae SET picture = picture || ? WHERE imgid = ?"),
                   {chunk, id});
        first = false;
    }
    m_cnn.exec(QStringLiteral("UPDATE aimgae SET filelen = ? WHERE imgid = ?"), {length, id});
    tx.commit();
    return length;
}

std::optional<QByteArray> CounterPictureGateway::load(qint16 id)
{
    // A row with a filelen of 0 yields an empty array, which differs from the nullopt of a missing
    // row.
    const std::optional<qint64> length = storedLength(id);
    if (!length)
        return std::nullopt;
    return read(id, *length);
}

std::optional<qint64> CounterPictureGateway::storedLength(qint16 id)
{
    const db::Recordset row =
        m_cnn.query(QStringLiteral("SELECT filelen FROM aimgae WHERE imgid = ?"), {id});
    if (row.isEmpty())
        return std::nullopt;
    return row.integer(QStringLiteral("filelen"));
}

QByteArray CounterPictureGateway::read(qint16 id, qint64 length)
{
    QByteArray picture;
    picture.reserve(length);
    // SQL substring counts from 1. For 250000 bytes the pieces start at 1, 50001 and 150001.
    qint64 from = 1;
    for (const qint64 size : chunkSizes(length)) {
        picture += m_cnn.scalar(QStringLiteral("SELECT substring(picture FROM ? FOR ?)"
                                               " FROM aimgae WHERE imgid = ?"),
                                {from, size, id})
                       .toByteArray();
        from += size;
    }
    return picture;
}

} // namespace qeb::counter
