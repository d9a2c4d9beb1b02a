// SPDX-License-Identifier: LicenseRef-QEB
#include "app/frmSettings.h"

#include "app/StartUp.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"
#include "platform/ui/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::app {

namespace {

// Builds the connection settings window and gives its boxes their starting values. The constructor
// works in a fixed order: buildWindow() makes the widgets, wireActions() connects them, the server
// lists are filled, and showEnvironment() then sets the text of the boxes. buildFields() makes the
// same five boxes for each of the three frames and hands them back through a Fields struct, which
// the tests and the saving read later. The label lists here must hold five entries in the order of
// those boxes, since they are paired by position.
const QStringList kLabels = {QStringLiteral("Server         :"),
                             QStringLiteral("Port           :"), QStringLiteral("Database    :"),
                             QStringLiteral("User Name  :"), QStringLiteral("Password    :")};
/// The licence-only frame has labels of its own, a little narrower.
const QStringList kDlOnlyLabels = {QStringLiteral("Server       :"),
                                   QStringLiteral("Port         :"),
                                   QStringLiteral("Database   :"), QStringLiteral("User Name :"),
                                   QStringLiteral("Password   :")};

/// Password boxes show each typed character as "*", whatever the desktop's style prefers.
class StarPasswordStyle : public QProxyStyle
{
public:
    // Answers only the hint for the password character and passes the others to the base style, so
    // the boxes otherwise keep the desktop's look.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

/// The standard PostgreSQL environment, where the operator's session has it.
QString environment(const char *name)
{
    // An unset variable gives an empty text, so callers treat it just like a blank one.
    return qEnvironmentVariable(name).trimmed();
}

/// The servers offered in a list: the environment's, then this computer's.
void addKnownServers(QComboBox *list)
{
    // With PGHOST set to db1 the list reads db1, localhost; without it, localhost alone.
    const QString host = environment("PGHOST");
    if (!host.isEmpty())
        list->addItem(host);
    list->addItem(QStringLiteral("localhost"));
}

} // namespace

frmSettings::frmSettings(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(
        QStringLiteral("Settings For Registration Certificate (RC) And Driving License (DL)  :"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    // wireActions() connects the widgets made here and would meet null pointers if it ran first.
    buildWindow();
    wireActions();

    // A newly built list is empty, so the count is 0 here and the list gets filled.
    if (m_rc.server->count() <= 1)
        GetDrivers();
    if (m_dlOnly.server->count() <= 1)
        GetDrivers2();
    m_dl.server->clear();
    addKnownServers(m_dl.server);
    // Has to follow the filling of the lists: the first item added to an empty combo box becomes
    // its current one. Without PGHOST this call blanks the server box again, while localhost stays
    // in the list to be picked.
    showEnvironment();
    // Ties the window to the size its layout asks for, so the operator cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_rc.server->setFocus();
}

frmSettings::~frmSettings() = default;

void frmSettings::showEnvironment()
{
    // The window opens only while no settings are stored: it starts from the session's
    // PostgreSQL environment, where it has one. The licence schema is another user.
    for (Fields *fields : {&m_rc, &m_dl, &m_dlOnly}) {
        fields->server->setCurrentText(environment("PGHOST"));
        fields->port->setText(environment("PGPORT"));
        fields->database->setText(environment("PGDATABASE"));
        fields->user->setText(environment("PGUSER"));
    }
    // Takes back the PGUSER that the loop has just put here. Left in place, it would equal the RC
    // user, and testConnection() turns down equal names when the DL box is ticked.
    m_dl.user->clear();
}

void frmSettings::GetDrivers()
{
    addKnownServers(m_rc.server);
}

void frmSettings::GetDrivers2()
{
    addKnownServers(m_dlOnly.server);
}

// Makes one frame with a two-column grid, captions left and boxes right, in rows 0 to 4. The names
// and labels are read by the same index as the boxes, so both lists need at least five entries in
// the order server, port, database, user, password. The frame starts as a child of the window, and
// the boxes belong to the frame; the Fields struct only points at them.
QGroupBox *frmSettings::buildFields(const QString &name, const QString &caption,
                                    const QStringList &names, const QStringList &labels,
                                    Fields &fields)
{
    auto *frame = ui::named(new QGroupBox(caption, this), name);
    auto *grid = new QGridLayout(frame);
    fields.server = new QComboBox(frame);
    fields.server->setEditable(true);
    // The operator may type a server that is not listed; this keeps Enter from adding it to the
    // list.
    fields.server->setInsertPolicy(QComboBox::NoInsert);
    fields.port = new QLineEdit(frame);
    // Five digits are enough for the highest port, 65535. The box may stay empty:
    // connectionStringOf() then takes the default port.
    ui::makeDigitsOnly(fields.port, 5);
    fields.database = new QLineEdit(frame);
    fields.user = new QLineEdit(frame);
    fields.password = new QLineEdit(frame);
    fields.password->setEchoMode(QLineEdit::Password);
    const QList<QWidget *> boxes
        = {fields.server, fields.port, fields.database, fields.user, fields.password};
    for (int i = 0; i < boxes.size(); ++i) {
        ui::named(boxes.at(i), names.at(i));
        // The labels of all three frames are one group, told apart by their box.
        auto *label = ui::addCaption(frame, labels.at(i), QStringLiteral("lblStep3"));
        label->setBuddy(boxes.at(i));
        grid->addWidget(label, i, 0);
        grid->addWidget(boxes.at(i), i, 1);
    }
    fields.server->setMinimumWidth(220);
    return frame;
}

void frmSettings::buildWindow()
{
    Frame1 = ui::named(new QFrame(this), QStringLiteral("Frame1"));
    auto *frame5
        = buildFields(QStringLiteral("Frame5"), QStringLiteral("Settings for RC (Mandatory)"),
                      {QStringLiteral("cboDrivers"), QStringLiteral("txtPortOracle"),
                       QStringLiteral("txtDatabaseOracle"), QStringLiteral("txtUsrNameOrcl"),
                       QStringLiteral("txtPWDOracle")},
                      kLabels, m_rc);
    // Moved from the window to Frame1, so that disabling Frame1 when the other mode is chosen
    // disables these fields as well.
    frame5->setParent(Frame1);
    chkPelorin = ui::named(new QCheckBox(QStringLiteral("Settings for DL"), Frame1),
                           QStringLiteral("chkPelorin"));
    frameDL = buildFields(QStringLiteral("frameDL"), QStringLiteral("Settings for DL (Optional)"),
                          {QStringLiteral("cboDLDrivers"), QStringLiteral("txtDLPort"),
                           QStringLiteral("txtDLDatabase"), QStringLiteral("txtDLUsrName"),
                           QStringLiteral("txtDLUsrPassword")},
                          kLabels, m_dl);
    frameDL->setParent(Frame1);
    // Must match the unticked chkPelorin: wireActions() ties the two by the toggled signal, which
    // comes only with a change and would not correct a wrong start.
    frameDL->setEnabled(false);
    cmdTestCnnOrcl = ui::addButton(Frame1, QStringLiteral("cmdTestCnnOrcl"),
                                   QStringLiteral("Test Connection"));
    // Stays off until a leave check of the password boxes, or Enter on the unticked DL box, turns
    // it on.
    cmdTestCnnOrcl->setEnabled(false);
    cmdApply = ui::addButton(Frame1, QStringLiteral("cmdApply"), QStringLiteral("Apply"));
    // Turned on by testConnection() after a success and off again after a failed log-in.
    cmdApply->setEnabled(false);
    cmdCancel = ui::addButton(Frame1, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    auto *frame1Layout = new QGridLayout(Frame1);
    frame1Layout->addWidget(frame5, 0, 0);
    frame1Layout->addWidget(chkPelorin, 1, 0);
    // Spans rows 0 and 1, so the DL frame stands beside both the RC frame and its tick box.
    frame1Layout->addWidget(frameDL, 0, 1, 2, 1);
    frame1Layout->addLayout(ui::buttonRow({cmdTestCnnOrcl, cmdApply, cmdCancel}), 2, 0, 1, 2);

    Command1 = ui::addButton(this, QStringLiteral("Command1"), QStringLiteral("E&xit"));

    // The licence-only mode: kept in the window, never shown.
    Frame2
        = buildFields(QStringLiteral("Frame2"), QStringLiteral("Settings For Driving License :"),
                      {QStringLiteral("cboDrivers2"), QStringLiteral("txtPortOracle2"),
                       QStringLiteral("txtDatabaseOracle2"), QStringLiteral("txtUsrNameOrcl2"),
                       QStringLiteral("txtPWDOracle2")},
                      kDlOnlyLabels, m_dlOnly);
    cmdTestCnnOrcl2 = ui::addButton(Frame2, QStringLiteral("cmdTestCnnOrcl2"),
                                    QStringLiteral("Test Connection"));
    // leaveDlOnlyPassword() turns this on once a user or a server has been entered.
    cmdTestCnnOrcl2->setEnabled(false);
    cmdApply2 = ui::addButton(Frame2, QStringLiteral("cmdApply2"), QStringLiteral("Apply"));
    cmdCancel2 = ui::addButton(Frame2, QStringLiteral("cmdCancel2"), QStringLiteral("Cancel"));
    auto *frame2Buttons = new QHBoxLayout;
    frame2Buttons->addWidget(cmdTestCnnOrcl2);
    frame2Buttons->addWidget(cmdApply2);
    frame2Buttons->addWidget(cmdCancel2);
    // The cast holds because buildFields() gives each frame a QGridLayout. Its fields fill rows 0
    // to 4, so the buttons go into row 5 across both columns.
    static_cast<QGridLayout *>(Frame2->layout())->addLayout(frame2Buttons, 5, 0, 1, 2);
    Frame2->setEnabled(false);
    Frame2->hide();
    Frame4 = ui::named(new QFrame(this), QStringLiteral("Frame4"));
    chkRC = ui::named(new QCheckBox(QStringLiteral("Settings For RC"), Frame4),
                      QStringLiteral("chkRC"));
    // Frame4 is hidden, but apply() still reads this tick: without it a successful save would not
    // open frmLogon.
    chkRC->setChecked(true);
    chkDL = ui::named(new QCheckBox(QStringLiteral("Settings For DL"), Frame4),
                      QStringLiteral("chkDL"));
    auto *frame4Layout = new QHBoxLayout(Frame4);
    frame4Layout->addWidget(chkRC);
    frame4Layout->addWidget(chkDL);
    Frame4->hide();
    Frame3 = ui::named(new QFrame(this), QStringLiteral("Frame3"));
    Frame3->hide();

    // setStyle() does not take ownership, so the window becomes the style's parent and deletes it.
    // One instance serves the three password boxes.
    auto *stars = new StarPasswordStyle;
    stars->setParent(this);
    for (QLineEdit *password : {m_rc.password, m_dl.password, m_dlOnly.password})
        password->setStyle(stars);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Frame4);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    layout->addWidget(Frame3);
    layout->addWidget(Command1, 0, Qt::AlignRight);

    // Comes last because the widgets must exist and share one window before their tab order can be
    // set. The order follows the way through the work: RC fields, DL tick box and fields, then
    // test, apply and cancel.
    ui::chainTabOrder({m_rc.server, m_rc.port, m_rc.database, m_rc.user, m_rc.password,
                       chkPelorin, m_dl.server, m_dl.port, m_dl.database, m_dl.user,
                       m_dl.password, cmdTestCnnOrcl, cmdApply, cmdCancel, Command1,
                       m_dlOnly.server, m_dlOnly.port, m_dlOnly.database, m_dlOnly.user,
                       m_dlOnly.password, cmdTestCnnOrcl2, cmdApply2, cmdCancel2});
}

} // namespace qeb::app
