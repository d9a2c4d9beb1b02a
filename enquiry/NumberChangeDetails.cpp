// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/NumberChangeDetails.h"

#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "app/ValueText.h"
#include "enquiry/EnquiryVehicleHistoryGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qeb::enquiry {

namespace {

// One form class serves two windows, and its Kind selects the names, the columns, the tab order
// and the query. The constructor builds the controls and ties the search to the moment the number
// box loses the focus. The search then clears the list, turns the typed text into a key, asks the
// history gateway and adds one row or shows a message. Both steps read the same column table, so
// headings, widths and cells stay in the same order.
struct Column
{
    const char *caption;
    // 1440 twips make an inch, so 2000 is about 1.39 inches.
    int twips;
    const char *field; ///< nullptr: the other number of the pair
};

// The field names must be columns selected by the gateway's reassignment(), because the cells are
// read by name.
const QVector<Column> kReassignColumns = {
    {"Reg_no", 1440, nullptr},         {"Date of Assign", 2000, "op_dt"},
    {"Assign By", 1440, "deal_cd"},    {"Receipt No", 1440, "rcpt_no"},
    {"Reason", 5000, "reason"},
};
// These fields must be among the columns of replacement(); its op_dt is selected there but not
// shown here.
const QVector<Column> kReplaceColumns = {
    {"Regn. No.", 1440, nullptr},        {"Replacement Date", 2000, "conv_dt"},
    {"Order no.", 1440, "perm_ref_no"},  {"Order Date", 1440, "perm_dt"},
    {"Order given by", 1440, "perm_by"}, {"Receipt No", 1440, "rcpt_no"},
    {"User ID", 1440, "deal_cd"},
};

} // namespace

NumberChangeForm::NumberChangeForm(Kind kind, QWidget *parent)
    : OwnerEnquiryForm(parent)
    , m_kind(kind)
{
    const bool reassign = kind == Kind::Reassignment;
    setObjectName(reassign ? QStringLiteral("frmReAssingDtls") : QStringLiteral("frmReplaceDtls"));
    setWindowTitle(reassign ? QStringLiteral("Re - Assignment Details")
                            : QStringLiteral("Replacement Details"));
    // The FrameNumber rule finds its group box by object name, so it depends on the name given to
    // numberFrame below.
    setStyleSheet(QStringLiteral(
        "QDialog, QGroupBox { background: rgb(106, 166, 154); }"
        " QRadioButton { color: rgb(255, 255, 192); }"
        " QGroupBox#FrameNumber { color: rgb(192, 255, 192); }"
        " QTreeWidget { color: rgb(128, 0, 64); background: palette(tooltip-base); }"));

    // Both radio buttons have this box as their parent, which makes them exclude each other
    // without a button group.
    auto *options = new QGroupBox(this);
    m_option1 = ui::named(new QRadioButton(QStringLiteral("Search Through New Number"), options),
                          QStringLiteral("Option1"));
    m_option2 = ui::named(new QRadioButton(QStringLiteral("Search Through Old Number"), options),
                          QStringLiteral("Option2"));
    auto *optionRows = new QVBoxLayout(options);
    optionRows->addWidget(m_option1);
    optionRows->addWidget(m_option2);
    auto *numberFrame = ui::named(new QGroupBox(QStringLiteral("Registration Number"), this),
                                  QStringLiteral("FrameNumber"));
    m_txtRegAssign = ui::named(new QLineEdit(numberFrame), QStringLiteral("txtRegAssign"));
    m_txtRegAssign->setMaxLength(10);
    // Typed letters become capitals; pasted text keeps its case.
    ui::makeTypedLettersCapital(m_txtRegAssign);
    (new QHBoxLayout(numberFrame))->addWidget(m_txtRegAssign);
    m_list = ui::named(new ui::ReportListView(this), QStringLiteral("ListView1"));
    // Must be the same choice as in search(), or the cells would land under the wrong headings.
    const QVector<Column> &columns = reassign ? kReassignColumns : kReplaceColumns;
    QStringList headers;
    QList<int> twips;
    for (const Column &column : columns) {
        headers << QString::fromLatin1(column.caption);
        twips << column.twips;
    }
    m_list->setHeaders(headers);
    ui::setColumnWidthsInTwips(m_list, twips);
    m_cmdExit = ui::addButton(this, QStringLiteral("CmdExit"), QStringLiteral("Exit"));

    auto *top = new QHBoxLayout;
    top->addWidget(options);
    top->addStretch();
    top->addWidget(numberFrame);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_cmdExit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    layout->addLayout(bottom);
    // The re-assignment window tabs to the list before Exit, the replacement window to Exit before
    // the list.
    if (reassign)
        ui::chainTabOrder({m_option1, m_option2, m_txtRegAssign, m_list, m_cmdExit});
    else
        ui::chainTabOrder({m_option1, m_option2, m_txtRegAssign, m_cmdExit, m_list});

    // The window's text, in every control of it: under the window's style sheet a control
    // does not take its parent's font, so each is given it.
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    setFont(font);
    // findChildren() reaches nested controls too, but only those that exist by now; a control
    // created after this loop would keep another font.
    for (QWidget *control : findChildren<QWidget *>())
        control->setFont(font);

    // Enter moves on from the number box only, and leaving the box is what starts the search.
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_txtRegAssign)
            tabFrom(control);
    });
    // The returned value depends on the window's kind alone, not on what the search found.
    addLeaveCheck(m_txtRegAssign, [this] {
        app::guarded([this] { search(); });
        // The re-assignment search puts the focus back into the box on every path.
        return m_kind != Kind::Reassignment;
    });
    // A click on an option or on Exit acts after the search, also where the re-assignment
    // search takes the focus back into the box.
    setClicksActAfterChecks(true);
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);

    // The first option takes the focus, and with it the choice.
    m_option1->setChecked(true);
    m_option1->setFocus();
}

void NumberChangeForm::search()
{
    // Cleared before anything can return, so an earlier vehicle's row never stays beside a message
    // about another number.
    m_list->clearRows();
    if (!m_option1->isChecked() && !m_option2->isChecked())
        return;
    // This choice decides both the column searched and, further down, which number of the pair is
    // shown.
    const bool byNew = m_option1->isChecked();
    EnquiryVehicleHistoryGateway gateway(db::cnnMain());
    const bool reassign = m_kind == Kind::Reassignment;
    // The gateway compares the number as it gets it, so the typed form has to become a key first.
    const QString number = app::regnNoKeyOf(m_txtRegAssign->text());
    db::Recordset rs = reassign ? gateway.reassignment(byNew, number)
                                : gateway.replacement(byNew, number);
    if (rs.isEmpty()) {
        if (reassign)
            ui::Messages::information(
                QStringLiteral(" No Reassignment History Found for the Said Vehicle"),
                ui::kMainWindowTitle);
        else
            ui::Messages::information(
                QStringLiteral(" No Replacement History Found for the said Vehicle"));
        return;
    }
    // A null is caught before formatting, so a missing value reads "Not Available" instead of
    // leaving the cell blank.
    auto shown = [](const QVariant &value) {
        return value.isNull() ? QStringLiteral("Not Available")
                              : app::storedText(value, app::TimeOfDay::ShownWhenSet);
    };
    QStringList cells;
    for (const Column &column : reassign ? kReassignColumns : kReplaceColumns) {
        // The number searched for is already in the box, so the first cell shows its counterpart:
        // searching by new number B for a change from A to B reads old_regn_no and shows A.
        const QString field = column.field
                                  ? QString::fromLatin1(column.field)
                                  : (byNew ? QStringLiteral("old_regn_no") : QStringLiteral("new_regn_no"));
        cells << shown(rs.value(field));
    }
    // One row is enough, as both gateway queries stop at the first match.
    m_list->addRow(cells);
}

} // namespace qeb::enquiry
