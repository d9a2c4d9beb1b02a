// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/lists/frmAddressList.h"

#include "app/DayText.h"
#include "app/Guarded.h"
#include "app/LicenceSchema.h"
#include "app/MainStatus.h"
#include "platform/db/Connections.h"
#include "platform/db/Recordset.h"
#include "platform/report/Report.h"
#include "platform/report/ReportData.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateChecks.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::postal {

const std::vector<AddressListSpec> &addressLists()
{
    using L = AddressListGateway::List;
    const QString approval = QStringLiteral("Approval Date Wise Address Print :");
    const QString activation = QStringLiteral("Activation Date Wise Address Print :");
    static const std::vector<AddressListSpec> specs = {
        {"frmDlApprovalRpt", L::DlApproval, QStringLiteral("Print Address Approval Date Wise"),
         approval, QStringLiteral("Approval Date Wise Address Report of Driving License."), true},
        {"frmDlActivationRpt", L::DlActivation,
         QStringLiteral("Print Address Activation Date Wise"), activation,
         QStringLiteral("Activation Date Wise Address Report of Driving License."), true},
        {"frmRcApprovalRpt", L::RcApproval, QStringLiteral("Print Address Approval Date Wise"),
         approval, QStringLiteral("Approval Date Wise Address Report of Registration Certificate.")},
        {"frmRcActivationRpt", L::RcActivation,
         QStringLiteral("Print Address Activation Date Wise"), activation, QString()},
        {"frmPermitPrint", L::Permit, QStringLiteral("Postal Address"),
         QStringLiteral("Enter Date And Take Print "),
         QStringLiteral("Approval Date Wise Address Report of Permit."), false, true},
    };
    return specs;
}

AddressListWindow::AddressListWindow(AddressListSpec spec, QWidget *parent)
    : ui::Form(parent), m_spec(std::move(spec))
{
    setObjectName(QString::fromLatin1(m_spec.name));
    setWindowTitle(m_spec.caption);
    setFocusHighlight(false);
    const bool permit = m_spec.permitStyle;
    setEscapeCloses(false);

    auto *layout = new QVBoxLayout(this);
    auto *frame = ui::named(new QGroupBox(m_spec.frameCaption, this), QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    m_from = ui::named(new ui::MaskedDateBox(frame),
                       permit ? QStringLiteral("mskFromDate") : QStringLiteral("mskedrptdt"));
    m_to = ui::named(new ui::MaskedDateBox(frame),
                     permit ? QStringLiteral("mskToDate") : QStringLiteral("mskedrptdtto"));
    grid->addWidget(ui::addCaption(frame, permit ? QStringLiteral("From Date:") : QStringLiteral("From Date :"),
                                   permit ? QStringLiteral("Label2") : QStringLiteral("Label1")),
                    0, 0);
    grid->addWidget(m_from, 0, 1);
    grid->addWidget(ui::addCaption(frame, permit ? QStringLiteral("To Date:") : QStringLiteral("To Date :"),
                                   permit ? QStringLiteral("Label1") : QStringLiteral("Label2")),
                    0, 2);
    grid->addWidget(m_to, 0, 3);
    layout->addWidget(frame);
    auto *cmdPrint = ui::addButton(this, permit ? QStringLiteral("cmdPrint") : QStringLiteral("cmdGen"),
                                   permit ? QStringLiteral("Print Permit Address") : QStringLiteral("&Print..."));
    auto *cmdExit = ui::addButton(this, QStringLiteral("cmdExit"),
                                  permit ? QStringLiteral("Exit") : QStringLiteral("&Exit"));
    layout->addLayout(ui::buttonRow({cmdPrint, cmdExit}));
    ui::chainTabOrder({m_from, m_to, cmdPrint, cmdExit});
    if (!permit) {
        ui::addDateCheck(this, m_from);
        ui::addDateCheck(this, m_to);
        setEscapeFocuses(cmdExit);
    }
    connect(cmdPrint, &QPushButton::clicked, this, [this] { app::guarded([this] { print(); }); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_from->setFocus();
}

void AddressListWindow::closeEvent(QCloseEvent *event)
{
    if (!m_spec.permitStyle)
        app::setMainStatusText(QString::fromLatin1(app::kMainMenuStatusText));
    ui::Form::closeEvent(event);
}

void AddressListWindow::refuse(const QString &text)
{
    ui::Messages::information(text);
    m_from->setFocus();
}

void AddressListWindow::print()
{
    if (m_spec.permitStyle) {
        if (!m_from->isValidDate())
            return refuse(QStringLiteral("Invalid From Date."));
        if (!m_to->isValidDate()) {
            ui::Messages::information(QStringLiteral("Invalid To Date."));
            m_to->setFocus();
            return;
        }
        if (m_to->date() < m_from->date())
            return refuse(QStringLiteral("To date can not be less than from date."));
    } else {
        if (m_from->isValidDate() && m_to->isValidDate() && m_to->date() < m_from->date())
            return refuse(QStringLiteral("To date can not be less than from date."));
        if (!m_from->isValidDate() || !m_to->isValidDate())
            return refuse(QStringLiteral("Please Check The Date !!!"));
    }
    const QDate from = m_from->date();
    const QDate to = m_to->date();
    db::Recordset rs =
        AddressListGateway(db::cnnMain(), app::licenceSchema()).rows(m_spec.list, from, to);
    if (rs.isEmpty())
        return refuse(QStringLiteral("There Is No Such Record On This Date"));
    report::Report rpt = report::Report::fromResource(QStringLiteral("postal"),
                                                      QStringLiteral("RptRcActivationDate"));
    if (!m_spec.heading.isEmpty())
        rpt.setCaption(QStringLiteral("Label1"), m_spec.heading);
    if (m_spec.licenceCaptions) {
        rpt.setCaption(QStringLiteral("Label4"), QStringLiteral("DL Number."));
        rpt.setCaption(QStringLiteral("Label8"), QStringLiteral("Inward No."));
    }
    rpt.setCaption(QStringLiteral("lblDatedFrom"), app::toDayText(from));
    rpt.setCaption(QStringLiteral("lblDatedTo"), app::toDayText(to));
    rpt.setData(report::ReportData::fromRecordset(rs));
    rpt.showPreview(report::PreviewMode::ModalMaximized, this);
}

} // namespace qeb::postal
