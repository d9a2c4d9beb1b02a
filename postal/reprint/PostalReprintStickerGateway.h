// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "postal/log/StickerRun.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace qeb::db {
class Connection;
}

namespace qeb::postal {

/**
 * @brief The candidates of the returned-card sticker reprint and of the activation-date
 * licence stickers, in sticker order (by card number), each with its address block.
 */
class PostalReprintStickerGateway
{
public:
    explicit PostalReprintStickerGateway(db::Connection &cnn) : m_cnn(cnn) {}

    /**
     * @brief Returned cards of @p type (RC, DL or PMT) recorded once in the returned-card
     * table, whatever the kind, with a log row of their number: one sticker per memo number
     * of the card's log rows (of its latest print day for DL and PMT), less those whose
     * reprint row (FLAG R) holds the card's present name and address. Licences are read from
     * @p manualSchema, the schema of manually issued licences; an unusable one throws.
     */
    QVector<Sticker> returnedCards(const QString &type, const QString &manualSchema);

    /**
     * @brief Licences of @p schema whose card was activated from @p from to @p to (whole
     * days) with card data pushed and a fee line of code 110 on their latest application,
     * less those with a DL log row for that application with the same name and address.
     * An unusable schema throws.
     */
    QVector<Sticker> dlActivations(const QString &schema, const QDate &from, const QDate &to);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::postal
