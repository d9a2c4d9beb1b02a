// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmOwner.h"

#include "app/DayText.h"
#include "app/Guarded.h"
#include "enquiry/ComparisonWindowControls.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

namespace qeb::enquiry {

using Side = ComparisonPanel::Side;

namespace {
// Shows a vehicle's current owner record in a panel beside the text of one change at a time.
// search() loads the record, fetches the changes into m_changes and puts its cursor on the last
// row; showChange() renders the row under the cursor through changeText(). stepBack() and stepOn()
// move that shared cursor, which may also rest before the first or after the last row, and the two
// buttons are switched on and off to match.
const QString kCrLf = QStringLiteral("\r\n");
}

QString frmOwner::changeText(const QString &changedBy, const QVariant &changedOn,
                             const QString &changedData)
{
    QString body;
    // The split drops the closing brackets, so each piece gets its own back: "[A][B]" gives "[A",
    // "[B" and an empty tail, which is skipped. Text after the last bracket is kept and receives a
    // bracket too.
    for (const QString &piece : changedData.split(QLatin1Char(']'))) {
        if (!piece.trimmed().isEmpty())
            body += kCrLf + piece + QLatin1Char(']');
    }
    if (body.trimmed().isEmpty())
        return {};
    const QString on = changedOn.isNull()
                           ? QStringLiteral("Unknown")
                           : app::toDayText(changedOn.toDate());
    // The body already begins with CR LF, so one empty line stands between the asterisks and the
    // first piece.
    return QStringLiteral("Changed By :") + changedBy + kCrLf + QStringLiteral("Changed On :") + on
           + kCrLf + QString(50, QLatin1Char('*')) + kCrLf + body;
}

frmOwner::frmOwner(QWidget *parent)
    : DataChangeForm(QStringLiteral("frmOwner"), ComparisonPanel::Config::OwnerOnly,
                     EnquiryComparisonGateway::Stamp::Change, parent)
{
    setDescribedSize(11805, 8700);
    // Never shown: the change type always reads "All".
    m_combo1->hide();
    // Both steps stay disabled until a search has brought changes to walk through.
    m_cmdPrev->setEnabled(false);
    m_cmdNext->setEnabled(false);

    auto *textFrame = new QGroupBox(this);
    m_txtOwnerAdmin = ui::named(new QTextEdit(textFrame), QStringLiteral("txtOwnerAdmin"));
    m_txtOwnerAdmin->setReadOnly(true);
    m_txtOwnerAdmin->setLineWrapMode(QTextEdit::NoWrap);
    m_txtOwnerAdmin->setFont(QFont(QStringLiteral("Courier New"), 9));
    m_txtOwnerAdmin->setStyleSheet(QStringLiteral("QTextEdit { background: white; }"));
    (new QVBoxLayout(textFrame))->addWidget(m_txtOwnerAdmin);

    auto *body = new QHBoxLayout;
    body->addWidget(scrollingPanel(this, m_panel), 1);
    body->addWidget(textFrame, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(dataChangeHeading(this, QStringLiteral("Label1")), 0, Qt::AlignHCenter);
    layout->addLayout(selectionRow());
    layout->addLayout(body, 1);
    layout->addLayout(stepButtons(m_cmdPrev, m_cmdNext));

    QList<QWidget *> order = selectionOrder();
    order << m_cmdPrev << m_cmdNext;
    for (int row = 0; row < ComparisonPanel::kRows; ++row)
        order << m_panel->box(Side::Owner, row);
    ui::chainTabOrder(order);
    // No box selects its text as it takes the focus, on Tab neither.
    setFocusStyle(m_txtRegnNo, FocusStyle::Plain);
    for (int row = 0; row < ComparisonPanel::kRows; ++row)
        setFocusStyle(m_panel->box(Side::Owner, row), FocusStyle::Plain);

    // A failing step disables its button without a message; the reason goes to the log.
    connect(m_cmdPrev, &QPushButton::clicked, this, [this] {
        if (!app::guardedQuietly([this] { stepBack(); }, "frmOwner: the step back"))
            m_cmdPrev->setEnabled(false);
    });
    connect(m_cmdNext, &QPushButton::clicked, this, [this] {
        if (!app::guardedQuietly([this] { stepOn(); }, "frmOwner: the step on"))
            m_cmdNext->setEnabled(false);
    });
    m_dtPicker3->setFocus();
    // Opens with every row in sight; the registry's keeper makes it shorter, its rows scrolling,
    // where the screen is lower.
    resize(sizeHint());
}

// Clears the panel and the change text together, so that neither half is left showing a vehicle
// the other no longer shows.
void frmOwner::numberBoxEntered()
{
    m_panel->clear();
    m_txtOwnerAdmin->clear();
}

void frmOwner::search()
{
    // The old changes go and both steps are disabled before the queries run. If a query fails or
    // finds no changes, the buttons cannot walk through the rows of the previous vehicle.
    m_changes = db::Recordset();
    m_cmdPrev->setEnabled(false);
    m_cmdNext->setEnabled(false);
    const QString number = m_txtRegnNo->currentText().trimmed();
    EnquiryComparisonGateway gateway(db::cnnMain());
    db::Recordset owner = gateway.owner(number);
    if (owner.isEmpty()) {
        ui::Messages::information(
            QStringLiteral("No data available for this Regn.No at 'Owner' Table ...."),
            QStringLiteral("Blank Data"));
    } else {
        m_panel->load(Side::Owner, owner);
        // Comes after load() so that the single blank is what remains in row 23, whatever the
        // record held for it.
        m_panel->box(Side::Owner, 23)->setText(QStringLiteral(" "));
    }
    // A missing owner record does not end the search: the changes are still fetched and shown, and
    // each of the two gaps has its own message.
    m_changes = gateway.changes(number);
    if (m_changes.isEmpty()) {
        ui::Messages::information(
            QStringLiteral("No data available for this Regn.No at 'OwnerAdmin' Table."));
        return;
    }
    // Previous needs an earlier row to go to. With three changes the cursor lands on the third,
    // Previous is enabled and Next stays disabled from above; with one change both stay disabled.
    m_cmdPrev->setEnabled(m_changes.recordCount() > 1);
    m_changes.moveLast();
    showChange();
}

// Needs the cursor on a row. Callers either test bof() or eof() after a move or have just gone to
// the first or last row.
void frmOwner::showChange()
{
    const QVariant data = m_changes.value(QStringLiteral("changed_data"));
    // A change without text shows none: the box never credits it with another change's text.
    if (data.isNull()) {
        m_txtOwnerAdmin->clear();
        return;
    }
    QString text = changeText(m_changes.text(QStringLiteral("changedby")),
                              m_changes.value(QStringLiteral("change_on")), data.toString());
    m_txtOwnerAdmin->clear();
    m_txtOwnerAdmin->setAlignment(Qt::AlignCenter);
    m_txtOwnerAdmin->setPlainText(text.replace(kCrLf, QStringLiteral("\n")));
    // Each line of the text is a block with an alignment of its own, so the centring is merged
    // over the whole document. Merging changes the alignment and leaves the other block properties
    // as they are.
    QTextCursor cursor(m_txtOwnerAdmin->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignCenter);
    cursor.mergeBlockFormat(centred);
}

// Steps to the row before. From row 2 of 3 it shows row 1 and leaves Previous enabled; one more
// press moves before the first row, keeps the text of row 1 on view and disables Previous.
void frmOwner::stepBack()
{
    m_cmdNext->setEnabled(true);
    if (m_changes.bof()) {
        m_changes.moveFirst();
        showChange();
    } else {
        m_changes.movePrevious();
        if (!m_changes.bof())
            showChange();
    }
    m_cmdPrev->setEnabled(!m_changes.bof());
}

void frmOwner::stepOn()
{
    m_cmdPrev->setEnabled(true);
    if (m_changes.eof()) {
        m_changes.moveLast();
        showChange();
        return;
    }
    m_changes.moveNext();
    // Running past the last row changes no text: the last change stays on view and only Next is
    // disabled. The cursor remains behind the last row until the next step.
    if (m_changes.eof())
        m_cmdNext->setEnabled(false);
    else
        showChange();
}

} // namespace qeb::enquiry
