// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connections.h"
#include "platform/ui/ReportListView.h"
#include "reports/vehicle/MisWindows.h"
#include "tests/support/WindowFixture.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace qeb::vehicle::test {

/// The demo database, the vehicle windows registered, and helpers to read a preview.
class VehicleFixture : public qeb::test::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        registerVehicleReportWindows();
    }

    QPushButton *button(const char *name) const { return child<QPushButton>(name); }
    void choose(const char *name) const { child<QRadioButton>(name)->click(); }

    QDate today() { return db::cnnMain().serverToday(); }
    static QString slashed(const QDate &day) { return day.toString(QStringLiteral("dd/MM/yyyy")); }

    /// The document of the last preview.
    const report::RenderedDocument &shown() const { return m_previews.back().document; }
    QString printed(const char *name) const
    {
        const auto item = shown().find(QString::fromLatin1(name));
        return item ? item->text : QStringLiteral("<missing>");
    }
    QStringList column(const char *name) const
    {
        QStringList texts;
        for (const auto &item : shown().findAll(QString::fromLatin1(name)))
            texts << item.text;
        return texts;
    }
    double columnSum(const char *name) const
    {
        double sum = 0;
        for (const QString &text : column(name))
            sum += text.toDouble();
        return sum;
    }
};

} // namespace qeb::vehicle::test
