// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/frmEnfDispose.h"

#include "app/Guarded.h"
#include "desks/enforcement/EnfCaseGateway.h"
#include "desks/enforcement/EnfValues.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::enforcement {

// Marks a paid case as disposed of after showing it to the user. Leaving the number box runs
// lookUp, which fills the details and turns Dispose on; a change to the number empties them and
// turns it off again. dispose then writes by the number in the box and resets the window for the
// next case. The button's enabled state is thus the link between the two steps: it stands for a
// case that was looked up for the number now typed.
QString frmEnfDispose::notFoundMessage()
{
    return QStringLiteral("Either Record not Found...\r\n       OR\r\nData Already Disposed...\r\n"
                          "       OR\r\nNo-Transaction Pending......");
}

frmEnfDispose::frmEnfDispose(QWidget *parent)
    : EnfForm(QStringLiteral("frmEnfDispose"),
              QStringLiteral("   E N F O R C E M E N T     D I S P O S E    ::"),
              Focus::Yellow, parent)
{

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *numberFrame = new QGroupBox(QStringLiteral("Enter  Sizure_List_No  ::"), this);
    auto *numberRow = new QHBoxLayout(numberFrame);
    m_txtEnfNo = ui::named(new QLineEdit(numberFrame), QStringLiteral("txtEnfNo"));
    ui::makeUpperCase(m_txtEnfNo);
    numberRow->addWidget(m_txtEnfNo);
    top->addWidget(numberFrame);
    auto *receiptFrame = new QGroupBox(this);
    auto *receiptRow = new QHBoxLayout(receiptFrame);
    receiptRow->addWidget(ui::addCaption(receiptFrame, QStringLiteral("Receipt No.  ::")));
    m_lblRcptNo = EnfCaseView::valueLabel(receiptFrame, QStringLiteral("lblRcptNo"));
    receiptRow->addWidget(m_lblRcptNo);
    top->addWidget(receiptFrame);
    layout->addLayout(top);

    auto *details = new QGroupBox(this);
    auto *grid = new QGridLayout(details);
    const auto caption = [details](const char *text) {
        return ui::addCaption(details, QString::fromLatin1(text));
    };
    m_view = EnfCaseView::make(details);
    grid->addWidget(caption("Seized By :"), 0, 0);
    grid->addWidget(m_view.seizBy, 0, 1, 1, 3);
    // placeDues fills the grid from row 1 and returns the row at which the layout goes on, so the
    // registration number and seizure date follow the dues without a fixed row number here.
    const int row = m_view.placeDues(grid, 1);
    grid->addWidget(caption("Regn. No :"), row, 0);
    grid->addWidget(m_view.regnNo, row, 1);
    grid->addWidget(caption("Seizure Date :"), row, 2);
    grid->addWidget(m_view.seizureDt, row, 3);
    layout->addWidget(details);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(ui::addCaption(this, QStringLiteral("Total ::")));
    bottom->addWidget(m_view.total);
    bottom->addWidget(ui::addCaption(this, QStringLiteral("Rs/-")));
    m_cmdDispose = ui::addButton(this, QStringLiteral("cmdDispose"), QStringLiteral("&Dispose"));
    // Nothing has been looked up yet; only a successful lookUp turns the button on.
    m_cmdDispose->setEnabled(false);
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    bottom->addLayout(ui::buttonRow({m_cmdDispose, m_cmdExit}));
    layout->addLayout(bottom);
    ui::chainTabOrder({m_txtEnfNo, m_cmdDispose, m_cmdExit});

    addLeaveCheck(m_txtEnfNo, [this] { return lookUp(); });
    // textChanged also fires when code changes the text, so the clear() in dispose passes through
    // here as well as the user's typing.
    connect(m_txtEnfNo, &QLineEdit::textChanged, this, [this] {
        emptyDetails();
        // Dispose acts only on the case looked up for the number now in the box.
        m_cmdDispose->setEnabled(false);
    });
    connect(m_cmdDispose, &QPushButton::clicked, this, &frmEnfDispose::dispose);
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_txtEnfNo->setFocus();
}

void frmEnfDispose::emptyDetails()
{
    m_lblRcptNo->clear();
    m_view.clear();
}

// Looks up the paid case for the typed number and answers the leave check. False is returned in
// one case only, when the number was searched for and not found; an empty box or a failed database
// call answers true, so neither holds the user in the box.
bool frmEnfDispose::lookUp()
{
    // Trimmed here and again in dispose, so both steps use the same number: " 125 " is looked up
    // and disposed of as "125".
    const QString number = m_txtEnfNo->text().trimmed();
    if (number.isEmpty())
        return true;
    std::optional<EnfCase> found;
    if (!app::guarded([&] {
            found = EnfCaseGateway(db::cnnMain()).byNumber(number, EnfCaseGateway::Stage::Paid);
        }))
        return true;
    if (!found) {
        ui::Messages::information(notFoundMessage(), QStringLiteral("Wrong Input"));
        m_cmdDispose->setEnabled(false);
        m_txtEnfNo->setFocus();
        return false;
    }
    m_lblRcptNo->setText(found->receiptNo);
    m_view.show(*found);
    m_cmdDispose->setEnabled(true);
    return true;
}

void frmEnfDispose::dispose()
{
    bool disposed = false;
    // Two different failures are kept apart. If the guarded call itself fails, the method ends and
    // the case stays on screen; if it runs but the gateway answers false, the number no longer
    // names a case to dispose of and the branch below handles it.
    if (!app::guarded(
            [&] { disposed = EnfCaseGateway(db::cnnMain()).dispose(m_txtEnfNo->text().trimmed()); }))
        return;
    if (!disposed) {
        ui::Messages::information(notFoundMessage(), QStringLiteral("Wrong Input"));
        // The case shown is no longer one to dispose of: nothing of it stays on screen.
        emptyDetails();
        m_cmdDispose->setEnabled(false);
        m_txtEnfNo->setFocus();
        return;
    }
    ui::Messages::information(QStringLiteral("Sizure List No is Disposed....."),
                              QStringLiteral("Disposed"));
    // The number goes as well as the details, so the window stands as it did when opened: empty,
    // Dispose off, the cursor in the number box.
    m_txtEnfNo->clear();
    emptyDetails();
    m_cmdDispose->setEnabled(false);
    m_txtEnfNo->setFocus();
}

} // namespace qeb::enforcement
