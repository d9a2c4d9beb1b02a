// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmSr_Ch_Eng.h"

#include "app/Guarded.h"
#include "app/ValueText.h"
#include "enquiry/EnquiryOwnerSearchGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qeb::enquiry {

namespace {

// Finds a vehicle's owner record by chassis or engine number and shows its particulars in a panel
// of labels. One table drives both the layout and the filling: the constructor makes a caption and
// a value label for each entry, and search() later writes the entry's column into the label at the
// same position. The option buttons decide which entry box is visible, and leaving that box starts
// the search. Editing either box clears the panel, so shown values do not outlive the number they
// were found for.
struct Particular
{
    // The fixed text shown to the left of the value.
    const char *caption;
    // The object name given to the value label, not a text for the screen.
    const char *label;
    // The field that search() reads from the recordset for this entry; it must match a column the
    // gateway returns.
    const char *column;
};

// Left column top to bottom, then the right column.
const Particular kParticulars[] = {
    {"Regn_No  :", "lblRegNo", "regn_no"},
    {"Regn Date :", "lblRegDate", "regn_dt"},
    {"Owner Name :", "lblOwner", "o_name"},
    {"Add1  :", "lblAdd1", "padd1"},
    {"Add2  :", "lblAdd2", "padd2"},
    {"Pcity :", "lblCity", "pcity"},
    {"PinCode :", "Lblpincode", "ppincode"},
    {"Vh Class :", "lblVhClass", "cl_desc"},
    {"Hp :", "lblHP", "hp"},
    {"No Cyl :", "lblNoCyl", "no_cyl"},
    {"Seat Cap :", "lblSeatCap", "seat_cap"},
    {"Unld Wt :", "Lblunldwt", "unld_wt"},
    {"Ld Wt :", "Lblldwt", "ld_wt"},
    {"Chasis No  :", "Lblchasisno", "chasi_no"},
    {"Eng No :", "Lblengno", "eng_no"},
    {"Cubic Cap :", "Lblcubiccab", "cubic_cap"},
    {"Ac Fitted :", "Lblacfitted", "ac_fitted"},
    {"Audio Fitted :", "Lblaudiofitted", "audio_fitted"},
    {"Video Fitted :", "Lblvideofitted", "video_fitted"},
};
// The table has 19 entries, so 10 go to the left and 9 to the right. An entry inserted in the
// table pushes the ones after it along, and the last one on the left moves over to the right.
constexpr int kLeftRows = 10;

const QString kAlertTitle = QStringLiteral("ALWART MESSAGE");

} // namespace

frmSr_Ch_Eng::frmSr_Ch_Eng(QWidget *parent)
    : OwnerEnquiryForm(parent)
{
    setObjectName(QStringLiteral("frmSr_Ch_Eng"));
    setWindowTitle(QStringLiteral("Form1"));
    setStyleSheet(QStringLiteral("QDialog, QGroupBox { background: #6AA69A; }"));

    auto *frame1 = ui::named(new QGroupBox(QStringLiteral("Choose Search Type  :"), this),
                             QStringLiteral("Frame1"));
    m_option1 = ui::named(new QRadioButton(QStringLiteral("Chasis No"), frame1),
                          QStringLiteral("Option1"));
    m_option2 = ui::named(new QRadioButton(QStringLiteral("Eng No"), frame1),
                          QStringLiteral("Option2"));
    auto *options = new QHBoxLayout(frame1);
    options->addWidget(m_option1);
    options->addWidget(m_option2);

    // Makes one captioned entry box and hides its frame; the option handlers show the right one
    // later. Frame and box are returned as a pair so that std::tie can store both members at once.
    auto makeEntry = [this](const QString &frameName, const QString &caption,
                            const QString &label, const QString &boxName) {
        auto *frame = ui::named(new QGroupBox(caption, this), frameName);
        auto *box = ui::named(new QLineEdit(frame), boxName);
        ui::makeUpperCase(box);
        auto *row = new QHBoxLayout(frame);
        row->addWidget(new QLabel(label, frame));
        row->addWidget(box, 1);
        frame->hide();
        return std::pair{frame, box};
    };
    std::tie(m_frame3, m_txtChasisno) = makeEntry(QStringLiteral("Frame3"), QStringLiteral("Chasis No"),
                                                  QStringLiteral("Enter Chasis_No :"),
                                                  QStringLiteral("txtChasisno"));
    std::tie(m_frame4, m_txtEngNo) = makeEntry(QStringLiteral("Frame4"), QStringLiteral("Engine No"),
                                               QStringLiteral("Enter Eng_No :"),
                                               QStringLiteral("txtEngNo"));
    m_command1 = ui::addButton(this, QStringLiteral("Command1"), QStringLiteral("E&xit"));

    auto *frame2 = ui::named(new QGroupBox(this), QStringLiteral("Frame2"));
    auto *grid = new QGridLayout(frame2);
    const QString labelStyle =
        QStringLiteral("QLabel { background: #00C0C0; color: black; font-weight: bold; }");
    int index = 0;
    for (const Particular &particular : kParticulars) {
        // Each entry takes two grid columns, caption and value. Index 3 goes to row 3, columns 0
        // and 1; index 12 goes to row 2, columns 2 and 3.
        const int row = index < kLeftRows ? index : index - kLeftRows;
        const int column = index < kLeftRows ? 0 : 2;
        auto *caption = new QLabel(QString::fromLatin1(particular.caption), frame2);
        auto *value = ui::named(new QLabel(frame2), QString::fromLatin1(particular.label));
        caption->setStyleSheet(labelStyle);
        value->setStyleSheet(labelStyle);
        value->setMinimumWidth(180);
        grid->addWidget(caption, row, column);
        grid->addWidget(value, row, column + 1);
        // The labels are collected in table order, and search() relies on that order to pair them
        // with the columns.
        m_values << value;
        ++index;
    }

    auto *top = new QHBoxLayout;
    top->addWidget(frame1);
    auto *entries = new QGridLayout;
    // Both frames share one grid cell, since just one of them is shown at a time; the window does
    // not shift when the option changes.
    entries->addWidget(m_frame3, 0, 0);
    entries->addWidget(m_frame4, 0, 0);
    top->addLayout(entries, 1);
    top->addWidget(m_command1, 0, Qt::AlignTop);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(frame2, 1);

    ui::chainTabOrder({m_option1, m_option2, m_txtChasisno, m_txtEngNo, m_command1});

    connect(m_option1, &QRadioButton::toggled, this, [this](bool on) {
        // The button being switched off reports too; skipping it leaves the showing and hiding to
        // the one switched on.
        if (!on)
            return;
        m_frame3->show();
        m_frame4->hide();
    });
    connect(m_option2, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        m_frame4->show();
        m_frame3->hide();
    });
    // This fires on every change of the text, so the old particulars vanish with the first key
    // typed.
    connect(m_txtChasisno, &QLineEdit::textChanged, this, &frmSr_Ch_Eng::clearParticulars);
    connect(m_txtEngNo, &QLineEdit::textChanged, this, &frmSr_Ch_Eng::clearParticulars);
    addLeaveCheck(m_txtChasisno, [this] {
        // A box searches just while its own option is chosen, so a box that has been switched away
        // from does not start a search. The check returns true in either case, and a number that
        // is not found does not hold the focus.
        if (m_option1->isChecked())
            app::guarded([this] { search(true); }, ui::MessageKind::Information);
        return true;
    });
    addLeaveCheck(m_txtEngNo, [this] {
        if (m_option2->isChecked())
            app::guarded([this] { search(false); }, ui::MessageKind::Information);
        return true;
    });
    // A click on an option or on Exit takes effect after the search of the box it leaves.
    setClicksActAfterChecks(true);
    connect(m_command1, &QPushButton::clicked, this, &QWidget::close);

    // The first option takes the focus, and with it the choice.
    m_option1->setChecked(true);
    // The choice made just above has already run its handler, because the connections were made
    // earlier; that is what shows the chassis box when the window opens.
    m_option1->setFocus();
}

// Empties the value labels and leaves the captions. It is connected to both entry boxes, so it
// also runs when code changes their text.
void frmSr_Ch_Eng::clearParticulars()
{
    for (QLabel *value : std::as_const(m_values))
        value->clear();
}

// The flag selects the entry box, the kind of search and the wording of the message together, so
// one routine serves both options.
void frmSr_Ch_Eng::search(bool byChassis)
{
    const QLineEdit *box = byChassis ? m_txtChasisno : m_txtEngNo;
    // The text goes to the gateway as it stands in the box, in capitals but otherwise unchanged
    // here; an empty box is searched for like any other text.
    db::Recordset rs = EnquiryOwnerSearchGateway(db::cnnMain()).particulars(byChassis, box->text());
    if (rs.isEmpty()) {
        ui::Messages::information(byChassis ? QStringLiteral("SUCH CHASIS NUMBER DOES NOT EXIT")
                                            : QStringLiteral("SUCH ENGINE NUMBER DOES NOT EXIT"),
                                  kAlertTitle);
        // Leaving here also keeps the loop below from reading fields of an empty recordset.
        return;
    }
    // The index moves through m_values in step with the table, so label 0 receives regn_no, label
    // 1 regn_dt and so on. The recordset is not moved, so the particulars of a single record are
    // shown even if more were found.
    int index = 0;
    for (const Particular &particular : kParticulars)
        m_values[index++]->setText(app::storedText(rs.value(QString::fromLatin1(particular.column)),
                                                  app::TimeOfDay::ShownWhenSet));
}

} // namespace qeb::enquiry
