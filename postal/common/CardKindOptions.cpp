// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/common/CardKindOptions.h"

#include "app/LicenceSchema.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>

namespace qeb::postal {

// Builds three radio buttons of which one at a time can be chosen, and vets a choice of the
// licence kind. The caller keeps the returned pointers and passes them to licenceKindAllowed(),
// which falls back to the first button when the schema check gives a refusal text.
CardKindOptions addCardKindOptions(QWidget *parent, QBoxLayout *row, const QString &permitName,
                                   const QString &dlName)
{
    CardKindOptions kinds;
    kinds.rc = ui::named(new QRadioButton(QStringLiteral("RC"), parent), QStringLiteral("optReg"));
    kinds.permit = ui::named(new QRadioButton(QStringLiteral("Permit"), parent), permitName);
    kinds.dl = ui::named(new QRadioButton(QStringLiteral("DL"), parent), dlName);
    auto *group = new QButtonGroup(parent);
    for (QRadioButton *o : {kinds.rc, kinds.permit, kinds.dl}) {
        group->addButton(o);
        row->addWidget(o);
    }
    kinds.rc->setChecked(true);
    return kinds;
}

bool licenceKindAllowed(const CardKindOptions &kinds)
{
    const QString refusal = app::licenceSchemaRefusal();
    if (refusal.isEmpty())
        return true;
    ui::Messages::information(refusal);
    // The shared group unchecks the licence button by itself, so a caller that gets false has only
    // to stop.
    kinds.rc->setChecked(true);
    return false;
}

} // namespace qeb::postal
