// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/stickers/AddrTokenWindow.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/LicenceSchema.h"
#include "app/PrintOutcome.h"
#include "app/ReportRefusal.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/report/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateChecks.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/Messages.h"
#include "postal/stickers/PostalStickerCandidateGateway.h"
#include "postal/stickers/StickerSheetPrinter.h"
#include "postal/common/PostalKeys.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>

#include <optional>

namespace qeb::postal {

namespace {

// Runs the address sticker windows, all from one class whose behaviour is set by an AddrTokenSpec.
// A click on Print goes to print(), which builds a run when m_newRun is set and otherwise prints
// the next pending sheet. Building checks the input, fetches the candidates and then either prints
// them all at once (Direct) or stores them as a run printed sheet by sheet (Staged). run() keeps
// the same StickerRun between clicks, so pending sheets carry over. Work that can throw goes
// through app::guarded(), and print() puts the buttons and the run state right afterwards.
StickerRunKind kindOf(const char *name, const QString &type, int perSheet, const QString &flag,
                      StickerRunKind::Serial serial = StickerRunKind::Serial::FirstPrint)
{
    return StickerRunKind{QString::fromLatin1(name), type, perSheet, serial, flag};
}

const QString kFrameDates = QStringLiteral("Enter From Date And To Date.Take Print");

} // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Rows are filled by position: a field added in the middle of AddrTokenSpec shifts
// all the values after it. The staged rows here use 12 stickers a sheet and the direct ones 8,
// with an empty flag.
const std::vector<AddrTokenSpec> &addrTokenWindows()
{
    using Spec = AddrTokenSpec;
    static const std::vector<AddrTokenSpec> specs = {
        {"frmPMTApprovalAddrToken", QStringLiteral("    Approval Date Wise Permit Address Print"),
         kFrameDates, QStringLiteral("Print Approval Date Wise Permit Postal  Address"),
         Spec::Run::Staged, Spec::DateChecks::Ordered,
         kindOf("PMT-APPROVAL", kTypePmt, 12, QStringLiteral("N")),
         [](db::Connection &cnn, const StickerCriteria &c) {
             return PostalStickerCandidateGateway(cnn).permitApprovals(c.from, c.to);
         },
         false, false, ui::MessageKind::Plain},
        {"frmRCActivationAddrToken",
         QStringLiteral("      Activation Date Wise RC Address Sticker Print"),
         QStringLiteral("Take Print As On Date"),
         QStringLiteral("Print Activation/Updation  Date  Wise RC Postal  Address"),
         Spec::Run::Staged, Spec::DateChecks::None,
         kindOf("RC-ACTIVATION", kTypeRc, 12, QStringLiteral("N")),
         [](db::Connection &cnn, const StickerCriteria &) {
             // This window runs with DateChecks::None, so the dates in its criteria are never
             // filled; the query takes none.
             return PostalStickerCandidateGateway(cnn).rcActivations();
         },
         true, true, ui::MessageKind::Critical},
        {"frmRCApprovalAddrToken", QStringLiteral("    Approval Date  Wise RC Address Token"),
         kFrameDates, QStringLiteral("Print Approval Date Wise RC  Address"), Spec::Run::Direct,
         Spec::DateChecks::Ordered, kindOf("RC-APPROVAL", kTypeRc, 8, QString()),
         [](db::Connection &cnn, const StickerCriteria &c) {
             return PostalStickerCandidateGateway(cnn).rcApprovals(c.from, c.to, c.today);
         },
         true, false, ui::MessageKind::Critical},
        {"frmDLApprovalAddrToken",
         QStringLiteral("      Approval Date Wise DL Address Sticker Print"), kFrameDates,
         QStringLiteral("Print Approval Date Wise DL  Address"), Spec::Run::Direct,
         Spec::DateChecks::Typed, kindOf("DL-APPROVAL", kTypeDl, 8, QString()),
         [](db::Connection &cnn, const StickerCriteria &c) {
             // The licence data is reached through a schema name that is asked for at each query,
             // not fixed in this table.
             return PostalStickerCandidateGateway(cnn).dlApprovals(app::licenceSchema(), c.from,
                                                                   c.to, c.today);
         },
         false, false, ui::MessageKind::Plain},
        // Reprinted stickers are logged with FLAG 1, so the returns they answer are not offered
        // again; a later return of the card is.
        {"frmRcActivationAddrTokenRep", QStringLiteral("RC Postal Address Reprint"), kFrameDates,
         QStringLiteral("Re-Print RC Postal Sticker"), Spec::Run::Staged, Spec::DateChecks::Ordered,
         kindOf("RC-REPRINT", kTypeRc, 12, QStringLiteral("1"), StickerRunKind::Serial::RcReprint),
         [](db::Connection &cnn, const StickerCriteria &c) {
             return PostalStickerCandidateGateway(cnn).returnedRcCards(c.from, c.to);
         },
         true, false, ui::MessageKind::Critical, false, true},
    };
    return specs;
}

// Builds either two date boxes or a kind list, depending on whether the spec has kinds. Later code
// tests m_kinds to tell the two apart. A spec with kinds must use DateChecks::None, because
// datesPass() would otherwise read date boxes that were not created.
AddrTokenWindow::AddrTokenWindow(AddrTokenSpec spec, QWidget *parent)
    : ui::Form(parent), m_spec(std::move(spec))
{
    setObjectName(QString::fromLatin1(m_spec.name));
    setWindowTitle(m_spec.caption);
    if (m_spec.keys == AddrTokenSpec::Keys::Sticker) {
        // Enter moves on from a date box; Enter in the kind list and Esc do nothing.
        useStickerWindowKeys(*this);
        setEnterMovesFocus(m_spec.kinds.empty());
    }

    auto *layout = new QVBoxLayout(this);
    auto *frame = ui::named(new QGroupBox(m_spec.frameCaption, this), QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    // Collects the input controls and buttons as they are created; it gives the tab order, and its
    // first entry gets the focus at the end.
    QList<QWidget *> order;
    if (m_spec.kinds.empty()) {
        m_from = ui::named(new ui::MaskedDateBox(frame), QStringLiteral("mskFromDate"));
        m_to = ui::named(new ui::MaskedDateBox(frame), QStringLiteral("mskToDate"));
        grid->addWidget(
            ui::addCaption(frame, QStringLiteral("From Date: "), QStringLiteral("Label2")), 0, 0);
        grid->addWidget(m_from, 0, 1);
        grid->addWidget(
            ui::addCaption(frame, QStringLiteral("To Date: "), QStringLiteral("Label3")), 0, 2);
        grid->addWidget(m_to, 0, 3);
        order << m_from << m_to;
    } else {
        // A drop-down list: the operator picks a kind, nothing is chosen at first.
        m_kinds = ui::named(new QComboBox(frame), QStringLiteral("cboReturnType"));
        for (const KindChoice &kind : m_spec.kinds)
            m_kinds->addItem(kind.text, kind.type);
        // Adding the first item to an empty combo box makes it the current one, so the choice is
        // taken back here. buildRun() relies on the -1 to see that nothing was picked.
        m_kinds->setCurrentIndex(-1);
        grid->addWidget(
            ui::addCaption(frame, QStringLiteral("Select Return Type"), QStringLiteral("Label1")),
            0, 0);
        grid->addWidget(m_kinds, 0, 1);
        order << m_kinds;
    }
    m_bar = ui::named(new QProgressBar(frame), QStringLiteral("PBarGl"));
    m_bar->setValue(0);
    grid->addWidget(m_bar, 1, 0, 1, 4);
    layout->addWidget(frame);
    // Windows without a page label have no m_pages, and setPagesLeft() allows for that.
    if (m_spec.run == AddrTokenSpec::Run::Staged && m_spec.pageLabel) {
        // The kind window shows the page count below its frame, the date windows inside it.
        QWidget *holder = m_kinds ? static_cast<QWidget *>(this) : frame;
        auto *caption = ui::addCaption(holder, QStringLiteral("No of Pages To Be Printed:"),
                                       m_spec.pageCaptionName);
        m_pages = ui::named(new QLabel(holder), QStringLiteral("lblNoOfPages"));
        if (m_kinds) {
            auto *row = new QHBoxLayout;
            row->addWidget(caption);
            row->addWidget(m_pages);
            row->addStretch();
            layout->addLayout(row);
        } else {
            grid->addWidget(caption, 2, 0, 1, 2);
            grid->addWidget(m_pages, 2, 2);
        }
    }

    m_cmdPrint = ui::addButton(this, QStringLiteral("cmdPrint"), m_spec.printCaption);
    auto *cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("Exit"));
    QList<QPushButton *> buttons{m_cmdPrint};
    order << m_cmdPrint;
    // Reset exists only where the spec asks for it, so the rest of the code reaches it through
    // setReset(), which checks for null.
    if (m_spec.hasReset) {
        m_cmdReset = ui::addButton(this, QStringLiteral("cmdReset"), QStringLiteral("Reset"));
        buttons << m_cmdReset;
        order << m_cmdReset;
        connect(m_cmdReset, &QPushButton::clicked, this, [this] { reset(); });
    }
    buttons << cmdExit;
    order << cmdExit;
    layout->addWidget(ui::buttonFrame(this, buttons));
    ui::chainTabOrder(order);

    connect(m_cmdPrint, &QPushButton::clicked, this, [this] { print(); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_cmdPrint->setEnabled(true);
    order.front()->setFocus();
}

AddrTokenWindow::~AddrTokenWindow() = default;

// For a date window this is the spec's kind unchanged. In the kind window the chosen item's type
// replaces it and is added to the name, so a spec name A with type B gives A-B. The differing name
// is what makes run() start a separate run for each type.
StickerRunKind AddrTokenWindow::runKind() const
{
    StickerRunKind kind = m_spec.kind;
    if (m_kinds) {
        kind.type = m_kinds->currentData().toString();
        kind.name += QLatin1Char('-') + kind.type;
    }
    return kind;
}

// Creates the run on first use and replaces it when the kind's name has changed. The replaced
// object is destroyed, so a reference from an earlier call must not be kept across a change of
// kind. print() keeps the kind list disabled while sheets are pending, which holds the name
// steady.
StickerRun &AddrTokenWindow::run()
{
    if (!m_run || m_runName != runKind().name) {
        m_run = std::make_unique<StickerRun>(db::cnnMain(), runKind(),
                                             app::globals().strCurrentUser,
                                             QSysInfo::machineHostName());
        m_runName = runKind().name;
    }
    return *m_run;
}

void AddrTokenWindow::setReset(bool enabled)
{
    if (m_cmdReset)
        m_cmdReset->setEnabled(enabled);
}

void AddrTokenWindow::closeEvent(QCloseEvent *event)
{
    // The card-activation window drops its unprinted run on Exit; an error is told and the
    // window closes all the same.
    if (m_spec.guardedRun)
        app::guarded([this] { run().discard(); });
    // The main window's status text is not the sticker windows' to put back.
    ui::Form::closeEvent(event);
}

// On success the two dates are filled from the boxes, except with DateChecks::None, which passes
// and leaves them as the caller gave them. After a refusal they are untouched too.
bool AddrTokenWindow::datesPass(QDate &from, QDate &to)
{
    if (m_spec.dates == AddrTokenSpec::DateChecks::None)
        return true;
    // Valid takes the stock message of requireDate(), while Typed and Ordered go through the
    // checks with their own texts.
    const bool pass = m_spec.dates == AddrTokenSpec::DateChecks::Valid
                          ? ui::requireDate(m_from) && ui::requireDate(m_to)
                          : typedDatesPass();
    if (!pass)
        return false;
    from = m_from->date();
    to = m_to->date();
    return true;
}

// Stops at the first failure, so the operator sees one message at a time: blank boxes first, From
// before To, then invalid dates, then the order and the upper limit.
bool AddrTokenWindow::typedDatesPass()
{
    std::optional<app::ReportRefusal> blank;
    if (m_from->isEmpty())
        blank = {QStringLiteral("From Date can not be blank."), m_from->objectName()};
    else if (m_to->isEmpty())
        blank = {QStringLiteral("To Date can not be blank."), m_to->objectName()};
    if (blank) {
        app::showRefusal(this, *blank);
        return false;
    }
    if (!ui::requireDate(m_from, QStringLiteral("Invalid from Date."))
        || !ui::requireDate(m_to, QStringLiteral("Invalid to Date.")))
        return false;
    // Typed asks for two valid dates and no more. The order and the limit of today apply to
    // Ordered alone.
    if (m_spec.dates != AddrTokenSpec::DateChecks::Ordered)
        return true;
    if (!ui::requireDateOrder(m_from->date(), m_to->date(), m_to,
                              QStringLiteral("To date can not be less than from date.")))
        return false;
    // The limit is the database server's day, not this workstation's clock. Today itself passes:
    // if the server says 10 May, a To date of 10 May is accepted and 11 May is refused.
    if (m_to->date() > db::cnnMain().serverToday()) {
        app::showRefusal(this, {QStringLiteral("To date can not be greater than current date."),
                                m_to->objectName()});
        return false;
    }
    return true;
}

// The 12 is part of the text and is not taken from perSheet, so a guarded window with another
// sheet size needs this wording changed as well.
QString AddrTokenWindow::pageQuestion(int sheets) const
{
    const QString head = QStringLiteral("\r\n\r\nIt Is Going To Print ") + QString::number(sheets);
    if (m_spec.guardedRun && sheets == 1)
        return head + QStringLiteral(" Page/s.But Page May Not Contain 12 Records.Do You Want To Proceed?");
    return head + QStringLiteral(" Page/s.Do You Want To Proceed?");
}

void AddrTokenWindow::setPagesLeft(int pages)
{
    if (m_pages)
        m_pages->setText(QString::number(pages));
}

// Leaves Print off in the windows that wait for Reset; in the others it changes nothing.
void AddrTokenWindow::hold()
{
    if (m_spec.guardedRun || m_spec.heldUntilReset)
        m_cmdPrint->setEnabled(false);
}

// Handles every click on Print, both the one that builds a run and those that print its later
// sheets. The focus is noted first, because disabling the button moves it away.
void AddrTokenWindow::print()
{
    const bool printFocused = m_cmdPrint->hasFocus();
    // The kind window locks Print and its list while the click runs.
    const bool held = m_spec.guardedRun || m_spec.heldUntilReset || m_kinds;
    if (held)
        m_cmdPrint->setEnabled(false);
    // Reset is locked while a sheet run is under way. It is enabled again when the date checks
    // refuse or when the last sheet is done.
    if (m_spec.sheetRun)
        setReset(false);
    if (m_kinds)
        m_kinds->setEnabled(false);
    // Read after the controls were disabled, so it holds the widget the focus was pushed to. If
    // the focus is elsewhere at the end, something else moved it on and Print does not take it
    // back.
    QWidget *displaced = focusWidget();
    // Kept because buildRun() clears m_newRun before it prints. When that first sheet throws, the
    // member no longer tells that this click was building the run.
    const bool building = m_newRun;
    const bool ok = app::guarded(
        [this] {
            if (m_newRun)
                buildRun();
            else
                printSheet(false);
        },
        m_spec.failureKind);
    if (!ok) {
        m_bar->setValue(0);
        // The clean-up is guarded in its turn, so a second error does not skip the lines after it.
        // A failure on a later sheet does not come here: m_newRun stays false and the sheets still
        // pending are kept.
        if (building && m_spec.run == AddrTokenSpec::Run::Staged) {
            // The run's first sheet failed: nothing of it is logged, so it starts afresh.
            app::guarded([this] { run().discard(); }, m_spec.failureKind);
            m_newRun = true;
            m_cmdPrint->setText(m_spec.printCaption);
            setPagesLeft(0);
        }
        // These windows do not go on after an error: Print goes off, and m_stopped keeps a kind
        // list locked too.
        if (m_spec.stopsOnError || m_spec.sheetRun) {
            m_stopped = true;
            m_cmdPrint->setEnabled(false);
        } else if (!held) {
            // buildRun() turns Print off before the first sheet even in windows that are not held,
            // so a failure has to turn it on again here.
            m_cmdPrint->setEnabled(true);
        }
    }
    // The kind of a run under way cannot change.
    if (m_kinds)
        m_kinds->setEnabled(m_newRun && !m_stopped);
    // Disabling Print moved the focus on (to Exit, as a rule); Print takes it back once it is
    // enabled again, so Enter goes on with the next sheet instead of closing the window.
    if (printFocused && m_cmdPrint->isEnabled() && focusWidget() == displaced)
        m_cmdPrint->setFocus();
}

// Takes a click from the input to the first printed sheet. Each early return leaves m_newRun set,
// so the next click starts again from the checks.
void AddrTokenWindow::buildRun()
{
    QDate from;
    QDate to;
    // A window held until Reset keeps Print off after refused dates; the others let the operator
    // correct the date and click again.
    if (!datesPass(from, to)) {
        if (!m_spec.heldUntilReset)
            m_cmdPrint->setEnabled(true);
        if (m_spec.sheetRun)
            setReset(true);
        return;
    }
    // Must come before runKind() is used for the criteria, since a list with no choice has no type
    // to give.
    if (m_kinds && m_kinds->currentIndex() < 0) {
        m_cmdPrint->setEnabled(true);
        m_kinds->setEnabled(true);
        app::showRefusal(this, {QStringLiteral("Please Select Return Type."),
                                m_kinds->objectName()});
        return;
    }
    db::Connection &cnn = db::cnnMain();
    const StickerCriteria criteria{from, to, cnn.serverToday(), runKind().type};
    const QVector<Sticker> stickers = m_spec.candidates(cnn, criteria);
    if (stickers.isEmpty()) {
        ui::Messages::critical(QStringLiteral("No Data Found."));
        m_cmdPrint->setEnabled(true);
        return;
    }
    // A direct run skips the page question and leaves no pending sheets, so m_newRun stays set and
    // the next click queries again.
    if (m_spec.run == AddrTokenSpec::Run::Direct) {
        printDirectRun(stickers);
        return;
    }
    const int sheets = StickerRun::sheetCount(int(stickers.size()), m_spec.kind.perSheet);
    // The kind window shows the count before the question; the others show it only after a Yes.
    if (m_kinds)
        setPagesLeft(sheets);
    // Nothing has been stored yet, so a No needs no undoing. What is left to decide is whether
    // Print comes back at once or stays off.
    if (!ui::Messages::question(pageQuestion(sheets))) {
        if (m_spec.sheetRun || m_kinds)
            m_cmdPrint->setEnabled(true);
        else
            hold();
        return;
    }
    setPagesLeft(sheets);
    m_cmdPrint->setEnabled(false);
    // The maximum has to be raised first, because a progress bar ignores a value outside its
    // range. With the default maximum of 100, setting 150 for 150 stickers would have no effect.
    m_bar->setMaximum(int(stickers.size()));
    run().start(stickers);
    m_bar->setValue(int(stickers.size()));
    // Belongs between start() and printSheet(). If it came after printSheet(), it would overwrite
    // the true set there when the run ends on this very click, and the next click would look for
    // sheets of a finished run.
    m_newRun = false;
    printSheet(true);
}

// Prints one sheet of the stored run; first says that the call comes from the click that built it.
// A run of three sheets takes three clicks: the first leaves two pending, the second one, and the
// third none, which readies the window for a new run.
void AddrTokenWindow::printSheet(bool first)
{
    StickerRun &r = run();
    const int left = r.pendingSheets();
    // Nothing was pending to begin with, so the window goes back to its starting caption and the
    // next click builds a run.
    if (left == 0) {
        ui::Messages::information(QStringLiteral("Criteria Mismatch"));
        m_newRun = true;
        m_cmdPrint->setText(m_spec.printCaption);
        m_cmdPrint->setEnabled(true);
        return;
    }
    // The count is tested before the question, so a guarded window asks here only ahead of its
    // last sheet.
    if (m_spec.guardedRun && left == 1 && !ui::Messages::question(pageQuestion(1))) {
        // Declined on the building click: the run is undone; later, the sheet stays pending.
        if (first) {
            r.discard();
            m_newRun = true;
            setPagesLeft(0);
        }
        hold();
        // The sheet run stops here: only Exit is left.
        m_stopped = m_spec.sheetRun;
        return;
    }
    m_bar->setValue(0);
    // Starts as printed so that there is a result to show even when the printer below is never
    // called. The printer holds a reference to it, and confirmPrinted() uses the same printer, so
    // after a repeat the result shown is that of the latest print.
    print::PrintResult result = print::PrintResult::printed();
    const StickerRun::Printer printer = [&result](const StickerSheet &sheet) {
        result = fillStickerSheets({sheet}).print();
        return result;
    };
    std::optional<StickerSheet> sheet = r.printNext(printer);
    if (!sheet) {
        // Another workstation's run has logged every sticker this run had left.
        ui::Messages::information(QStringLiteral("The Remaining Stickers Have Been Printed At"
                                                 " Another Workstation Meanwhile. Nothing Was"
                                                 " Printed."));
    } else if (m_spec.guardedRun) {
        confirmPrinted(*sheet, printer);
    }
    app::showPrintResult(result);
    m_cmdPrint->setText(QStringLiteral("Print Next"));
    m_cmdPrint->setEnabled(true);
    // Asked of the run again instead of taken as left minus one, since printNext() may have found
    // stickers logged elsewhere.
    const int pagesLeft = r.pendingSheets();
    setPagesLeft(pagesLeft);
    // The run is finished. A guarded window also turns Print off, and reset() turns it on again.
    if (pagesLeft == 0) {
        m_cmdPrint->setText(QStringLiteral("Print"));
        m_newRun = true;
        if (m_spec.guardedRun)
            m_cmdPrint->setEnabled(false);
        if (m_spec.sheetRun)
            setReset(true);
    }
}

// Returning normally means the sheet stands as logged. An error from a repeat print passes on to
// print(), which treats it like any other failed sheet.
void AddrTokenWindow::confirmPrinted(const StickerSheet &sheet, const StickerRun::Printer &printer)
{
    // The sheet was logged as it printed, so no question waits on an open transaction. A No
    // prints it again with the same serials; when that print fails, no good sheet exists and
    // the sheet leaves the log again, its stickers waiting to be printed.
    const auto printAgain = [this, &sheet, &printer] {
        try {
            StickerRun::printAgain(sheet, printer);
        } catch (...) {
            run().withdraw(sheet);
            throw;
        }
    };
    // Outside the sheet run a No brings one repeat, with no second question after it.
    if (!m_spec.sheetRun) {
        if (!ui::Messages::question(QStringLiteral("\r\n\r\nPrinted Successfully?")))
            printAgain();
        return;
    }
    if (ui::Messages::question(QStringLiteral("\r\n\r\nPrint Successfully? ")))
        return;
    // The No above has already asked for a repeat, so the loop prints before it asks, and goes on
    // until the answer is Yes or a print throws.
    do
        printAgain();
    while (!ui::Messages::question(QStringLiteral("\r\n\r\nPrinted Successfully?")));
}

// All the sheets reach the callback together and go out in one print call, unlike the staged run
// with its one sheet a click.
void AddrTokenWindow::printDirectRun(const QVector<Sticker> &stickers)
{
    m_bar->setMaximum(int(stickers.size()));
    m_bar->setValue(int(stickers.size()));
    print::PrintResult result = print::PrintResult::printed();
    run().printDirect(stickers, [this, &result](const QVector<StickerSheet> &sheets) {
        m_bar->setValue(0);
        result = fillStickerSheets(sheets).print();
        return result;
    });
    app::showPrintResult(result);
    // Reached only when nothing threw; after an error print() decides about the button.
    m_cmdPrint->setEnabled(true);
}

// For a window that is not guarded, Reset only gives Print back and leaves the run as it is.
void AddrTokenWindow::reset()
{
    m_cmdPrint->setEnabled(true);
    if (!m_spec.guardedRun)
        return;
    // The card-activation window drops its unprinted run and readies a new one.
    app::guarded([this] { run().discard(); });
    // Set even when the discard failed, as guarded() keeps the error from leaving this method. The
    // next click therefore builds a run instead of going on with the old one.
    m_newRun = true;
    // The sheet run keeps the caption of its last run.
    if (!m_spec.sheetRun)
        m_cmdPrint->setText(m_spec.printCaption);
}

} // namespace qeb::postal
