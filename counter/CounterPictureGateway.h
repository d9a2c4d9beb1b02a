// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::counter {

/// Pictures kept in aimgae by a 16-bit id, moved in chunks of 100000 bytes.
class CounterPictureGateway
{
public:
    static constexpr qint64 kChunk = 100000;

    explicit CounterPictureGateway(db::Connection &cnn) : m_cnn(cnn) {}

    /// The chunks a picture of @p length bytes moves in: first length mod 100000 bytes
    /// (none when 0), then as many chunks of 100000 bytes as fit.
    static QVector<qint64> chunkSizes(qint64 length);

    /**
     * @brief The id a typed text stands for: the number it begins with (leading blanks
     * skipped, a decimal point allowed, 0 when it begins with none), rounded to the nearest
     * whole number, halves to the even one. Throws std::runtime_error when the result is
     * outside -32768 to 32767.
     */
    static qint16 idOf(const QString &typed);

    /**
     * @brief Stores the file at @p path under @p id, replacing a picture kept under it,
     * read and written a chunk at a time in one transaction.
     * @return the file's length; 0 when the file is empty or cannot be opened (nothing
     * written). Throws DbError (nothing written) when the database refuses.
     */
    qint64 save(qint16 id, const QString &path);

    /// The picture kept under @p id, read a chunk at a time; nullopt without a row.
    std::optional<QByteArray> load(qint16 id);

    /// The length in bytes of the picture kept under @p id; nullopt without a row.
    std::optional<qint64> storedLength(qint16 id);
    /// The @p length bytes of the picture kept under @p id, read a chunk at a time.
    QByteArray read(qint16 id, qint64 length);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::counter
