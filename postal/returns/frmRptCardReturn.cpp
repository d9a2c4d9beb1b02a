// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/returns/frmRptCardReturn.h"

#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"
#include "postal/returns/CardReturnReport.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qeb::postal {

frmRptCardReturn::frmRptCardReturn(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmRptCardReturn"));
    setWindowTitle(QStringLiteral("RECEIPT  CHECKING  FOR  RC/DL/PERMIT"));
    // Enter moves on from the date boxes only.
    setEnterMovesFocus(false);
    setEscapeCloses(false);
    setFocusHighlight(false);

    auto *layout = new QVBoxLayout(this);
    auto *kinds = new QHBoxLayout;
    m_kinds = addCardKindOptions(this, kinds, QStringLiteral("optPermit"), QStringLiteral("optDl"));
    layout->addLayout(kinds);

    auto *frame1 = ui::named(new QGroupBox(this), QStringLiteral("Frame1"));
    auto *grid1 = new QGridLayout(frame1);
    m_chkDate = ui::named(new QCheckBox(QStringLiteral("Return Date Wise"), frame1),
                          QStringLiteral("chkDate"));
    m_from = ui::named(new ui::MaskedDateBox(frame1), QStringLiteral("mskFromDate"));
    m_to = ui::named(new ui::MaskedDateBox(frame1), QStringLiteral("mskTodate"));
    grid1->addWidget(m_chkDate, 0, 0, 1, 4);
    grid1->addWidget(ui::addCaption(frame1, QStringLiteral("From Date:"), QStringLiteral("lblFromDate")), 1, 0);
    grid1->addWidget(m_from, 1, 1);
    grid1->addWidget(ui::addCaption(frame1, QStringLiteral("To Date:"), QStringLiteral("lblToDate")), 1, 2);
    grid1->addWidget(m_to, 1, 3);
    layout->addWidget(frame1);

    auto *frame2 = ui::named(new QGroupBox(this), QStringLiteral("Frame2"));
    auto *box2 = new QVBoxLayout(frame2);
    m_chkRefno = ui::named(new QCheckBox(QStringLiteral("RC/DL/Permit  No Wise"), frame2),
                           QStringLiteral("chkRefno"));
    m_frameRcpt = ui::named(new QGroupBox(QStringLiteral("Enter Registration No."), frame2),
                            QStringLiteral("frameRcpt"));
    m_txtRecptNo = ui::named(new QLineEdit(m_frameRcpt), QStringLiteral("txtRecptNo"));
    (new QHBoxLayout(m_frameRcpt))->addWidget(m_txtRecptNo);
    ui::makeUpperCase(m_txtRecptNo);
    box2->addWidget(m_chkRefno);
    box2->addWidget(m_frameRcpt);
    layout->addWidget(frame2);

    auto *cmdPrint = ui::addButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&PRINT"));
    auto *cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&XIT"));
    layout->addLayout(ui::buttonRow({cmdPrint, cmdExit}));
    ui::chainTabOrder({m_from, m_to, m_txtRecptNo, cmdPrint, cmdExit, m_kinds.rc, m_kinds.permit,
                       m_kinds.dl, m_chkDate, m_chkRefno});

    m_chkDate->setChecked(true);
    m_txtRecptNo->setEnabled(false);
    m_frameRcpt->setEnabled(false);

    connect(m_chkDate, &QCheckBox::clicked, this, [this] { byDate(); });
    connect(m_chkRefno, &QCheckBox::clicked, this, [this] { byNumber(); });
    for (QRadioButton *o : {m_kinds.rc, m_kinds.permit, m_kinds.dl})
        connect(o, &QRadioButton::clicked, this, [this] { chooseKind(); });
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_from || control == m_to)
            tabFrom(control);
    });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { app::guarded([this] { print(); }); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

void frmRptCardReturn::byDate()
{
    if (m_chkDate->isChecked())
        m_chkRefno->setChecked(false);
    m_from->setEnabled(true);
    m_to->setEnabled(true);
    m_from->setFocus();
    m_txtRecptNo->clear();
    m_txtRecptNo->setEnabled(false);
    m_frameRcpt->setEnabled(false);
}

void frmRptCardReturn::byNumber()
{
    if (m_chkRefno->isChecked())
        m_chkDate->setChecked(false);
    m_frameRcpt->setEnabled(true);
    m_txtRecptNo->setEnabled(true);
    m_txtRecptNo->setFocus();
    m_from->clear();
    m_to->clear();
    m_from->setEnabled(false);
    m_to->setEnabled(false);
}

void frmRptCardReturn::chooseKind()
{
    if (m_kinds.dl->isChecked())
        licenceKindAllowed(m_kinds);
    m_frameRcpt->setTitle(m_kinds.permit->isChecked() ? QStringLiteral("Enter Permit No.")
                          : m_kinds.dl->isChecked()   ? QStringLiteral("Enter DL No.")
                                                   : QStringLiteral("Enter Registration No."));
    m_txtRecptNo->clear();
}

bool frmRptCardReturn::refuse(const QString &text, QWidget *focus)
{
    ui::Messages::information(text);
    focus->setFocus();
    return false;
}

void frmRptCardReturn::print()
{
    CardReturnCriteria criteria;
    criteria.kind = m_kinds.rc->isChecked()      ? CardReturnGateway::Kind::Rc
                    : m_kinds.permit->isChecked() ? CardReturnGateway::Kind::Permit
                                               : CardReturnGateway::Kind::Dl;
    criteria.byDate = m_chkDate->isChecked();
    if (criteria.byDate) {
        if (m_from->isEmpty())
            return (void)refuse(QStringLiteral("From date can not be left blank."), m_from);
        if (!m_from->isValidDate())
            return (void)refuse(QStringLiteral("Invalid date."), m_from);
        if (m_to->isEmpty())
            return (void)refuse(QStringLiteral("To date can not be left blank."), m_to);
        if (!m_to->isValidDate())
            return (void)refuse(QStringLiteral("Invalid date."), m_to);
        criteria.from = m_from->date();
        criteria.to = m_to->date();
        if (criteria.from > criteria.to)
            return (void)refuse(QStringLiteral("To date can not be less than from date."), m_to);
    } else {
        // A registration number is looked up in its stored form, however it was typed.
        criteria.number = criteria.kind == CardReturnGateway::Kind::Rc
                              ? app::regnNoKeyOf(m_txtRecptNo->text())
                              : m_txtRecptNo->text().trimmed();
        if (criteria.number.isEmpty())
            return (void)refuse(QStringLiteral("Please Inser Valid No."), m_txtRecptNo);
    }
    std::optional<report::Report> rpt = fillCardReturnReport(db::cnnMain(), criteria);
    if (!rpt) {
        if (m_chkRefno->isChecked()) {
            switch (criteria.kind) {
            case CardReturnGateway::Kind::Rc:
                ui::Messages::information(
                    QStringLiteral("Registration No not entered or wrong Registration No ..."));
                break;
            case CardReturnGateway::Kind::Permit:
                ui::Messages::information(
                    QStringLiteral("Permit No not entered or wrong Permit No ..."));
                break;
            case CardReturnGateway::Kind::Dl:
                ui::Messages::information(QStringLiteral("DL No not entered or wrong DL No ..."));
                break;
            }
        } else {
            refuse(QStringLiteral("There Is No Such Record On This Date Or User"), m_from);
        }
        return;
    }
    rpt->showPreview(report::PreviewMode::ModalMaximized, this);
}

} // namespace qeb::postal
