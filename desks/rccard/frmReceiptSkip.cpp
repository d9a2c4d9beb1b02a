// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/frmReceiptSkip.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/ReportWindow.h"
#include "desks/rccard/RcReceiptSkipGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::rccard {

// Moves a cashier's running receipt book past its current number. Choosing a user calls
// showBook(), which fills the four boxes from the gateway; the skip button hands the shown book
// and number back to the gateway and then shows the book again. The boxes are the only memory
// between the two steps, so what is skipped is what the user sees.
frmReceiptSkip::frmReceiptSkip(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmReceiptSkip"));
    setWindowTitle(QStringLiteral("Receipt Skip Form :"));
    // This window has no key handling of its own.
    app::handleNamedKeysOnly(*this);

    auto *frame = new QGroupBox(QStringLiteral("Select The User :"), this);
    auto *grid = new QGridLayout(frame);
    m_cmbUser = ui::named(new QComboBox(frame), QStringLiteral("cmbUser"));
    grid->addWidget(m_cmbUser, 0, 0, 1, 4);
    m_txtBook = ui::addBox(grid, 1, 0, QStringLiteral("txtBook"), QStringLiteral("Book-No."), true);
    m_txtStart = ui::addBox(grid, 1, 1, QStringLiteral("txtStart"),
                            QStringLiteral("Start Receipt No."), true);
    m_txtCurrent = ui::addBox(grid, 1, 2, QStringLiteral("txtCurrent"),
                              QStringLiteral("Current Receipt No."), true);
    m_txtEnd = ui::addBox(grid, 1, 3, QStringLiteral("txtEnd"), QStringLiteral("End Receipt No."),
                          true);
    m_cmdIncr = ui::addButton(frame, QStringLiteral("cmdIncr"),
                              QStringLiteral("SKIPPED ONE CURRENT RECEIPT NUMBER"));
    grid->addWidget(m_cmdIncr, 4, 0, 1, 4);
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    auto *buttons = ui::buttonRow({m_cmdExit});
    layout->addLayout(buttons);

    // The activated signal comes from a user's choice and not from setCurrentIndex(), so filling
    // the list below runs no query.
    connect(m_cmbUser, &QComboBox::activated, this, [this] { showBook(); });
    connect(m_cmdIncr, &QPushButton::clicked, this, &frmReceiptSkip::skip);
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);

    app::guarded([&] {
        m_cmbUser->addItems(RcReceiptSkipGateway(db::cnnMain()).users());
        // Takes back the first entry that Qt selects while filling the list, so that no cashier is
        // preselected.
        m_cmbUser->setCurrentIndex(-1);
    });
}

void frmReceiptSkip::showBook()
{
    // Emptied before the query, so a user without a running book, or a failed call, leaves empty
    // boxes and not the numbers of the cashier shown before.
    for (QLineEdit *box : {m_txtBook, m_txtStart, m_txtCurrent, m_txtEnd})
        box->clear();
    app::guarded([&] {
        const auto book = RcReceiptSkipGateway(db::cnnMain()).runningBook(m_cmbUser->currentText());
        if (book) {
            m_txtBook->setText(book->bookNo);
            m_txtStart->setText(book->startNo);
            m_txtCurrent->setText(book->currentNumber());
            m_txtEnd->setText(book->endNo);
        }
    });
}

void frmReceiptSkip::skip()
{
    // An empty current number means that no book is shown, so there is nothing to skip.
    if (m_txtCurrent->text().trimmed().isEmpty())
        return;
    using Result = RcReceiptSkipGateway::Result;
    // This start value also covers a failed call: result then stays NoBook, and neither message
    // below appears.
    Result result = Result::NoBook;
    app::guarded([&] {
        result = RcReceiptSkipGateway(db::cnnMain())
                     .skip(m_cmbUser->currentText(), {m_txtBook->text(), m_txtCurrent->text()},
                           app::globals().strCurrentUser.trimmed());
    });
    // The book as it stands now, also behind a message.
    showBook();
    // Only these two results are told here; after any other one the refreshed boxes are all the
    // user sees.
    if (result == Result::EndNumber)
        ui::Messages::information(RcReceiptSkipGateway::endNumberMessage());
    else if (result == Result::Moved)
        ui::Messages::information(RcReceiptSkipGateway::movedMessage());
}

} // namespace qeb::rccard
