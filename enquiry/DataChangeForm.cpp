// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/DataChangeForm.h"

#include "app/Guarded.h"
#include "app/Today.h"
#include "enquiry/ComparisonWindowControls.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/UpperCaseCombo.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qeb::enquiry {

namespace {

/// A date picker named @p name showing dd-MMM-yyyy, at the workstation's date.
ui::DatePicker *workstationDatePicker(QWidget *parent, const QString &name)
{
    auto *picker = ui::named(new ui::DatePicker(parent), name);
    picker->showMonthName();
    // The period starts out as the workstation's current day at both ends, until the user changes
    // it.
    picker->setDate(app::workstationToday());
    return picker;
}

} // namespace

// Builds the controls and connects them but puts only the two group boxes' contents into layouts;
// selectionRow() arranges the selection controls. The stamp is kept for offerChangedNumbers(),
// which passes it to the gateway with the period.
DataChangeForm::DataChangeForm(const QString &name, ComparisonPanel::Config config,
                               EnquiryComparisonGateway::Stamp stamp, QWidget *parent)
    : OwnerEnquiryForm(parent)
    , m_stamp(stamp)
{
    setUpComparisonWindow(this, name);

    m_combo1 = allSelector(QStringLiteral("Combo1"));

    m_dateFrame = new QGroupBox(QStringLiteral("Enter Date"), this);
    m_dtPicker3 = workstationDatePicker(m_dateFrame, QStringLiteral("DTPicker3"));
    m_dtPicker4 = workstationDatePicker(m_dateFrame, QStringLiteral("DTPicker4"));
    auto *dates = new QHBoxLayout(m_dateFrame);
    dates->addWidget(new QLabel(QStringLiteral("Start Date :"), m_dateFrame));
    dates->addWidget(m_dtPicker3);
    dates->addWidget(new QLabel(QStringLiteral("End Date :"), m_dateFrame));
    dates->addWidget(m_dtPicker4);

    m_numberFrame = new QGroupBox(QStringLiteral("Select Registration Number"), this);
    m_txtRegnNo = ui::upperCaseCombo(m_numberFrame, QStringLiteral("txtRegnNo"));
    (new QHBoxLayout(m_numberFrame))->addWidget(m_txtRegnNo);
    const ComparisonButtons buttons = addComparisonButtons(this);
    m_cmdSearch = buttons.search;
    m_cmdExit = buttons.exit;
    m_cmdPrev = buttons.previous;
    m_cmdNext = buttons.next;

    m_panel = new ComparisonPanel(config, this);
    // The panel gets the inner line edit, not the combo; its initial() finds the combo through the
    // parent and colours both.
    m_panel->setRegnNoBox(m_txtRegnNo->lineEdit());

    // Enter moves on from the dates and the number box only. The combo and its line edit are both
    // tested because either may be the control reported.
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_txtRegnNo || control == m_txtRegnNo->lineEdit() || control == m_dtPicker3
            || control == m_dtPicker4)
            tabFrom(control);
    });
    for (QWidget *box : {static_cast<QWidget *>(m_txtRegnNo), static_cast<QWidget *>(m_txtRegnNo->lineEdit())})
        ui::onFocusIn(box, [this] { numberBoxEntered(); });
    // Leaving the End Date refills the number list for the period. The check answers true whatever
    // the look-up gives, so the user is never held in the box.
    addLeaveCheck(m_dtPicker4, [this] {
        app::guarded([this] { offerChangedNumbers(); });
        return true;
    });
    connect(m_cmdSearch, &QPushButton::clicked, this, [this] { app::guarded([this] { search(); }); });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

QComboBox *DataChangeForm::allSelector(const QString &name)
{
    auto *combo = ui::named(new QComboBox(this), name);
    combo->setEditable(true);
    // Text typed and confirmed with Enter is not added to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // "All" stands here as edit text while the list is still empty; offerChangedNumbers() tests
    // for this very text.
    combo->setEditText(QStringLiteral("All"));
    return combo;
}

// Returns a layout without a parent for the caller to insert. The number frame alone has a
// stretch, so it takes the spare width.
QHBoxLayout *DataChangeForm::selectionRow()
{
    auto *row = new QHBoxLayout;
    row->addWidget(m_dateFrame);
    row->addWidget(m_numberFrame, 1);
    row->addWidget(m_cmdSearch);
    row->addWidget(m_cmdExit);
    return row;
}

QList<QWidget *> DataChangeForm::selectionOrder() const
{
    return {m_dtPicker3, m_dtPicker4, m_txtRegnNo, m_cmdSearch, m_cmdExit};
}

void DataChangeForm::offerChangedNumbers()
{
    // Emptied before the test below, so numbers of an earlier period do not stay on offer when the
    // look-up is skipped.
    m_txtRegnNo->clear();
    m_txtRegnNo->setEditText(QString());
    // The match is exact: with any other text in Combo1 the number must be typed by hand.
    if (m_combo1->currentText() != QLatin1String("All"))
        return;
    m_txtRegnNo->addItems(EnquiryComparisonGateway(db::cnnMain())
                              .changedNumbers(m_stamp, m_dtPicker3->date(), m_dtPicker4->date()));
    // Filling an empty combo makes Qt select its first item; this removes that choice, so no
    // number is searched for unless the user picks or types one.
    m_txtRegnNo->setCurrentIndex(-1);
    m_txtRegnNo->setEditText(QString());
}

} // namespace qeb::enquiry
