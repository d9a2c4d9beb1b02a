// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::rccard {

/// The stages of a registration card from data push to hand-over.
class RcCardStatusGateway
{
public:
    /// What the status window shows; a stage not reached shows its words
    /// and the later ones stay empty.
    struct Stages
    {
        QString pushed, cashCollection, cardPrint, activation, batchNo, pairNo;
        QString delivery, deliveredBy;
        /// Activated and not handed over yet.
        bool offerHandOver = false;
    };

    explicit RcCardStatusGateway(db::Connection &connection);

    /// Throws db::DbError when a reached stage has no value to show.
    Stages lookup(const QString &registration);
    /// The same, filling @p stages stage by stage: after an error it holds
    /// what was found before it.
    void lookup(const QString &registration, Stages &stages);
    /// Records that the card of @p registration was handed to @p deliveredTo; false, writing
    /// nothing, when its hand-over was recorded already (at another workstation, say).
    bool recordHandOver(const QString &registration, const QString &dealer,
                        const QDate &deliveredOn, const QString &deliveredTo);
    /// What the window says when the hand-over was recorded already.
    static QString handedOverAlready();

private:
    db::Connection &m_cnn;
};

} // namespace qeb::rccard
