// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QStringList>

#include <optional>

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

    /**
     * @brief The inspections entered from @p from to the end of @p to, by entry time and
     * receipt: regn (the fee receipt), valto, comm (the inspector; blank when @p officer
     * names one) and regn_no. No @p officer: every inspector's.
     */
    db::Recordset inspections(const QDate &from, const QDate &to,
                              const std::optional<QString> &officer);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::counter
