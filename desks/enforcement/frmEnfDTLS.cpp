// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/frmEnfDTLS.h"

#include "app/Guarded.h"
#include "app/ReportRefusal.h"
#include "app/RegnNoKey.h"
#include "app/Today.h"
#include "app/ValueText.h"
#include "app/ReceiptBox.h"
#include "desks/enforcement/EnfDetailsGateway.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DateChecks.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qeb::enforcement {

// Searches the enforcement cases by one of four keys and lists the matches. The option buttons
// call showFrame, which leaves one key's frame visible; search then reads that state to decide
// which key to check and pass to the gateway. The rows found go to fillDetailsList, which puts a
// running number before the query's columns. The headers, the query and the filling loop are tied
// together by column position alone, so a change to one needs the same change in the others.
const QStringList &frmEnfDTLS::headers()
{
    // Built once, on the first call, and handed out by reference afterwards. TAX_FR and TAX_TO
    // each stand here twice, at places 7 and 8 and again at 23 and 24, so a column can be told
    // apart only by its position, not by its header.
    static const QStringList h{
        QStringLiteral("S.No."),      QStringLiteral("SEIZURE_LIST_NO"), QStringLiteral("SL_DATE"),
        QStringLiteral("REGN_NO"),    QStringLiteral("TAX_AMT"),   QStringLiteral("PENALTY"),
        QStringLiteral("TAX_FR"),     QStringLiteral("TAX_TO"),    QStringLiteral("FEE_AMT"),
        QStringLiteral("FEES_HEAD"),  QStringLiteral("FEES_FROM"), QStringLiteral("FEES_TO"),
        QStringLiteral("FINE"),       QStringLiteral("RECEIPT_NO"), QStringLiteral("RECEIPT_DT"),
        QStringLiteral("USER_CD"),    QStringLiteral("ENF_OFFICER"), QStringLiteral("CASHIER_CD"),
        QStringLiteral("DISPOSED"),   QStringLiteral("OTHER_RTO"), QStringLiteral("TOKEN_NO"),
        QStringLiteral("TOKEN_DT"),   QStringLiteral("TAX_FR"),    QStringLiteral("TAX_TO"),
        QStringLiteral("ROAD_TAX"),   QStringLiteral("ADDL_TAX"),  QStringLiteral("SPL_TAX"),
        QStringLiteral("DEALER_TAX"), QStringLiteral("SPL_FEES"),  QStringLiteral("SRV_FEES")};
    return h;
}

frmEnfDTLS::frmEnfDTLS(QWidget *parent)
    : EnfForm(QStringLiteral("frmEnfDTLS"),
              QStringLiteral("    E N F O R C E M E N T     D E T A I L S   ::"),
              Focus::Yellow, parent)
{

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *frame1 = ui::named(new QGroupBox(QStringLiteral("Select Search Option   ::"), this),
                             QStringLiteral("Frame1"));
    auto *options = new QHBoxLayout(frame1);
    m_Option1 = ui::named(new QRadioButton(QStringLiteral("SEIZURE LIST NO."), frame1),
                          QStringLiteral("Option1"));
    m_Option2 = ui::named(new QRadioButton(QStringLiteral("REGN. NO."), frame1),
                          QStringLiteral("Option2"));
    m_Option3 = ui::named(new QRadioButton(QStringLiteral("DATE"), frame1),
                          QStringLiteral("Option3"));
    m_optRcptNo = ui::named(new QRadioButton(QStringLiteral("RECEIPT NO."), frame1),
                            QStringLiteral("optRcptNo"));
    // The four buttons share frame1 as parent, which is what makes Qt treat them as one group:
    // checking one unchecks the others.
    for (QRadioButton *option : {m_Option1, m_Option2, m_Option3, m_optRcptNo})
        options->addWidget(option);
    top->addWidget(frame1);

    // Makes a titled group box around a single line edit. The frame is the return value and the
    // edit comes back through the box pointer, so one call sets both members of a search key.
    const auto textFrame = [this](const char *caption, const char *frameName, const char *boxName,
                                  QLineEdit **box) {
        auto *frame = ui::named(new QGroupBox(QString::fromLatin1(caption), this),
                                QString::fromLatin1(frameName));
        auto *row = new QHBoxLayout(frame);
        *box = ui::named(new QLineEdit(frame), QString::fromLatin1(boxName));
        row->addWidget(*box);
        return frame;
    };
    m_FrameSEZ = textFrame("Enter   SEIZURE_LIST   No    ::", "FrameSEZ", "txtSez", &m_txtSez);
    m_FrameREG = textFrame("Enter   REGN_NO    ::", "FrameREG", "txtReg", &m_txtReg);
    m_frameRcptNo = textFrame("Enter   RECEIPT No    ::", "frameRcptNo", "txtRcptNo", &m_txtRcptNo);
    for (QLineEdit *box : {m_txtSez, m_txtReg})
        ui::makeUpperCase(box);
    app::makeReceiptBox(m_txtRcptNo, app::ReceiptLetters::Capitals);
    m_FrameDT = ui::named(
        new QGroupBox(QStringLiteral("    From  Date  ::                                       To "
                                     " Date  ::"),
                      this),
        QStringLiteral("FrameDT"));
    auto *dates = new QHBoxLayout(m_FrameDT);
    m_DTPicker1 = ui::named(new ui::DatePicker(m_FrameDT), QStringLiteral("DTPicker1"));
    m_DTPicker2 = ui::named(new ui::DatePicker(m_FrameDT), QStringLiteral("DTPicker2"));
    dates->addWidget(m_DTPicker1);
    dates->addWidget(m_DTPicker2);
    // The frames all start hidden, since they share one place in the top row; the constructor's
    // last steps then show the one that belongs to the option checked at the start.
    for (QGroupBox *frame : {m_FrameSEZ, m_FrameREG, m_FrameDT, m_frameRcptNo}) {
        top->addWidget(frame);
        frame->hide();
    }
    m_cmdSearch = ui::addButton(this, QStringLiteral("cmdSearch"), QStringLiteral("&SHOW"));
    top->addWidget(m_cmdSearch);
    layout->addLayout(top);

    m_ListView1 = ui::named(new ui::ReportListView(this), QStringLiteral("ListView1"));
    m_ListView1->setHeaders(headers());
    layout->addWidget(m_ListView1, 1);
    resize(1000, 520);

    ui::chainTabOrder({m_Option1, m_Option2, m_Option3, m_optRcptNo, m_txtSez, m_txtReg,
                       m_DTPicker1, m_DTPicker2, m_txtRcptNo, m_cmdSearch, m_ListView1});
    connect(m_Option1, &QRadioButton::clicked, this, [this] { showFrame(m_FrameSEZ); });
    connect(m_Option2, &QRadioButton::clicked, this, [this] { showFrame(m_FrameREG); });
    connect(m_Option3, &QRadioButton::clicked, this, [this] { showFrame(m_FrameDT); });
    connect(m_optRcptNo, &QRadioButton::clicked, this, [this] { showFrame(m_frameRcptNo); });
    connect(m_cmdSearch, &QPushButton::clicked, this, &frmEnfDTLS::search);
    // The seizure list box has no key handling of its own: Enter there does nothing.
    setEnterMovesOnWhen(m_txtSez, [] { return false; });

    // The window opens at the workstation's today; a search by seizure list or number sets
    // the server's.
    for (ui::DatePicker *picker : {m_DTPicker1, m_DTPicker2})
        picker->setDate(app::workstationToday());
    // setChecked does not emit clicked, so the handler connected above does not run here and
    // showFrame has to be called by hand. Without that call no frame would be visible when the
    // window opens.
    m_Option1->setChecked(true);
    showFrame(m_FrameSEZ);
    m_Option1->setFocus();
}

// Shows the given frame and hides the other three. This is more than appearance: search picks its
// key by asking which frame is visible, so two visible frames would make the earlier branch win.
void frmEnfDTLS::showFrame(QGroupBox *frame)
{
    for (QGroupBox *f : {m_FrameSEZ, m_FrameREG, m_FrameDT, m_frameRcptNo})
        f->setVisible(f == frame);
}

// Runs the search for the key now chosen. A return inside the guarded lambda ends only the lambda,
// which here is the same as ending the search, as nothing follows it.
void frmEnfDTLS::search()
{
    // The old rows go before any check, so a refused key or a search without a match leaves an
    // empty list and not the result of the search before.
    m_ListView1->clearRows();
    // A search key left blank is refused, the focus back in its box.
    const auto typed = [this](QLineEdit *box, const QString &refusal) {
        // Trimming serves the blank test only: a box holding three spaces is refused like an empty
        // one. The refusal carries the box's object name, so the name given to the box in the
        // constructor matters here.
        if (!box->text().trimmed().isEmpty())
            return true;
        app::showRefusal(this, {refusal, box->objectName()});
        return false;
    };
    app::guarded([&] {
        EnfDetailsGateway details(db::cnnMain());
        db::Recordset rows;
        // Each branch empties the text boxes of the seizure list and vehicle keys it does not use,
        // so that a stale value does not stay behind in a hidden frame.
        if (m_FrameSEZ->isVisible()) {
            m_txtReg->clear();
            app::startAtServerToday({m_DTPicker1, m_DTPicker2});
            if (!typed(m_txtSez, QStringLiteral("Input SEIZURE LIST NO.")))
                return;
            rows = details.search(EnfDetailsGateway::Key::SeizureListNo, m_txtSez->text());
        } else if (m_FrameREG->isVisible()) {
            m_txtSez->clear();
            app::startAtServerToday({m_DTPicker1, m_DTPicker2});
            if (!typed(m_txtReg, QStringLiteral("Input Regn. No.")))
                return;
            // A registration number is first turned into its key form by regnNoKeyOf; the seizure
            // list and receipt numbers go to the gateway as they stand in their boxes.
            rows = details.search(EnfDetailsGateway::Key::RegnNo, app::regnNoKeyOf(m_txtReg->text()));
        } else if (m_FrameDT->isVisible()) {
            m_txtReg->clear();
            m_txtSez->clear();
            // The order of the two dates is checked before the query runs, and a refusal ends the
            // search. The text key is passed empty, because for this search the two dates are the
            // key.
            if (!ui::requireDateOrder(m_DTPicker1->date(), m_DTPicker2->date(), m_DTPicker1,
                                      QStringLiteral("Invalid date combination.")))
                return;
            rows = details.search(EnfDetailsGateway::Key::SeizureDates, {}, m_DTPicker1->date(),
                                  m_DTPicker2->date());
        } else if (m_optRcptNo->isChecked()) {
            m_txtReg->clear();
            m_txtSez->clear();
            if (!typed(m_txtRcptNo, QStringLiteral("Input receipt no.")))
                return;
            rows = details.search(EnfDetailsGateway::Key::ReceiptNo, m_txtRcptNo->text());
        } else {
            return;
        }
        if (rows.isEmpty()) {
            ui::Messages::information(QStringLiteral("No Record found."));
            return;
        }
        fillDetailsList(rows);
    });
}

// Turns each record into one list row of 30 texts. The query must deliver at least 29 columns in
// the order of the headers, since they are read by index.
void frmEnfDTLS::fillDetailsList(const db::Recordset &rows)
{
    // The query's first 29 columns are the list's columns after the running number.
    m_ListView1->setUpdatesEnabled(false);
    int number = 1;
    for (const db::Recordset::Row &row : rows.rows()) {
        // The post-increment gives the first row number 1. Query column 0 therefore lands under
        // SEIZURE_LIST_NO, the second header, and query column 28 under SRV_FEES, the thirtieth.
        QStringList texts{QString::number(number++)};
        for (int column = 0; column < 29; ++column)
            texts << app::storedText(row.at(column));
        m_ListView1->addRow(texts);
    }
    // Widths are fitted once, after the last row is in, so that they take account of all the rows.
    // Updates were off to spare a repaint for each row and must be turned on again, or the list
    // would stop painting.
    m_ListView1->autoSizeColumns();
    m_ListView1->setUpdatesEnabled(true);
}

} // namespace qeb::enforcement
