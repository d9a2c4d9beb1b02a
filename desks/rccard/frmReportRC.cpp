// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/frmReportRC.h"

#include "app/Globals.h"
#include "desks/rccard/RcDateCheck.h"
#include "desks/rccard/RcDayReport.h"
#include "desks/rccard/RcDeskErrors.h"
#include "desks/rccard/RcWidgets.h"
#include "platform/db/Connections.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::rccard {

frmReportRC::frmReportRC(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmReportRC"));
    setWindowTitle(QStringLiteral("Daywise Report Regarding Registration Certificate Card :"));
    // Esc takes the focus to Exit instead of closing.
    setEscapeCloses(false);

    auto *frame = new QGroupBox(QStringLiteral("Report Regarding Registration Certificate Card :"),
                                this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    auto *label1 = new QLabel(QStringLiteral("Enter The Report Date :"), frame);
    label1->setObjectName(QStringLiteral("Label1"));
    grid->addWidget(label1, 0, 0);
    m_mskedrptdt = new ui::MaskedDateBox(frame);
    m_mskedrptdt->setObjectName(QStringLiteral("mskedrptdt"));
    grid->addWidget(m_mskedrptdt, 0, 1);
    m_chkDet = new QCheckBox(QStringLiteral("Details Report :"), frame);
    m_chkDet->setObjectName(QStringLiteral("chkDet"));
    m_chkDet->setLayoutDirection(Qt::RightToLeft);
    m_chkCon = new QCheckBox(QStringLiteral("Consolidated Report :"), frame);
    m_chkCon->setObjectName(QStringLiteral("chkCon"));
    m_chkCon->setLayoutDirection(Qt::RightToLeft);
    grid->addWidget(m_chkDet, 1, 0);
    grid->addWidget(m_chkCon, 1, 1);

    m_cmdGen = addButton(this, QStringLiteral("cmdGen"), QStringLiteral("&Generate..."));
    m_cmdExit = addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    auto *frame2 = new QGroupBox(this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2->setLayout(buttonRow({m_cmdGen, m_cmdExit}));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(frame2);
    chainTabOrder({m_mskedrptdt, m_chkDet, m_chkCon, m_cmdGen, m_cmdExit});

    addDateCheck(this, m_mskedrptdt);
    connect(m_chkDet, &QCheckBox::clicked, this, [this] { m_chkCon->setChecked(false); });
    connect(m_chkCon, &QCheckBox::clicked, this, [this] { m_chkDet->setChecked(false); });
    connect(m_cmdGen, &QPushButton::clicked, this, &frmReportRC::generate);
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_mskedrptdt->setFocus();
}

void frmReportRC::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        // Moving to Exit leaves the date box, so the date is checked first.
        QWidget *focus = focusWidget();
        const bool inDateBox =
            focus && (focus == m_mskedrptdt || m_mskedrptdt->isAncestorOf(focus));
        if (inDateBox && !dateMayBeLeft(m_mskedrptdt))
            return;
        m_cmdExit->setFocus();
        return;
    }
    ui::Form::keyPressEvent(event);
}

void frmReportRC::closeEvent(QCloseEvent *event)
{
    // Leaving the report hands the main window its own status text back.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *panel = top->findChild<QLabel *>(QStringLiteral("MainStatusBarPanel1")))
            panel->setText(QStringLiteral("Main Menu Of Regional Dorum"));
    }
    ui::Form::closeEvent(event);
}

void frmReportRC::generate()
{
    try {
        if (!m_mskedrptdt->isValidDate())
            throw std::runtime_error("Please Insert A Valid Date. ! ");
        RcDayReport day(db::cnnMain(), app::globals().strCurrentUser, m_mskedrptdt->date());
        if (!day.userHasReceipts()) {
            ui::Messages::information(QStringLiteral("Please Check Your User ID !!!"));
            m_mskedrptdt->setFocus();
            return;
        }
        if (m_chkCon->isChecked()) {
            day.consolidated(app::globals().strOfficeHead)
                .showPreview(report::PreviewMode::ModalMaximized, this);
        } else if (m_chkDet->isChecked()) {
            if (auto details = day.details())
                details->showPreview(report::PreviewMode::ModalMaximized, this);
        }
    } catch (const std::exception &e) {
        showCritical(e);
    }
}

} // namespace qeb::rccard
