// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/enforcement/frmRpt.h"

#include "platform/ui/Controls.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace qeb::enforcementreports {

// Builds the Cash Report window by hand: a vertical layout holding one boxed label, at least 480
// by 320, named so that it can be found; the parent given here owns it all.
frmRpt::frmRpt(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRpt"));
    setWindowTitle(QStringLiteral("Cash Report"));
    auto *layout = new QVBoxLayout(this);
    auto *picture = ui::named(new QLabel(this), QStringLiteral("Crpt"));
    picture->setFrameShape(QFrame::Box);
    picture->setMinimumSize(480, 320);
    layout->addWidget(picture);
}

} // namespace qeb::enforcementreports
