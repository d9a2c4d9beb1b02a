// SPDX-License-Identifier: LicenseRef-QEB
#include "access/frmPelorinMenu.h"

#include "access/AccessPelorinUsersGateway.h"
#include "access/ReportStamp.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"

#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace qeb::access {

namespace {

// A list box that asks for its entries each time it drops down.
class RefillingComboBox : public QComboBox
{
public:
    explicit RefillingComboBox(std::function<void()> refill)
        : m_refill(std::move(refill))
    {
    }

    void showPopup() override
    {
        m_refill();
        QComboBox::showPopup();
    }

private:
    std::function<void()> m_refill;
};

} // namespace

frmPelorinMenu::frmPelorinMenu(QWidget *parent)
    : Form(parent)
{
    setObjectName(QStringLiteral("frmPelorinMenu"));
    setWindowTitle(QStringLiteral("User wise Pelorin Menu Access"));
    // Enter presses a focused button and nothing else; Esc does nothing.
    setEnterMovesFocus(false);
    setEscapeCloses(false);
    ui::fillBackground(this, QColor(0x6A, 0xA6, 0x9A));

    m_cboUser = new RefillingComboBox([this] { fillList(); });
    m_cboUser->setObjectName(QStringLiteral("cboUser"));
    m_cboUser->setMinimumContentsLength(30);
    m_cmdShow = new QPushButton(QStringLiteral("&Show"));
    m_cmdShow->setObjectName(QStringLiteral("cmdShow"));
    m_cmdClose = new QPushButton(QStringLiteral("&Close"));
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto *frame = new QGroupBox;
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *row = new QHBoxLayout(frame);
    row->addWidget(m_cboUser, 1);
    row->addWidget(m_cmdShow);
    row->addWidget(m_cmdClose);
    (new QVBoxLayout(this))->addWidget(frame);

    for (QPushButton *button : {m_cmdShow, m_cmdClose})
        button->setAutoDefault(false);
    setTabOrder(m_cboUser, m_cmdShow);
    setTabOrder(m_cmdShow, m_cmdClose);
    m_cboUser->setFocus();

    connect(m_cmdShow, &QPushButton::clicked, this, [this] {
        app::guarded([this] { showReport(); }, ui::MessageKind::Critical, ui::kMainWindowTitle);
    });
    connect(m_cmdClose, &QPushButton::clicked, this, &QDialog::close);
}

void frmPelorinMenu::fillList()
{
    m_cboUser->clear();
    try {
        AccessPelorinUsersGateway users(db::cnnMain(), app::globals().strDlSchema);
        m_cboUser->addItems(users.names());
    } catch (const std::exception &error) {
        ui::Messages::critical(QStringLiteral("ERROR: ") + QString::fromUtf8(error.what()),
                               ui::kMainWindowTitle);
    }
    // Filling picks nothing: the operator chooses again after every drop-down.
    m_cboUser->setCurrentIndex(-1);
}

void frmPelorinMenu::showReport()
{
    const QString choice = m_cboUser->currentText();
    if (choice.trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("Please select a USER."), ui::kMainWindowTitle);
        m_cboUser->setFocus();
        return;
    }
    AccessPelorinUsersGateway users(db::cnnMain(), app::globals().strDlSchema);
    const auto user = users.find(choice);
    if (!user) {
        ui::Messages::information(QStringLiteral("No record found."), ui::kMainWindowTitle);
        return;
    }
    const QString designation = AccessPelorinUsersGateway::designation(user->level);
    report::Report printout = report::Report::fromResource(
        QString::fromLatin1(kLayoutArea), QStringLiteral("drptPelorinMenuAccess"));
    printout.setCaption(QStringLiteral("lblRepHdr"), windowTitle());
    printout.setCaption(QStringLiteral("lblDesignation"), designation);
    printout.setCaption(QStringLiteral("lblRTOName"), app::globals().strOfficeHead);
    printout.setCaption(QStringLiteral("lblMenuAccess"),
                        QStringLiteral("As Per ") + designation);
    printout.setCaption(QStringLiteral("lblUserID"), choice);
    printout.setCaption(QStringLiteral("lblLoginID"), user->loginId);
    stampServerDateAndTime(printout);
    printout.setData(report::ReportData(
        {QStringLiteral("usid"), QStringLiteral("uslevel"), QStringLiteral("usaname")},
        {{user->loginId, user->level, user->name}}));
    printout.setTitle(windowTitle());
    printout.showPreview(report::PreviewMode::Modal, this);
}

} // namespace qeb::access
