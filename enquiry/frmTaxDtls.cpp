// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmTaxDtls.h"

#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "app/ValueText.h"
#include "enquiry/EnquiryVehicleHistoryGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::enquiry {

namespace {
// Looks up the tax clearances of one registration number and lists them, one row per record.
// Leaving the number box runs search(), which turns the text into a key, asks the gateway and
// fills the list, or reports that nothing was found and holds the focus in the box. Editing the
// number empties the list, so old rows do not stand beside a new number. The names here are the
// query's columns in the order of the list's headers; the two must change together.
const char *const kFields[] = {"regn_no", "clear_fr", "clear_to", "tcr_no", "iss_auth",
                               "iss_dt", "remark", "deal_cd", "op_dt", "pur_cd"};
}

frmTaxDtls::frmTaxDtls(QWidget *parent)
    : OwnerEnquiryForm(parent)
{
    setObjectName(QStringLiteral("frmTaxDtls"));
    setWindowTitle(QStringLiteral("Tax Details"));

    auto *frame = new QGroupBox(QStringLiteral("Enter Regn. No. :"), this);
    m_txtRegNo = ui::named(new QLineEdit(frame), QStringLiteral("txtRegNo"));
    ui::makeUpperCase(m_txtRegNo);
    (new QHBoxLayout(frame))->addWidget(m_txtRegNo);
    m_command1 = ui::addButton(this, QStringLiteral("Command1"), QStringLiteral("E&xit"));
    m_list = ui::named(new ui::ReportListView(this), QStringLiteral("ListView1"));
    m_list->setHeaders({QStringLiteral("Regn. No."), QStringLiteral("Clear From"),
                        QStringLiteral("Clear To"), QStringLiteral("TCR. No."),
                        QStringLiteral("Iss. Auth."), QStringLiteral("Iss. Dt."),
                        QStringLiteral("Remark"), QStringLiteral("Deal_CD"), QStringLiteral("OP_DT"),
                        QStringLiteral("PUR_CD")});
    // Round brackets matter: this is ten entries of 1440 twips, one inch for each header, while
    // braces would make a list of the two numbers 10 and 1440.
    ui::setColumnWidthsInTwips(m_list, QList<int>(10, 1440));

    auto *top = new QHBoxLayout;
    top->addWidget(frame);
    top->addWidget(m_command1);
    top->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    ui::chainTabOrder({m_txtRegNo, m_command1, m_list});

    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_txtRegNo)
            tabFrom(control);
    });
    connect(m_txtRegNo, &QLineEdit::textChanged, m_list, &ui::ReportListView::clearRows);
    addLeaveCheck(m_txtRegNo, [this] {
        // A search that throws assigns nothing, so the check would then answer with this starting
        // value, which lets the user leave the box.
        bool found = true;
        app::guarded([&] { found = search(); });
        return found;
    });
    // A click on Exit searches first and then closes, also where the search found nothing
    // (the empty box the window opens with, too): Esc does nothing here.
    setClicksActAfterChecks(true);
    connect(m_command1, &QPushButton::clicked, this, &QWidget::close);
    m_txtRegNo->setFocus();
}

bool frmTaxDtls::search()
{
    // Checking an unchanged number again fires no textChanged, so without this its rows would be
    // added to those already shown.
    m_list->clearRows();
    db::Recordset rs = EnquiryVehicleHistoryGateway(db::cnnMain())
                           .taxClearances(app::regnNoKeyOf(m_txtRegNo->text()));
    if (rs.isEmpty()) {
        ui::Messages::information(QStringLiteral("There is no such Regn. No."));
        m_txtRegNo->setFocus();
        m_txtRegNo->selectAll();
        return false;
    }
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QStringList cells;
        // The cells follow kFields by position: the third name, clear_to, lands under the third
        // header, Clear To.
        for (const char *field : kFields)
            cells << app::storedText(rs.value(QString::fromLatin1(field)),
                                    app::TimeOfDay::ShownWhenSet);
        m_list->addRow(cells);
    }
    return true;
}

} // namespace qeb::enquiry
