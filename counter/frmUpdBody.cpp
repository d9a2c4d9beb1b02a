// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/frmUpdBody.h"

#include "app/FormHelpers.h"
#include "app/Guarded.h"
#include "app/MainStatus.h"
#include "app/RegnNoKey.h"
#include "counter/CounterParticularsGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace qeb::counter {

namespace {

// Corrects the chassis and engine numbers, class, category, body type and fittings of a registered
// vehicle. show_() finds the vehicle named by the two registration boxes, fills the controls,
// locks those boxes and keeps the key in m_shownKey; updateSave() waits for that key and save()
// writes under it. Picking a class rebuilds the category list from m_rsVehMap, which show_()
// loads. clear(), run by its button or after a successful save, refills the lists, drops the key
// and unlocks the boxes. The pick lists made first have a fixed minimum width, so long items do
// not stretch the window.
QComboBox *pickList(QWidget *parent, const QString &name)
{
    auto *list = ui::named(new QComboBox(parent), name);
    list->setEditable(false);
    list->setMinimumContentsLength(24);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return list;
}

} // namespace

frmUpdBody::frmUpdBody(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmUpdBody"));
    setWindowTitle(QStringLiteral("Modify Owner Info. : "));

    auto *frame = ui::named(new QGroupBox(QStringLiteral("Enter The Registration No. :"), this),
                            QStringLiteral("Frame1"));
    m_txtregs = ui::named(new QLineEdit(frame), QStringLiteral("txtregs"));
    m_txtregs->setMaxLength(6);
    m_txtno = ui::named(new QLineEdit(frame), QStringLiteral("txtno"));
    ui::makeDigitsOnly(m_txtno, 4);
    m_cmdShow = ui::addButton(frame, QStringLiteral("cmdShow"), QStringLiteral("S&how"));
    m_txtchassis = ui::named(new QLineEdit(frame), QStringLiteral("txtchassis"));
    m_txtengin = ui::named(new QLineEdit(frame), QStringLiteral("txtengin"));
    for (QLineEdit *box : {m_txtchassis, m_txtengin})
        ui::makeUpperCase(box, ui::Blanks::Refused);
    m_cmdbodyty = pickList(frame, QStringLiteral("cmdbodyty"));
    m_cmbvehtype = pickList(frame, QStringLiteral("cmbvehtype"));
    m_cmbvhclass = pickList(frame, QStringLiteral("cmbvhclass"));
    m_chkVideo = ui::named(new QCheckBox(QStringLiteral("VIDEO"), frame), QStringLiteral("chkVideo"));
    m_chkAudio = ui::named(new QCheckBox(QStringLiteral("AUDIO"), frame), QStringLiteral("chkAudio"));
    m_chkAC = ui::named(new QCheckBox(QStringLiteral("AC"), frame), QStringLiteral("chkAC"));
    ui::makeUpperCase(m_txtregs);
    m_txtregs->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWW")));
    m_txtno->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("888888")));

    auto *grid = new QGridLayout(frame);
    auto *regn = new QHBoxLayout;
    regn->addWidget(m_txtregs);
    regn->addWidget(m_txtno);
    regn->addWidget(m_cmdShow);
    regn->addStretch();
    grid->addWidget(ui::addCaption(frame, QStringLiteral("Registration Number")), 0, 0);
    grid->addLayout(regn, 0, 1, 1, 3);
    grid->addWidget(ui::addCaption(frame, QStringLiteral("Chassis No. :")), 1, 0);
    grid->addWidget(m_txtchassis, 1, 1);
    grid->addWidget(ui::addCaption(frame, QStringLiteral("Engin No. :")), 1, 2);
    grid->addWidget(m_txtengin, 1, 3);
    grid->addWidget(ui::addCaption(frame, QStringLiteral("Vehicle Class :")), 2, 0);
    grid->addWidget(m_cmbvhclass, 2, 1);
    grid->addWidget(ui::addCaption(frame, QStringLiteral("Catagory :")), 2, 2);
    grid->addWidget(m_cmbvehtype, 2, 3);
    grid->addWidget(ui::addCaption(frame, QStringLiteral("Body Type :")), 3, 0);
    grid->addWidget(m_cmdbodyty, 3, 1);
    auto *fittings = new QHBoxLayout;
    fittings->addWidget(m_chkVideo);
    fittings->addWidget(m_chkAudio);
    fittings->addWidget(m_chkAC);
    fittings->addStretch();
    grid->addLayout(fittings, 4, 1, 1, 3);

    m_cmdSave = ui::addButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    m_cmdClear = ui::addButton(this, QStringLiteral("cmdClear"), QStringLiteral("&Clear"));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(ui::buttonFrame(this, {m_cmdSave, m_cmdClear, m_cmdExit}));
    ui::chainTabOrder({m_txtregs, m_txtno, m_cmdShow, m_txtchassis, m_txtengin, m_cmdbodyty,
                       m_cmdSave, m_cmdClear, m_cmdExit, m_cmbvehtype, m_cmbvhclass, m_chkVideo,
                       m_chkAudio, m_chkAC});

    enterActsAsTab();
    setEscapeFocuses(m_cmdExit);
    setFocusHighlight(false);

    // Show waits for both parts of the number and Save for a vehicle found. The chassis and engine
    // boxes stay closed until show_() has asked whether they may be edited.
    m_cmdShow->setEnabled(false);
    m_cmdSave->setEnabled(false);
    m_txtchassis->setEnabled(false);
    m_txtengin->setEnabled(false);

    // Any change of either registration box empties the numbers of the last vehicle.
    for (QLineEdit *box : {m_txtregs, m_txtno})
        connect(box, &QLineEdit::textChanged, this, [this] { clearChassisEngine(); });
    connect(m_txtno, &QLineEdit::textEdited, this, [this] { updateShow(); });
    // textEdited reports typing and not setText(), so filling the boxes by code does not reach
    // updateSave(); show_() and clear() therefore set the button themselves.
    for (QLineEdit *box : {m_txtregs, m_txtno, m_txtchassis})
        connect(box, &QLineEdit::textEdited, this, [this] { updateSave(); });
    // Leaving the second box brings the registration into key form. It returns true in every case,
    // so the focus is not held here.
    addLeaveCheck(m_txtno, [this] {
        formKey();
        return true;
    });
    connect(m_cmdShow, &QPushButton::clicked, this, [this] { app::guarded([this] { show_(); }); });
    // activated fires when the user picks an item, not when code changes the index. That is why
    // show_() can select the stored class without pickClass() emptying the category list.
    connect(m_cmbvhclass, &QComboBox::activated, this,
            [this] { app::guarded([this] { pickClass(); }); });
    connect(m_cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connect(m_cmdClear, &QPushButton::clicked, this, [this] { app::guarded([this] { clear(); }); });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);

    // Runs in the constructor so the lists are filled before a first Show; clear() repeats it.
    app::guarded([this] { fillCodeLists(); });
    m_txtregs->setFocus();
}

void frmUpdBody::fillCodeLists()
{
    CounterParticularsGateway gateway(db::cnnMain());
    // Emptied before refilling because clear() calls this again: otherwise the items would double,
    // and the extra values selectItem() added for one vehicle would stay for the next.
    for (QComboBox *list : {m_cmdbodyty, m_cmbvehtype, m_cmbvhclass})
        list->clear();
    m_cmdbodyty->addItems(gateway.bodyTypeItems());
    m_cmbvehtype->addItems(gateway.categoryItems());
    m_cmbvhclass->addItems(gateway.classItems());
    // Adding items to an empty combo box selects the first one. Index -1 undoes that, so a value
    // the vehicle lacks stays blank instead of showing the first code, and the blank checks in
    // save() can catch it.
    for (QComboBox *list : {m_cmdbodyty, m_cmbvehtype, m_cmbvhclass})
        list->setCurrentIndex(-1);
}

void frmUpdBody::resetSelection()
{
    // Without m_shownKey, updateSave() keeps Save disabled until another Show succeeds.
    m_strRegnKey.clear();
    m_shownKey.clear();
    m_strClassText.clear();
    m_intCodeLength = 0;
    m_intClassCode = 0;
}

void frmUpdBody::clearChassisEngine()
{
    m_txtchassis->clear();
    m_txtengin->clear();
}

QString frmUpdBody::formKey()
{
    // This key follows the boxes and is renewed on leaving the second box and on Show. It is
    // separate from m_shownKey, which is set only for a vehicle that was found.
    m_strRegnKey = app::padRegistrationBoxes(m_txtregs, m_txtno);
    return m_strRegnKey;
}

void frmUpdBody::updateShow()
{
    m_cmdShow->setEnabled(!m_txtregs->text().trimmed().isEmpty()
                          && !m_txtno->text().trimmed().isEmpty());
}

void frmUpdBody::updateSave()
{
    // Save writes the vehicle a Show found, so it waits for one.
    m_cmdSave->setEnabled(!m_shownKey.isEmpty() && !m_txtchassis->text().trimmed().isEmpty()
                          && !m_txtregs->text().trimmed().isEmpty()
                          && !m_txtno->text().trimmed().isEmpty());
}

void frmUpdBody::selectItem(QComboBox *list, const QString &text)
{
    // An added item goes to the end, so in a list of five it gets index 5, which is count() - 1
    // after the insertion. It stays there until fillCodeLists() empties the list.
    int index = list->findText(text);
    if (index < 0) {
        // A stored value the code table lacks is shown as it is, so a save keeps it.
        list->addItem(text);
        index = list->count() - 1;
    }
    list->setCurrentIndex(index);
}

// Fills the window from the stored vehicle. The order matters: key first, then controls, then the
// editing decision, and last the key that makes saving possible.
void frmUpdBody::show_()
{
    if (m_txtregs->text().trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("Please Insert The First Part Of The Registration No."));
        m_txtregs->setFocus();
        return;
    }
    if (m_txtno->text().trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("Please Insert The Second Part Of The Registration No."));
        m_txtno->setFocus();
        return;
    }
    CounterParticularsGateway gateway(db::cnnMain());
    // The old result is closed before it is replaced. The map is held in a member because
    // pickClass() walks it later, after this method has returned.
    m_rsVehMap.close();
    m_rsVehMap = gateway.categoryMap();

    // formKey() is handed the boxes themselves, and any change of their text empties chassis and
    // engine through textChanged. It therefore has to run before those two are filled.
    const QString key = formKey();
    const auto vehicle = gateway.find(key);
    // Returns before m_shownKey is set and before the boxes are locked, so Save stays off and the
    // number can be corrected.
    if (!vehicle) {
        ui::Messages::information(
            CounterParticularsGateway::message(CounterParticularsGateway::Outcome::NoVehicle));
        m_txtregs->setFocus();
        return;
    }
    // Only values that exist are put in: an empty field or a false flag leaves its control as it
    // stood. A blank start comes from the constructor or from clear(), not from here.
    if (!vehicle->chassis.isEmpty())
        m_txtchassis->setText(vehicle->chassis);
    if (!vehicle->engine.isEmpty())
        m_txtengin->setText(vehicle->engine);
    if (!vehicle->category.isEmpty())
        selectItem(m_cmbvehtype, vehicle->category);
    if (vehicle->ac)
        m_chkAC->setChecked(true);
    if (vehicle->audio)
        m_chkAudio->setChecked(true);
    if (vehicle->video)
        m_chkVideo->setChecked(true);
    // Selected by code, the class keeps the stored category on show.
    if (!vehicle->classItem.isEmpty())
        selectItem(m_cmbvhclass, vehicle->classItem);
    if (!vehicle->bodyItem.isEmpty())
        selectItem(m_cmdbodyty, vehicle->bodyItem);

    // The gateway decides from the numbers now in the boxes, the fitness numbers and the
    // registration as typed. The two trimmed parts are joined without a gap, so AB01C and 1234
    // give AB01C1234.
    const QString registration = m_txtregs->text().trimmed() + m_txtno->text().trimmed();
    const bool editable = CounterParticularsGateway::numbersEditable(
        m_txtchassis->text(), m_txtengin->text(), registration, vehicle->fitnessChassis,
        vehicle->fitnessEngine);
    m_txtchassis->setEnabled(editable);
    m_txtengin->setEnabled(editable);

    // Set after everything above has succeeded, so an exception on the way leaves no vehicle to
    // save. updateSave() must follow it because it tests this key.
    m_shownKey = key;
    updateSave();
    // With both boxes locked, the registration on show keeps matching m_shownKey until clear()
    // opens them again.
    m_txtregs->setEnabled(false);
    m_txtno->setEnabled(false);
    m_cmdShow->setEnabled(false);
}

// Takes the number at the front of the selected class item and leaves it in m_intClassCode; the
// returned QVariant is empty and carries nothing. For an item "12 :BUS" the mark is at position 2,
// the first two characters are "12" and the code is 12. With nothing selected the text is empty,
// the conversion fails and the method throws.
QVariant frmUpdBody::ONLYCODE()
{
    m_strClassText = m_cmbvhclass->currentText().trimmed();
    // The code stands before the first " :"; a description may hold a colon of its own.
    const qsizetype mark = m_strClassText.indexOf(QStringLiteral(" :"));
    if (mark >= 0)
        m_intCodeLength = int(mark);
    bool ok = false;
    const int code = m_strClassText.left(m_intCodeLength).trimmed().toInt(&ok);
    // The code must fit a signed 16-bit number: 32767 passes, 32768 throws. Both callers run
    // inside app::guarded, and m_intClassCode keeps its earlier value when this throws.
    if (!ok || code < -32768 || code > 32767)
        throw std::runtime_error("Type mismatch");
    m_intClassCode = code;
    return {};
}

void frmUpdBody::pickClass()
{
    // Comes before the list is emptied, so an item without a readable code leaves the categories
    // as they were.
    ONLYCODE();
    m_cmbvehtype->clear();
    // An earlier pick leaves the map at its end, so each walk starts with moveFirst().
    for (m_rsVehMap.moveFirst(); !m_rsVehMap.eof(); m_rsVehMap.moveNext()) {
        if (m_rsVehMap.integer(QStringLiteral("vh_class")) == m_intClassCode) {
            m_cmbvehtype->addItem(m_rsVehMap.text(QStringLiteral("vh_catg")));
            // Every match is selected as it is added, so the last one stays selected: a class with
            // categories A and B ends up showing B. A class without a match leaves the list empty.
            m_cmbvehtype->setCurrentIndex(m_cmbvehtype->count() - 1);
        }
    }
}

void frmUpdBody::save()
{
    if (!ui::Messages::question(
            QStringLiteral("Make Sure You Want to Change The Registration Details!!! "),
            QStringLiteral("Confirmation :")))
        return;
    // The rows are tested from top to bottom, and the first blank one shows its message, takes the
    // focus and ends the save, so their order decides what the user is asked for first. A further
    // required control needs just one more row.
    const struct
    {
        bool blank;
        const char *message;
        QWidget *focus;
    } checks[] = {
        {m_txtchassis->text().trimmed().isEmpty(), "Please Insert The Chasis No.", m_txtchassis},
        {m_txtengin->text().trimmed().isEmpty(), "Please Insert The Engin No.", m_txtengin},
        {m_cmbvhclass->currentText().isEmpty(), "Please Select The Vehicle Class", m_cmbvhclass},
        {m_cmdbodyty->currentText().isEmpty(), "Please Select The Body Type", m_cmdbodyty},
    };
    for (const auto &check : checks) {
        if (check.blank) {
            ui::Messages::information(QString::fromLatin1(check.message));
            check.focus->setFocus();
            return;
        }
    }
    // Two kinds of failure are kept apart: guarded returns false when the work did not finish,
    // while a refusal by the gateway arrives in outcome. It is declared outside the lambda so that
    // it can be read afterwards.
    auto outcome = CounterParticularsGateway::Outcome::Saved;
    const bool saved = app::guarded([this, &outcome] {
        // Needed even if the user never picked a class: show_() selects the stored one without
        // parsing it, so m_intClassCode would still be 0 from the reset.
        ONLYCODE();
        CounterParticularsGateway::Correction c;
        // The key comes from the last successful Show and not from the boxes, so the change goes
        // to the vehicle whose data was loaded.
        c.regnKey = m_shownKey;
        c.chassis = m_txtchassis->text().trimmed();
        c.engine = m_txtengin->text().trimmed();
        // The first three characters of the item are what is stored: "ABC : OPEN" gives "ABC".
        c.bodyType = m_cmdbodyty->currentText().trimmed().left(3);
        c.classCode = m_intClassCode;
        c.category = m_cmbvehtype->currentText().trimmed();
        c.ac = m_chkAC->isChecked();
        c.audio = m_chkAudio->isChecked();
        c.video = m_chkVideo->isChecked();
        outcome = CounterParticularsGateway(db::cnnMain()).save(c);
    });
    // Nothing is cleared when the work fails, so the user's entries remain for another try.
    if (!saved)
        return;
    if (outcome != CounterParticularsGateway::Outcome::Saved) {
        // Refused like a failed save: the window keeps what it shows.
        ui::Messages::information(CounterParticularsGateway::message(outcome));
        return;
    }
    ui::Messages::information(QStringLiteral("The Changes Has Been Made Succesfully"));
    // Guarded on its own because clear() reads the code lists from the database again; a failure
    // there comes after the change has been saved and reported.
    app::guarded([this] { clear(); });
}

void frmUpdBody::clear()
{
    // The controls are emptied first, then the lists are refilled with nothing selected, and then
    // the remembered vehicle is dropped.
    app::clearControls(this);
    fillCodeLists();
    resetSelection();
    // Undoes the lock that show_() put on both boxes.
    m_txtregs->setEnabled(true);
    m_txtno->setEnabled(true);
    // Clearing by code emits no textEdited, so updateSave() does not run and the button has to be
    // switched off here.
    m_cmdSave->setEnabled(false);
    m_txtregs->setFocus();
}

void frmUpdBody::closeEvent(QCloseEvent *event)
{
    app::setMainStatusText(QString::fromLatin1(app::kMainMenuStatusText));
    ui::Form::closeEvent(event);
}

} // namespace qeb::counter
