// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmRegnDtls.h"

#include "enquiry/EnquiryLists.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ReportListView.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::enquiry {

// Lays out a window with an empty list of 23 registration columns and an exit button that closes
// it. Everything happens in the constructor, which runs no query and adds no rows.
frmRegnDtls::frmRegnDtls(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmRegnDtls"));
    setWindowTitle(QStringLiteral("Registration Details"));
    // The office's keys: Enter moves on, Esc closes.
    auto *list = ui::named(new ui::ReportListView(this), QStringLiteral("ListView1"));
    QList<ListColumn> columns;
    // Each heading in this list becomes one column, in this order and with the same width, so
    // adding a column takes just one more entry.
    for (const char *header :
         {"Regn. No.", "Regn. Dt.", "Owner  Name", "S/W/F  of", "P. Add1", "P. Add2", "City",
          "Pincode", "Maker", "No. of Cylinder", "HP", "Seat  Cap.", "Unld. Wt.", "Ld. Wt.",
          "Fuel", "Chasis No.", "Engine No.", "Dealer CD", "VH  Class", "Cubic Cap.",
          "AC  fitted", "Audio  fitted", "Video  fitted"})
        columns.append({QString::fromLatin1(header), 1440});
    setColumns(list, columns);
    auto *exit = ui::addButton(this, QStringLiteral("Command1"), QStringLiteral("E&xit"));
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    auto *layout = new QVBoxLayout(this);
    // The stretch gives the list the spare height when the window grows, while the button row
    // keeps its own.
    layout->addWidget(list, 1);
    layout->addLayout(ui::buttonRow({exit}));
    resize(900, 480);
}

} // namespace qeb::enquiry
