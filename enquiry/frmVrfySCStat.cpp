// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmVrfySCStat.h"

#include "app/Guarded.h"
#include "enquiry/EnquiryLists.h"
#include "enquiry/EnquirySmartCardStatusGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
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

// Shows the smart card status of one vehicle in six lists and a few labels. The constructor builds
// the lists from a table of these definitions. Leaving the number box runs lookUp(), which checks
// the number, asks the gateway for one status and spreads it over lists and labels; a refused
// number or an error holds the focus there. The purpose box has a look-up of its own, which fills
// a caption and lets the focus go. Lists and row sets are matched by position alone.
struct ListDefinition
{
    // The title shown on the group box around the list.
    const char *frame;
    // The object name of the list view, which the user does not see.
    const char *name;
    QList<ListColumn> columns;
};

// The five columns that three of the lists share; only the headers of the second and third differ.
// The updation list has a sixth column and spells out its own.
QList<ListColumn> stagingColumns(const char *receiptHeader, const char *dateHeader)
{
    return {{QStringLiteral("Regn. No."), 1300},
            {QString::fromLatin1(receiptHeader), 1300},
            {QString::fromLatin1(dateHeader), 1900},
            {QStringLiteral("Status"), 700},
            {QStringLiteral("Purpose"), 900}};
}

} // namespace

frmVrfySCStat::frmVrfySCStat(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmVrfySCStat"));
    setWindowTitle(QStringLiteral("Smart Card Status"));
    // Enter moves on, from the number box through its look-up, but stays in the purpose-code
    // box; Enter on Exit presses it, and Esc does nothing.
    setEscapeCloses(false);

    m_txtRctNo = ui::named(new QLineEdit(this), QStringLiteral("txtRctNo"));
    // Typed small letters become capitals; pasted text is looked up as it stands.
    ui::makeTypedLettersCapital(m_txtRctNo);
    m_txtPurCD = ui::named(new QLineEdit(this), QStringLiteral("txtPurCD"));
    ui::makeUpperCase(m_txtPurCD);
    m_purposeText = ui::addCaption(this, QString(), QStringLiteral("Label4"));
    auto *top = new QHBoxLayout;
    top->addWidget(ui::addCaption(this, QStringLiteral("Registration No:"),
                                  QStringLiteral("Label2")));
    top->addWidget(m_txtRctNo);
    top->addSpacing(40);
    top->addWidget(ui::addCaption(this, QStringLiteral("Purpose Dtls. :"),
                                  QStringLiteral("Label1")));
    top->addWidget(m_txtPurCD);
    top->addWidget(ui::addCaption(this, QStringLiteral(":="), QStringLiteral("Label5")));
    top->addWidget(m_purposeText, 1);

    // The positions here are tied to the array of row sets in lookUp(), which has one entry for
    // each list in the same order. A list added here needs its row set there, because the loop in
    // lookUp() runs to the number of lists.
    const QList<ListDefinition> definitions = {
        {"Fees Details", "lvwFeeDtls",
         {{QStringLiteral("Receipt No"), 1300},
          {QStringLiteral("Fees"), 800},
          {QStringLiteral("Receipt Date"), 1900},
          {QStringLiteral("Purpose "), 2400}}},
        {"Verify Details", "lvwVrfyDtls",
         {{QStringLiteral("Receipt No"), 1300},
          {QStringLiteral("Purpose "), 2400},
          {QStringLiteral("Verified Flag"), 1100},
          {QStringLiteral("Verified On"), 1900}}},
        {"SMART_CARD", "lvwSCard", stagingColumns("Receipt No.", "Date of Push")},
        {"RC_BE_TO_BO", "lvwRCBETOBO", stagingColumns("Receipt No", "Date of Push")},
        {"RC_IA_TO_BE", "lvwIATOBE", stagingColumns("Receipt No", "Date Of Operation")},
        {"SMART CARD UPDATION", "lvwScUpd",
         {{QStringLiteral("Regn. No."), 1300},
          {QStringLiteral("Receipt No"), 1300},
          {QStringLiteral("Date Of Operation"), 1900},
          {QStringLiteral("Card Updation Date"), 1900},
          {QStringLiteral("Status"), 700},
          {QStringLiteral("Purpose"), 900}}},
    };
    auto *outer = ui::named(new QGroupBox(this), QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(outer);
    for (int i = 0; i < definitions.size(); ++i) {
        const ListDefinition &definition = definitions.at(i);
        auto *frame = new QGroupBox(QString::fromLatin1(definition.frame), outer);
        auto *list = ui::named(new ui::ReportListView(frame), QString::fromLatin1(definition.name));
        setColumns(list, definition.columns);
        (new QVBoxLayout(frame))->addWidget(list);
        // Two frames to a row: RC_BE_TO_BO at index 3 goes to row 1, column 1.
        grid->addWidget(frame, i / 2, i % 2);
        m_lists << list;
    }

    m_lblStatus = ui::addCaption(this, QString(), QStringLiteral("lblStatus"));
    // The label's font cannot be changed in place, so a copy is made bold and set again.
    QFont bold = m_lblStatus->font();
    bold.setBold(true);
    m_lblStatus->setFont(bold);
    m_lblTaxVal = ui::addCaption(this, QString(), QStringLiteral("lblTaxVal"));
    m_lblInsVal = ui::addCaption(this, QString(), QStringLiteral("lblInsVal"));
    auto *validity = new QGridLayout;
    validity->addWidget(m_lblStatus, 0, 0, 1, 2);
    validity->addWidget(ui::addCaption(this, QStringLiteral("Tax_Valid_Upto  ::"),
                                       QStringLiteral("Label8")), 1, 0);
    validity->addWidget(m_lblTaxVal, 1, 1);
    validity->addWidget(ui::addCaption(this, QStringLiteral("Insurance_Valid_Upto  ::"),
                                       QStringLiteral("Label9")), 2, 0);
    validity->addWidget(m_lblInsVal, 2, 1);
    validity->setColumnStretch(1, 1);

    auto *legend = new QGroupBox(QStringLiteral("Status"), this);
    auto *legendRows = new QVBoxLayout(legend);
    legendRows->addWidget(
        ui::addCaption(legend, QStringLiteral("0--> Pushed/Activated"), QStringLiteral("Label7")));
    legendRows->addWidget(ui::addCaption(legend, QStringLiteral("1--> to be Pushed/Activated"),
                                         QStringLiteral("Label10")));
    auto *exit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    connect(exit, &QPushButton::clicked, this, &QWidget::close);

    auto *bottom = new QHBoxLayout;
    bottom->addLayout(validity, 1);
    bottom->addWidget(legend);
    bottom->addWidget(exit, 0, Qt::AlignBottom);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(outer, 1);
    layout->addLayout(bottom);
    resize(980, 720); // no wider than the main window

    ui::chainTabOrder({m_txtRctNo, m_txtPurCD, exit});
    // The number box moves on by its own handler, as Tab does.
    setEnterMovesOnWhen(m_txtRctNo, [] { return false; });
    setEnterMovesOnWhen(m_txtPurCD, [] { return false; });
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_txtRctNo)
            tabFrom(m_txtRctNo);
    });
    // The purpose code and its text stay, since they do not depend on the number.
    connect(m_txtRctNo, &QLineEdit::textChanged, this, [this] { clearResults(); });
    connect(m_txtPurCD, &QLineEdit::textChanged, m_purposeText, &QLabel::clear);
    addLeaveCheck(m_txtRctNo, [this] {
        // Starts as false: a look-up that throws assigns nothing, so the focus stays and the same
        // number can be tried again.
        bool leaves = false;
        app::guarded([&] { leaves = lookUp(); });
        return leaves;
    });
    // The look-up refuses the empty box the window opens with, and Esc does nothing here:
    // Exit leaves without it, or the window could not be left by it.
    setSkipsLeaveChecks(exit);
    // This look-up only informs. The answer is true whatever it finds, so an unknown code or an
    // error does not hold the user in the box.
    addLeaveCheck(m_txtPurCD, [this] {
        app::guarded([this] { lookUpPurpose(); });
        return true;
    });
    m_txtRctNo->setFocus();
}

// Empties everything lookUp() fills. It runs on each edit of the number and again within the
// look-up itself.
void frmVrfySCStat::clearResults()
{
    for (ui::ReportListView *list : std::as_const(m_lists))
        list->clearRows();
    m_lblStatus->clear();
    m_lblInsVal->clear();
    m_lblTaxVal->clear();
}

// Returns true once the number has the right form and its status was read, even if the row sets
// are empty. An error from the gateway passes through to guarded() in the leave check.
bool frmVrfySCStat::lookUp()
{
    const QString regnNo = m_txtRctNo->text();
    // Tested before the connection is used, so a malformed number costs no query.
    if (!EnquirySmartCardStatusGateway::isRegnNo(regnNo)) {
        ui::Messages::critical(EnquirySmartCardStatusGateway::invalidRegnNoText(),
                               QStringLiteral("Wrong Input"));
        return false;
    }
    // Done before the query, so a failure leaves no old results, and a repeated look-up of the
    // same number does not add its rows a second time.
    clearResults();
    const EnquirySmartCardStatusGateway::Status s =
        EnquirySmartCardStatusGateway(db::cnnMain()).status(regnNo);
    m_lblStatus->setText(s.verdict);
    // Pointers into s, which lives to the end of the method, so no rows are copied here. Index 4,
    // for example, puts s.issued into the RC_IA_TO_BE list.
    const TextRows *rows[] = {&s.fees, &s.approvals, &s.smartCard, &s.beToBo, &s.issued,
                              &s.updates};
    for (int i = 0; i < m_lists.size(); ++i)
        appendRows(m_lists.at(i), *rows[i]);
    m_lblTaxVal->setText(s.taxValidTo);
    m_lblInsVal->setText(s.insuranceValidTo);
    return true;
}

void frmVrfySCStat::lookUpPurpose()
{
    // Emptied first, so that a query that throws does not leave the text of an earlier look-up.
    m_purposeText->clear();
    m_purposeText->setText(
        EnquirySmartCardStatusGateway(db::cnnMain()).purposeText(m_txtPurCD->text()));
}

} // namespace qeb::enquiry
