// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>
#include <stdexcept>

namespace qeb::report {

/// A layout that cannot be read, or a fill that names what the layout does
/// not hold (a misprinted section or control name).
class ReportError : public std::runtime_error
{
public:
    explicit ReportError(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace qeb::report
