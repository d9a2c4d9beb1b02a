// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/frmQryOnLTT.h"

#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "app/ValueText.h"
#include "app/ReceiptBox.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"
#include "reports/tax/RoadTaxReceiptGateway.h"
#include "reports/tax/TaxReportKeys.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qeb::taxreports {

namespace {

using By = RoadTaxReceiptGateway::By;

} // namespace

// Looks up one lifetime-tax receipt, by receipt number or by registration number, and shows it in
// a grid of labels. The two options drive chooseMode(), which shows one input frame and hides the
// other; that visibility is the mode that search() and focusBoxOf() go by. search() builds the key
// from the visible frame, queries the gateway and fills the labels, which it finds by object name.
// cancel() empties everything and returns to the registration option.
frmQryOnLTT::frmQryOnLTT(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmQryOnLTT"));
    setWindowTitle(QStringLiteral("Query On Diff. on One Time-Life Time Tax"));
    // Enter moves on from the boxes only; on an option it goes into that option's box.
    taxReportKeys(*this);

    auto *layout = new QVBoxLayout(this);
    auto *options = new QHBoxLayout;
    m_byReceipt = ui::named(new QRadioButton(QStringLiteral("Search by Receipt No."), this),
                            QStringLiteral("optRegRecNo(1)"));
    m_byRegn = ui::named(new QRadioButton(QStringLiteral("Search by Regn. No."), this),
                         QStringLiteral("optRegRecNo(0)"));
    options->addWidget(m_byReceipt);
    options->addWidget(m_byRegn);
    layout->addLayout(options);
    m_frameRecpt = ui::named(new QGroupBox(this), QStringLiteral("frameRecpt"));
    auto *recpt = new QHBoxLayout(m_frameRecpt);
    recpt->addWidget(ui::addCaption(m_frameRecpt, QStringLiteral("Receipt. No.")));
    m_txtRcptNo = ui::named(new QLineEdit(m_frameRecpt), QStringLiteral("txtRcptNo"));
    app::makeReceiptBox(m_txtRcptNo, app::ReceiptLetters::Capitals);
    recpt->addWidget(m_txtRcptNo);
    m_frameRegn = ui::named(new QGroupBox(this), QStringLiteral("frameRegn"));
    auto *regn = new QHBoxLayout(m_frameRegn);
    regn->addWidget(ui::addCaption(m_frameRegn, QStringLiteral("Regn. No.")));
    m_txtRegnSr = ui::named(new QLineEdit(m_frameRegn), QStringLiteral("txtRegnSr"));
    // Six characters is the width of the series part of the key, the same six places that search()
    // relies on for a vehicle without a series.
    m_txtRegnSr->setMaxLength(6);
    ui::makeUpperCase(m_txtRegnSr);
    m_txtRegnNo = ui::named(new QLineEdit(m_frameRegn), QStringLiteral("txtRegnNo"));
    ui::makeDigitsOnly(m_txtRegnNo, 4);
    regn->addWidget(m_txtRegnSr);
    regn->addWidget(m_txtRegnNo);
    layout->addWidget(m_frameRecpt);
    layout->addWidget(m_frameRegn);

    auto *result = new QGroupBox(this);
    auto *grid = new QGridLayout(result);
    // Each entry gives the label's object name, its caption, and the grid row and column of the
    // caption. The value goes one column to the right: lblRegDate has its caption in column 2 and
    // its value in column 3, beside lblRegNo in columns 0 and 1.
    const std::tuple<const char *, const char *, int, int> labels[] = {
        {"lblRegNo", "Regn. No.", 0, 0},       {"lblRegDate", "Regn. Date", 0, 2},
        {"lblOwner", "Owner Name", 1, 0},      {"lblCollBy", "Collected by", 2, 0},
        {"lblRecptNo", "Receipt No.", 3, 0},   {"lblRecptDate", "Receipt Date", 3, 2},
        {"lblTaxAmt", "Tax amt.", 4, 0},       {"lblPenaltyAmt", "Penalty amt.", 4, 2},
        {"lblSrvFee", "Service fee", 5, 0},    {"lblTotAmt", "Total Amt.", 5, 2}};
    for (const auto &[name, caption, row, column] : labels) {
        grid->addWidget(ui::addCaption(result, QString::fromLatin1(caption)), row, column);
        // The object name is what search() later uses to find the label, so the names here and
        // there must be the same.
        QLabel *value = ui::addCaption(result, QString(), QString::fromLatin1(name));
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        grid->addWidget(value, row, column + 1);
        // Kept in a list so that search() and cancel() can blank the results without naming each
        // label.
        m_values << value;
    }
    layout->addWidget(result);
    auto *cmdSearch = ui::addButton(this, QStringLiteral("cmdSearch"), QStringLiteral("&Search"));
    auto *cmdCancel = ui::addButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    auto *cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    layout->addLayout(ui::buttonRow({cmdSearch, cmdCancel, cmdExit}));
    ui::chainTabOrder({m_byReceipt, m_byRegn, m_txtRcptNo, m_txtRegnSr, m_txtRegnNo, cmdSearch,
                       cmdCancel, cmdExit});

    // A character typed on an option, Esc as well, goes no further than Enter does there
    // (enterPressed): the focus goes into the option's box. Tab and the arrows keep their work.
    for (QRadioButton *option : {m_byReceipt, m_byRegn})
        ui::onCharacterKey(option, [this, option] { focusBoxOf(option); });
    // Enter is handled here for the two options only; for the boxes, enterMovesOnFrom below sets
    // what it does.
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_byRegn || control == m_byReceipt)
            focusBoxOf(control);
    });
    enterMovesOnFrom(*this, {m_txtRcptNo, m_txtRegnSr, m_txtRegnNo});
    // One connection serves both options: radio buttons with the same parent exclude each other,
    // so choosing either one toggles m_byReceipt.
    connect(m_byReceipt, &QRadioButton::toggled, this, [this] { chooseMode(); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { app::guarded([this] { search(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cancel(); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_byReceipt->setChecked(true);
    chooseMode();
    m_byReceipt->setFocus();
}

void frmQryOnLTT::focusBoxOf(QWidget *option)
{
    // Never into a box that is hidden: the key is then spent on the option.
    if (option == m_byRegn && m_frameRegn->isVisible())
        m_txtRegnSr->setFocus();
    else if (option == m_byReceipt && m_frameRecpt->isVisible())
        m_txtRcptNo->setFocus();
}

// Switching only hides a frame and keeps the text typed in it. That text does no harm to a later
// search, because search() reads the visible frame alone.
void frmQryOnLTT::chooseMode()
{
    m_frameRegn->setVisible(m_byRegn->isChecked());
    m_frameRecpt->setVisible(m_byReceipt->isChecked());
}

void frmQryOnLTT::search()
{
    // Taken from the frame and not from the option, so the key always comes from the boxes the
    // user can see.
    const bool byRegn = m_frameRegn->isVisible();
    // A vehicle stored without a series is six blanks and its number.
    const QString value =
        byRegn ? app::makeRegnNoKeyKeepingSeriesPlaces(m_txtRegnSr->text(), m_txtRegnNo->text())
               : m_txtRcptNo->text().trimmed();
    // The trim is for the test only. A key made from two empty boxes may consist of blanks and
    // must count as no input, but the value sent to the query keeps its leading blanks, because
    // they are part of the stored number.
    if (value.trimmed().isEmpty()) {
        ui::Messages::information(QStringLiteral("Either input Regn. No. or Receipt No."));
        m_byRegn->setFocus();
        return;
    }
    // Cleared after the input test and before the query: a search without input leaves the last
    // receipt on screen, while one that finds nothing leaves the labels blank.
    for (QLabel *label : m_values)
        label->clear();
    const db::Recordset row = RoadTaxReceiptGateway(db::cnnMain())
                                  .lifetimeWithOwner(byRegn ? By::RegnNo : By::ReceiptNo, value);
    if (row.isEmpty()) {
        ui::Messages::information(QStringLiteral("No record found."));
        return;
    }
    // Pairs a label name from the constructor with a column of the query. findChild's result is
    // used directly, so each name must exist there.
    const std::pair<const char *, const char *> fills[] = {
        {"lblRegNo", "reg_no"},        {"lblOwner", "o_name"},       {"lblCollBy", "usr_cd"},
        {"lblRecptNo", "receipt_no"},  {"lblRecptDate", "receipt_dt"}, {"lblTaxAmt", "amnt"},
        {"lblPenaltyAmt", "pnlty"},    {"lblSrvFee", "service_fee"}, {"lblTotAmt", "totamt"}};
    for (const auto &[label, column] : fills)
        findChild<QLabel *>(QString::fromLatin1(label))
            ->setText(app::storedText(row.value(QString::fromLatin1(column))));
    // Set apart from the table because it is formatted differently: valueText is used, with the
    // time of day shown when there is one.
    findChild<QLabel *>(QStringLiteral("lblRegDate"))
        ->setText(app::valueText(row.value(QStringLiteral("regn_dt")), app::TimeOfDay::ShownWhenSet));
}

void frmQryOnLTT::cancel()
{
    m_txtRegnSr->clear();
    m_txtRegnNo->clear();
    m_txtRcptNo->clear();
    for (QLabel *label : m_values)
        label->clear();
    // Checking this option unchecks m_byReceipt, whose toggled signal runs chooseMode() and swaps
    // the frames. If it is already checked no signal comes, and the right frame is showing anyway.
    m_byRegn->setChecked(true);
}

} // namespace qeb::taxreports
