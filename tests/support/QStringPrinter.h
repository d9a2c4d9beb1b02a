// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

#include <ostream>

QT_BEGIN_NAMESPACE
/// Texts print as text in failure messages. One definition for every test program: a unity
/// batch may include several fixtures that want it.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE
