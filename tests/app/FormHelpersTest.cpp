// SPDX-License-Identifier: LicenseRef-QEB
#include "app/FormHelpers.h"
#include "platform/ui/MaskedDateBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace qeb::app;

// The editable combo owns a line edit of its own, a descendant of the window too, so clearing
// every QLineEdit found would blank the combo as well; its "two" has to survive, as do the masked
// date and the chosen option.
TEST(ClearControls, EmptiesTextAndCheckBoxesOnly)
{
    QDialog window;
    auto *text = new QLineEdit(QStringLiteral("abc"), &window);
    auto *check = new QCheckBox(&window);
    check->setChecked(true);
    auto *masked = new qeb::ui::MaskedDateBox(&window);
    masked->setDate(QDate(2024, 3, 5));
    auto *combo = new QComboBox(&window);
    combo->setEditable(true);
    combo->addItems({QStringLiteral("one"), QStringLiteral("two")});
    combo->setCurrentIndex(1);
    auto *option = new QRadioButton(&window);
    option->setChecked(true);

    clearControls(&window);

    EXPECT_TRUE(text->text().isEmpty());
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(masked->date(), QDate(2024, 3, 5));
    EXPECT_EQ(combo->currentText(), QStringLiteral("two"));
    EXPECT_TRUE(option->isChecked());
}

TEST(SelectAllText, SelectsOverTheTrimmedLength)
{
    // Trimmed, the text has 4 characters, but the selection starts at position 0 of the untrimmed
    // text, so the two leading blanks use up half of it and "12" stays outside.
    QLineEdit box(QStringLiteral("  AB12  "));
    selectAllText(&box);
    EXPECT_EQ(box.selectionStart(), 0);
    EXPECT_EQ(box.selectedText(), QStringLiteral("  AB"));

    QComboBox combo;
    combo.setEditable(true);
    // Without blanks both lengths are 3 and the whole text is selected.
    combo.setEditText(QStringLiteral("XYZ"));
    selectAllText(&combo);
    EXPECT_EQ(combo.lineEdit()->selectedText(), QStringLiteral("XYZ"));

    QCheckBox other;
    selectAllText(&other); // left alone, no crash
}
