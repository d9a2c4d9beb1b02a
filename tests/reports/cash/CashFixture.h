// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "reports/cash/CashWindows.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qeb::cash::test {

/// The past day of the report tests' collections.
inline const QDate kDay(2020, 3, 10);

/// The window fixture with the database as the program's connect leaves it (master data and
/// the program's own tables) and the cash windows registered.
class CashFixture : public qeb::test::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        runConnectUpkeep();
        app::globals().strDlSchema = qeb::test::TestDatabase::dlSchema().toUpper();
        registerCashReportWindows();
    }

    QPushButton *button(const char *name) const { return child<QPushButton>(name); }
    void setDate(const char *name, const QDate &day) { child<QDateEdit>(name)->setDate(day); }
    void choose(const char *name, const QString &text)
    {
        child<QComboBox>(name)->setEditText(text);
    }
    /// Runs the statements of @p sql, separated by ";", one after the other.
    void execScript(const QString &sql)
    {
        for (const QString &statement : sql.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            exec(statement);
    }

    QDate today() { return db::cnnMain().serverToday(); }
};

} // namespace qeb::cash::test
