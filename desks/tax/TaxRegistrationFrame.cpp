// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxRegistrationFrame.h"

#include "platform/ui/Controls.h"
#include "platform/ui/TextBoxes.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPalette>

namespace qeb::tax {

// Builds the titled frame with its number box and hands the box back through the third argument,
// which must not be null. The frame belongs to the parent and the box to the frame, so the caller
// deletes neither.
QGroupBox *registrationFrame(QWidget *parent, const QString &name, QLineEdit **box)
{
    auto *frame = new QGroupBox(QStringLiteral("Enter The Registration No :"), parent);
    auto *row = new QHBoxLayout(frame);
    auto *edit = ui::named(new QLineEdit(frame), name);
    edit->setMaxLength(11);
    ui::makeUpperCase(edit);
    QPalette blue = edit->palette();
    blue.setColor(QPalette::Text, Qt::blue);
    edit->setPalette(blue);
    row->addWidget(edit);
    *box = edit;
    return frame;
}

} // namespace qeb::tax
