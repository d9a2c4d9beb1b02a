// SPDX-License-Identifier: LicenseRef-QEB
#include "TestWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace qeb::ui::test {

// Builds a small form of stock controls, stacked in a vertical layout, for tests that type, tab
// and click. The controls are children of the form, which deletes them with itself. Clicks on the
// two buttons only raise counters that a test reads.
TestWindow::TestWindow()
{
    setWindowTitle(QStringLiteral("Test window :"));
    auto *layout = new QVBoxLayout(this);
    lblFirst = new QLabel(QStringLiteral("&First"), this);
    txtFirst = new QLineEdit(this);
    txtFirst->setObjectName(QStringLiteral("txtFirst"));
    // The buddy lets Alt+F, from the & in the label, put the focus in txtFirst.
    lblFirst->setBuddy(txtFirst);
    txtSecond = new QLineEdit(this);
    txtSecond->setObjectName(QStringLiteral("txtSecond"));
    cboKind = new QComboBox(this);
    cboKind->setEditable(true);
    cboKind->addItems({QStringLiteral("one"), QStringLiteral("two")});
    chkFlag = new QCheckBox(QStringLiteral("Flag"), this);
    txtNotes = new QPlainTextEdit(this);
    cmdGo = new QPushButton(QStringLiteral("&Go"), this);
    cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
    // This order sets the places on screen; Qt's default tab order follows the creation above, so
    // a new control has to go in at the same place in both.
    for (QWidget *w : {static_cast<QWidget *>(lblFirst), static_cast<QWidget *>(txtFirst),
                       static_cast<QWidget *>(txtSecond), static_cast<QWidget *>(cboKind),
                       static_cast<QWidget *>(chkFlag), static_cast<QWidget *>(txtNotes),
                       static_cast<QWidget *>(cmdGo), static_cast<QWidget *>(cmdExit)})
        layout->addWidget(w);
    connect(cmdGo, &QPushButton::clicked, this, [this] { ++goClicks; });
    connect(cmdExit, &QPushButton::clicked, this, [this] { ++exitClicks; });
}

} // namespace qeb::ui::test
