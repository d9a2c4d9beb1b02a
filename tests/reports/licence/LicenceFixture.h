// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/OwnTablesUpkeep.h"
#include "platform/db/Connections.h"
#include "reports/licence/LicenceWindows.h"
#include "tests/support/WindowFixture.h"

#include <QPushButton>

/// Readable failures of text and text-list comparisons.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace qeb::licence::test {

/// The demo database with the program's own licence tables, the licence windows registered,
/// the licence letters limited to this area's series (16...), and helpers to read printouts.
class LicenceFixture : public qeb::test::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        const app::UpkeepResult upkeep = app::checkDbObjects(db::cnnMain(), m_db.dlSchema());
        ASSERT_TRUE(upkeep.ok) << upkeep.error.toStdString();
        // Other areas' licence letters would move the day of the first letter.
        exec(QStringLiteral("DELETE FROM tpx_postal_letter WHERE type = 'DL'"
                            " AND memo_no NOT LIKE '160%'"));
        registerLicenceWindows();
    }

    QString schema() const { return m_db.dlSchema(); }
    QDate today() { return db::cnnMain().serverToday(); }
    /// The anchor day of the demo licences.
    QDate anchor() { return today().addDays(-200); }
    static QString digits(const QDate &day) { return day.toString(QStringLiteral("ddMMyyyy")); }

    QPushButton *button(const char *name) const { return child<QPushButton>(name); }

    /// The document of the last preview.
    const report::RenderedDocument &shown() const { return m_previews.back().document; }
    static QString textOf(const report::RenderedDocument &doc, const char *name)
    {
        const auto item = doc.find(QString::fromLatin1(name));
        return item ? item->text : QStringLiteral("<missing>");
    }
    QString printed(const char *name) const { return textOf(shown(), name); }
    static QStringList columnOf(const report::RenderedDocument &doc, const char *name)
    {
        QStringList texts;
        for (const auto &item : doc.findAll(QString::fromLatin1(name)))
            texts << item.text;
        return texts;
    }
    QStringList column(const char *name) const { return columnOf(shown(), name); }
    double columnSum(const char *name) const
    {
        double sum = 0;
        for (const QString &text : column(name))
            sum += text.toDouble();
        return sum;
    }
};

} // namespace qeb::licence::test
