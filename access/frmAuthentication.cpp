// SPDX-License-Identifier: LicenseRef-QEB
#include "access/frmAuthentication.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace qeb::access {

namespace {

// Edits the roles of one user by moving captions between a list of roles not held and a list of
// roles held. Leaving the user box loads both: the whole catalogue goes left, the held captions go
// right, and these are then taken out of the left. Double-clicks and the two wide buttons move
// entries in the window only. The list texts are the sole record of such moves, until updateRoles
// hands the whole right list to the gateway and puts the window back to the placeholder.
const QString kGiveCaption =
    QStringLiteral("Give Permissions of Multiple Selected Roles To Right Side >>");
// Shared by the button and by the instruction that quotes it, so the two texts cannot drift apart.
const QString kRevokeCaption =
    QStringLiteral("<< Revoke Permissions Of Multiple Seleced Roles To Left Side");

// Both lists keep the list box's alphabetical order, letter case ignored.
class RoleItem : public QListWidgetItem
{
public:
    explicit RoleItem(const QString &text)
        : QListWidgetItem(text)
    {
    }

    // The list calls this to place its entries. "admin" comes before "Billing" here, while a plain
    // comparison would put the capital B first; texts that differ only in case rank as equal.
    bool operator<(const QListWidgetItem &other) const override
    {
        return text().compare(other.text(), Qt::CaseInsensitive) < 0;
    }
};

// Made without a parent: the window becomes its owner once the layouts are installed.
QListWidget *makeRoleList(const QString &name, const QColor &colour, const QString &tip)
{
    auto *list = ui::named(new QListWidget, name);
    // Sorting is on before any entry is added, so each addItem() puts its entry in the right place
    // and callers need not sort.
    list->setSortingEnabled(true);
    // Ctrl and Shift can select several entries, which moveSelected() depends on.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Text, colour);
    list->setPalette(palette);
    list->setToolTip(tip);
    return list;
}

// A button of the shared maker, on its own background colour when given one.
QPushButton *makeButton(const QString &name, const QString &text, const QString &colour = {})
{
    QPushButton *button = ui::addButton(nullptr, name, text);
    if (!colour.isEmpty())
        button->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour));
    return button;
}

// An empty list box gives an empty string list, which is how updateRoles() hands over a user left
// without roles.
QStringList entries(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

} // namespace

// 42 dashes, 7 letters and blank, and 47 dashes make 96 characters. The text is compared whole to
// tell whether a user is chosen, and having no blanks at its ends it survives trimmed() unchanged.
QString frmAuthentication::placeholder()
{
    return QString(42, QLatin1Char('-')) + QStringLiteral("User Id")
           + QString(47, QLatin1Char('-'));
}

frmAuthentication::frmAuthentication(QWidget *parent)
    : Form(parent)
    , m_roles(db::cnnMain())
{
    setObjectName(QStringLiteral("frmAuthentication"));
    setWindowTitle(QStringLiteral("User's Authentication :"));
    // The controls must exist before formLoad(), which fills them.
    buildControls();
    formLoad();
}

void frmAuthentication::buildControls()
{
    m_label1 = ui::addCaption(nullptr, QStringLiteral("Select User  Then Press Tab or Enter :"),
                              QStringLiteral("Label1"));
    m_cmbUser = ui::named(new QComboBox, QStringLiteral("cmbUser"));
    // The text can only be one of the entries, or empty while there are none; the checks for an
    // empty box cover that second case.
    m_cmbUser->setEditable(false);
    // Loading hangs on the loss of focus, so picking another entry does not change the lists by
    // itself.
    ui::onFocusOut(m_cmbUser, [this] { app::guarded([this] { userBoxLeft(); }); });
    m_lblUserNameDisplay = ui::addCaption(nullptr, QString(), QStringLiteral("lblUserNameDisplay"));

    auto *userRow = new QHBoxLayout;
    userRow->addWidget(m_label1);
    userRow->addWidget(m_cmbUser, 1);
    userRow->addWidget(m_lblUserNameDisplay, 1);

    const QList<QPair<QString, QString>> instructions{
        {QStringLiteral("Label4"),
         QStringLiteral("To Give Available Roles Follow Rules Like Below:")},
        {QStringLiteral("Label5"), QStringLiteral("1. Select A User .Then Press TAB or Enter.")},
        {QStringLiteral("Label6"),
         QStringLiteral("2. If You Want To Give Roles One By One Just Double Click On Role."
                        "It Will Go To Right Side.")},
        {QStringLiteral("Label7"),
         QStringLiteral("3. If You Want To Give Multiple  Roles . Press Ctrl And Select"
                        " Multiple Roles. Then \"%1\".").arg(kGiveCaption)},
        {QStringLiteral("Label8"),
         QStringLiteral("4. If You Want To Revoke  Multiple  Roles . Press Ctrl And Select"
                        " Multiple Roles From Right Side List Box. Then Press \"%1\".")
             .arg(kRevokeCaption)},
        {QStringLiteral("Label9"), QStringLiteral("5. Finally Press Update.")},
    };
    auto *rules = new QVBoxLayout;
    for (const auto &[name, text] : instructions)
        rules->addWidget(ui::addCaption(nullptr, text, name));

    m_list1 = makeRoleList(
        QStringLiteral("List1"), QColor(0xC0, 0, 0),
        QStringLiteral("To Give Roles Select Roles. Double Click On It.It Will Go Right Side"
                       " List Box .Then Press Update):"));
    m_list2 = makeRoleList(
        QStringLiteral("List2"), QColor(0, 0x40, 0),
        QStringLiteral("To Rovoke Role. Select Role. Double Click On It.It Will Go From Right"
                       " Side To Left Side  .Then Press Update"));
    m_command4 = makeButton(QStringLiteral("Command4"), kGiveCaption,
                            QStringLiteral("#C0FFC0"));
    m_command6 = makeButton(QStringLiteral("Command6"), kRevokeCaption,
                            QStringLiteral("#FF4040"));
    m_cmdSubmission = makeButton(QStringLiteral("CMDSUBMISSION"), QStringLiteral("&Update"));
    // Nothing has been changed yet; moving an entry turns it on.
    m_cmdSubmission->setEnabled(false);
    m_command1 = makeButton(QStringLiteral("Command1"), QStringLiteral("E&xit"));
    m_cmdClick = makeButton(QStringLiteral("CMDCLICK"), QStringLiteral("Show"));
    // An explicit hide outlasts the later move into the window's layout, so showing the window
    // does not bring the button up. Its handler is the step that leaving the user box also runs.
    m_cmdClick->setVisible(false);

    // Retrival sits in a frame that is never shown.
    m_frame1 = ui::named(new QGroupBox, QStringLiteral("Frame1"));
    m_cheSubmission = ui::named(new QCheckBox(QStringLiteral("Check1")), QStringLiteral("CHESUBMISSION"));
    m_cmdAuthe = makeButton(QStringLiteral("CMDAUTHE"), QStringLiteral("&Retrival "),
                            QStringLiteral("#FFC0C0"));
    // Stays off until the check box beside it is ticked, see armRetrival().
    m_cmdAuthe->setEnabled(false);
    auto *frameLayout = new QHBoxLayout(m_frame1);
    frameLayout->addWidget(m_cheSubmission);
    frameLayout->addWidget(m_cmdAuthe);
    m_frame1->setVisible(false);

    auto *middle = new QVBoxLayout;
    middle->addStretch();
    middle->addWidget(m_command4);
    middle->addWidget(m_command6);
    middle->addStretch();

    auto *lists = new QGridLayout;
    lists->addWidget(
        ui::addCaption(nullptr, QStringLiteral("Available Roles"), QStringLiteral("Label2")), 0, 0);
    lists->addWidget(
        ui::addCaption(nullptr, QStringLiteral("Allotted Roles"), QStringLiteral("Label3")), 0, 2);
    lists->addWidget(m_list1, 1, 0);
    lists->addLayout(middle, 1, 1);
    lists->addWidget(m_list2, 1, 2);
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(2, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_frame1);
    buttons->addWidget(m_cmdClick);
    buttons->addStretch();
    buttons->addWidget(m_cmdSubmission);
    buttons->addWidget(m_command1);

    // Adding the nested layouts to the window's own layout makes the window the parent of all
    // widgets created above without one, which settles who deletes them.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(userRow);
    layout->addLayout(rules);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);

    ui::chainTabOrder({m_cmbUser, m_command4, m_command6, m_cmdSubmission, m_command1, m_list2,
                       m_list1});

    // Every handler reports its own errors and ends there.
    const auto handler = [this](void (frmAuthentication::*step)()) {
        // The returned function holds its own copy of the member pointer, so it stays valid after
        // buildControls() has ended.
        return [this, step] { app::guarded([this, step] { (this->*step)(); }); };
    };
    connect(m_cmdClick, &QPushButton::clicked, this, handler(&frmAuthentication::showStep));
    // A double-click anywhere in a list counts, also where no entry is.
    ui::onDoubleClick(m_list1->viewport(),
                      [this] { app::guarded([this] { moveCurrent(m_list1, m_list2); }); });
    ui::onDoubleClick(m_list2->viewport(),
                      [this] { app::guarded([this] { moveCurrent(m_list2, m_list1); }); });
    connect(m_command4, &QPushButton::clicked, this,
            [this] { app::guarded([this] { moveSelected(m_list1, m_list2); }); });
    connect(m_command6, &QPushButton::clicked, this,
            [this] { app::guarded([this] { moveSelected(m_list2, m_list1); }); });
    connect(m_cmdSubmission, &QPushButton::clicked, this,
            handler(&frmAuthentication::updateRoles));
    connect(m_command1, &QPushButton::clicked, this, &QDialog::close);
    connect(m_cheSubmission, &QCheckBox::toggled, this,
            [this](bool checked) { app::guarded([this, checked] { armRetrival(checked); }); });
    connect(m_cmdAuthe, &QPushButton::clicked, this, handler(&frmAuthentication::retrival));
}

void frmAuthentication::formLoad()
{
    // A failing catalogue leaves the user box empty, so every later step stops at its check.
    app::guarded([this] {
        showinlist();
        m_cmbUser->clear();
        // The placeholder must be entry 0: both this load and the reset after an update select
        // index 0 to mean that no user is chosen.
        m_cmbUser->addItem(placeholder());
        m_cmbUser->addItems(m_roles.userIds());
        m_cmbUser->setCurrentIndex(0);
    });
    // Outside the guarded part, so the focus is set even when loading has failed.
    m_cmbUser->setFocus();
}

void frmAuthentication::showinlist()
{
    // Starts from the full catalogue whatever was moved before. The captions one user holds are
    // not left out here; showStep() removes them afterwards.
    m_list1->clear();
    for (const QString &caption : m_roles.catalogueCaptions())
        m_list1->addItem(new RoleItem(caption));
    // Both lists are wide enough for the longest caption, which either may come to hold.
    const int needed = m_list1->sizeHintForColumn(0) + 2 * m_list1->frameWidth()
                       + m_list1->verticalScrollBar()->sizeHint().width();
    // The width can only grow: a list whose minimum is 300 stays at 300 when 260 is needed, and
    // goes to 340 when 340 is needed.
    for (QListWidget *list : {m_list1, m_list2})
        list->setMinimumWidth(std::max(list->minimumWidth(), needed));
}

// Runs each time the focus leaves the box. With a user chosen it reads the lists afresh, so moves
// not yet saved are dropped.
void frmAuthentication::userBoxLeft()
{
    if (m_cmbUser->currentText() == placeholder()) {
        // Without a user the lists keep their entries but take no clicks, and nothing can be
        // saved.
        setListsEnabled(false);
        m_cmdSubmission->setEnabled(false);
        return;
    }
    setListsEnabled(true);
    showStep();
}

void frmAuthentication::showStep()
{
    const QString user = m_cmbUser->currentText();
    if (const auto name = m_roles.fullName(user))
        m_lblUserNameDisplay->setText(*name);
    if (user.trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("Select a USER first!!!"));
        m_cmbUser->setFocus();
        return;
    }
    // The left list still lacks the captions held by the user shown before, so it is refilled
    // before this user's are taken out.
    showinlist();
    m_list2->clear();
    const QStringList granted = m_roles.grantedCaptions(user);
    for (const QString &caption : granted)
        m_list2->addItem(new RoleItem(caption));
    // Runs from the end because taking out row i shifts the rows after it. With A, B, C on the
    // left and B, C granted, row 2 goes, then row 1, and A stays; counting upwards would remove B
    // and then step over C.
    for (int i = m_list1->count() - 1; i >= 0; --i) {
        if (granted.contains(m_list1->item(i)->text()))
            delete m_list1->takeItem(i);
    }
    // The lists now match what is stored, so there is nothing to save.
    m_cmdSubmission->setEnabled(false);
}

// Moves the current entry alone, even when several are selected. The two double-click handlers
// swap the arguments to serve both directions.
void frmAuthentication::moveCurrent(QListWidget *from, QListWidget *to)
{
    if (m_cmbUser->currentText().trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("Select a USER first."));
        m_cmbUser->setFocus();
        return;
    }
    QListWidgetItem *current = from->currentItem();
    // An entry can be current without being selected, so both are tested.
    if (from->selectedItems().isEmpty() || !current) {
        ui::Messages::information(QStringLiteral("No menu is selected."));
    } else {
        // The text is copied into a new entry before the old one is deleted. takeItem() gives up
        // ownership, so the delete is needed to free it.
        to->addItem(new RoleItem(current->text()));
        delete from->takeItem(from->row(current));
    }
    m_cmdSubmission->setEnabled(true);
}

// Serves both wide buttons, which differ only in the order of the two lists.
void frmAuthentication::moveSelected(QListWidget *from, QListWidget *to)
{
    if (m_cmbUser->currentText().trimmed() == placeholder()) {
        ui::Messages::information(QStringLiteral("Select a USER first."));
        m_cmbUser->setFocus();
        return;
    }
    const int selected = int(from->selectedItems().size());
    if (selected == 0) {
        ui::Messages::information(QStringLiteral("No menu is selected !!"));
        m_cmdSubmission->setEnabled(false);
        return;
    }
    // One selected entry moves by double-click only.
    if (selected > 1) {
        // Counts down so that removing an entry leaves the rows still to be visited in place: with
        // rows 1 and 3 selected, row 3 goes first and row 1 keeps its number.
        for (int i = from->count() - 1; i >= 0; --i) {
            if (!from->item(i)->isSelected())
                continue;
            to->addItem(new RoleItem(from->item(i)->text()));
            delete from->takeItem(i);
        }
    }
    m_cmdSubmission->setEnabled(true);
}

void frmAuthentication::updateRoles()
{
    if (userBoxEmpty()) {
        ui::Messages::information(QStringLiteral("Select a USER first."));
        m_cmbUser->setFocus();
        return;
    }
    // Copied before the box is reset below.
    const QString user = m_cmbUser->currentText();
    // The whole right list is passed, not the moves made. An error here skips the lines below, so
    // the lists keep their entries and the save can be tried again.
    m_roles.saveRoles(user, entries(m_list2), app::globals().strCurrentUser);
    ui::Messages::information(
        QStringLiteral("User  '%1' Roles Updated Successfully.").arg(user));
    // Setting the index does not run userBoxLeft(), which waits for the focus to leave, so the
    // lists, the button and the name are reset by hand.
    m_cmbUser->setCurrentIndex(0);
    setListsEnabled(false);
    m_cmdSubmission->setEnabled(false);
    m_lblUserNameDisplay->clear();
    m_list2->clear();
    // Brings back the captions that the last user held and the left list therefore lacked.
    showinlist();
}

// The two buttons exclude each other: ticking the box turns Retrival on and Update off, and
// clearing it does the reverse.
void frmAuthentication::armRetrival(bool checked)
{
    m_cmdAuthe->setEnabled(checked);
    m_cmdSubmission->setEnabled(!checked);
}

void frmAuthentication::retrival()
{
    if (m_cmbUser->currentText().trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("Select a USER first!!!"));
        m_cmbUser->setFocus();
        return;
    }
    const QString user = m_cmbUser->currentText();
    // Takes effect at once, without waiting for Update. The right list is cleared only afterwards,
    // so an error leaves it showing the roles as before.
    m_roles.deleteRoles(user);
    m_list2->clear();
    ui::Messages::exclamation(QStringLiteral("Authentication of '%1'is Deleted.").arg(user));
}

// Both lists go on and off together, so no move can start from either side while no user is
// chosen.
void frmAuthentication::setListsEnabled(bool enabled)
{
    m_list1->setEnabled(enabled);
    m_list2->setEnabled(enabled);
}

bool frmAuthentication::userBoxEmpty() const
{
    // The placeholder is no user: saving under it would grant rights to nobody's id.
    const QString text = m_cmbUser->currentText().trimmed();
    // The trimmed text catches an empty box as well as a blank one.
    return text.isEmpty() || text == placeholder();
}

} // namespace qeb::access
