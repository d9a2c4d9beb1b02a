// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/forms/frmFormCd.h"

#include "app/Guarded.h"
#include "desks/forms/FormsMasterGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::forms {

frmFormCd::frmFormCd(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmFormCd"));
    setWindowTitle(QStringLiteral("Forms Description & Rate"));
    // Enter moves on as Tab does; Esc has no action.
    setEscapeCloses(false);

    auto *grid = new QGridLayout;
    m_txtFORM_NO = ui::addRowBox(grid, 0, QStringLiteral("txtFORM_NO"),
                                 QStringLiteral("Form No. : "), false, 0, QStringLiteral("Label1"));
    ui::makeUpperCase(m_txtFORM_NO);
    m_txtFORM_NO->setMaxLength(10);
    m_txtFORM_DESC = ui::addRowBox(grid, 1, QStringLiteral("txtFORM_DESC"),
                                   QStringLiteral("Form Desc. : "), false, 0,
                                   QStringLiteral("Label2"));
    ui::makeUpperCase(m_txtFORM_DESC);
    m_txtFORM_DESC->setMaxLength(100);
    m_txtRATE = ui::addRowBox(grid, 2, QStringLiteral("txtRATE"),
                              QStringLiteral("Form Rate(Rs.) : "), false, 0,
                              QStringLiteral("Label3"));
    ui::makeDigitsOnly(m_txtRATE, 8);
    m_txtRATE->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *cmdSave = ui::addButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    auto *cmdCancel = ui::addButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    auto *cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(ui::buttonFrame(this, {cmdSave, cmdCancel, cmdExit}));
    ui::chainTabOrder({m_txtFORM_NO, m_txtFORM_DESC, m_txtRATE, cmdSave, cmdCancel, cmdExit});

    connect(cmdSave, &QPushButton::clicked, this, &frmFormCd::save);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFormCd::clearMasterEntry);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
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
    Refusal refusal = Refusal::None;
    if (!app::guarded([&] {
            refusal = FormsMasterGateway(db::cnnMain())
                          .save(m_txtFORM_NO->text(), m_txtFORM_DESC->text(), m_txtRATE->text());
        }))
        return;
    if (refusal != Refusal::None) {
        ui::Messages::information(FormsMasterGateway::message(refusal));
        if (refusal == Refusal::NoFormNo)
            m_txtFORM_NO->setFocus();
        else if (refusal == Refusal::NoDescription)
            m_txtFORM_DESC->setFocus();
        else if (refusal == Refusal::NoRate)
            m_txtRATE->setFocus();
        return;
    }
    ui::Messages::information(QStringLiteral("Form detail successfully saved."));
}

} // namespace qeb::forms
