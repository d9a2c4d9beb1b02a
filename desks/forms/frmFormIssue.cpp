// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/forms/frmFormIssue.h"

#include "app/DayText.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "desks/forms/FormsIssueGateway.h"
#include "desks/forms/FormsEntryLayout.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReloadingComboBox.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qeb::forms {

namespace {

// Takes the issue of printed forms to a seller from entry to the database. The window opens with
// both lists, the current user and the server's date filled in, and choosing a seller sets off a
// look-up of what he already holds. Saving takes the texts as they stand, has them checked against
// the date and the listed items, and then has the gateway make the issue. A refusal leads back to
// the box at fault with the entry kept, while a success empties the entry for the next issue.
QStringList itemsOf(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace

frmFormIssue::frmFormIssue(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmFormIssue"));
    setWindowTitle(QStringLiteral("Forms Issue"));
    // Enter moves on as Tab does; Esc has no action.
    setEscapeCloses(false);
    // Enter moves on from every control, a button too: it never presses one.
    enterActsAsTab();

    auto *grid = new QGridLayout;
    // The box gets its own means to refill, since resetIssueEntry empties the list without reading
    // it again.
    m_cmbFORM_NO = ui::named(new ui::ReloadingComboBox(this, [this] { fillIssueFormList(); }),
                             QStringLiteral("cmbFORM_NO"));
    grid->addWidget(ui::addCaption(this, QStringLiteral("Form No. : "), QStringLiteral("Label1")),
                    0, 0);
    grid->addWidget(m_cmbFORM_NO, 0, 1);
    m_txtISSUED_ON = ui::addRowBox(grid, 1, QStringLiteral("txtISSUED_ON"),
                                   QStringLiteral("Issue Date : "), false, 0,
                                   QStringLiteral("Label2"));
    m_cmbISSUED_TO = ui::named(new ui::ReloadingComboBox(this, [this] { fillSellerList(); }),
                               QStringLiteral("cmbISSUED_TO"));
    grid->addWidget(ui::addCaption(this, QStringLiteral("Issue To : "), QStringLiteral("Label3")),
                    2, 0);
    grid->addWidget(m_cmbISSUED_TO, 2, 1);
    m_txtISSUED_BY = ui::addRowBox(grid, 3, QStringLiteral("txtISSUED_BY"),
                                   QStringLiteral("Issued By : "), false, 0,
                                   QStringLiteral("Label4"));
    ui::makeDisplayOnly(m_txtISSUED_BY);
    m_txtISSUE_NO = addNumberBox(grid, 4, QStringLiteral("txtISSUE_NO"),
                                 QStringLiteral("No. of Issue : "), QStringLiteral("Label5"), 0);

    const EntryButtons buttons = layOutEntry(this, grid);
    ui::chainTabOrder({m_cmbFORM_NO, m_txtISSUED_ON, m_cmbISSUED_TO, m_txtISSUED_BY, m_txtISSUE_NO,
                       buttons.save, buttons.cancel, buttons.exit});
    // Qt sends activated for a choice made by the user and not for setCurrentIndex, so filling or
    // clearing the list does not set off the look-up.
    connect(m_cmbISSUED_TO, &QComboBox::activated, this, &frmFormIssue::checkInHand);
    connect(buttons.save, &QPushButton::clicked, this, &frmFormIssue::save);

    // The steps share one guard: when a read throws, those after it are skipped.
    app::guarded([this] {
        fillIssueFormList();
        fillSellerList();
        m_txtISSUED_BY->setText(app::globals().strCurrentUser);
        m_txtISSUED_ON->setText(serverToday());
    });
    m_cmbFORM_NO->setFocus();
}

// The day comes from the database server and not from this computer's clock; save takes the day
// for its check from the same source.
QString frmFormIssue::serverToday()
{
    return app::toDayText(db::cnnMain().serverToday());
}

// The numbers are read before the box is cleared, so a failed read leaves the old list standing.
// Qt makes the first item current when items go into an empty box; the index -1 undoes that, so no
// form looks chosen.
void frmFormIssue::fillIssueFormList()
{
    const QStringList forms = FormsIssueGateway(db::cnnMain()).formNumbers();
    m_cmbFORM_NO->clear();
    m_cmbFORM_NO->addItems(forms);
    m_cmbFORM_NO->setCurrentIndex(-1);
}

// Works as fillIssueFormList does: read first, then replace, then leave nothing chosen.
void frmFormIssue::fillSellerList()
{
    const QStringList sellers = FormsIssueGateway(db::cnnMain()).sellers();
    m_cmbISSUED_TO->clear();
    m_cmbISSUED_TO->addItems(sellers);
    m_cmbISSUED_TO->setCurrentIndex(-1);
}

void frmFormIssue::checkInHand()
{
    // Stays empty when the look-up gives no figure, and then no warning is shown.
    std::optional<qint64> held;
    // The warning is advice only: a failed look-up shows nothing and goes to the log.
    if (!app::guardedQuietly(
            [&] {
                held = FormsIssueGateway(db::cnnMain())
                           .inHand(m_cmbISSUED_TO->currentText(), m_cmbFORM_NO->currentText());
            },
            "frmFormIssue: reading the stock in hand"))
        return;
    if (held && FormsIssueGateway::holdsEnough(*held)) {
        ui::Messages::critical(FormsIssueGateway::holdsEnoughMessage(), QStringLiteral("Validation"));
        m_cmbISSUED_TO->setFocus();
        return;
    }
    // A combo box has a line edit only while it is editable, hence the test. Selecting the text
    // lets the next typing replace the name.
    if (QLineEdit *edit = m_cmbISSUED_TO->lineEdit())
        edit->selectAll();
}

void frmFormIssue::save()
{
    using Refusal = FormsIssueGateway::Refusal;
    // One copy of the entry serves both the check and the issue, so both judge the same texts. The
    // count stays text here and is left to the gateway to read.
    const IssueEntry entry{m_cmbFORM_NO->currentText(), m_txtISSUED_ON->text(),
                           m_cmbISSUED_TO->currentText(), m_txtISSUE_NO->text()};
    Refusal refusal = Refusal::None;
    if (!app::guarded([&] {
            // The items now in the two boxes go along, because typed text need not be one of them.
            refusal = FormsIssueGateway::check(entry, db::cnnMain().serverToday(),
                                               itemsOf(m_cmbISSUED_TO), itemsOf(m_cmbFORM_NO));
        }))
        return;
    // The issue checks again inside its transaction what may have changed since.
    if (refusal == Refusal::None
        && !app::guarded([&] {
               // Runs only after a clean first check, and its answer replaces that one. A seller
               // refused here as UnknownSeller therefore gets the same message and focus as one
               // refused by the first check.
               refusal = FormsIssueGateway(db::cnnMain()).issue(entry,
                                                                app::globals().strCurrentUser);
           }))
        return;
    if (refusal != Refusal::None) {
        ui::Messages::information(FormsIssueGateway::message(refusal));
        // There is no default case, so a compiler that warns of unhandled enum values points here
        // when a Refusal is added.
        switch (refusal) {
        case Refusal::NoForm:
        case Refusal::UnknownForm: m_cmbFORM_NO->setFocus(); break;
        case Refusal::NoDate:
        case Refusal::InvalidDate:
        case Refusal::FutureDate: m_txtISSUED_ON->setFocus(); break;
        case Refusal::NoSeller:
        case Refusal::UnknownSeller: m_cmbISSUED_TO->setFocus(); break;
        case Refusal::ZeroCount: m_txtISSUE_NO->setFocus(); break;
        case Refusal::None: break;
        }
        return;
    }
    ui::Messages::information(QStringLiteral("Successfully Issued."));
    // Has a guard of its own because the issue is already made: a failure here concerns only the
    // emptying of the window.
    app::guarded([this] { resetIssueEntry(); });
}

// The date is read from the server last, so the boxes are already empty and the focus set if that
// read fails.
void frmFormIssue::resetIssueEntry()
{
    m_cmbFORM_NO->clear();
    m_cmbFORM_NO->clearEditText();
    m_cmbISSUED_TO->clear();
    m_cmbISSUED_TO->clearEditText();
    m_txtISSUE_NO->clear();
    m_txtISSUED_BY->clear();
    m_cmbFORM_NO->setFocus();
    m_txtISSUED_ON->setText(serverToday());
}

} // namespace qeb::forms
