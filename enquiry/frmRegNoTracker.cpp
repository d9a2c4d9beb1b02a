// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmRegNoTracker.h"

#include "app/RegnNoKey.h"
#include "platform/ui/BusyCursor.h"
#include "app/Guarded.h"
#include "app/ValueText.h"
#include "enquiry/EnquirySeriesGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qeb::enquiry {

// Lists booked fancy numbers, found either by one typed registration number or by a series picked
// from a combo box. The constructor builds the controls, connects the two option buttons so that
// just the input of the chosen mode is enabled, and then loads the series. Show runs
// showBookings() inside app::guarded; it reads the mode from the option buttons at that moment,
// asks the gateway and rebuilds the list. The handlers must be connected before the first option
// is checked, because that check sets the starting state through them.
frmRegNoTracker::frmRegNoTracker(QWidget *parent)
    : OwnerEnquiryForm(parent)
{
    setObjectName(QStringLiteral("frmRegNoTracker"));
    setWindowTitle(QStringLiteral("Fancy Registration No."));

    auto *frame = new QGroupBox(this);
    m_optSeriesWise = ui::named(new QRadioButton(QStringLiteral("Series Wise"), frame),
                                QStringLiteral("optSeriesWise"));
    m_cboSeries = ui::named(new QComboBox(frame), QStringLiteral("cboSeries"));
    m_optNumberWise = ui::named(new QRadioButton(QStringLiteral("Number Wise"), frame),
                                QStringLiteral("optNumberWise"));
    m_frameRegnNo = ui::named(new QGroupBox(QStringLiteral("Registration No."), frame),
                              QStringLiteral("frameRegnNo"));
    m_txtRegSeries = ui::named(new QLineEdit(m_frameRegnNo), QStringLiteral("txtRegSeries"));
    // The number is typed in two parts, up to 6 characters here and up to 4 in the next box. They
    // stay separate until showBookings() joins them with makeRegnNoKey().
    m_txtRegSeries->setMaxLength(6);
    m_txtRegNum = ui::named(new QLineEdit(m_frameRegnNo), QStringLiteral("txtRegNum"));
    m_txtRegNum->setMaxLength(4);
    auto *numberRow = new QHBoxLayout(m_frameRegnNo);
    numberRow->addWidget(m_txtRegSeries);
    numberRow->addWidget(m_txtRegNum);
    m_cmdShow = ui::addButton(frame, QStringLiteral("cmdShow"), QStringLiteral("&Show"));
    m_cmdExit = ui::addButton(frame, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    m_lvwRegNo = ui::named(new ui::ReportListView(frame), QStringLiteral("lvwRegNo"));
    m_lvwRegNo->setHeaders({QStringLiteral("Regn. No."), QStringLiteral("Fee Date"),
                            QStringLiteral("Amount"), QStringLiteral("User CD")});
    // Column 2 is the amount. This aligns the header alone; showBookings() aligns the same column
    // again on each row it adds.
    m_lvwRegNo->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    // The parentheses matter: this is four widths of 2000, one for each header, whereas braces
    // would give the two widths 4 and 2000. A new column needs the count raised as well.
    ui::setColumnWidthsInTwips(m_lvwRegNo, QList<int>(4, 2000));

    auto *grid = new QGridLayout(frame);
    grid->addWidget(m_optSeriesWise, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Select Series"), frame), 0, 1);
    grid->addWidget(m_cboSeries, 0, 2);
    grid->addWidget(m_optNumberWise, 1, 0);
    grid->addWidget(m_frameRegnNo, 1, 1, 1, 2);
    grid->addWidget(m_cmdShow, 2, 0, 1, 3);
    grid->addWidget(m_lvwRegNo, 3, 0, 1, 3);
    grid->addWidget(m_cmdExit, 4, 2, Qt::AlignRight);
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("Fancy Registration No."), this);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);
    layout->addWidget(frame, 1);
    ui::chainTabOrder({m_optSeriesWise, m_cboSeries, m_optNumberWise, m_txtRegSeries, m_txtRegNum,
                       m_cmdShow, m_cmdExit});

    // Enter moves the focus on from the two number boxes alone; from other controls this handler
    // does nothing.
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_txtRegSeries || control == m_txtRegNum)
            tabFrom(control);
    });
    connect(m_optNumberWise, &QRadioButton::toggled, this, [this](bool on) {
        // A switch between the options fires toggled on both buttons, once with false and once
        // with true. Acting on true alone keeps the button being switched off from undoing the
        // other's work.
        if (!on)
            return;
        m_cboSeries->setEnabled(false);
        // The frame has to be enabled before the focus is set below, since Qt gives no focus to a
        // box inside a disabled frame.
        m_frameRegnNo->setEnabled(true);
        m_txtRegSeries->setFocus();
    });
    connect(m_optSeriesWise, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        m_cboSeries->setEnabled(true);
        m_frameRegnNo->setEnabled(false);
    });
    connect(m_cmdShow, &QPushButton::clicked, this, [this] {
        app::guarded([this] { showBookings(); }, ui::MessageKind::Critical, ui::kMainWindowTitle);
    });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);

    // The series are read before the option is checked, so the combo box is already filled when
    // series mode becomes active.
    loadSeries();
    m_optSeriesWise->setChecked(true);
    m_frameRegnNo->setEnabled(false);
    ui::makeUpperCase(m_txtRegSeries);
    m_optSeriesWise->setFocus();
}

void frmRegNoTracker::loadSeries()
{
    // The driver gives no error number, so the description stands alone.
    app::guarded(
        [this] {
            // The query comes before the clear, so if it throws, the combo box keeps what it had
            // and the error is reported under the "ERROR : " prefix.
            const QStringList series = EnquirySeriesGateway(db::cnnMain()).runningSeries();
            m_cboSeries->clear();
            m_cboSeries->addItems(series);
        },
        ui::MessageKind::Critical, ui::kMainWindowTitle, QStringLiteral("ERROR : "));
}

void frmRegNoTracker::showBookings()
{
    db::Recordset rs;
    {
        // The inner block limits the busy cursor to the query and the clearing, so it is gone
        // before a message box can open. The recordset is declared outside because the rows are
        // read after the block.
        ui::BusyCursor busy;
        EnquirySeriesGateway gateway(db::cnnMain());
        rs = m_optNumberWise->isChecked()
                 ? gateway.fancyNumber(app::makeRegnNoKey(m_txtRegSeries->text(), m_txtRegNum->text()))
                 : gateway.fancyNumbersFrom(m_cboSeries->currentText());
        // Clearing after the query means that a query that throws leaves the earlier rows in
        // place, while an empty result leaves an empty list behind the message.
        m_lvwRegNo->clearRows();
    }
    if (rs.isEmpty()) {
        ui::Messages::information(QStringLiteral("No record found."), ui::kMainWindowTitle);
        return;
    }
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QTreeWidgetItem *item = m_lvwRegNo->addRow(
            {rs.text(QStringLiteral("regn_no")),
             app::storedText(rs.value(QStringLiteral("recp_dt")), app::TimeOfDay::ShownWhenSet),
             app::storedText(rs.value(QStringLiteral("amount"))),
             app::storedText(rs.value(QStringLiteral("deal_cd")))});
        // The count is taken after the row was added, so the first row is tagged A1, the second A2
        // and so on. The tag is kept as user data and is not shown.
        item->setData(0, Qt::UserRole, QStringLiteral("A%1").arg(m_lvwRegNo->topLevelItemCount()));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
}

} // namespace qeb::enquiry
