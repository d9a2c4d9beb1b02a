// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "postal/log/StickerRun.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace qeb::db {
class Connection;
class Recordset;
}

namespace qeb::postal {

/**
 * @brief The candidates of the four sticker windows, in sticker order, each with its
 * address block. Date ranges cover whole days, the to-day included; exclusions by the
 * dispatch log use NOT EXISTS, so an empty memo or reference in the log excludes nothing.
 */
class PostalStickerCandidateGateway
{
public:
    explicit PostalStickerCandidateGateway(db::Connection &cnn) : m_cnn(cnn) {}

    /// Goods permits approved from @p from to @p to with the permit postal fee on the
    /// approval's receipt, one per permit, not yet in the log as PMT by receipt or vehicle.
    QVector<Sticker> permitApprovals(const QDate &from, const QDate &to);
    /// Cards activated (status 0) or updated (status 1) with the postal fee paid, less
    /// those in the log as RC under the receipt, the vehicle and the owner's present name.
    QVector<Sticker> rcActivations();
    /// Registrations approved from @p from to @p to with the postal fee on the approval's
    /// receipt, not in the log as RC on another day than @p today by vehicle or receipt.
    QVector<Sticker> rcApprovals(const QDate &from, const QDate &to, const QDate &today);
    /// Licences approved (action 103) from @p from to @p to whose application has a fee
    /// line of code 110, not in the log as DL on another day than @p today by licence or
    /// inward number. @p schema is the licence schema; an unusable one throws.
    QVector<Sticker> dlApprovals(const QString &schema, const QDate &from, const QDate &to,
                                 const QDate &today);

    /// Returned cards entered from @p from to @p to whose number is a registration, one per
    /// card and owner, less the returns reprinted already: a reprint-log row of the card with
    /// FLAG 1 printed on or after the day the return was entered (or without a print day)
    /// answers that return, not one entered on a later day.
    QVector<Sticker> returnedRcCards(const QDate &from, const QDate &to);

    /// One blank, then every line after a line feed; a missing line stays an empty line.
    static QString addressBlock(const QStringList &lines);

    /// The lines of a candidate's address block from its columns, read by name.
    using AddressOf = std::function<QStringList(const std::function<QString(const char *)> &)>;
    /// Reads candidate rows: memo_no, ref_no, o_name, add1, add2, add3 and pincd are the values
    /// the log keeps; @p address gives the lines of the sticker's address block.
    static QVector<Sticker> readStickers(db::Recordset &rs, const AddressOf &address);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::postal
