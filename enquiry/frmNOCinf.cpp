// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmNOCinf.h"

#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "app/ValueText.h"
#include "enquiry/EnquiryVehicleHistoryGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::enquiry {

namespace {

QString spaced(int before, const char *text, int after)
{
    return QString(before, QLatin1Char(' ')) + QString::fromLatin1(text)
           + QString(after, QLatin1Char(' '));
}

QString shown(const QVariant &value)
{
    return app::storedText(value, app::TimeOfDay::ShownWhenSet);
}

} // namespace

frmNOCinf::frmNOCinf(QWidget *parent)
    : OwnerEnquiryForm(parent)
{
    setObjectName(QStringLiteral("frmNOCinf"));
    setWindowTitle(QStringLiteral("NOC Information"));

    m_txtReg = ui::named(new QLineEdit(this), QStringLiteral("txtReg"));
    // Typed letters become capitals; pasted text keeps its case.
    ui::makeTypedLettersCapital(m_txtReg);
    m_cmdShow = ui::addButton(this, QStringLiteral("cmdShow"), QStringLiteral("&SHOW"));

    const QString valueStyle = QStringLiteral("QLabel { color: blue; background: #F0F0F0; }");
    auto addValue = [&](QGridLayout *grid, int row, int column, const char *caption,
                        const char *name) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption)), row, column);
        auto *label = ui::named(new QLabel, QString::fromLatin1(name));
        label->setStyleSheet(valueStyle);
        label->setMinimumWidth(160);
        grid->addWidget(label, row, column + 1);
        m_values << label;
    };
    auto *ownerFrame = new QGroupBox(spaced(55, "Owner Details", 58), this);
    auto *ownerGrid = new QGridLayout(ownerFrame);
    addValue(ownerGrid, 0, 0, "Owner Name  :", "lblOName");
    addValue(ownerGrid, 1, 0, "Regn_Date      :", "lblRegnDt");
    addValue(ownerGrid, 2, 0, "Veh_Catag      :", "lblVehCatg");
    addValue(ownerGrid, 3, 0, "Tax Paid Upto :", "lblTax");
    auto *nocFrame = new QGroupBox(spaced(51, "NOC  Information", 56), this);
    auto *nocGrid = new QGridLayout(nocFrame);
    addValue(nocGrid, 0, 0, "Date of Issue  :", "lblIssDt");
    addValue(nocGrid, 1, 0, "To State :", "lblToState");
    addValue(nocGrid, 2, 0, "Despatch No :", "lblDespatch");
    addValue(nocGrid, 0, 2, "To  RTO    :", "lblToRTO");
    addValue(nocGrid, 1, 2, "NOC  No.  :", "lblNOCno");
    addValue(nocGrid, 2, 2, "NCRB Ref No :", "lblNCRB");
    auto *accountFrame = new QGroupBox(spaced(21, "Account  Details", 20), this);
    auto *accountGrid = new QGridLayout(accountFrame);
    addValue(accountGrid, 0, 0, "Fees Receipt No.  :", "lblFeeRcpt");
    addValue(accountGrid, 1, 0, "Fees  Date             :", "lblFeeDt");

    const QString indicator = QStringLiteral("QLabel { background: black; font-weight: bold; color: %1; }");
    m_lblVerified = ui::named(new QLabel(QStringLiteral("Verified"), this), QStringLiteral("lblVerified"));
    m_lblVerified->setStyleSheet(indicator.arg(QStringLiteral("#00FF00")));
    m_lblNotVerified = ui::named(new QLabel(QStringLiteral("Not  Verified"), this),
                                 QStringLiteral("lblNotVerified"));
    m_lblNotVerified->setStyleSheet(indicator.arg(QStringLiteral("#FF0000")));
    m_lblVerifiedBy = ui::named(new QLabel(this), QStringLiteral("lblVerifiedBy"));
    m_lblVeifiedOn = ui::named(new QLabel(this), QStringLiteral("lblVeifiedOn"));
    m_lblVerifiedBy->hide();
    m_lblVeifiedOn->hide();
    m_lblVerified->hide();
    m_lblNotVerified->hide();

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("REGN. NO."), this));
    top->addWidget(m_txtReg);
    top->addWidget(m_cmdShow);
    top->addStretch();
    auto *indicatorColumn = new QVBoxLayout;
    auto *indicatorPlace = new QGridLayout;
    indicatorPlace->addWidget(m_lblVerified, 0, 0);
    indicatorPlace->addWidget(m_lblNotVerified, 0, 0);
    indicatorColumn->addLayout(indicatorPlace);
    indicatorColumn->addWidget(m_lblVerifiedBy);
    indicatorColumn->addWidget(m_lblVeifiedOn);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(accountFrame);
    bottom->addStretch();
    bottom->addLayout(indicatorColumn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(ownerFrame);
    layout->addWidget(nocFrame);
    layout->addLayout(bottom);
    ui::chainTabOrder({m_txtReg, m_cmdShow});

    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_txtReg)
            tabFrom(control);
    });
    connect(m_txtReg, &QLineEdit::textChanged, this, &frmNOCinf::clearValues);
    connect(m_cmdShow, &QPushButton::clicked, this, [this] { app::guarded([this] { search(); }); });
    m_txtReg->setFocus();
}

QLabel *frmNOCinf::value(const char *name) const
{
    return findChild<QLabel *>(QString::fromLatin1(name));
}

void frmNOCinf::clearValues()
{
    for (QLabel *label : std::as_const(m_values))
        label->clear();
    m_lblVerified->hide();
    m_lblNotVerified->hide();
    m_lblVerifiedBy->hide();
    m_lblVeifiedOn->hide();
}

void frmNOCinf::search()
{
    const QString number = app::regnNoKeyOf(m_txtReg->text());
    if (number.isEmpty()) {
        ui::Messages::critical(QStringLiteral("Plz Enter REGN_NO.........!!!!!"),
                               QStringLiteral("Blank Entry"));
        m_txtReg->setFocus();
        return;
    }
    EnquiryVehicleHistoryGateway gateway(db::cnnMain());
    db::Recordset approval = gateway.nocApproval(number);
    const bool verified = !approval.isEmpty();
    m_lblVerified->setVisible(verified);
    m_lblNotVerified->setVisible(!verified);
    if (!verified) {
        m_lblVerifiedBy->clear();
        m_lblVeifiedOn->clear();
        m_lblVerifiedBy->hide();
        m_lblVeifiedOn->hide();
    } else {
        if (!approval.isNull(QStringLiteral("verified_by"))) {
            m_lblVerifiedBy->setText(QStringLiteral("Approved By : ")
                                     + approval.text(QStringLiteral("verified_by")));
            m_lblVerifiedBy->show();
        }
        if (!approval.isNull(QStringLiteral("verified_on"))) {
            m_lblVeifiedOn->setText(QStringLiteral("Approved On : ")
                                    + shown(approval.value(QStringLiteral("verified_on"))));
            m_lblVeifiedOn->show();
        }
    }
    db::Recordset owner = gateway.nocOwner(number);
    if (!owner.isEmpty()) {
        value("lblOName")->setText(shown(owner.value(QStringLiteral("o_name"))));
        value("lblRegnDt")->setText(shown(owner.value(QStringLiteral("regn_dt"))));
        value("lblVehCatg")->setText(shown(owner.value(QStringLiteral("cl_desc"))));
    }
    const QVariant taxUpto = gateway.taxPaidUpto(number);
    if (!taxUpto.isNull())
        value("lblTax")->setText(shown(taxUpto));
    db::Recordset receipt = gateway.feeReceipt(number);
    if (!receipt.isEmpty()) {
        value("lblFeeRcpt")->setText(shown(receipt.value(QStringLiteral("recp_no"))));
        value("lblFeeDt")->setText(shown(receipt.value(QStringLiteral("recp_dt"))));
    }
    db::Recordset certificate = gateway.nocCertificate(number);
    if (certificate.isEmpty())
        return;
    const struct
    {
        const char *label;
        const char *field;
    } fields[] = {{"lblNOCno", "noc_no"},   {"lblIssDt", "noc_dat"}, {"lblToState", "stat_to"},
                  {"lblNCRB", "ncbr_ref"}, {"lblDespatch", "dsp_no"}, {"lblToRTO", "rto_to"}};
    for (const auto &field : fields)
        value(field.label)->setText(shown(certificate.value(QString::fromLatin1(field.field))));
}

} // namespace qeb::enquiry
