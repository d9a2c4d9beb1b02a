// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/frmEnfTyStructure.h"

#include "app/FormHelpers.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/ReceiptBox.h"
#include "desks/enforcement/EnfActionGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::enforcement {

namespace {

// Records an enforcement action against a receipt number or a vehicle. The constructor builds the
// window and fills the two lists and the inspector box from EnfActionGateway; a selection in
// either list enables Save. Saving checks the inspector and the receipt or registration, then
// turns each list's selected entries into one text in list order: with A and C picked out of A, B
// and C it is "A,C", with none picked it is empty. After a successful save the controls are
// cleared and filled again for the next action.
QString selectedEntries(const QListWidget *list)
{
    QStringList picked;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected())
            picked << list->item(i)->text().trimmed();
    }
    return picked.join(QLatin1Char(','));
}

} // namespace

frmEnfTyStructure::frmEnfTyStructure(QWidget *parent)
    : EnfForm(QStringLiteral("frmEnfTyStructure"),
              QStringLiteral("Enforcement Data Entry :"), Focus::Yellow, parent)
{

    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    m_txtRcptNo = ui::addRowBox(grid, 0, QStringLiteral("txtRcptNo"),
                                QStringLiteral("Receipt No. :"));
    m_txtregs = ui::addRowBox(grid, 1, QStringLiteral("txtregs"),
                              QStringLiteral("Registration No. :"));
    m_txtregs->setMaxLength(6);
    // The registration is typed in two boxes on one row, the series up to 6 characters and the
    // number up to 4; save joins them.
    m_txtno = ui::named(new QLineEdit(this), QStringLiteral("txtno"));
    m_txtno->setMaxLength(4);
    grid->addWidget(m_txtno, 1, 2);
    layout->addLayout(grid);

    auto *lists = new QHBoxLayout;
    // Builds one framed list and adds it beside the ones before it. With MultiSelection a plain
    // click switches an entry on or off, so several can be picked without holding a key.
    const auto listFrame = [this, lists](const char *caption, const char *name) {
        auto *frame = new QGroupBox(QString::fromLatin1(caption), this);
        auto *inner = new QVBoxLayout(frame);
        auto *list = ui::named(new QListWidget(frame), QString::fromLatin1(name));
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        inner->addWidget(list);
        lists->addWidget(frame);
        return list;
    };
    m_List1 = listFrame("Select The Action Type :", "List1");
    m_List2 = listFrame("Selected The Job Type :", "List2");
    layout->addLayout(lists);

    auto *mviFrame = new QGroupBox(QStringLiteral("Select MVI :"), this);
    auto *mviRow = new QHBoxLayout(mviFrame);
    m_cmbMVIName = ui::named(new QComboBox(mviFrame), QStringLiteral("cmbMVIName"));
    mviRow->addWidget(m_cmbMVIName);
    layout->addWidget(mviFrame);
    auto *remarksFrame = new QGroupBox(QStringLiteral("Remarks :"), this);
    auto *remarksRow = new QHBoxLayout(remarksFrame);
    m_txtRemarks = ui::named(new QLineEdit(remarksFrame), QStringLiteral("txtRemarks"));
    m_txtRemarks->setMaxLength(200);
    remarksRow->addWidget(m_txtRemarks);
    layout->addWidget(remarksFrame);

    m_CMDSUBMISSION = ui::addButton(this, QStringLiteral("CMDSUBMISSION"), QStringLiteral("&Save"));
    // Off until the operator picks an entry in one of the lists.
    m_CMDSUBMISSION->setEnabled(false);
    m_Command1 = ui::addButton(this, QStringLiteral("Command1"), QStringLiteral("E&xit"));
    layout->addLayout(ui::buttonRow({m_CMDSUBMISSION, m_Command1}));
    ui::chainTabOrder({m_txtRcptNo, m_txtregs, m_txtno, m_List1, m_List2, m_cmbMVIName,
                       m_txtRemarks, m_CMDSUBMISSION, m_Command1});

    app::makeReceiptBox(m_txtRcptNo, app::ReceiptLetters::Capitals);
    for (QLineEdit *box : {m_txtregs, m_txtRemarks})
        ui::makeUpperCase(box);
    for (QListWidget *list : {m_List1, m_List2}) {
        // Filling a list can change its selection too; m_loading keeps that from counting as a
        // choice by the operator.
        connect(list, &QListWidget::itemSelectionChanged, this, [this] {
            if (!m_loading)
                m_CMDSUBMISSION->setEnabled(true);
        });
    }
    connect(m_CMDSUBMISSION, &QPushButton::clicked, this, &frmEnfTyStructure::save);
    connect(m_Command1, &QPushButton::clicked, this, &QWidget::close);

    // Loaded last, when the boxes exist and the selection signals are connected, so the loads
    // depend on the m_loading flag.
    loadActionTypes();
    loadJobTypes();
    loadMviNames();
    m_txtRcptNo->setFocus();
}

void frmEnfTyStructure::loadList(QListWidget *list, const QStringList &entries)
{
    // Without rows the list keeps what it had.
    if (entries.isEmpty())
        return;
    // The flag has to surround clear(), which drops the selection and so fires
    // itemSelectionChanged. Without it a reload after a selection would turn Save on.
    m_loading = true;
    list->clear();
    list->addItems(entries);
    m_loading = false;
}

void frmEnfTyStructure::loadActionTypes()
{
    // Each load is guarded by itself, so an error in one does not keep the others from running.
    app::guarded([this] { loadList(m_List1, EnfActionGateway(db::cnnMain()).actionTypes()); });
}

void frmEnfTyStructure::loadJobTypes()
{
    app::guarded([this] { loadList(m_List2, EnfActionGateway(db::cnnMain()).jobTypes()); });
}

void frmEnfTyStructure::loadMviNames()
{
    // Emptied outside the guard: if the names cannot be read the box stays empty, and save then
    // stops at the missing inspector.
    m_cmbMVIName->clear();
    app::guarded([this] {
        m_cmbMVIName->addItems(EnfActionGateway(db::cnnMain()).inspectorNames());
        // Filling an empty combo box makes its first entry current. Taking that back makes the
        // operator choose the inspector.
        m_cmbMVIName->setCurrentIndex(-1);
    });
}

void frmEnfTyStructure::save()
{
    // Joined just as typed, with nothing between the parts: "ABC" and "12" give "ABC12".
    const QString regn = m_txtregs->text() + m_txtno->text();
    if (m_cmbMVIName->currentText().isEmpty()) {
        ui::Messages::plain(QStringLiteral("Please Select The MVI Name"));
        m_cmbMVIName->setFocus();
        return;
    }
    // One of the two is enough. Blanks count as empty in this test, but the texts passed on below
    // are not trimmed here.
    if (regn.trimmed().isEmpty() && m_txtRcptNo->text().trimmed().isEmpty()) {
        ui::Messages::information(
            QStringLiteral("Please Either Enter The Receipt No OR Registration No"));
        m_txtRcptNo->setFocus();
        return;
    }
    // The values are matched to the members of Action by position, so their order here must follow
    // its declaration. Action types come before job types.
    const EnfActionGateway::Action action{m_txtRcptNo->text(), regn,
                                          m_cmbMVIName->currentText(), m_txtRemarks->text(),
                                          selectedEntries(m_List1), selectedEntries(m_List2)};
    app::guarded(
        [&] {
            // False means the entry is a duplicate. The window keeps everything typed, so that it
            // can be corrected and saved again.
            if (!EnfActionGateway(db::cnnMain()).add(action, app::globals().strCurrentUser)) {
                ui::Messages::information(QStringLiteral("Please Check The Code,It's Duplicate.!!!"));
                m_txtRcptNo->setFocus();
                return;
            }
            ui::Messages::information(QStringLiteral("Data Has Been Saved"));
            // Clearing comes before the reloads, because the lists and the inspector box need
            // their entries back for the next action.
            app::clearControls(this);
            loadActionTypes();
            loadJobTypes();
            loadMviNames();
            m_txtRcptNo->setFocus();
        },
        ui::MessageKind::Critical, QString(ui::kMainWindowTitle));
}

} // namespace qeb::enforcement
