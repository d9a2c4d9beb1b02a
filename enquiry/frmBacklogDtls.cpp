// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmBacklogDtls.h"

#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "app/ReportWindow.h"
#include "app/Today.h"
#include "enquiry/EnquiryBacklogGateway.h"
#include "enquiry/EnquiryLists.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DatePicker.h"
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

// Shows backlog records, either for one registration number or for a range of dates. Three buttons
// lead to three searches: searchNumber() fills the main list and, where there are checks, the two
// lists of checkers below it, while searchApproved() and searchEntered() fill the main list alone
// through showRangeRows(). Each search first takes the columns off the lists it fills and sets new
// ones only once it has rows. The constructor hides the checker lists, and searchNumber() brings
// them into view.
const ListColumn kSerial{QStringLiteral("Sl.No."), 750};
const ListColumn kRegnNo{QStringLiteral("Regn.No."), 2000};

// The columns shared by both checker lists, which differ only in the heading of the third. That
// heading is read as Latin-1, so it must not hold UTF-8 text beyond ASCII.
QList<ListColumn> checkColumns(const char *by)
{
    return {kSerial, kRegnNo, {QString::fromLatin1(by), 3500}, {QStringLiteral("Date"), 2000},
            {QStringLiteral("Approved?"), 1500}};
}

// Without columns a list shows neither headings nor cells, so a search has to call setColumns()
// again before it appends rows.
void clearList(ui::ReportListView *list)
{
    setColumns(list, {});
}

} // namespace

frmBacklogDtls::frmBacklogDtls(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmBacklogDtls"));
    setWindowTitle(QStringLiteral(" B A C K L O G     D E T A I L S "));
    // No key handling beyond the upper-case box.
    app::handleNamedKeysWithOfficeLook(*this);

    auto *frame4 = ui::named(new QGroupBox(QStringLiteral("Enter  Regn.No.   :")
                                               + QString(20, QLatin1Char(' ')),
                                           this),
                             QStringLiteral("Frame4"));
    m_txtRegn = ui::named(new QLineEdit(frame4), QStringLiteral("txtRegn"));
    // Cuts pasted text as well as typed text at ten characters.
    m_txtRegn->setMaxLength(10);
    ui::makeUpperCase(m_txtRegn);
    (new QVBoxLayout(frame4))->addWidget(m_txtRegn);

    // The frame's title labels both pickers: the run of blanks pushes the second label towards the
    // picker at the right edge.
    auto *frame1 = ui::named(new QGroupBox(QStringLiteral("Start Date :") + QString(36, QLatin1Char(' '))
                                               + QStringLiteral("End Date :"),
                                           this),
                             QStringLiteral("Frame1"));
    m_dtPicker1 = ui::named(new ui::DatePicker(frame1), QStringLiteral("DTPicker1"));
    m_dtPicker2 = ui::named(new ui::DatePicker(frame1), QStringLiteral("DTPicker2"));
    auto *dates = new QHBoxLayout(frame1);
    dates->addWidget(m_dtPicker1);
    dates->addStretch();
    dates->addWidget(m_dtPicker2);

    auto *frame3 = ui::named(new QGroupBox(this), QStringLiteral("Frame3"));
    auto *buttons = new QGridLayout(frame3);
    QPushButton *search[3];
    // The three buttons lie on top of each other in one grid cell, so only one is meant to be
    // visible at a time. They are told apart by name: cmdSrc1 searches by number, cmdSrc2 by
    // approval and cmdSrc3 by entry.
    for (int i = 0; i < 3; ++i) {
        search[i] = ui::addButton(frame3, QStringLiteral("cmdSrc%1").arg(i + 1),
                                  QStringLiteral("Sear&ch"));
        buttons->addWidget(search[i], 0, 0);
    }
    auto *exit = ui::addButton(frame3, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    buttons->addWidget(exit, 0, 1);

    auto *frame2 = ui::named(new QGroupBox(this), QStringLiteral("Frame2"));
    m_list = ui::named(new ui::ReportListView(frame2), QStringLiteral("ListView1"));
    m_lblTechdta = ui::addCaption(frame2, QStringLiteral("Technical Data Verified By:"),
                                  QStringLiteral("lblTechdta"));
    m_lvwTech = ui::named(new ui::ReportListView(frame2), QStringLiteral("lvwTech"));
    m_lblNtDataVerBy = ui::addCaption(frame2, QStringLiteral("Non-Technical Data Verified By:"),
                                      QStringLiteral("lblNtDataVerBy"));
    m_lvwNTech = ui::named(new ui::ReportListView(frame2), QStringLiteral("lvwNTech"));
    auto *lists = new QVBoxLayout(frame2);
    lists->addWidget(m_list, 2);
    lists->addWidget(m_lblTechdta);
    lists->addWidget(m_lvwTech, 1);
    lists->addWidget(m_lblNtDataVerBy);
    lists->addWidget(m_lvwNTech, 1);

    // The two entry frames share one place; the menu item shows one of them.
    auto *top = new QGridLayout;
    top->addWidget(frame4, 0, 0);
    top->addWidget(frame1, 0, 0);
    top->addWidget(frame3, 0, 1);
    top->setColumnStretch(0, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(frame2, 1);
    resize(900, 640);
    ui::chainTabOrder({m_txtRegn, m_dtPicker1, m_dtPicker2, search[0], search[1], search[2],
                       exit, m_list, m_lvwTech, m_lvwNTech});

    // The guard sits inside the slot because an exception must not travel through Qt's signal
    // delivery.
    connect(search[0], &QPushButton::clicked, this, [this] { app::guarded([this] { searchNumber(); }); });
    connect(search[1], &QPushButton::clicked, this, [this] { app::guarded([this] { searchApproved(); }); });
    connect(search[2], &QPushButton::clicked, this, [this] { app::guarded([this] { searchEntered(); }); });
    connect(exit, &QPushButton::clicked, this, &QWidget::close);

    // Guarded on its own, so that a failing read of the server's date does not stop the window
    // from being built.
    app::guarded([this] { app::startAtServerToday({m_dtPicker1, m_dtPicker2}); });
    // The casts give the braced list one element type, which the loop needs to deduce it from
    // labels and lists together.
    for (QWidget *w : {static_cast<QWidget *>(m_lblTechdta), static_cast<QWidget *>(m_lvwTech),
                       static_cast<QWidget *>(m_lblNtDataVerBy),
                       static_cast<QWidget *>(m_lvwNTech)})
        w->hide();
}

// Empties all three lists before the query, so that neither an unknown number nor a database error
// leaves an earlier vehicle's data on show.
void frmBacklogDtls::searchNumber()
{
    for (ui::ReportListView *list : {m_list, m_lvwTech, m_lvwNTech})
        clearList(list);
    for (QWidget *w : {static_cast<QWidget *>(m_lblTechdta), static_cast<QWidget *>(m_lvwTech),
                       static_cast<QWidget *>(m_lblNtDataVerBy),
                       static_cast<QWidget *>(m_lvwNTech)})
        w->show();
    // The query takes the key made from the typed text, not the text itself.
    const QString regnNo = app::regnNoKeyOf(m_txtRegn->text());
    const EnquiryBacklogGateway::Record record =
        EnquiryBacklogGateway(db::cnnMain()).record(regnNo);
    // Returns with the lists already emptied, so no headings stand over a missing result.
    if (record.rows.isEmpty()) {
        ui::Messages::information(EnquiryBacklogGateway::nothingFoundText(), ui::kMainWindowTitle);
        return;
    }
    // The first row decides the captions.
    const bool entered = record.firstEntered;
    // One flag picks both captions, so they always agree: "Entered By" goes with "Entered On", and
    // "Approved By" with "Approved On".
    setColumns(m_list, {kSerial, kRegnNo,
                        {entered ? QStringLiteral("Entered By") : QStringLiteral("Approved By"),
                         3500},
                        {entered ? QStringLiteral("Entered On") : QStringLiteral("Approved On"),
                         2000}});
    appendRows(m_list, record.rows, true);
    // The technical rows decide for both checker lists: without them neither gets columns, and
    // only the main list is filled.
    if (record.technical.isEmpty())
        return;
    setColumns(m_lvwTech, checkColumns("Tech Data By"));
    setColumns(m_lvwNTech, checkColumns("Non Tech Data  By"));
    appendRows(m_lvwTech, record.technical, true);
    appendRows(m_lvwNTech, record.nonTechnical, true);
}

// Shared end of the two range searches. The caller has emptied the main list by then, so for an
// empty result the message is enough and the columns are never set.
void frmBacklogDtls::showRangeRows(const QList<ListColumn> &columns, const TextRows &rows)
{
    if (rows.isEmpty()) {
        ui::Messages::information(EnquiryBacklogGateway::nothingFoundText(), ui::kMainWindowTitle);
        return;
    }
    setColumns(m_list, columns);
    appendRows(m_list, rows, true);
}

// The list is emptied in a statement of its own, ahead of the query that runs while the arguments
// of showRangeRows() are worked out. A query that throws therefore leaves an empty list.
void frmBacklogDtls::searchApproved()
{
    clearList(m_list);
    showRangeRows(
        {kSerial,
         kRegnNo,
         {QStringLiteral("Verified By"), 3500},
         {QStringLiteral("Verified On"), 2000}},
        EnquiryBacklogGateway(db::cnnMain()).approved(m_dtPicker1->date(), m_dtPicker2->date()));
}

// Differs from searchApproved() in the gateway query and the captions; the dates are likewise read
// from the pickers at the moment of the click.
void frmBacklogDtls::searchEntered()
{
    clearList(m_list);
    showRangeRows(
        {kSerial,
         kRegnNo,
         {QStringLiteral("Entered By"), 3500},
         {QStringLiteral("Entered On"), 2000}},
        EnquiryBacklogGateway(db::cnnMain()).entered(m_dtPicker1->date(), m_dtPicker2->date()));
}

void frmBacklogDtls::TechData()
{
    const QString regnNo = app::regnNoKeyOf(m_txtRegn->text());
    const QStringList checkers = EnquiryBacklogGateway(db::cnnMain()).technicalCheckers(regnNo);
    if (checkers.isEmpty())
        return;
    // Added to whatever the list holds.
    const int first = m_lvwTech->columnCount();
    const QStringList headers{kSerial.header, kRegnNo.header, QStringLiteral("Verified By")};
    m_lvwTech->setColumnCount(first + int(headers.size()));
    for (int i = 0; i < headers.size(); ++i)
        m_lvwTech->headerItem()->setText(first + i, headers.at(i));
    TextRows rows;
    for (const QString &user : checkers)
        rows.push_back({regnNo, user});
    appendRows(m_lvwTech, rows, true);
}

} // namespace qeb::enquiry
