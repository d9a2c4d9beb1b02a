// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/enquiry/StatusFixture.h"

#include "app/ValueText.h"
#include "enquiry/StatusEnquiryWindows.h"
#include "platform/db/Connections.h"

namespace qeb::enquiry::test {

// Registers the windows and reads the server's today once per test, after the base set-up; shown()
// then counts its days back from that one day.
void StatusFixture::SetUp()
{
    WindowFixture::SetUp();
    registerStatusEnquiryWindows();
    m_today = cnn().serverToday();
}

db::Connection &StatusFixture::cnn()
{
    return db::cnnMain();
}

QString StatusFixture::shown(int days, const QTime &time) const
{
    return app::valueText(QDateTime(daysAgo(days), time.isValid() ? time : QTime(0, 0)),
                          app::TimeOfDay::ShownWhenSet);
}

QStringList StatusFixture::column(const TextRows &rows, int index)
{
    QStringList cells;
    // A row too short for the index gives an empty cell, where at() would assert.
    for (const QStringList &row : rows)
        cells << row.value(index);
    return cells;
}

void StatusFixture::onlyOwnRows(const QString &table, const QString &key)
{
    // NOT LIKE on a null key is null, not true, so without IS NULL those rows would stay.
    m_db.adminExec(QStringLiteral("DELETE FROM %1 WHERE %2 IS NULL OR %2 NOT LIKE 'DS%'")
                       .arg(table, key));
}

QString StatusFixture::purpose(int code)
{
    // A code may have several rows in action; min settles on one text.
    return cnn()
        .scalar(QStringLiteral("SELECT min(a_desc) FROM action WHERE a_code = ?"), {code})
        .toString();
}

} // namespace qeb::enquiry::test
