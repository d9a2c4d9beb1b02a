// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"
#include "tests/support/WidgetHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>

namespace qeb::test {

/// Whether @p control, a control of a window, takes the focus by itself: shown, enabled, reached
/// by Tab and not a part of another control (the editor of a list or date box, a list's inside).
inline bool takesFocus(QWidget *window, QWidget *control)
{
    return control->isVisibleTo(window) && control->isEnabled()
           && (control->focusPolicy() & Qt::TabFocus) && !control->focusProxy()
           && !control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_"));
}

/**
 * @brief Checks the keys of @p window, shown and active, in a piece whose windows handle only
 * the keys their descriptions name: Enter moves the focus on from exactly the controls named in
 * @p movesOn (every control but a push button when @p movesOn is {"*"}) and leaves it on every
 * other one, no focused box is coloured (a box wears @p focusColour where one is given), and
 * Esc in its first control leaves it open (closes it when @p escapeCloses: a window whose
 * description gives Esc that binding).
 *
 * Each control takes the focus by code before its Enter, so no leave check runs on the way.
 */
inline void expectEnterMovesOnFrom(ui::Form *window, const QStringList &movesOn,
                                   bool escapeCloses = false,
                                   const std::optional<QColor> &focusColour = std::nullopt)
{
    ASSERT_NE(window, nullptr);
    const bool every = movesOn == QStringList{QStringLiteral("*")};
    QStringList moved;
    QStringList kept;
    QWidget *first = nullptr;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!takesFocus(window, control) || qobject_cast<QPushButton *>(control))
            continue;
        first = first ? first : control;
        auto *box = qobject_cast<QLineEdit *>(control);
        const QColor unfocused = box ? box->palette().color(QPalette::Base) : QColor();
        control->setFocus(Qt::OtherFocusReason);
        if (QApplication::focusWidget() != control) {
            ADD_FAILURE() << "cannot focus " << control->objectName().toStdString();
            continue;
        }
        // In the colour given, else in none: the box looks as it did before it took the focus.
        if (box) {
            EXPECT_EQ(box->palette().color(QPalette::Base), focusColour.value_or(unfocused))
                << box->objectName().toStdString();
        }
        QTest::keyClick(control, Qt::Key_Return);
        (QApplication::focusWidget() == control ? kept : moved) << control->objectName();
    }
    for (const QString &name : moved) {
        EXPECT_TRUE(every || movesOn.contains(name))
            << "Enter moves on from " << name.toStdString();
    }
    for (const QString &name : kept) {
        EXPECT_FALSE(every || movesOn.contains(name))
            << "Enter stays in " << name.toStdString();
    }
    for (const QString &name : movesOn) {
        EXPECT_TRUE(every || moved.contains(name)) << "not reached: " << name.toStdString();
    }
    ASSERT_NE(first, nullptr);
    first->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_EQ(window->isVisible(), !escapeCloses);
}

/// Enter on the focused button @p name of @p window moves the focus on and does not press it.
inline void expectEnterMovesOnFromButton(ui::Form *window, const char *name)
{
    auto *button = window->findChild<QAbstractButton *>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    bool pressed = false;
    const auto connection =
        QObject::connect(button, &QAbstractButton::clicked, [&pressed] { pressed = true; });
    button->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(button, Qt::Key_Return);
    QObject::disconnect(connection);
    EXPECT_NE(QApplication::focusWidget(), button) << name;
    EXPECT_FALSE(pressed) << name;
}

/// One window of such a piece, as a case of a test table.
struct NamedKeysCase
{
    const char *window;
    /// The controls Enter moves on from; {"*"}: every control but a push button.
    QStringList movesOn;
    /// An option clicked first, so that the controls it enables take part; nullptr: none.
    const char *option = nullptr;
    /// A button Enter moves on from without pressing it; nullptr: Enter presses buttons.
    const char *buttonMovesOn = nullptr;
};

inline void PrintTo(const NamedKeysCase &c, std::ostream *os)
{
    *os << c.window;
}

/// The test name of a case: the window, and the option it clicks with its other characters
/// turned to "_".
inline std::string namedKeysCaseName(const ::testing::TestParamInfo<NamedKeysCase> &info)
{
    std::string name = info.param.window;
    if (info.param.option) {
        name += '_';
        for (const char *c = info.param.option; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    }
    return name;
}

/// Checks the keys of @p window, shown and active, as case @p c says.
inline void expectNamedKeys(ui::Form *window, const NamedKeysCase &c)
{
    ASSERT_NE(window, nullptr) << c.window;
    if (c.option) {
        auto *option = window->findChild<QRadioButton *>(QString::fromLatin1(c.option));
        ASSERT_NE(option, nullptr) << c.option;
        qeb::test::clickThroughWindow(option);
    }
    expectEnterMovesOnFrom(window, c.movesOn);
    if (c.buttonMovesOn)
        expectEnterMovesOnFromButton(window, c.buttonMovesOn);
}

} // namespace qeb::test
