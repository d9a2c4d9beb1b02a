// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

/// The registration number as the vehicle system stores and compares it (the key of OWNER,
/// TAX_CLEAR, ACCOUNT and the program's own tables): the series left-aligned and filled with
/// blanks to 6 characters, then the number as 4 digits, "DT01  0006". Every window that forms
/// the key, from two boxes or from one, forms it here.
namespace qeb::app {

/// How a typed series and number are read before they are padded.
enum class TypedParts {
    /// Blanks typed around either do not count and the series is put in capitals: " dc" and
    /// " 12" give "DC    " and 0012.
    Trimmed,
    /// As they stand in their boxes, blanks and small letters and all, so their lengths alone
    /// decide the padding: " DC" gives " DC   " and " 12" gives "0 12".
    AsTyped,
};

/// The two parts of a registration key, each in its stored form.
struct RegnNoParts
{
    QString series;
    QString number;

    /// The series followed by the number: the key.
    QString key() const { return series + number; }
};

/**
 * @brief The parts of the key typed as a series and a number.
 *
 * The series is trimmed and upper-cased, and the number trimmed, unless @p typed says
 * otherwise. A series of 1 to 5 characters then gets blanks behind up to 6 (an empty one, or
 * one of 6 and more, stays as it is); a number of 1 to 3 characters gets zeros in front up to
 * 4 ("7" and "007" give 0007, "12A" gives 012A), any other stays as it is ("12345", "00012";
 * an empty box gives no number part). A number that is not four digits names no vehicle.
 */
RegnNoParts regnNoParts(const QString &series, const QString &number,
                        TypedParts typed = TypedParts::Trimmed);

/**
 * @brief The vehicle system's own key of a series and a number as typed: a series of 1 to 5
 * characters gets blanks behind it up to 6 (it is neither trimmed nor put in capitals); the
 * number is the value of its leading digits written with at least 4 digits, "0000" when it has
 * none. "AB1" and "57" give "AB1   0057"; "AB1" and "" give "AB1   0000".
 */
QString makeRegnNoKey(const QString &series, const QString &number);

/// regnNoParts(@p series, @p number).key(), but an empty series too takes its six places: ""
/// and "12" give "      0012", the key of a vehicle stored without a series.
QString makeRegnNoKeyKeepingSeriesPlaces(const QString &series, const QString &number);

/**
 * @brief The key of a registration number typed whole in one box, the way a clerk types it.
 *
 * Letter case and blanks at either end do not count; the series and the number are told
 * apart by the blanks between them, however many ("dt01 0006", "DT01  0006"), or, with none,
 * by the last four characters when they are digits ("DT010006"). Short parts are filled as in
 * regnNoParts() ("DT1 6" gives "DT1   0006"). A text that is no registration number in that
 * sense (a number of more than 4 digits, a series of more than 6 characters, three parts, no
 * digits at the end) comes back trimmed and upper-cased, so its look-up finds nothing and the
 * window refuses it as it refuses any unknown number.
 */
QString regnNoKeyOf(const QString &typed);

/**
 * @brief Brings the series and number boxes of a registration number into their stored form
 * (regnNoParts(), the boxes read as @p typed says), as a window does when the number box is
 * left: a box that changes is written back, so the operator sees the key that will be looked
 * up.
 * @return the key.
 */
QString padRegistrationBoxes(QLineEdit *series, QLineEdit *number,
                             TypedParts typed = TypedParts::Trimmed);

/**
 * @brief Once @p series holds six characters (blanks included), every key that types a
 * character there, Backspace too, moves the focus to @p number: the series stays as it is,
 * selected or not, and a digit goes on to the number box, as typed there (so "DK000 1234"
 * typed straight through gives the number 1234); any other key goes no further. Enter, Esc and
 * Tab are left to the window; Delete, which types nothing, still edits the series.
 */
void moveOnWhenSeriesFull(QLineEdit *series, QWidget *number);

} // namespace qeb::app
