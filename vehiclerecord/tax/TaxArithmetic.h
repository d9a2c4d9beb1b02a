// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QString>

// Small pure helpers of the road-tax engine: rounding, periods, categories and date texts.
// Whole-number rounding (halves to even) is app::roundHalfEven.
namespace qeb::vehiclerecord::taxmath {

/// Rounded to one decimal, a half to the even neighbour.
double roundOneDecimal(double value);
/// The smallest whole number not below @p amount (through the half-even rounding); one beyond
/// the 64-bit range, or no number, raises std::overflow_error.
qint64 ceiling(double amount);
/// The largest whole number not above @p amount; beyond range as ceiling().
qint64 floorOf(double amount);
/// @p amount as a priced piece's result text carries it: with two decimals (83.3333 gives 83.33).
double asCarried(double amount);

/// @p rate stated for @p foundMode ("Y", "H", "Q", "M") restated for @p wantMode; 0 for any
/// other mode (case counts). A result beyond what a double holds raises std::overflow_error.
double rateAsOfMode(double rate, const QString &wantMode, const QString &foundMode);

/// First ("F") or last (anything else) day of the "Y", "H", "Q" or "M" period of the financial
/// year (from 1 April) that holds @p date; a null date for another interval letter.
QDate periodBound(const QDate &date, const QString &interval, const QString &firstOrLast);
/// 366 in a leap year, else 365.
int daysInYear(const QDate &date);
/// "PV", "PS", "GD", "PG" or "SP" for a vehicle class; empty for 0 and below.
QString vehicleCategory(qint64 vchClass);
/// Calendar months from the month of @p from to the month of @p to (days ignored).
int monthsBetween(const QDate &from, const QDate &to);

/// "dd-Mmm-yyyy" with English months whatever the locale; empty for a null date.
QString dayText(const QDate &date);
/// The date a text stands for; a null date when it is none.
QDate parseDay(const QString &text);
/// As parseDay(), but a text that is no date is an error (std::runtime_error).
QDate requireDay(const QString &text);

} // namespace qeb::vehiclerecord::taxmath
