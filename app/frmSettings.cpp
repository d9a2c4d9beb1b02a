// SPDX-License-Identifier: LicenseRef-QEB
#include "app/frmSettings.h"

#include "app/StartUp.h"
#include "app/StoredSettings.h"
#include "platform/db/ConnectionParams.h"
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

const QStringList kLabels = {QStringLiteral("Server         :"),
                             QStringLiteral("Port           :"), QStringLiteral("Database    :"),
                             QStringLiteral("User Name  :"), QStringLiteral("Password    :")};
/// The licence-only frame has labels of its own, a little narrower.
const QStringList kDlOnlyLabels = {QStringLiteral("Server       :"),
                                   QStringLiteral("Port         :"),
                                   QStringLiteral("Database   :"), QStringLiteral("User Name :"),
                                   QStringLiteral("Password   :")};

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QCheckBox *checkBox(const QString &name, const QString &caption, QWidget *parent)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

/// Password boxes show each typed character as "*", whatever the desktop's style prefers.
class StarPasswordStyle : public QProxyStyle
{
public:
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
    return qEnvironmentVariable(name).trimmed();
}

/// The servers offered in a list: the environment's, then this computer's.
void addKnownServers(QComboBox *list)
{
    const QString host = environment("PGHOST");
    if (!host.isEmpty())
        list->addItem(host);
    list->addItem(QStringLiteral("localhost"));
}

} // namespace

frmSettings::frmSettings(QWidget *parent, Opening opening)
    : ui::Form(parent)
    , m_opening(opening)
{
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(
        QStringLiteral("Settings For Registration Certificate (RC) And Driving License (DL)  :"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    buildWindow();
    wireActions();

    if (m_rc.server->count() <= 1)
        GetDrivers();
    if (m_dlOnly.server->count() <= 1)
        GetDrivers2();
    m_dl.server->clear();
    addKnownServers(m_dl.server);
    for (Fields *f : {&m_rc, &m_dl, &m_dlOnly}) {
        f->server->setCurrentText(environment("PGHOST"));
        f->port->setText(environment("PGPORT"));
        f->database->setText(environment("PGDATABASE"));
    }
    m_rc.user->setText(environment("PGUSER"));
    m_dlOnly.user->setText(environment("PGUSER"));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_rc.server->setFocus();
}

frmSettings::~frmSettings() = default;

void frmSettings::GetDrivers()
{
    addKnownServers(m_rc.server);
}

void frmSettings::GetDrivers2()
{
    addKnownServers(m_dlOnly.server);
}

QGroupBox *frmSettings::buildFields(const QString &name, const QString &caption,
                                    const QStringList &names, const QStringList &labels,
                                    Fields &fields)
{
    auto *frame = new QGroupBox(caption, this);
    frame->setObjectName(name);
    auto *grid = new QGridLayout(frame);
    fields.server = new QComboBox(frame);
    fields.server->setEditable(true);
    fields.server->setInsertPolicy(QComboBox::NoInsert);
    fields.port = new QLineEdit(frame);
    ui::makeDigitsOnly(fields.port, 5);
    fields.database = new QLineEdit(frame);
    fields.user = new QLineEdit(frame);
    fields.password = new QLineEdit(frame);
    fields.password->setEchoMode(QLineEdit::Password);
    const QList<QWidget *> boxes
        = {fields.server, fields.port, fields.database, fields.user, fields.password};
    for (int i = 0; i < boxes.size(); ++i) {
        boxes.at(i)->setObjectName(names.at(i));
        auto *label = new QLabel(labels.at(i), frame);
        // The labels of all three frames are one group, told apart by their box.
        label->setObjectName(QStringLiteral("lblStep3"));
        label->setBuddy(boxes.at(i));
        grid->addWidget(label, i, 0);
        grid->addWidget(boxes.at(i), i, 1);
    }
    fields.server->setMinimumWidth(220);
    return frame;
}

void frmSettings::buildWindow()
{
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *frame5
        = buildFields(QStringLiteral("Frame5"), QStringLiteral("Settings for RC (Mandatory)"),
                      {QStringLiteral("cboDrivers"), QStringLiteral("txtPortOracle"),
                       QStringLiteral("txtDatabaseOracle"), QStringLiteral("txtUsrNameOrcl"),
                       QStringLiteral("txtPWDOracle")},
                      kLabels, m_rc);
    frame5->setParent(Frame1);
    chkPelorin = checkBox(QStringLiteral("chkPelorin"), QStringLiteral("Settings for DL"), Frame1);
    frameDL = buildFields(QStringLiteral("frameDL"), QStringLiteral("Settings for DL (Optional)"),
                          {QStringLiteral("cboDLDrivers"), QStringLiteral("txtDLPort"),
                           QStringLiteral("txtDLDatabase"), QStringLiteral("txtDLUsrName"),
                           QStringLiteral("txtDLUsrPassword")},
                          kLabels, m_dl);
    frameDL->setParent(Frame1);
    frameDL->setEnabled(false);
    cmdTestCnnOrcl
        = button(QStringLiteral("cmdTestCnnOrcl"), QStringLiteral("Test Connection"), Frame1);
    cmdTestCnnOrcl->setEnabled(false);
    cmdApply = button(QStringLiteral("cmdApply"), QStringLiteral("Apply"), Frame1);
    cmdApply->setEnabled(false);
    cmdCancel = button(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), Frame1);
    auto *frame1Layout = new QGridLayout(Frame1);
    frame1Layout->addWidget(frame5, 0, 0);
    frame1Layout->addWidget(chkPelorin, 1, 0);
    frame1Layout->addWidget(frameDL, 0, 1, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdTestCnnOrcl);
    buttons->addWidget(cmdApply);
    buttons->addWidget(cmdCancel);
    frame1Layout->addLayout(buttons, 2, 0, 1, 2);

    Command1 = button(QStringLiteral("Command1"), QStringLiteral("E&xit"), this);

    // The licence-only mode: kept in the window, never shown.
    Frame2
        = buildFields(QStringLiteral("Frame2"), QStringLiteral("Settings For Driving License :"),
                      {QStringLiteral("cboDrivers2"), QStringLiteral("txtPortOracle2"),
                       QStringLiteral("txtDatabaseOracle2"), QStringLiteral("txtUsrNameOrcl2"),
                       QStringLiteral("txtPWDOracle2")},
                      kDlOnlyLabels, m_dlOnly);
    cmdTestCnnOrcl2
        = button(QStringLiteral("cmdTestCnnOrcl2"), QStringLiteral("Test Connection"), Frame2);
    cmdTestCnnOrcl2->setEnabled(false);
    cmdApply2 = button(QStringLiteral("cmdApply2"), QStringLiteral("Apply"), Frame2);
    cmdCancel2 = button(QStringLiteral("cmdCancel2"), QStringLiteral("Cancel"), Frame2);
    auto *frame2Buttons = new QHBoxLayout;
    frame2Buttons->addWidget(cmdTestCnnOrcl2);
    frame2Buttons->addWidget(cmdApply2);
    frame2Buttons->addWidget(cmdCancel2);
    static_cast<QGridLayout *>(Frame2->layout())->addLayout(frame2Buttons, 5, 0, 1, 2);
    Frame2->setEnabled(false);
    Frame2->hide();
    Frame4 = new QFrame(this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    chkRC = checkBox(QStringLiteral("chkRC"), QStringLiteral("Settings For RC"), Frame4);
    chkRC->setChecked(true);
    chkDL = checkBox(QStringLiteral("chkDL"), QStringLiteral("Settings For DL"), Frame4);
    auto *frame4Layout = new QHBoxLayout(Frame4);
    frame4Layout->addWidget(chkRC);
    frame4Layout->addWidget(chkDL);
    Frame4->hide();
    Frame3 = new QFrame(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->hide();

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

    QWidget *previous = nullptr;
    for (QWidget *w : QList<QWidget *> {
             m_rc.server,     m_rc.port,      m_rc.database,     m_rc.user,     m_rc.password,
             chkPelorin,      m_dl.server,    m_dl.port,         m_dl.database, m_dl.user,
             m_dl.password,   cmdTestCnnOrcl, cmdApply,          cmdCancel,     Command1,
             m_dlOnly.server, m_dlOnly.port,  m_dlOnly.database, m_dlOnly.user, m_dlOnly.password,
             cmdTestCnnOrcl2, cmdApply2,      cmdCancel2}) {
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace qeb::app
