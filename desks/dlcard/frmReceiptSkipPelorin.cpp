// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/dlcard/frmReceiptSkipPelorin.h"
#include "app/ReportWindow.h"
#include "platform/ui/Controls.h"


#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qeb::dlcard {

// Lays out a receipt skip form in which Exit is the one control connected to anything: it closes
// the window. The user list, the receipt boxes and the skip button are given parents and object
// names but no members, so Qt deletes them along with the window.
frmReceiptSkipPelorin::frmReceiptSkipPelorin(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmReceiptSkipPelorin"));
    setWindowTitle(QStringLiteral("Receipt Skip Form :"));
    // This window has no key handling of its own.
    app::handleNamedKeysOnly(*this);

    auto *frame = ui::named(new QGroupBox(QStringLiteral("Select The User :"), this),
                        QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    grid->addWidget(ui::named(new QComboBox(frame), QStringLiteral("CMBUSER")), 0, 0, 1, 2);
    // Each entry holds a box's object name and then its caption. The loop turns it into one grid
    // row, with captions named Label1 to Label4.
    const char *const boxes[][2] = {{"txtBook", "Book-No."},
                                    {"txtStart", "Start Receipt No."},
                                    {"txtEnd", "End Receipt No."},
                                    {"txtCurrent", "Current Receipt No."}};
    // Row 0 belongs to the user list. After the four boxes row is 5, which is where the button
    // goes.
    int row = 1;
    for (const auto &box : boxes) {
        grid->addWidget(
            ui::addCaption(frame, QString::fromLatin1(box[1]), QStringLiteral("Label%1").arg(row)),
            row, 0);
        grid->addWidget(ui::named(new QLineEdit(frame), QString::fromLatin1(box[0])), row, 1);
        ++row;
    }
    grid->addWidget(ui::addButton(frame, QStringLiteral("cmdIncr"),
                               QStringLiteral("SKIPPED ONE CURRENT RECEIPT NUMBER")),
                    row, 0, 1, 2);
    auto *cmdexit = ui::addButton(this, QStringLiteral("cmdexit"), QStringLiteral("E&xit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(cmdexit);
    connect(cmdexit, &QPushButton::clicked, this, &QWidget::close);
}

} // namespace qeb::dlcard
