// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace qeb::app {

/**
 * @brief The workstation's short date: "dd.MM.yyyy", then a blank and "HH:mm:ss" when the
 * time of day is not midnight. An invalid value gives an empty text.
 */
QString shortDateText(const QDateTime &value);
/// A day as the workstation's short date, "dd.MM.yyyy".
QString shortDateText(const QDate &day);

} // namespace qeb::app
