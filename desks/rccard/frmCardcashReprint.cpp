// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/frmCardcashReprint.h"

#include "app/Globals.h"
#include "desks/rccard/RcDeskErrors.h"
#include "desks/rccard/RcFeeLine.h"
#include "desks/rccard/RcReceiptPrinter.h"
#include "desks/rccard/RcReprint.h"
#include "desks/rccard/RcWidgets.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qeb::rccard {

frmCardcashReprint::frmCardcashReprint(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmCardcashReprint"));
    setWindowTitle(QStringLiteral("RC Card Cash Collection (Card Re-print) :"));

    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    m_txtrecptNo = addBox(grid, 0, 0, QStringLiteral("txtrecptNo"), QStringLiteral("Receipt No."),
                          false, 1, QStringLiteral("Label1"));
    m_txtRegnNo = addBox(grid, 0, 1, QStringLiteral("txtRegnNo"),
                         QStringLiteral("Registration No."), true, 1, QStringLiteral("Label2"));
    m_txtVehClass = addBox(grid, 0, 2, QStringLiteral("txtVehClass"),
                           QStringLiteral("Vehicle Class"), true, 1, QStringLiteral("Label3"));
    m_txtFees = addBox(grid, 2, 0, QStringLiteral("txtFees"), QString(), true, 3);
    m_lblMaker = addBox(grid, 3, 0, QStringLiteral("lblMaker"), QStringLiteral("Maker"), true, 1,
                        QStringLiteral("Label4"));
    m_lblFncrNm = addBox(grid, 3, 1, QStringLiteral("lblFncrNm"), QStringLiteral("Financer"),
                         true, 2, QStringLiteral("Label5"));
    ui::makeUpperCase(m_txtrecptNo);

    m_label6 = new QLabel(QStringLiteral("Rs."), this);
    m_label6->setObjectName(QStringLiteral("Label6"));
    m_label6->hide();
    m_lblAmount = new QLabel(this);
    m_lblAmount->setObjectName(QStringLiteral("lblAmount"));
    m_cmdGenerate = addButton(this, QStringLiteral("cmdGenerate"), QStringLiteral("&Generate..."));
    m_cmdGenerate->setEnabled(false);
    m_cmdexit = addButton(this, QStringLiteral("cmdexit"), QStringLiteral("E&xit"));
    m_cmdShowTotal = addButton(this, QStringLiteral("cmdShowTotal"), QStringLiteral("..."));
    m_cmdShowTotal->setToolTip(QStringLiteral("Click To See The Total Amount Collected..."));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_label6);
    buttons->addWidget(m_lblAmount);
    buttons->addStretch();
    buttons->addWidget(m_cmdGenerate);
    buttons->addWidget(m_cmdexit);
    buttons->addWidget(m_cmdShowTotal);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(separator(this));
    layout->addLayout(buttons);
    chainTabOrder({m_txtrecptNo, m_cmdGenerate, m_cmdexit, m_txtRegnNo, m_txtVehClass, m_txtFees,
                   m_lblMaker, m_lblFncrNm, m_cmdShowTotal});

    // Exit takes the focus, so the check runs before it: only Esc leaves unchecked.
    addLeaveCheck(m_txtrecptNo, [this] { return checkReceipt(); });
    // Enter in the receipt box is two Tab keystrokes: after a passed check the
    // focus moves on once more.
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        m_enterInBox = control == m_txtrecptNo;
    });
    connect(m_cmdGenerate, &QPushButton::clicked, this, &frmCardcashReprint::reprint);
    connect(m_cmdexit, &QPushButton::clicked, this, &QWidget::close);
    wireDayTotal(m_cmdShowTotal, m_label6, m_lblAmount);

    try {
        if (const auto line = RcFeeLine::read(db::cnnMain()))
            m_txtFees->setText(line->text);
    } catch (const std::exception &e) {
        showCritical(e);
    }
    m_txtrecptNo->setFocus();
}

void frmCardcashReprint::clearShown()
{
    for (QLineEdit *box : {m_txtRegnNo, m_txtVehClass, m_lblMaker, m_lblFncrNm})
        box->clear();
}

bool frmCardcashReprint::checkReceipt()
{
    const bool enterInBox = std::exchange(m_enterInBox, false);
    clearShown();
    try {
        const auto shown = RcReprint(db::cnnMain()).find(m_txtrecptNo->text());
        if (!shown) {
            m_cmdGenerate->setEnabled(false);
            ui::Messages::information(QStringLiteral("Invalid Govt. Reciept No."));
            return false;
        }
        m_txtRegnNo->setText(shown->regnNo);
        m_txtVehClass->setText(shown->vehClass);
        m_lblMaker->setText(shown->maker);
        m_lblFncrNm->setText(shown->financier);
        m_cmdGenerate->setEnabled(true);
        if (enterInBox)
            QTimer::singleShot(0, this, [this] { focusNextChild(); });
    } catch (const std::exception &e) {
        showCritical(e);
    }
    return true;
}

void frmCardcashReprint::reprint()
{
    try {
        db::Connection &cnn = db::cnnMain();
        const db::Recordset rows = RcReprint(cnn).rows(m_txtrecptNo->text());
        if (!rows.isEmpty()) {
            const RcReceiptCaptions captions = RcReprint::captionsOf(
                rows, m_txtFees->text(), app::globals().strOfficeHead, cnn.serverNow());
            const print::PrintResult printed = RcReceiptPrinter::print(captions, &rows);
            if (!printed.ok)
                throw std::runtime_error(printed.message().toStdString());
            if (printed.savedToFile)
                ui::Messages::information(printed.message());
        }
    } catch (const std::exception &e) {
        showCritical(e);
        return;
    }
    clearShown();
}

} // namespace qeb::rccard
