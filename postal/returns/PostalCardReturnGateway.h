// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::postal {

/// The look-ups and the save of the returned-card entry.
class PostalCardReturnGateway
{
public:
    enum class Kind { Rc, Permit, Dl };
    enum class Refusal { None, Duplicate };

    /// The addressee shown in the entry's details.
    struct Address
    {
        QString name;
        QString add1;
        QString add2;
        QString city;
        QString pin;
    };

    PostalCardReturnGateway(db::Connection &cnn, QString dlSchema)
        : m_cnn(cnn), m_dlSchema(std::move(dlSchema))
    {
    }

    static QString message(Refusal refusal);
    /// The log's TYPE of a kind: "RC", "PMT" or "DL".
    static QString typeCode(Kind kind);
    /// Whether the dispatch log has a letter with serial @p slno.
    bool serialExists(const QString &slno);
    /// Whether the letter @p slno was sent for the card @p ref (both compared trimmed).
    bool matches(const QString &slno, const QString &ref);
    /// The addressee of the letter @p slno for the card @p ref.
    std::optional<Address> letterAddress(const QString &slno, const QString &ref);
    /// The addressee from the vehicle or licence system. A DL look-up without a usable
    /// licence schema throws.
    std::optional<Address> ownerAddress(Kind kind, const QString &ref);
    /// Whether the card @p ref is recorded as returned on @p returnDate.
    bool isDuplicate(const QString &ref, const QDate &returnDate);
    /// Records the return, dated today by the server; a card already recorded for that
    /// return day (also by another workstation meanwhile) is refused and nothing written.
    Refusal save(Kind kind, const QString &ref, const QString &reason, const QString &user,
                 const QDate &returnDate);

private:
    db::Connection &m_cnn;
    QString m_dlSchema;
};

} // namespace qeb::postal
