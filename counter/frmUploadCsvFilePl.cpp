// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/frmUploadCsvFilePl.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/ReportWindow.h"
#include "app/ValueText.h"
#include "counter/CounterPollutionGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FileChoice.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::counter {

namespace {

/// The user who types the deal code of the complaints (letter case counts).
const QString kSpecialUser = QStringLiteral("kms");

// Shared by list() and upload(), which each put the chosen path through nameHasBlank() before they
// read the file.
const QString kBlankInName = QStringLiteral(
    "File Name Must Not Contain Any Blank Space.Rename File By Removing Blank Space.Then Try.It "
    "Will Work Again");

} // namespace

// Builds the controls first and sets their starting state last. The Upload Data button is off
// until list() finds at least one row of a chosen file that is not yet recorded; no other method
// enables it.
frmUploadCsvFilePl::frmUploadCsvFilePl(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmUploadCsvFilePl"));
    setWindowTitle(QStringLiteral("Upload Csv File To Database"));

    auto *label = ui::addCaption(
        this, QStringLiteral("Csv File Name With Full Path To Upload Data To Database"),
        QStringLiteral("Label2"));
    m_txtCsvPathList = ui::named(new QLineEdit(this), QStringLiteral("txtCsvPathList"));
    ui::makeReadOnly(m_txtCsvPathList);
    m_cmdBrowse = ui::addButton(this, QStringLiteral("cmdBrowse"),
                                QStringLiteral("Select Csv File Of Polution Data List"));
    m_cmdUploadData =
        ui::addButton(this, QStringLiteral("cmdUploadData"), QStringLiteral("Upload Data"));
    m_lvwShowReport = ui::named(new ui::ReportListView(this), QStringLiteral("lvwShowReport"));
    m_lvwShowReport->setHeaders({QStringLiteral("Registration Number"), QStringLiteral("Test Date")});
    ui::setColumnWidthsInZLetters(m_lvwShowReport, {28, 30});
    m_txtDealCd = ui::named(new QLineEdit(this), QStringLiteral("txtDealCd"));
    m_txtDealCd->setAutoFillBackground(true);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdBrowse);
    buttons->addStretch();
    buttons->addWidget(m_cmdUploadData);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_txtCsvPathList);
    layout->addLayout(buttons);
    layout->addWidget(m_lvwShowReport, 1);
    layout->addWidget(m_txtDealCd);
    resize(640, 420);

    // No key handling of its own (it closes through its close box), the office's focus look.
    app::handleNamedKeysWithOfficeLook(*this);
    m_cmdUploadData->setEnabled(false);
    // Settled once for the life of the window. It decides whether the deal code box shows and, in
    // upload(), whether the code comes from that box or from the current user's name.
    m_special = app::globals().strCurrentUser == kSpecialUser;
    m_txtDealCd->setVisible(m_special);
    // The window's own colour is the neutral state of the box; upload() changes it to light red
    // when the deal code is refused.
    paintDealCode(palette().color(QPalette::Window));

    connect(m_cmdBrowse, &QPushButton::clicked, this, [this] { app::guarded([this] { browse(); }); });
    connect(m_cmdUploadData, &QPushButton::clicked, this,
            [this] { app::guarded([this] { upload(); }); });
}

// Changes only the Base role, the ground a line edit draws behind its text, on a copy of the box's
// palette, so the other colours stay as they were.
void frmUploadCsvFilePl::paintDealCode(const QColor &colour)
{
    QPalette p = m_txtDealCd->palette();
    p.setColor(QPalette::Base, colour);
    m_txtDealCd->setPalette(p);
}

void frmUploadCsvFilePl::browse()
{
    const QString path =
        ui::chooseFileToOpen(this, QStringLiteral("Select CSV File From A Source"),
                             QStringLiteral("Csv Files (*.Csv *.csv *.CSV)"));
    // An empty path leaves the earlier path, rows and button state untouched.
    if (path.isEmpty())
        return;
    m_txtCsvPathList->setText(path);
    // A newly chosen file also takes away the red left by a refused upload; the typed code itself
    // stays.
    paintDealCode(palette().color(QPalette::Window));
    list();
}

// Previews the file before anything is written: the grid shows just the rows that the gateway
// reports as unrecorded. With five rows in the file and positions 1 and 4 returned, two rows
// appear and the button is enabled; with no positions returned, the operator gets a message and
// the button goes off.
void frmUploadCsvFilePl::list()
{
    m_lvwShowReport->clearRows();
    const QString path = m_txtCsvPathList->text();
    if (CounterPollutionGateway::nameHasBlank(path)) {
        ui::Messages::critical(kBlankInName);
        m_cmdUploadData->setEnabled(false);
        return;
    }
    const CounterPollutionGateway::List file = CounterPollutionGateway::readFile(path);
    if (file.dataRows == 0)
        return;
    const QVector<int> unrecorded = CounterPollutionGateway(db::cnnMain()).unrecorded(file.rows);
    // The gateway returns positions in file.rows, not rows, so they hold only for this same
    // reading of the file.
    for (const int i : unrecorded)
        m_lvwShowReport->addRow({file.rows[i].plate, app::storedText(file.rows[i].testDate)});
    if (unrecorded.isEmpty()) {
        ui::Messages::information(QStringLiteral(
            "For This File All Registration Number Has Been Already Uploaded To Database"));
        m_cmdUploadData->setEnabled(false);
    } else {
        m_cmdUploadData->setEnabled(true);
    }
}

// Reads the file again and hands over all its rows, not just those in the grid, so the gateway
// works on the file as it is now, even if it has changed since list() ran.
void frmUploadCsvFilePl::upload()
{
    const QString path = m_txtCsvPathList->text();
    if (CounterPollutionGateway::nameHasBlank(path)) {
        ui::Messages::critical(kBlankInName);
        return;
    }
    const CounterPollutionGateway::List file = CounterPollutionGateway::readFile(path);
    const QString dealCode = m_special ? m_txtDealCd->text() : app::globals().strCurrentUser;
    const CounterPollutionGateway::UploadResult result =
        CounterPollutionGateway(db::cnnMain())
            .upload(file.rows, app::globals().intRtoCode, dealCode, m_special);
    // A missing deal code returns at once and leaves the button enabled, so the operator can fill
    // in the box and press it again. The other two outcomes go on to the lines after the switch.
    switch (result.outcome) {
    case CounterPollutionGateway::Upload::DealCodeMissing:
        ui::Messages::critical(QStringLiteral("Enter Proper Deal Cd"));
        paintDealCode(QColor(255, 128, 128));
        return;
    case CounterPollutionGateway::Upload::NothingToUpload:
        ui::Messages::critical(QStringLiteral("Nothing To Upload To Database.Or Registration Number "
                                              "Displayed In Grid Does Not Exist In DORUM"));
        break;
    case CounterPollutionGateway::Upload::Uploaded:
        ui::Messages::plain(QStringLiteral("Data Uploaded Successfully To Database From Csv File"));
        // Cleared only on success: the message for nothing uploaded speaks of the numbers in the
        // grid, so they must stay readable.
        m_lvwShowReport->clearRows();
        break;
    }
    // The same file cannot be sent again straight away; it has to be chosen again through
    // browse(), where list() decides afresh.
    m_cmdUploadData->setEnabled(false);
    paintDealCode(palette().color(QPalette::Window));
}

} // namespace qeb::counter
