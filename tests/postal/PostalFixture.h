// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connections.h"
#include "platform/ui/WindowRegistry.h"
#include "postal/PostalWindows.h"
#include "tests/support/WindowFixture.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace qeb::postal::test {

/// The postal tests' fixture: the server's today and its two-digit year (the serials' YY),
/// and the area's windows opened by name, one at a time.
class PostalFixture : public qeb::test::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        // The sticker runs keep their stickers in a table the connect makes.
        runConnectUpkeep();
        m_today = db::cnnMain().serverToday();
        m_yy = QString::number(m_today.year() % 100).rightJustified(2, QLatin1Char('0'));
    }
    /// The postal window registered as @p name, shown modeless in place of the last one;
    /// null when none opened.
    QWidget *openWindow(const QString &name)
    {
        registerPostalWindows();
        m_window.reset();
        QWidget *window = ui::WindowRegistry::instance().showModeless(name);
        return window ? open(window) : nullptr;
    }
    QWidget *openWindow(const char *name) { return openWindow(QString::fromLatin1(name)); }
    /// The first-print serial @p n of @p type this year, as the log writes it.
    QString serial(const QString &type, int n) const
    {
        return QStringLiteral("%1/%2/%3").arg(type, m_yy).arg(n);
    }
    /// The letters' heading (print_head number 6) that the letter tests read, whichever
    /// area's demo row holds that number.
    void useLetterHeading()
    {
        exec(QStringLiteral("UPDATE print_head SET head1 = 'District Transport Office, Kelmore',"
                            " head2 = 'Motor Vehicles Department',"
                            " print_desc = 'Drovania Transport Department' WHERE sno = 6"));
    }
    /// The messages shown, without the notes of print jobs written to files.
    QStringList messagesWithoutPrintNotes() const
    {
        QStringList texts = messageTexts();
        texts.removeIf([](const QString &t) { return t.startsWith(QStringLiteral("The printout")); });
        return texts;
    }

    QDate m_today;
    QString m_yy;
};

} // namespace qeb::postal::test
