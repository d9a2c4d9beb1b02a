// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/EnquiryLists.h"
#include "platform/db/Connection.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/WindowFixture.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <gtest/gtest.h>

#include <ostream>

namespace qeb::enquiry::test {

/// The demo key of status-enquiry vehicle @p n ("DS    0001").
inline QString ds(int n)
{
    return QStringLiteral("DS    %1").arg(n, 4, 10, QLatin1Char('0'));
}

/**
 * @brief The window fixture over the status enquiries' demo rows (vehicles "DS    00nn",
 * receipts "DS...."), which are dated in days before the server's today.
 */
class StatusFixture : public qeb::test::WindowFixture
{
protected:
    void SetUp() override;

    static db::Connection &cnn();
    /// The server's day @p days before today.
    QDate daysAgo(int days) const { return m_today.addDays(-days); }
    /// A value of that day (at @p time) as a list shows it.
    QString shown(int days, const QTime &time = {}) const;
    /// Column @p index of every row.
    static QStringList column(const TextRows &rows, int index);
    /// Removes the rows of other areas from @p table, whose @p key is no status-enquiry key,
    /// so that counts over a period see the status enquiries' rows only.
    void onlyOwnRows(const QString &table, const QString &key);
    /// The text of purpose @p code.
    QString purpose(int code);

    QDate m_today;
};

} // namespace qeb::enquiry::test
