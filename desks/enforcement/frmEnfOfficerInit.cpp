// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/frmEnfOfficerInit.h"

#include "app/Guarded.h"
#include "desks/enforcement/EnfOfficerGateway.h"
#include "desks/enforcement/EnfOfficerListReport.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::enforcement {

namespace {

// Maintains the list of enforcement officers and their groups: adding, changing, listing, and
// deleting those without a name. Add and Update each show one of two frames through enterMode(),
// and save() takes the visible frame as the mode, so no separate flag is kept. The officer gateway
// does the reading and writing, inside app::guarded, whose result decides whether the form goes
// on. Save is enabled by choosing a mode and switched off again after a successful save, so each
// further save starts with Add or Update.
const QString kBlankTitle = QStringLiteral("Blank Data ....");
const QString kSelectData = QStringLiteral("Plz Select/Enter Data ....");

// lineEdit() is null for a combo box that cannot be typed into, so this relies on typedComboBox()
// returning an editable one.
QComboBox *upperCombo(QWidget *parent, const char *name)
{
    QComboBox *box = ui::typedComboBox(parent, QString::fromLatin1(name));
    // Typed letters only: a name picked from the list stays as stored, so it finds its row.
    ui::makeTypedLettersCapital(box->lineEdit());
    return box;
}

} // namespace

frmEnfOfficerInit::frmEnfOfficerInit(QWidget *parent)
    : EnfForm(QStringLiteral("frmEnfOfficerInit"),
              QStringLiteral("Enforcement  Officer  details  :"), Focus::Plain, parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ui::addCaption(
        this, QStringLiteral("Select  transaction  type  for  Enforcement  Officer"),
        QStringLiteral("Label5")));
    // Only Save is kept as a member, because its enabled state changes later; the other buttons
    // are needed just for the layout and the connections made here.
    auto *cmdAdd = ui::addButton(this, QStringLiteral("cmdAdd"), QStringLiteral("&Add"));
    auto *cmdUpdate = ui::addButton(this, QStringLiteral("cmdUpdate"), QStringLiteral("&Update"));
    m_cmdSave = ui::addButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    auto *cmdList = ui::addButton(this, QStringLiteral("cmdList"), QStringLiteral("&List"));
    auto *cmdDelete = ui::addButton(this, QStringLiteral("cmdDelete"),
                                    QStringLiteral("Delete Blank Officer Name"));
    QFrame *buttons = ui::named(
        ui::buttonFrame(this, {cmdAdd, cmdUpdate, m_cmdSave, cmdList, cmdDelete}),
        QStringLiteral("Frame3"));
    layout->addWidget(buttons);

    // Each frame holds a name and its group.
    const auto placeNameAndGroup = [layout](QGroupBox *frame, QWidget *name, QWidget *group) {
        auto *grid = new QGridLayout(frame);
        grid->addWidget(ui::addCaption(frame, QStringLiteral("Name  :")), 0, 0);
        grid->addWidget(name, 0, 1);
        grid->addWidget(ui::addCaption(frame, QStringLiteral("Group  :")), 1, 0);
        grid->addWidget(group, 1, 1);
        layout->addWidget(frame);
    };
    m_frame1 = ui::named(new QGroupBox(QStringLiteral("Add   Enforcement  Officer  ::"), this),
                         QStringLiteral("Frame1"));
    m_txtName = ui::named(new QLineEdit(m_frame1), QStringLiteral("txtName"));
    ui::makeTypedLettersCapital(m_txtName);
    m_cmbCategory = upperCombo(m_frame1, "cmbCategory");
    placeNameAndGroup(m_frame1, m_txtName, m_cmbCategory);

    m_frame2 = ui::named(
        new QGroupBox(QStringLiteral("Update   Enforcement  Officer  Details  ::"), this),
        QStringLiteral("Frame2"));
    m_cmbName = upperCombo(m_frame2, "cmbName");
    m_cmbCat = upperCombo(m_frame2, "cmbCat");
    placeNameAndGroup(m_frame2, m_cmbName, m_cmbCat);
    ui::chainTabOrder({cmdAdd, cmdUpdate, m_cmdSave, cmdList, cmdDelete, m_txtName, m_cmbCategory,
                       m_cmbName, m_cmbCat});

    // Leaving a box checks it but never holds the focus.
    addLeaveCheck(m_cmbName, [this] {
        lookUp();
        return true;
    });
    // A blank name is reported as soon as the box is left, but the true result still lets the user
    // move on; saveNew() is what refuses it.
    addLeaveCheck(m_txtName, [this] {
        if (m_txtName->text().trimmed().isEmpty())
            ui::Messages::critical(QStringLiteral("Plz Select/Enter Officer Name"), kBlankTitle);
        return true;
    });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { enterMode(true); });
    connect(cmdUpdate, &QPushButton::clicked, this, [this] { enterMode(false); });
    connect(m_cmdSave, &QPushButton::clicked, this, &frmEnfOfficerInit::save);
    connect(cmdDelete, &QPushButton::clicked, this, &frmEnfOfficerInit::deleteNameless);
    connect(cmdList, &QPushButton::clicked, this, &frmEnfOfficerInit::list);

    // With both frames hidden save() has no mode to act on, so Save stays off until Add or Update
    // is pressed.
    m_frame1->hide();
    m_frame2->hide();
    m_cmdSave->setEnabled(false);
    // Fills both group boxes, so it has to follow their creation.
    fillGroups();
}

void frmEnfOfficerInit::fillGroups()
{
    app::guarded([this] {
        const QStringList groups = EnfOfficerGateway(db::cnnMain()).groups();
        m_cmbCategory->addItems(groups);
        m_cmbCat->addItems(groups);
        // Filling an empty combo box selects its first entry; -1 removes that choice, so a group
        // is saved only when the user picks or types one.
        m_cmbCategory->setCurrentIndex(-1);
        m_cmbCat->setCurrentIndex(-1);
    });
}

// Exactly one frame is shown after this call, which save() depends on. Values left from the other
// mode are emptied too, so they cannot be saved by accident.
void frmEnfOfficerInit::enterMode(bool adding)
{
    m_frame1->setVisible(adding);
    m_frame2->setVisible(!adding);
    m_cmdSave->setEnabled(true);
    m_txtName->clear();
    m_cmbCat->setEditText(QString());
    m_cmbCategory->setEditText(QString());
    m_cmbName->setEditText(QString());
    if (adding)
        return;
    // The names are read afresh on each switch to Update, which brings in officers added
    // meanwhile. Without the clear() the list would grow by a full set of names each time.
    m_cmbName->clear();
    app::guarded([this] { m_cmbName->addItems(EnfOfficerGateway(db::cnnMain()).names()); });
    // Takes back the first name that Qt selects on filling, so no officer stands in the box
    // unasked.
    m_cmbName->setCurrentIndex(-1);
    m_cmbName->setEditText(QString());
}

// Runs when the name box is left and fills in the stored group as a help for the user. An unknown
// name is passed over without a message here; saveUpdate() looks the name up again and reports it.
void frmEnfOfficerInit::lookUp()
{
    const QString name = m_cmbName->currentText();
    if (name.trimmed().isEmpty()) {
        ui::Messages::critical(kSelectData, kBlankTitle);
        return;
    }
    app::guarded([&] {
        const auto found = EnfOfficerGateway(db::cnnMain()).find(name);
        if (!found)
            return;
        if (!found->group.isEmpty())
            m_cmbCat->setEditText(found->group);
    });
}

// enterMode() shows one frame and hides the other, so at most one branch applies; before a mode is
// chosen nothing happens.
void frmEnfOfficerInit::save()
{
    if (m_frame1->isVisible())
        saveNew();
    else if (m_frame2->isVisible())
        saveUpdate();
}

void frmEnfOfficerInit::saveNew()
{
    // Name and group are both required, and blanks alone count as empty. The trimming serves only
    // this test: the text is handed to the gateway as typed.
    if (m_txtName->text().trimmed().isEmpty() || m_cmbCategory->currentText().trimmed().isEmpty()) {
        ui::Messages::critical(QStringLiteral("Plz insert Name"), QStringLiteral("Blank Data"));
        return;
    }
    const bool saved = app::guarded(
        [this] {
            EnfOfficerGateway(db::cnnMain()).add(m_txtName->text(), m_cmbCategory->currentText());
        },
        ui::MessageKind::Critical, ui::kMainWindowTitle);
    // After a failed write the boxes keep their text and Save stays enabled, so the same entry can
    // be tried again.
    if (!saved)
        return;
    m_txtName->clear();
    m_cmbCategory->setEditText(QString());
    m_cmdSave->setEnabled(false);
}

// Works in two steps: the name in the box is resolved to an officer, then that officer's code
// selects the row to update. Either step can fail or find nothing, and Save is switched off only
// when both succeed.
void frmEnfOfficerInit::saveUpdate()
{
    if (m_cmbName->currentText().trimmed().isEmpty()) {
        ui::Messages::critical(QStringLiteral("Plz insert Name"), QStringLiteral("Blank Data"));
        return;
    }
    if (m_cmbCat->currentText().trimmed().isEmpty()) {
        ui::Messages::critical(QStringLiteral("Plz insert Catagory"), QStringLiteral("Blank Data"));
        return;
    }
    // The officer whose name stands in the box, even when the box was never left.
    std::optional<EnfOfficerGateway::Officer> named;
    // Looking the name up here means the code always belongs to the name now in the box, not to
    // one entered earlier.
    if (!app::guarded([&] { named = EnfOfficerGateway(db::cnnMain()).find(m_cmbName->currentText()); },
                      ui::MessageKind::Critical, ui::kMainWindowTitle))
        return;
    if (!named) {
        ui::Messages::critical(kSelectData, kBlankTitle);
        return;
    }
    // Two answers are kept apart: saved tells that the call did not fail, changed tells that the
    // gateway reported an update. Without a change the user gets the same message as for an
    // unknown name.
    bool changed = false;
    const bool saved = app::guarded(
        [&] {
            changed = EnfOfficerGateway(db::cnnMain())
                          .update(named->code, m_cmbName->currentText(), m_cmbCat->currentText());
        },
        ui::MessageKind::Critical, ui::kMainWindowTitle);
    if (!saved)
        return;
    if (!changed) {
        ui::Messages::critical(kSelectData, kBlankTitle);
        return;
    }
    // The boxes keep the saved values, but another update needs a press of Update first.
    m_cmdSave->setEnabled(false);
}

// The success message depends only on the call not failing, so it also appears when there was no
// nameless officer to delete.
void frmEnfOfficerInit::deleteNameless()
{
    if (app::guarded([] { EnfOfficerGateway(db::cnnMain()).deleteNameless(); }))
        ui::Messages::information(QStringLiteral("Blank Officer Deleted Successfully"));
}

void frmEnfOfficerInit::list()
{
    app::guarded(
        [this] {
            EnfOfficerGateway officers(db::cnnMain());
            // No report comes back when there is nothing to list; the user then gets a message
            // instead of an empty preview.
            const std::optional<report::Report> printout = EnfOfficerListReport::fill(officers);
            if (!printout) {
                ui::Messages::information(QStringLiteral("No officer found"), windowTitle());
                return;
            }
            // Modeless, so the form can still be used while the preview is open.
            printout->showPreview(report::PreviewMode::Modeless, this);
        },
        ui::MessageKind::Plain);
}

} // namespace qeb::enforcement
