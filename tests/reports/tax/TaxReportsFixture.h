// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/Globals.h"
#include "platform/db/Connections.h"
#include "platform/report/RenderedDocument.h"
#include "reports/tax/TaxReportWindows.h"
#include "tests/support/WindowFixture.h"

#include <QDate>

namespace qeb::taxreports::test {

/// The window fixture with this area's windows registered and the office's state and RTO
/// codes of the demo heading.
class TaxReportsFixture : public qeb::test::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        app::globals().strStateCode = QStringLiteral("DV");
        app::globals().intRtoCode = 7;
        registerTaxReportWindows();
    }

    db::Connection &cnn() { return db::cnnMain(); }
    QDate today() { return cnn().serverToday(); }

    /// The text of @p name in @p doc, "<missing>" when it prints nowhere.
    static QString printed(const report::RenderedDocument &doc, const char *name)
    {
        const auto item = doc.find(QString::fromLatin1(name));
        return item ? item->text : QStringLiteral("<missing>");
    }
    /// The printed texts of a detail box, line by line.
    static QStringList column(const report::RenderedDocument &doc, const char *name)
    {
        QStringList texts;
        for (const auto &item : doc.findAll(QString::fromLatin1(name)))
            texts << item.text;
        return texts;
    }
    static double columnSum(const report::RenderedDocument &doc, const char *name)
    {
        double sum = 0;
        for (const QString &text : column(doc, name))
            sum += text.toDouble();
        return sum;
    }
    /// The document of the last preview.
    const report::RenderedDocument &shown() const { return m_previews.back().document; }
};

} // namespace qeb::taxreports::test
