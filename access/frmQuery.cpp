// SPDX-License-Identifier: LicenseRef-QEB
#include "access/frmQuery.h"
#include "app/ReportWindow.h"
#include "app/Today.h"

#include "access/GridLineDelegate.h"
#include "app/FormHelpers.h"
#include "app/Guarded.h"
#include "app/RegistrationUnderReview.h"
#include "app/ValueText.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/WindowRegistry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::access {

namespace {

// Searches the records of a user between two dates in five kinds, each with a button, a frame and
// a list built from one static table. Leaving the user box turns its text into an id, from the
// picked entry or else by name, and runSearch() passes that id to the gateway. A search shows its
// own frame, hides the other four and empties all the lists before it fills one. A double-click in
// the fifth list publishes the row's Regn_No and opens another window in place of this one.
struct Column
{
    const char *header;
    // There are 1440 twips to the inch, so 750 is a little over half an inch.
    int twips;
    // Centres the header only; runSearch() aligns the cells itself.
    bool centred = false;
};

// The fixed description from which buildControls() makes one Pane. Its pointers refer to string
// literals, so they stay valid for the whole run.
struct PaneDefinition
{
    AccessUserActivityGateway::Search kind;
    const char *button;
    const char *caption;
    const char *frame;
    const char *list;
    // The first column takes the running number from runSearch(). The others must follow the order
    // of the fields that the search of this kind returns.
    QVector<Column> columns;
};

// Built on the first call and kept. The order matters: the tab order and the double-click handler
// address panes by index, and Edit must stay at index 4.
const QVector<PaneDefinition> &paneDefinitions()
{
    using S = AccessUserActivityGateway::Search;
    static const QVector<PaneDefinition> definitions = {
        {S::Approval, "cmdApproval", "Approval", "Frame4", "ListView1",
         {{"Sl_No", 750}, {"Regn_No", 1440}, {"Purpose", 3000}, {"Verified_On", 1440},
          {"Receipt", 1440}, {"(A)pproved/(R)ejected", 3000, true}}},
        {S::Inspection, "cmdInspection", "Inspection", "Frame5", "ListView2",
         {{"Sl_No", 750}, {"Regn_No", 1440}, {"Result", 800}, {"Op_Dt", 1440},
          {"Fee_Rcpt", 1440}}},
        {S::Fee, "cmdFee", "Fee", "Frame6", "ListView3",
         {{"Sl_No", 750}, {"Regn_No", 1440}, {"Purpose", 3000}, {"Verified_On", 1440},
          {"Receipt", 1440}}},
        {S::TaxClear, "cmdTax", "Tax Clear", "Frame7", "ListView4",
         {{"Sl_No", 750}, {"Regn_No", 1440}, {"Op_Dt", 1440}, {"Receipt", 1440}}},
        {S::Edit, "cmdEdit", "Edit", "Frame8", "ListView5",
         {{"Sl_No", 600}, {"Regn_No", 1200}, {"Owner Name", 4000}, {"Date", 900}}},
    };
    return definitions;
}

ui::DatePicker *makePicker(QWidget *parent, const QString &name)
{
    auto *picker = ui::named(new ui::DatePicker(parent), name);
    picker->showMonthName();
    return picker;
}

} // namespace

frmQuery::frmQuery(QWidget *parent)
    : Form(parent)
    , m_activity(db::cnnMain())
{
    ui::named(this, QStringLiteral("frmQuery"));
    setWindowTitle(QStringLiteral("        Q U E R Y "));
    setSizeGripEnabled(true);
    // No keys of its own: Enter presses a focused button and nothing else, Esc does nothing;
    // the focused box is light green with its text selected, as its description names no look.
    app::handleNamedKeysWithOfficeLook(*this);
    buildControls();
    formLoad();
}

void frmQuery::buildControls()
{
    auto *frame1 = ui::named(
        new QGroupBox(QStringLiteral("From  Date  :") + QString(82, QLatin1Char(' '))
                          + QStringLiteral("To  Date  :") + QString(31, QLatin1Char(' ')),
                      this),
        QStringLiteral("Frame1"));
    m_dtPicker1 = makePicker(frame1, QStringLiteral("DTPicker1"));
    m_dtPicker2 = makePicker(frame1, QStringLiteral("DTPicker2"));
    auto *dates = new QHBoxLayout(frame1);
    dates->addWidget(m_dtPicker1);
    dates->addStretch();
    dates->addWidget(m_dtPicker2);

    auto *frame2 = ui::named(new QGroupBox(this), QStringLiteral("Frame2"));
    m_txtUserCD = ui::named(new QLineEdit(frame2), QStringLiteral("txtUserCD"));
    // Shows the id found for the user; it is set by the code and cannot be typed in.
    m_txtUserCD->setEnabled(false);
    m_txtUserCD->setAlignment(Qt::AlignCenter);
    m_cmbUser = ui::named(new QComboBox(frame2), QStringLiteral("cmbUser"));
    m_cmbUser->setEditable(true);
    // Typed text must not become an entry, since it would have no user id behind it.
    m_cmbUser->setInsertPolicy(QComboBox::NoInsert);
    m_cmbUser->setEditText(QStringLiteral("Combo1"));
    auto *userRow = new QHBoxLayout(frame2);
    userRow->addWidget(ui::addCaption(frame2, QStringLiteral("User"), QStringLiteral("Label1")));
    userRow->addWidget(m_txtUserCD);
    userRow->addWidget(m_cmbUser, 1);

    auto *frame3 = ui::named(new QGroupBox(this), QStringLiteral("Frame3"));
    auto *buttonRow = new QHBoxLayout(frame3);
    // The five frames lie one over the other in the same place.
    auto *stack = new QGridLayout;
    for (const PaneDefinition &definition : paneDefinitions()) {
        Pane pane{definition.kind};
        pane.button = ui::addButton(frame3, QString::fromLatin1(definition.button),
                                    QString::fromLatin1(definition.caption));
        buttonRow->addWidget(pane.button);
        pane.frame = ui::named(new QGroupBox(this), QString::fromLatin1(definition.frame));
        pane.list = ui::named(new ui::ReportListView(pane.frame),
                              QString::fromLatin1(definition.list));
        pane.list->setRootIsDecorated(false);
        // A view does not own its delegate, so the list is made its parent and deletes it.
        pane.list->setItemDelegate(new GridLineDelegate(pane.list));
        QStringList headers;
        QList<int> twips;
        for (const Column &column : definition.columns) {
            headers.append(QString::fromLatin1(column.header));
            twips.append(column.twips);
        }
        pane.list->setHeaders(headers);
        ui::setColumnWidthsInTwips(pane.list, twips);
        // The header texts are set first, so that the header item has these columns when they are
        // aligned.
        for (int i = 0; i < definition.columns.size(); ++i) {
            if (definition.columns[i].centred)
                pane.list->headerItem()->setTextAlignment(i, Qt::AlignCenter);
        }
        (new QVBoxLayout(pane.frame))->addWidget(pane.list);
        stack->addWidget(pane.frame, 0, 0);
        m_panes.append(pane);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addWidget(frame2);
    layout->addWidget(frame3);
    layout->addLayout(stack, 1);

    // The designed order: each search button before its list, save that the inspection,
    // fee and tax buttons come before their lists.
    const auto button = [this](int i) -> QWidget * { return m_panes[i].button; };
    const auto list = [this](int i) -> QWidget * { return m_panes[i].list; };
    ui::chainTabOrder({m_dtPicker1, m_dtPicker2, m_cmbUser, button(0), list(0), button(1),
                       button(2), button(3), list(1), list(2), list(3), button(4), list(4)});

    for (const Pane &pane : std::as_const(m_panes)) {
        // The handler keeps its own copy of the pane, so it does not depend on the loop variable.
        connect(pane.button, &QPushButton::clicked, this, [this, pane] {
            app::guarded([this, &pane] { runSearch(pane); }, ui::MessageKind::Plain);
        });
    }
    connect(m_panes[4].list, &QTreeWidget::itemDoubleClicked, this, [this] {
        app::guarded([this] { openOwnerComparison(); }, ui::MessageKind::Plain);
    });
    // activated comes only from a choice by the user, even of the same entry again, and not from
    // an index set by the program. So loading the list records no pick.
    connect(m_cmbUser, &QComboBox::activated, this, [this](int index) { m_pickedIndex = index; });
    // textEdited comes only from typing. Text that the box sets when an entry is picked does not
    // reach this handler and so does not undo the pick.
    connect(m_cmbUser->lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_pickedIndex = -1;
        // The old id goes at the first keystroke, so a search cannot run with the id of the user
        // named before.
        m_txtUserCD->clear();
    });
    // The check returns true whatever the lookup found, so an unknown name does not hold the focus
    // in the box.
    addLeaveCheck(m_cmbUser, [this] {
        app::guarded([this] { userBoxValidate(); }, ui::MessageKind::Plain);
        return true;
    });
    // A button clicked from the user box acts once the user is looked up.
    setClicksActAfterChecks(true);
}

void frmQuery::formLoad()
{
    app::guarded(
        [this] {
            // The dates are set before the users are read, so they stand even when reading the
            // users fails.
            app::startAtServerToday({m_dtPicker1, m_dtPicker2});
            m_cmbUser->clear();
            m_cmbUser->setEditText(QString());
            // The id travels with the entry as its data, which lets userBoxValidate() tell apart
            // users of the same name.
            for (const AccessUserActivityGateway::User &user : m_activity.users())
                m_cmbUser->addItem(user.name, user.userId);
            // Adding the first entry to an empty box selects it, so the selection and the text are
            // cleared again to start with no user.
            m_cmbUser->setCurrentIndex(-1);
            m_cmbUser->setEditText(QString());
        },
        ui::MessageKind::Plain);
    m_dtPicker1->setFocus();
}

// The remembered index counts only while it is in range and its entry still has the text in the
// box; otherwise the text is looked up as a name.
void frmQuery::userBoxValidate()
{
    const QString text = m_cmbUser->currentText();
    // A picked entry stands for its own user, so names shared by several users (or
    // "Not Available") never resolve to someone else.
    if (m_pickedIndex >= 0 && m_pickedIndex < m_cmbUser->count()
        && m_cmbUser->itemText(m_pickedIndex) == text) {
        // With two entries called "Clerk" at 3 and 7, picking the second gives the id held at 7,
        // where a search by name could give the one at 3.
        m_txtUserCD->setText(m_cmbUser->itemData(m_pickedIndex).toString());
        return;
    }
    // An unknown name changes nothing here; the typing that brought it has already emptied the id.
    if (const auto id = m_activity.userIdByName(text))
        m_txtUserCD->setText(*id);
}

void frmQuery::runSearch(const Pane &pane)
{
    // Edit is the one kind that may run with no user named.
    if (pane.kind != AccessUserActivityGateway::Search::Edit
        && m_cmbUser->currentText().isEmpty()) {
        ui::Messages::information(QStringLiteral("Plz Select a User ....."),
                                  QStringLiteral("Blank Entry "));
        m_cmbUser->setFocus();
        return;
    }
    // Done before the query, so a search that finds nothing or fails leaves its own frame in front
    // and no rows of an earlier search in any list.
    for (const Pane &other : std::as_const(m_panes)) {
        other.frame->setVisible(other.kind == pane.kind);
        other.list->clearRows();
    }
    db::Recordset rs = m_activity.search(pane.kind, m_txtUserCD->text(), m_dtPicker1->date(),
                                         m_dtPicker2->date());
    if (rs.isEmpty()) {
        ui::Messages::information(QStringLiteral("No Record Found ....."),
                                  QStringLiteral("Search Complete..."));
        return;
    }
    const bool approval = pane.kind == AccessUserActivityGateway::Search::Approval;
    int serial = 1;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // Cell 0 is the running number, so field i lands in column i + 1: the five fields of an
        // approval row fill columns 1 to 5.
        QStringList cells{QString::number(serial++)};
        for (int i = 0; i < rs.fieldCount(); ++i)
            cells.append(app::storedText(rs.value(i), app::TimeOfDay::ShownWhenSet));
        QTreeWidgetItem *item = pane.list->addRow(cells);
        // Column 5 is the approved or rejected mark, whose header is centred too.
        if (approval)
            item->setTextAlignment(5, Qt::AlignCenter);
    }
    // A date with its time of day is wider than its column: widen, never narrow.
    pane.list->autoSizeColumns(ui::ReportListView::ColumnFit::WidenOnly);
}

void frmQuery::openOwnerComparison()
{
    ui::ReportListView *list = m_panes[4].list;
    if (list->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem *row = list->currentItem();
    // Column 1 is Regn_No, after the running number. It is published before the other window is
    // opened, so it is there when that window is built; with no current row an empty text replaces
    // the earlier one.
    app::RegistrationUnderReview::publish(row ? row->text(1) : QString());
    hide();
    ui::WindowRegistry::ShowOptions options;
    options.positionTwips = QPoint(0, 0);
    QWidget *owner = ui::WindowRegistry::instance().showModeless(
        QStringLiteral("frmQueryOwner"), options);
    // Without a window there is nothing whose end could bring this one back, so it is shown again
    // at once.
    if (!owner) {
        show();
        return;
    }
    // Back into view when the comparison goes, however it is closed.
    connect(owner, &QObject::destroyed, this, &QWidget::show);
}

} // namespace qeb::access
