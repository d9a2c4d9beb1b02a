// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/forms/frmFormCd.h"

#include "app/Guarded.h"
#include "desks/forms/FormsMasterGateway.h"
#include "desks/forms/FormsEntryLayout.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace qeb::forms {

// Shows three boxes for a new form number, description and rate, and passes their texts to
// FormsMasterGateway when Save is clicked. The window judges nothing itself: the gateway's refusal
// chooses both the message and the box that gets the focus. Cancel empties the boxes and Exit
// closes the window.
frmFormCd::frmFormCd(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmFormCd"));
    setWindowTitle(QStringLiteral("Forms Description & Rate"));
    // Enter moves on as Tab does, from every control (the window drops the key, so a focused
    // button is left, not pressed); Esc has no action.
    setEscapeCloses(false);
    enterActsAsTab();

    auto *grid = new QGridLayout;
    m_txtFORM_NO = ui::addRowBox(grid, 0, QStringLiteral("txtFORM_NO"),
                                 QStringLiteral("Form No. : "), false, 0, QStringLiteral("Label1"));
    ui::makeUpperCase(m_txtFORM_NO);
    m_txtFORM_DESC = ui::addRowBox(grid, 1, QStringLiteral("txtFORM_DESC"),
                                   QStringLiteral("Form Desc. : "), false, 0,
                                   QStringLiteral("Label2"));
    ui::makeUpperCase(m_txtFORM_DESC);
    // At most eight digits can be typed, which keeps the rate well inside the gateway's 64-bit
    // number.
    m_txtRATE = addNumberBox(grid, 2, QStringLiteral("txtRATE"),
                             QStringLiteral("Form Rate(Rs.) : "), QStringLiteral("Label3"), 8);

    const EntryButtons buttons = layOutEntry(this, grid);
    // The buttons exist only after layOutEntry, so the order is chained here. Enter follows it
    // too, since it acts as Tab.
    ui::chainTabOrder({m_txtFORM_NO, m_txtFORM_DESC, m_txtRATE, buttons.save, buttons.cancel,
                       buttons.exit});
    connect(buttons.save, &QPushButton::clicked, this, &frmFormCd::save);
    connect(buttons.cancel, &QPushButton::clicked, this, &frmFormCd::clearMasterEntry);
    m_txtFORM_NO->setFocus();
}

void frmFormCd::clearMasterEntry()
{
    m_txtFORM_NO->clear();
    m_txtFORM_DESC->clear();
    m_txtRATE->clear();
    m_txtFORM_NO->setFocus();
}

void frmFormCd::save()
{
    using Refusal = FormsMasterGateway::Refusal;
    // Declared outside the lambda and captured by reference, so the gateway's answer is still
    // there after the guarded call.
    Refusal refusal = Refusal::None;
    if (!app::guarded([&] {
            refusal = FormsMasterGateway(db::cnnMain())
                          .save(m_txtFORM_NO->text(), m_txtFORM_DESC->text(), m_txtRATE->text());
        }))
        return;
    if (refusal != Refusal::None) {
        ui::Messages::information(FormsMasterGateway::message(refusal));
        // Each blank value sends the user to its own box; a duplicate number shows its message and
        // leaves the focus alone.
        if (refusal == Refusal::NoFormNo)
            m_txtFORM_NO->setFocus();
        else if (refusal == Refusal::NoDescription)
            m_txtFORM_DESC->setFocus();
        else if (refusal == Refusal::NoRate)
            m_txtRATE->setFocus();
        return;
    }
    // The boxes keep their texts after a save; Cancel is what empties them.
    ui::Messages::information(QStringLiteral("Form detail successfully saved."));
}

} // namespace qeb::forms
