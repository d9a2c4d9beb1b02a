// SPDX-License-Identifier: LicenseRef-QEB
#include "tests/desks/enforcement/EnfWindowFixture.h"

#include <QLineEdit>
#include <QTest>

namespace qeb::enforcement::test {

// Works the windows' controls as an operator would and reads back focus and stored values. pick
// and typeOfficer are kept apart because a pick raises activated and typing goes through key
// events.
void EnfWindowFixture::pick(const char *name, const QString &text)
{
    auto *combo = child<QComboBox>(name);
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setFocus();
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, so it is raised by hand for the window's handler.
    Q_EMIT combo->activated(index);
}

void EnfWindowFixture::typeOfficer(const QString &name)
{
    QLineEdit *officer = child<QComboBox>("cmbSeizBy")->lineEdit();
    officer->setFocus();
    officer->clear();
    QTest::keyClicks(officer, name);
    QTest::keyClick(officer, Qt::Key_Tab);
}

void EnfWindowFixture::expectSaveRefused(const ui::MessageRecorder::Message &expected,
                                         const char *focus)
{
    m_messages.clear();
    click("cmdSave");
    ASSERT_EQ(m_messages.count(), 1) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lastMessage(), expected);
    EXPECT_EQ(focusName(), QString::fromLatin1(focus));
}

QString EnfWindowFixture::focusName() const
{
    QWidget *w = focused();
    if (!w)
        return {};
    // An editable combo box gives the focus to its inner line edit, so the parent's name is
    // returned.
    if (qobject_cast<QComboBox *>(w->parentWidget()))
        return w->parentWidget()->objectName();
    return w->objectName();
}

QString EnfWindowFixture::caseColumn(const QString &enfNo, const char *column)
{
    // The column goes into the SQL as text, so an expression works too; the number is bound.
    return scalarText(QStringLiteral("SELECT %1::text FROM tpx_enforcement_trans WHERE enf_no = ?")
                          .arg(QLatin1String(column)),
                      {enfNo});
}

} // namespace qeb::enforcement::test
