// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/frmTaxRePrint.h"

#include "app/FormHelpers.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/PrintOutcome.h"
#include "desks/tax/TaxArrearDeskGateway.h"
#include "desks/tax/TaxArrearReceiptPrinter.h"
#include "desks/tax/TaxWindowKeys.h"
#include "desks/tax/TaxWindowParts.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::tax {

frmTaxRePrint::frmTaxRePrint(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmTaxRePrint"));
    setWindowTitle(QStringLiteral("ARREAR OF TAX : Re - Print"));
    useDeskKeys(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(registrationFrame(this, QStringLiteral("txtRegNo"), &m_txtRegNo));
    QWidget *panel = nullptr;
    m_row = TaxReceiptBoxes::add(this, &panel);
    layout->addWidget(panel);

    m_cmdReprint = ui::addButton(this, QStringLiteral("cmdReprint"), QStringLiteral("&Reprint"));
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
        app::guarded([this] { reprint(); }, ui::MessageKind::Exclamation);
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

void frmTaxRePrint::clearRow()
{
    m_row.clear();
    m_cmdReprint->setEnabled(false);
}

bool frmTaxRePrint::lookUp()
{
    if (m_txtRegNo->text().trimmed().isEmpty())
        return true;
    bool passed = false;
    app::guarded(
        [this, &passed] {
            clearRow();
            const std::optional<TaxArrearCase> found =
                TaxArrearCaseGateway(db::cnnMain()).find(m_txtRegNo->text());
            if (!found) {
                ui::Messages::information(QStringLiteral("There Is No Such Record!!!"));
                m_txtRegNo->setFocus();
                return;
            }
            if (found->receiptNo.isEmpty()) {
                ui::Messages::information(noReceiptMessage());
                m_txtRegNo->setFocus();
                return;
            }
            m_found = *found;
            m_row.show(*found);
            m_cmdReprint->setEnabled(!m_row.txtrecno->text().trimmed().isEmpty());
            passed = true;
        },
        ui::MessageKind::Information);
    return passed;
}

void frmTaxRePrint::reprint()
{
    db::Connection &cnn = db::cnnMain();
    // The receipt shows what was taken: the service fee stored with it.
    const TaxArrearReceiptValues values{m_row.txtrecno->text(),
                                        m_found.receiptDate,
                                        m_txtRegNo->text().trimmed(),
                                        TaxArrearDeskGateway::chargedFrom(),
                                        m_found.taxTo,
                                        m_row.txtAmount->text().trimmed(),
                                        m_row.txtServiceFee->text().trimmed()};
    app::showPrintResult(TaxArrearReceiptPrinter::fill(values, app::globals().strOfficeHead,
                                                       cnn.serverToday(), true)
                             .print());
    app::clearControls(this);
}

} // namespace qeb::tax
