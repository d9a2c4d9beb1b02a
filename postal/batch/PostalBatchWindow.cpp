// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/batch/PostalBatchWindow.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/MainStatus.h"
#include "app/ReportRefusal.h"
#include "app/PrintOutcome.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateChecks.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"
#include "postal/common/ManualLicenceSchema.h"
#include "postal/common/PostalKeys.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qeb::postal {

namespace {

// Takes one batch list from its two dates to printed letters. generate() reads the keys into
// m_keys, shows their count and uncovers the print frame; printRun() then walks the chosen rows of
// m_keys and passes each key through printLetter() to m_printer. The count's box links the two
// steps: generate() empties it first and fills it only once keys are found, and printRun() refuses
// while it is empty. The spec decides the caption, the list and the letter, so one class serves
// each entry of batchWindows().
const QColor kBatchBack(0x6A, 0xA6, 0x9A);
const QColor kBatchYellow(0xFF, 0xFF, 0x00);

// The palette is a copy, so it must be set on the widget again; labels and radio buttons draw
// their text in the WindowText role.
void yellowText(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, kBatchYellow);
    widget->setPalette(palette);
}

} // namespace

// The printer is made with the window and takes the user and the schemas as they stand at that
// moment; a later change of the globals does not reach it.
PostalBatchWindow::PostalBatchWindow(const BatchWindowSpec &spec, QWidget *parent)
    : ui::Form(parent), m_spec(spec),
      m_printer(db::cnnMain(), spec.letter, app::globals().strCurrentUser,
                app::globals().strDlSchema, manualLicenceSchema())
{
    setObjectName(QString::fromLatin1(spec.name));
    setWindowTitle(QString::fromLatin1(spec.caption));
    // Enter moves on only from the date boxes.
    useLetterWindowKeys(*this);
    ui::fillBackground(this, kBatchBack);

    auto *layout = new QVBoxLayout(this);
    auto *frame1 = ui::named(new QGroupBox(QStringLiteral("Activation Date Wise Address Print :"),
                                           this),
                             QStringLiteral("Frame1"));
    frame1->setStyleSheet(QStringLiteral("QGroupBox { color: #C0FFC0; }"));
    auto *grid1 = new QGridLayout(frame1);
    auto *label1 = ui::addCaption(frame1, QStringLiteral("From Date :"), QStringLiteral("Label1"));
    auto *label2 = ui::addCaption(frame1, QStringLiteral("To Date :"), QStringLiteral("Label2"));
    yellowText(label1);
    yellowText(label2);
    m_from = ui::named(new ui::MaskedDateBox(frame1), QStringLiteral("mskedrptdt"));
    m_to = ui::named(new ui::MaskedDateBox(frame1), QStringLiteral("mskedrptdtto"));
    m_generate = ui::addButton(frame1, QStringLiteral("Generate"), QStringLiteral("&Generate..."));
    m_listBar = ui::named(new QProgressBar(frame1), QStringLiteral("PBar"));
    m_listBar->hide();
    grid1->addWidget(label1, 0, 0);
    grid1->addWidget(m_from, 0, 1);
    grid1->addWidget(label2, 0, 2);
    grid1->addWidget(m_to, 0, 3);
    grid1->addWidget(m_generate, 0, 4);
    grid1->addWidget(m_listBar, 1, 0, 1, 5);
    layout->addWidget(frame1);

    m_frame2 = ui::named(new QFrame(this), QStringLiteral("Frame2"));
    auto *grid2 = new QGridLayout(m_frame2);
    auto *label3 = ui::addCaption(m_frame2, QStringLiteral("Number of Record :"),
                                  QStringLiteral("Label3"));
    yellowText(label3);
    m_tbRec = ui::named(new QLineEdit(m_frame2), QStringLiteral("tbRec"));
    ui::makeReadOnly(m_tbRec);
    m_optAll = ui::named(new QRadioButton(QStringLiteral("Print All"), m_frame2),
                         QStringLiteral("optall"));
    m_optPage = ui::named(new QRadioButton(QStringLiteral("Print Pages"), m_frame2),
                          QStringLiteral("optpage"));
    yellowText(m_optAll);
    yellowText(m_optPage);
    m_optAll->setChecked(true);
    auto *label4 = ui::addCaption(m_frame2, QStringLiteral("Pages From :"), QStringLiteral("Label4"));
    auto *label5 = ui::addCaption(m_frame2, QStringLiteral("Pages To :"), QStringLiteral("Label5"));
    yellowText(label4);
    yellowText(label5);
    m_tbPfrom = ui::named(new QLineEdit(m_frame2), QStringLiteral("tbPfrom"));
    m_tbPto = ui::named(new QLineEdit(m_frame2), QStringLiteral("tbPto"));
    for (QLineEdit *box : {m_tbPfrom, m_tbPto}) {
        ui::makeDigitsOnly(box);
        // Matches Print All, which is checked above; from then on choosePages() keeps the boxes in
        // step with the option.
        box->setEnabled(false);
    }
    m_printBar = ui::named(new QProgressBar(m_frame2), QStringLiteral("PBar1"));
    m_printBar->hide();
    auto *cmdGen = ui::addButton(m_frame2, QStringLiteral("cmdGen"), QStringLiteral("&Print..."));
    auto *cmdExit = ui::addButton(m_frame2, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    grid2->addWidget(label3, 0, 0);
    grid2->addWidget(m_tbRec, 0, 1);
    grid2->addWidget(m_optAll, 1, 0);
    grid2->addWidget(m_optPage, 1, 1);
    grid2->addWidget(label4, 2, 0);
    grid2->addWidget(m_tbPfrom, 2, 1);
    grid2->addWidget(label5, 2, 2);
    grid2->addWidget(m_tbPto, 2, 3);
    grid2->addWidget(m_printBar, 3, 0, 1, 4);
    grid2->addLayout(ui::buttonRow({cmdGen, cmdExit}), 4, 0, 1, 4);
    // Uncovered by the first generate() that finds keys. A later one that finds none does not hide
    // it again, so printRun() has to check for a list itself.
    m_frame2->hide();
    layout->addWidget(m_frame2);

    ui::chainTabOrder({m_from, m_to, m_generate, m_tbPfrom, m_tbPto, cmdGen, cmdExit, m_tbRec, m_optAll,
                       m_optPage});
    ui::addDateCheck(this, m_from);
    ui::addDateCheck(this, m_to);
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_from || control == m_to)
            tabFrom(control);
    });
    // The whole of generate() is guarded here, while printRun() guards each letter itself, so that
    // after an error it can still hide its bar and show the last print's result.
    connect(m_generate, &QPushButton::clicked, this, [this] { app::guarded([this] { generate(); }); });
    connect(cmdGen, &QPushButton::clicked, this, [this] { printRun(); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    connect(m_optAll, &QRadioButton::clicked, this, [this] { choosePages(false); });
    connect(m_optPage, &QRadioButton::clicked, this, [this] { choosePages(true); });
    m_from->setFocus();
}

void PostalBatchWindow::closeEvent(QCloseEvent *event)
{
    app::setMainStatusText(QString::fromLatin1(app::kMainMenuStatusText));
    ui::Form::closeEvent(event);
}

// Going back to Print All must empty the boxes, not just disable them: printRun() compares the
// page-to box with the count in either mode, so a leftover 50 against 20 records would stop the
// run.
void PostalBatchWindow::choosePages(bool pages)
{
    if (!pages) {
        m_tbPfrom->clear();
        m_tbPto->clear();
    }
    m_tbPfrom->setEnabled(pages);
    m_tbPto->setEnabled(pages);
}

void PostalBatchWindow::generate()
{
    // The order is checked only when both boxes hold dates, before anything is emptied.
    if (m_from->date().isValid() && m_to->date().isValid()
        && !ui::requireDateOrder(m_from->date(), m_to->date(), m_from,
                                 QStringLiteral("To date can not be less than from date.")))
        return;
    // From here on each early return leaves the count empty, and printRun() then asks for a new
    // list.
    m_tbRec->clear();
    m_tbPfrom->clear();
    m_tbPto->clear();
    // Not ui::requireDate: this box has no icon, and the focus goes to the from box whichever
    // box failed.
    if (!m_from->isValidDate() || !m_to->isValidDate()) {
        ui::Messages::plain(QStringLiteral("Please Check The Date !!!"));
        m_from->setFocus();
        return;
    }
    // Emptied before the read, so that no keys of the former dates remain should the query throw.
    m_keys.clear();
    m_keys = PostalBatchGateway(db::cnnMain(), app::globals().strDlSchema)
                 .keys(m_spec.kind, m_from->date(), m_to->date());
    if (m_keys.isEmpty()) {
        app::showRefusal(this, {QStringLiteral("There Is No Such Record On This Date"),
                                m_from->objectName()});
        return;
    }
    // The rows arrive in one read, so the listing's bar runs to the count at once.
    m_listBar->setRange(0, int(m_keys.size()));
    m_listBar->setValue(0);
    m_listBar->show();
    m_listBar->setValue(int(m_keys.size()));
    m_listBar->hide();
    // Set only once keys are at hand; printRun() reads the count back from this text.
    m_tbRec->setText(QString::number(m_keys.size()));
    m_frame2->show();
}

BatchLetterPrinter::Outcome PostalBatchWindow::printLetter(const QString &key)
{
    return m_printer.printLetter(key);
}

// Settles the first and last row, then prints them. Rows count from 1 as the user types them:
// pages 3 to 5 print m_keys.at(2) to m_keys.at(4), and Print All takes 1 to the count.
void PostalBatchWindow::printRun()
{
    if (m_tbRec->text().isEmpty()) {
        app::showRefusal(this, {QStringLiteral("Please generate first."),
                                m_generate->objectName()});
        return;
    }
    const int count = m_tbRec->text().toInt();
    int first = 1;
    int last = count;
    if (m_optPage->isChecked()) {
        if (m_tbPfrom->text().trimmed().isEmpty()) {
            app::showRefusal(this, {QStringLiteral("Please insert page from."),
                                    m_tbPfrom->objectName()});
            return;
        }
        if (m_tbPto->text().trimmed().isEmpty()) {
            app::showRefusal(this, {QStringLiteral("Please insert page to."),
                                    m_tbPto->objectName()});
            return;
        }
        first = m_tbPfrom->text().toInt();
        last = m_tbPto->text().toInt();
    }
    // Under Print All the box is empty, toInt() gives 0 and the test passes. Only the upper end is
    // checked: from 8 to 5 is let through, and the loop below then prints nothing.
    if (m_tbPto->text().toInt() > count) {
        app::showRefusal(this, {QStringLiteral("Page to can not be greater than Number of Record."),
                                m_tbPto->objectName()});
        return;
    }
    // Comes from a typed 0, as an empty list never fills the count. A progress bar with the range
    // 0 to 0 would show itself as busy without end.
    if (last == 0)
        return;
    m_printBar->setRange(0, last);
    m_printBar->setValue(0);
    m_printBar->show();
    // Without this, a run that prints nothing would show the saved file of an earlier run again at
    // its end.
    m_printer.startRun();
    // The rows first to last in list order, one letter each; an error ends the run and the
    // letters before it stay printed and logged. There is no row 0: from it nothing prints.
    for (int row = first; row >= 1 && row <= last && row <= m_keys.size(); ++row) {
        m_printBar->setValue(m_printBar->value() + 1);
        // A starting value only: when the guarded call fails, the loop ends before the outcome is
        // read.
        BatchLetterPrinter::Outcome outcome = BatchLetterPrinter::Outcome::PassedOver;
        if (!app::guarded([&] { outcome = printLetter(m_keys.at(row - 1)); }))
            break;
        if (outcome == BatchLetterPrinter::Outcome::NoHeading) {
            ui::Messages::information(BatchLetterPrinter::message(outcome));
            break;
        }
        // Concerns this one key, so the run goes on with the next row after the message. A
        // PassedOver letter is skipped without a message, though the bar has counted it.
        if (outcome == BatchLetterPrinter::Outcome::CriteriaMismatch)
            ui::Messages::information(BatchLetterPrinter::message(outcome));
    }
    // Reached after a break as well, so the bar does not stay behind when a run stops early.
    m_printBar->hide();
    // Shown once for the whole run, from the last job alone, and only when that job went to a
    // file.
    if (m_printer.lastPrint().savedToFile)
        app::guarded([this] { app::showPrintResult(m_printer.lastPrint()); });
}

} // namespace qeb::postal
