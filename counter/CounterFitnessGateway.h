// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QStringList>

namespace qeb::db {
class Connection;
}

namespace qeb::counter {

/// The reads behind the fitness report's criteria.
class CounterFitnessGateway
{
public:
    explicit CounterFitnessGateway(db::Connection &cnn) : m_cnn(cnn) {}

    /// Every inspector description of fit_officer once, in order. Throws DbError.
    QStringList officers();

private:
    db::Connection &m_cnn;
};

} // namespace qeb::counter
