// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>
#include <QVariant>

namespace qeb::app {

/// Whether valueText() writes the time of day of a date-and-time value.
enum class TimeOfDay {
    Dropped,      ///< the day only
    ShownWhenSet, ///< " HH:mm:ss" after the day, unless the time is midnight
};

/**
 * @brief A value of a query as text, for a list, box, label or printout whose description
 * trims it: empty for NULL; a date as dd.MM.yyyy (a date and time likewise, its time as
 * @p time says); a floating-point number as plainNumber(); anything else as its text, trimmed.
 */
QString valueText(const QVariant &value, TimeOfDay time = TimeOfDay::Dropped);

/// A value as a list or grid cell, a box, a label or a printout shows it: as valueText(), but
/// a text as stored, blanks around it included.
QString storedText(const QVariant &value, TimeOfDay time = TimeOfDay::Dropped);

/// A number as plain decimals: no exponent, no trailing zeros, at most six decimals
/// (50 gives "50", 12.5 "12.5", -0.0000001 "0").
QString plainNumber(double value);

} // namespace qeb::app
