// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "tests/postal/PostalFixture.h"
#include "tests/support/WidgetHelpers.h"

#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>

namespace qeb::postal::test {

/// The sticker windows from the keyboard: opened by name, their sheets as printed, the
/// questions asked and the serials logged.
class StickerWindowFixture : public PostalFixture
{
protected:
    QPushButton *button(const char *name) { return child<QPushButton>(name); }
    QPushButton *printButton() { return button("cmdPrint"); }
    void clickPrint() { qeb::test::clickThroughWindow(printButton()); }
    /// Presses Enter on the focused Print button, as the operator goes from sheet to sheet.
    void enterOnPrint()
    {
        printButton()->setFocus();
        QTest::keyClick(printButton(), Qt::Key_Return);
    }
    /// The text of the box @p name on page @p page of print job @p job. Sticker k of a sheet
    /// stands in the box bound to dtl<k>: Text1, Text2, Text7, Text8, Text9, Text10, Text3,
    /// Text4, Text5, Text6, Text11, Text12.
    QString box(std::size_t job, int page, const char *name) const
    {
        const auto item = m_printed.at(job).find(QString::fromLatin1(name), page);
        return item ? item->text : QString();
    }
    /// The log's serials matching @p where, by their running number.
    QStringList serials(const QString &where, const db::Params &params = {})
    {
        QStringList list;
        db::Recordset rs = query(QStringLiteral("SELECT slno FROM tpx_postal_letter WHERE %1"
                                                " ORDER BY substring(slno from '[0-9]+$')::int")
                                     .arg(where),
                                 params);
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            list << rs.text(QStringLiteral("slno"));
        return list;
    }
    /// The texts of the questions asked, oldest first.
    QStringList questions() const
    {
        QStringList list;
        for (const ui::MessageRecorder::Message &m : m_messages.messages())
            if (ui::isYesNo(m.kind))
                list << m.text;
        return list;
    }
    /// Every print job after the first @p jobs fails, as a printer that stops.
    void failPrintsAfter(std::size_t jobs)
    {
        report::Report::setPrintRecorder(
            [this, jobs](const report::RenderedDocument &doc, const QString &) {
                m_printed.push_back(doc);
                // The recorder hears of a job before it runs: this one fails.
                if (m_printed.size() == jobs + 1)
                    failEveryPrint();
            });
    }
    static QString question(int pages)
    {
        return QStringLiteral("\r\n\r\nIt Is Going To Print %1 Page/s.Do You Want To Proceed?")
            .arg(pages);
    }
};

} // namespace qeb::postal::test
