// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::enforcement {

/// What the owner pop-up shows of a vehicle: its owner row, its latest tax
/// clearance with the class, and its first black-list complaint.
struct OwnerDetails
{
    /// The value labels by name (lblRG, lblOName, ..., mskFitDt), as shown.
    QHash<QString, QString> fields;
    bool blackListed = false;
    QString complaint;
    QString actionTaken; ///< "NO ACTION TAKEN..YET." while none is recorded
};

class EnfOwnerGateway
{
public:
    explicit EnfOwnerGateway(db::Connection &connection) : m_cnn(connection) {}

    /// The details of vehicle @p regnKey; nothing when the register does not hold it.
    std::optional<OwnerDetails> details(const QString &regnKey);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enforcement
