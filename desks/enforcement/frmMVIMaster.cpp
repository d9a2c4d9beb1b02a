// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/frmMVIMaster.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "desks/enforcement/EnfForm.h"
#include "desks/enforcement/frmMVIList.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::enforcement {

// Adds motor vehicle inspectors and changes existing ones in one window whose mode decides what
// the save button does. The code box, the status combo and both buttons are inherited and only
// placed here; the name and designation boxes are made here. save() checks the boxes, then adds or
// updates through EnfMviGateway according to updating(). That mode is entered through takeOver()
// and left through resetBoxes(). openList() opens the list with this window as its master, so a
// chosen row can come back through takeOver().
frmMVIMaster::frmMVIMaster(QWidget *parent)
    : app::CodeMasterForm(parent)
{
    setObjectName(QStringLiteral("frmMVIMaster"));
    setWindowTitle(QStringLiteral("MVI Master :"));
    EnfForm::setFocusLook(*this, EnfForm::Focus::Yellow);
    // Unlike the other enforcement windows, these two close on Esc.
    setEscapeCloses(true);

    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    grid->addWidget(ui::addCaption(this, QStringLiteral("Code :")), 0, 0);
    grid->addWidget(m_txtCode, 0, 1);
    m_txtMVIName = ui::addRowBox(grid, 1, QStringLiteral("txtMVIName"),
                                 QStringLiteral("MVI Name :"));
    m_txtDesg = ui::addRowBox(grid, 2, QStringLiteral("txtDesg"),
                              QStringLiteral("MVI Designation :"));
    ui::makeUpperCase(m_txtMVIName);
    ui::makeUpperCase(m_txtDesg);
    grid->addWidget(ui::addCaption(this, QStringLiteral("Status  :")), 3, 0);
    grid->addWidget(m_cmbStatus, 3, 1);
    layout->addLayout(grid);
    layout->addWidget(ui::addCaption(this, QStringLiteral("Press  F2  to  show  List  of  MVI."),
                                     QStringLiteral("Label5")));
    layout->addLayout(ui::buttonRow({m_cmdSave, m_cmbExit}));
    ui::chainTabOrder({m_txtCode, m_txtMVIName, m_txtDesg, m_cmbStatus, m_cmdSave, m_cmbExit});

    connect(m_cmdSave, &QPushButton::clicked, this, &frmMVIMaster::save);
    m_txtCode->setFocus();
}

void frmMVIMaster::resetBoxes()
{
    backToSave();
    // Index -1 is Qt's "nothing selected": currentText() is then empty until a status is picked.
    m_cmbStatus->setCurrentIndex(-1);
}

void frmMVIMaster::save()
{
    // The checks go from the top box down and stop at the first blank one, so a click gives one
    // message and leaves the focus on the box to fill.
    if (m_txtCode->text().trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("The Fee Code Can't Be Blank!"));
        m_txtCode->setFocus();
        return;
    }
    if (m_txtMVIName->text().trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("The MVI Name Can't Be Blank!"));
        m_txtMVIName->setFocus();
        return;
    }
    if (m_txtDesg->text().trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("The MVI Designation Can't Be Blank!"));
        m_txtDesg->setFocus();
        return;
    }
    // The boxes are trimmed only for the checks above; the text goes to the gateway as it stands
    // in them.
    const EnfMviGateway::Inspector inspector{m_txtCode->text(), m_txtMVIName->text(),
                                             m_txtDesg->text(), m_cmbStatus->currentText()};
    app::guarded([&] {
        EnfMviGateway mvi(db::cnnMain());
        const QString user = app::globals().strCurrentUser;
        // add() runs only when exists() found nothing, and a false from it counts as a duplicate
        // too. That return leaves the boxes as typed, so just the code needs correcting.
        if (!updating()) {
            // Of two desks saving one code at once, the second is refused.
            if (mvi.exists(inspector.code) || !mvi.add(inspector, user)) {
                ui::Messages::information(QStringLiteral("The Fee(Define.) Code Is Duplicate"));
                m_txtCode->setFocus();
                return;
            }
            ui::Messages::information(QStringLiteral("The Record Has Been Saved"));
            resetBoxes();
            return;
        }
        if (mvi.update(inspector, user))
            ui::Messages::information(QStringLiteral("The Record Has Been Updated"));
        resetBoxes();
    });
}

void frmMVIMaster::openList()
{
    app::guarded([this] {
        // Asked before the list is built, so an empty table gives a message instead of an empty
        // window.
        if (EnfMviGateway(db::cnnMain()).isEmpty()) {
            ui::Messages::information(QStringLiteral("There is no Record In The List"));
            return;
        }
        frmMVIList list(this);
        list.exec();
    });
}

void frmMVIMaster::takeOver(const EnfMviGateway::Inspector &inspector)
{
    m_txtCode->setText(inspector.code);
    m_txtMVIName->setText(inspector.name);
    m_txtDesg->setText(inspector.designation);
    // findText() gives -1 for a status the combo doesn't hold, which leaves none selected.
    m_cmbStatus->setCurrentIndex(m_cmbStatus->findText(inspector.status));
    // From here save() takes its update branch, until resetBoxes() ends the mode.
    startUpdating();
}

} // namespace qeb::enforcement
