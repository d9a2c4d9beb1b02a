// SPDX-License-Identifier: LicenseRef-QEB
// A text box the program fills shows its text from the start; what the operator types stays
// where the typing leaves it.
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "tests/support/WidgetHelpers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace qeb::ui::test {
namespace {

using qeb::test::showActive;
using qeb::test::showsStart;

const QString kLong = QStringLiteral("FORM 35 NOTICE OF TERMINATION OF HIRE PURCHASE");

/// A window of narrow boxes: one to type in, one read-only, one disabled and an editable list.
class Boxes : public Form
{
public:
    Boxes()
    {
        typed = named(new QLineEdit(this), QStringLiteral("txtTyped"));
        shown = named(new QLineEdit(this), QStringLiteral("txtShown"));
        makeReadOnly(shown);
        greyed = named(new QLineEdit(this), QStringLiteral("txtGreyed"));
        makeDisplayOnly(greyed);
        list = named(new QComboBox(this), QStringLiteral("cboList"));
        list->setEditable(true);
        list->addItems({QStringLiteral("A"), kLong});
        auto *layout = new QVBoxLayout(this);
        for (QWidget *box : {static_cast<QWidget *>(typed), static_cast<QWidget *>(shown),
                             static_cast<QWidget *>(greyed), static_cast<QWidget *>(list)}) {
            box->setFixedWidth(90);
            layout->addWidget(box);
        }
    }
    QLineEdit *typed;
    QLineEdit *shown;
    QLineEdit *greyed;
    QComboBox *list;
};

TEST(FilledBoxes, AValueTheProgramPutsInAnyBoxShowsItsStart)
{
    Boxes window;
    // Filled before the window first shows.
    window.greyed->setText(kLong);
    ASSERT_TRUE(showActive(&window));
    window.typed->setFocus();
    EXPECT_TRUE(showsStart(window.greyed));
    for (QLineEdit *box : {window.shown, window.greyed}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setText(QStringLiteral("A"));
        box->setText(kLong);
        EXPECT_TRUE(showsStart(box));
    }
    // A read-only box filled while it has the focus (it stays in the tab order) too.
    window.shown->setFocus();
    window.shown->setText(kLong + QStringLiteral(" AGAIN"));
    EXPECT_TRUE(showsStart(window.shown));
    // A choice of the list made by the program.
    window.typed->setFocus();
    window.list->setCurrentIndex(1);
    EXPECT_TRUE(showsStart(window.list->lineEdit()));
}

TEST(FilledBoxes, TypingStaysWhereTheCursorIs)
{
    Boxes window;
    ASSERT_TRUE(showActive(&window));
    window.typed->setFocus();
    QTest::keyClicks(window.typed, kLong);
    EXPECT_EQ(window.typed->cursorPosition(), kLong.size());
    EXPECT_FALSE(showsStart(window.typed)) << "the end typed last is in sight";
    // A handler that writes the box over as the operator types (capitals, say).
    QObject::connect(window.typed, &QLineEdit::textEdited, window.typed,
                     [&window](const QString &text) { window.typed->setText(text.toUpper()); });
    QTest::keyClicks(window.typed, QStringLiteral("x"));
    EXPECT_EQ(window.typed->text(), kLong + QStringLiteral("X"));
    EXPECT_EQ(window.typed->cursorPosition(), kLong.size() + 1);

    window.list->setFocus();
    window.list->lineEdit()->clear();
    QTest::keyClicks(window.list, QStringLiteral("FORM 35 NOTICE OF"));
    EXPECT_TRUE(window.list->currentText().startsWith(QStringLiteral("FORM 35 NOTICE OF")));
    // Where the typing (and the list's completion of it) left the cursor.
    EXPECT_GE(window.list->lineEdit()->cursorPosition(), 17);
}

} // namespace
} // namespace qeb::ui::test
