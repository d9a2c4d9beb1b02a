// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicNoticeWindows.h"

#include "app/Guarded.h"
#include "app/LicenceSchema.h"
#include "app/PrintOutcome.h"
#include "app/Today.h"
#include "platform/db/Connections.h"
#include "platform/print/PrintResult.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"
#include "reports/licence/LicNoticePrinter.h"
#include "reports/licence/LicReportCriteria.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::licence {

LicNoticeForm::LicNoticeForm(Kind kind, const QString &name, const QString &caption,
                             QWidget *parent)
    : ui::Form(parent)
    , m_kind(kind)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFocusHighlight(false);
    setEscapeCloses(false);
    auto *layout = new QVBoxLayout(this);
    auto *frame = new QGroupBox(QStringLiteral("Enter DL No And Take Print "), this);
    auto *row = new QHBoxLayout(frame);
    row->addWidget(new QLabel(QStringLiteral("Driving License Number :"), frame));
    m_number = ui::named(new QLineEdit, QStringLiteral("txtDLNo"));
    ui::makeUpperCase(m_number);
    row->addWidget(m_number);
    layout->addWidget(frame);
    auto *print = ui::addButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print..."));
    auto *exit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    layout->addLayout(ui::buttonRow({print, exit}));
    connect(print, &QPushButton::clicked, this, [this] { this->print(); });
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    m_number->setFocus();
}

void LicNoticeForm::print()
{
    app::guarded(
        [this] {
            const QString number = m_number->text().trimmed();
            LicNoticePrinter printer(db::cnnMain(), app::licenceSchema());
            const QString today = app::getServerDateText();
            NoticeFill fill = m_kind == Kind::VerificationNotice
                                  ? printer.verificationNotice(number, today)
                              : m_kind == Kind::VerificationLetter
                                  ? printer.verificationLetter(number, today)
                                  : printer.nonTransportOrder(number, today);
            if (fill.refusal == NoticeFill::Refusal::CriteriaMismatch) {
                ui::Messages::information(QStringLiteral("Criteria Mismatch"));
                return;
            }
            if (!fill.printout)
                return;
            app::showPrintResult(fill.printout->print());
        },
        ui::MessageKind::Critical, QStringLiteral("QEB"));
}

frmDLNoticeTNT::frmDLNoticeTNT(QWidget *parent)
    : LicNoticeForm(Kind::VerificationNotice, QStringLiteral("frmDLNoticeTNT"),
                    QStringLiteral("DL Notice TransNonTrans"), parent)
{
}

frmDLNoWiseVerLetter::frmDLNoWiseVerLetter(QWidget *parent)
    : LicNoticeForm(Kind::VerificationLetter, QStringLiteral("frmDLNoWiseVerLetter"),
                    QStringLiteral("DL No Wise Verification Letter"), parent)
{
}

frmLetter1::frmLetter1(QWidget *parent)
    : LicNoticeForm(Kind::NonTransportOrder, QStringLiteral("frmLetter1"),
                    QStringLiteral("Form1"), parent)
{
}

} // namespace qeb::licence
