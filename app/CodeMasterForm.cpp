// SPDX-License-Identifier: LicenseRef-QEB
#include "app/CodeMasterForm.h"

#include "app/FormHelpers.h"
#include "app/MasterCode.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/TextBoxes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace qeb::app {

// Builds the controls shared by code masters and switches them between saving a new entry and
// updating an existing one. The mode has no field of its own: startUpdating() and backToSave() set
// the caption of the save button, and updating() reads it back.
CodeMasterForm::CodeMasterForm(QWidget *parent)
    : ui::Form(parent)
    , m_txtCode(ui::named(new QLineEdit(this), QStringLiteral("txtCode")))
    , m_cmbStatus(ui::named(new QComboBox(this), QStringLiteral("cmbStatus")))
    , m_cmdSave(ui::addButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save")))
    , m_cmbExit(ui::addButton(this, QStringLiteral("cmbExit"), QStringLiteral("E&xit")))
{
    ui::makeDigitsOnly(m_txtCode, kMasterCodeDigits);
    m_cmbStatus->addItems({QStringLiteral("ACTIVE"), QStringLiteral("PASSIVE")});
    // Adding items to an empty combo box selects the first, so the choice is cleared for the form
    // to start without a status.
    m_cmbStatus->setCurrentIndex(-1);
    ui::onKey(m_txtCode, Qt::Key_F2, [this] { openList(); });
    connect(m_cmbExit, &QPushButton::clicked, this, &QWidget::close);
}

bool CodeMasterForm::updating() const
{
    // The comparison includes the ampersand, so this text and the one set in startUpdating() must
    // change together.
    return m_cmdSave->text() == QLatin1String("&Update");
}

void CodeMasterForm::startUpdating()
{
    m_cmdSave->setText(QStringLiteral("&Update"));
    m_txtCode->setEnabled(false);
}

void CodeMasterForm::backToSave()
{
    clearControls(this);
    // The code box takes the focus only once it is enabled again.
    m_txtCode->setEnabled(true);
    m_cmdSave->setText(QStringLiteral("&Save"));
    m_txtCode->setFocus();
}

} // namespace qeb::app
