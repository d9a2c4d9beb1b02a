// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/frmTaxCancel.h"

#include "app/FormHelpers.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "desks/tax/TaxArrearCancelGateway.h"
#include "desks/tax/TaxArrearCaseGateway.h"
#include "desks/tax/TaxWindowKeys.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::tax {

frmTaxCancel::frmTaxCancel(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmTaxCancel"));
    setWindowTitle(QStringLiteral("Cancellection Of Tax :"));
    useDeskKeys(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(registrationFrame(this, QStringLiteral("txtRegNo"), &m_txtRegNo));
    QWidget *panel = nullptr;
    m_row = TaxReceiptBoxes::add(this, &panel);
    layout->addWidget(panel);
    m_cmdReprint = ui::addButton(this, QStringLiteral("cmdReprint"), QStringLiteral("&Cancel"));
    m_cmdReprint->setEnabled(false);
    m_cmdCancel = ui::addButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Clear"));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    layout->addWidget(ui::buttonFrame(this, {m_cmdReprint, m_cmdCancel, m_cmdExit}));
    ui::chainTabOrder(QList<QWidget *>{m_txtRegNo, m_cmdReprint, m_cmdCancel, m_cmdExit}
                      + m_row.all());

    addLeaveCheck(m_txtRegNo, [this] { return lookUp(); });
    setSkipsLeaveChecks(m_cmdCancel);
    setSkipsLeaveChecks(m_cmdExit);
    connect(m_txtRegNo, &QLineEdit::textChanged, this, [this] { clearRow(); });
    connect(m_cmdReprint, &QPushButton::clicked, this, [this] {
        app::guarded([this] { cancelReceipt(); });
    });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] {
        app::guarded(
            [this] {
                app::clearControls(this);
                m_cmdReprint->setEnabled(false);
                m_txtRegNo->setFocus();
            },
            ui::MessageKind::Information);
    });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_txtRegNo->setFocus();
}

void frmTaxCancel::clearRow()
{
    m_row.clear();
    m_cmdReprint->setEnabled(false);
}

bool frmTaxCancel::lookUp()
{
    if (m_txtRegNo->text().trimmed().isEmpty())
        return true;
    bool passed = false;
    app::guarded(
        [this, &passed] {
            clearRow();
            const std::optional<TaxArrearCase> paid =
                TaxArrearCaseGateway(db::cnnMain()).findPaid(m_txtRegNo->text());
            if (!paid) {
                ui::Messages::information(
                    TaxArrearCancelGateway::message(TaxArrearCancelGateway::Outcome::NoRecord));
                m_txtRegNo->setFocus();
                return;
            }
            m_row.show(*paid);
            m_cmdReprint->setEnabled(!m_row.txtrecno->text().trimmed().isEmpty());
            passed = true;
        },
        ui::MessageKind::Information);
    return passed;
}

void frmTaxCancel::cancelReceipt()
{
    const TaxArrearCancelGateway::Outcome outcome = TaxArrearCancelGateway(db::cnnMain())
        .cancel(m_txtRegNo->text(), m_row.txtrecno->text(), app::globals().strCurrentUser);
    if (outcome == TaxArrearCancelGateway::Outcome::Cancelled)
        app::clearControls(this);
    ui::Messages::information(TaxArrearCancelGateway::message(outcome));
    m_txtRegNo->setFocus();
}

} // namespace qeb::tax
