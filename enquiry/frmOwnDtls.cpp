// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmOwnDtls.h"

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

// Lists the black-list entries held against one registration number. GO runs search() inside
// app::guarded; it turns the typed text into a key, refuses a key that is not ten characters long,
// and otherwise adds one numbered row per record the gateway returns. The list is emptied before
// that check, so neither a refused number nor an empty result leaves rows of an earlier vehicle on
// view.
frmOwnDtls::frmOwnDtls(QWidget *parent)
    : OwnerEnquiryForm(parent)
{
    setObjectName(QStringLiteral("frmOwnDtls"));
    setWindowTitle(QStringLiteral("O W N E R    D E T A I L S  ::"));

    auto *frame = new QGroupBox(QStringLiteral("Enter Regn.No. ::"), this);
    m_txtRegn = ui::named(new QLineEdit(frame), QStringLiteral("txtRegn"));
    ui::makeUpperCase(m_txtRegn);
    // Taking the focus selects nothing, on Tab neither.
    setFocusStyle(m_txtRegn, FocusStyle::Plain);
    (new QHBoxLayout(frame))->addWidget(m_txtRegn);
    m_cmdGO = ui::addButton(this, QStringLiteral("cmdGO"), QStringLiteral("GO>>"));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    m_list = ui::named(new ui::ReportListView(this), QStringLiteral("ListView1"));
    m_list->setHeaders({QStringLiteral("Sl.No"), QStringLiteral("Complain_Dt"),
                        QStringLiteral("Complain_Type"), QStringLiteral("Complain"),
                        QStringLiteral("Complain_By"), QStringLiteral("Action_Taken"),
                        QStringLiteral("Action_Dt"), QStringLiteral("Action_By")});
    // The eight widths pair by position with the eight headers above. A twip is 1/1440 inch, so
    // 1440 stands for one inch and 700 for just under half.
    ui::setColumnWidthsInTwips(m_list, {700, 1440, 1440, 1440, 1440, 1440, 1440, 1440});

    auto *top = new QHBoxLayout;
    top->addWidget(frame);
    top->addWidget(m_cmdGO);
    top->addStretch();
    top->addWidget(m_cmdExit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    ui::chainTabOrder({m_txtRegn, m_cmdGO, m_cmdExit, m_list});

    // Enter in the number box only moves the focus on; it does not start the search. Enter
    // reported from another control is ignored here.
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_txtRegn)
            tabFrom(control);
    });
    connect(m_cmdGO, &QPushButton::clicked, this, [this] { app::guarded([this] { search(); }); });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_txtRegn->setFocus();
}

void frmOwnDtls::search()
{
    m_list->clearRows();
    const QString number = app::regnNoKeyOf(m_txtRegn->text());
    // The length is tested on the key, not on the typed text, because the key is what goes to the
    // query. An empty key has size 0 and is refused as well.
    if (number.size() != 10) {
        ui::Messages::information(QStringLiteral("You have enter invalid REGN.NO......"));
        m_txtRegn->setFocus();
        // The box selects nothing when it takes the focus, so the text is selected here for the
        // next typing to replace it.
        m_txtRegn->selectAll();
        return;
    }
    db::Recordset rs = EnquiryVehicleHistoryGateway(db::cnnMain()).blackList(number);
    if (rs.isEmpty()) {
        ui::Messages::critical(QStringLiteral("This Vehicle is not Black Listed ..."));
        return;
    }
    int serial = 1;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // The serial fills the first column and the seven fields follow in header order, so a
        // change to one list needs the same change in the other: complain_desc lands under
        // Complain_Type, deal_cd under Complain_By.
        QStringList cells{QString::number(serial++)};
        for (const char *field : {"complain_dt", "complain_desc", "complain", "deal_cd",
                                  "action_taken", "action_dt", "action_deal_cd"})
            cells << app::storedText(rs.value(QString::fromLatin1(field)),
                                    app::TimeOfDay::ShownWhenSet);
        m_list->addRow(cells);
    }
}

} // namespace qeb::enquiry
