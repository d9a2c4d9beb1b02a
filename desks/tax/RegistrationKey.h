// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::tax {

/// A registration number typed in two boxes, padded as the collection desks key it: a
/// number of 1 to 3 characters gets zeros in front to 4, a series of 1 to 5 characters
/// blanks behind to 6; other lengths (an empty box too) stay as typed.
struct RegistrationKey
{
    QString series;
    QString number;

    static RegistrationKey pad(const QString &series, const QString &number);
    /// The series followed by the number, untrimmed.
    QString key() const { return series + number; }
};

} // namespace qeb::tax
