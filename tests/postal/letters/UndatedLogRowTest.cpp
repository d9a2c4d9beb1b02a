// SPDX-License-Identifier: LicenseRef-QEB
// A log row without a print day was printed on no other day: the letter windows that refuse a
// number printed on another day print it, and those that keep a serial keep the row's.
#include "postal/letters/frmDLForwardingLtrRe.h"
#include "postal/letters/frmPostalOfferLetter.h"
#include "postal/letters/frmRcForwardingLtrReprint.h"
#include "tests/postal/PostalFixture.h"
#include "tests/support/WidgetHelpers.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace qeb::postal::test {
namespace {

class UndatedLogRow : public PostalFixture
{
protected:
    void SetUp() override
    {
        PostalFixture::SetUp();
        useLetterHeading();
        exec(QStringLiteral("DELETE FROM tpx_postal_letter"));
    }
};

TEST_F(UndatedLogRow, PrintsTheLetterAndKeepsTheSerialWhereTheWindowKeepsOne)
{
    struct Case
    {
        const char *name;
        std::function<QWidget *()> make;
        const char *option; ///< pressed first, when not null
        const char *box;
        const char *button;
        const char *typed;
        const char *memo;
        const char *type;
        bool keepsSerial; ///< the window keeps the serial of the memo number's row
    };
    const Case cases[] = {
        {"permit letter", [] { return new frmPostalOfferLetter; }, nullptr, "txtReceiptNo",
         "cmdPrint", "PP000001", "PP000001", "PMT", true},
        {"licence reprint", [] { return new frmDLForwardingLtrRe; }, "optInwardno", "txtRcptNo",
         "cmdGen", "5101", "5101", "DL", true},
        // The registration reprint keeps only a serial printed today.
        {"registration reprint", [] { return new frmRcForwardingLtrReprint; }, nullptr,
         "txtRcptNo", "cmdGen", "PL000001", "PL000001", "RC", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString kind = QString::fromLatin1(c.type);
        const QString undated = serial(kind, 7);
        exec(QStringLiteral("DELETE FROM tpx_postal_letter"));
        exec(QStringLiteral("INSERT INTO tpx_postal_letter (slno, type, memo_no) VALUES (?, ?, ?)"),
             {undated, kind, QString::fromLatin1(c.memo)});
        m_messages.clear();
        m_printed.clear();
        QWidget *window = open(c.make());
        if (c.option) {
            auto *option = child<QRadioButton>(c.option);
            qeb::test::clickThroughWindow(option);
            ASSERT_TRUE(option->isChecked());
        }
        type(c.box, QString::fromLatin1(c.typed), Qt::Key_unknown);
        click(c.button);
        EXPECT_TRUE(messagesWithoutPrintNotes().isEmpty())
            << messagesWithoutPrintNotes().join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(m_printed.size(), 1u);
        const QString printed = m_printed.back().find(QStringLiteral("lblslno"))->text;
        EXPECT_EQ(printed.endsWith(QStringLiteral(" : ") + undated), c.keepsSerial) << printed.toStdString();
        // One row of the memo number, dated today, under the printed serial.
        EXPECT_EQ(scalarText(QStringLiteral("SELECT string_agg(slno || '|' || print_date, ';')"
                                            " FROM tpx_postal_letter WHERE memo_no = ?"),
                             {QString::fromLatin1(c.memo)}),
                  printed.section(QStringLiteral(" : "), 1) + QLatin1Char('|')
                      + m_today.toString(Qt::ISODate));
        window->close();
    }
}

} // namespace
} // namespace qeb::postal::test
