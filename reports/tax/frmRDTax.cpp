// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/tax/frmRDTax.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "app/ReportChecks.h"
#include "app/Today.h"
#include "app/UserIdsService.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/TextBoxes.h"
#include "reports/tax/RoadTaxReports.h"
#include "reports/tax/TaxReportKeys.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qeb::taxreports {

// Reports road-tax receipts either for one registration number or for a range of days, optionally
// narrowed to one user. declaration() supplies the report action with its checks, step and tab
// order, while the constructor builds the controls itself and adds them through addContent(). The
// two sides meet only through object names, and optSearchOpt(1) is the one that decides the mode
// in the checks and the step. chooseMode() enables the frame of the clicked option and empties the
// other one. The step gathers the inputs into RoadTaxCriteria, and RoadTaxReport makes the
// printout from them.
frmRDTax::frmRDTax(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    auto *content = new QWidget(this);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *options = new QHBoxLayout;
    m_byNumber = ui::named(new QRadioButton(QStringLiteral("By Regn. No."), content),
                           QStringLiteral("optSearchOpt(0)"));
    m_byDate = ui::named(new QRadioButton(QStringLiteral("By Date and user"), content),
                         QStringLiteral("optSearchOpt(1)"));
    options->addWidget(m_byNumber);
    options->addWidget(m_byDate);
    layout->addLayout(options);

    m_frameRegn = ui::named(new QGroupBox(content), QStringLiteral("FrameRegn"));
    auto *regn = new QHBoxLayout(m_frameRegn);
    regn->addWidget(ui::addCaption(m_frameRegn, QStringLiteral("Regn. No")));
    auto *series = ui::named(new QLineEdit(m_frameRegn), QStringLiteral("txtRegSr"));
    series->setMaxLength(6);
    ui::makeUpperCase(series);
    auto *number = ui::named(new QLineEdit(m_frameRegn), QStringLiteral("txtRegNo"));
    ui::makeDigitsOnly(number, 4);
    regn->addWidget(series);
    regn->addWidget(number);
    layout->addWidget(m_frameRegn);

    m_frameDate = ui::named(new QGroupBox(content), QStringLiteral("FrameDate"));
    auto *dates = new QGridLayout(m_frameDate);
    auto *from = ui::named(new ui::MaskedDateBox(m_frameDate), QStringLiteral("mskFromDate"));
    auto *to = ui::named(new ui::MaskedDateBox(m_frameDate), QStringLiteral("mskToDate"));
    auto *user = ui::named(new QComboBox(m_frameDate), QStringLiteral("cboUser"));
    user->setEditable(true);
    // The box is editable, and NoInsert keeps a typed name from being added to the list.
    user->setInsertPolicy(QComboBox::NoInsert);
    dates->addWidget(ui::addCaption(m_frameDate, QStringLiteral("From")), 0, 0);
    dates->addWidget(from, 0, 1);
    dates->addWidget(ui::addCaption(m_frameDate, QStringLiteral("To")), 0, 2);
    dates->addWidget(to, 0, 3);
    dates->addWidget(ui::addCaption(m_frameDate, QStringLiteral("Cleared By")), 1, 0);
    dates->addWidget(user, 1, 1, 1, 3);
    layout->addWidget(m_frameDate);
    addContent(content);

    app::startAtServerToday({from, to});
    // The blank entry comes first so that the user can be left open: a blank user adds no user
    // line to the report's criteria text.
    user->addItem(QString());
    app::guarded(
        [user] { user->addItems(app::UserIdsService(db::cnnMain()).userIdsIgnoringCase()); });
    user->setCurrentIndex(0);
    user->setEditText(QString());
    m_byNumber->setChecked(true);
    // clicked, unlike toggled, is not emitted by setChecked, so the selection made above does not
    // run chooseMode(true), which would empty the dates just preset. A click on the option that is
    // already selected does run it.
    connect(m_byNumber, &QRadioButton::clicked, this, [this] { chooseMode(true); });
    connect(m_byDate, &QRadioButton::clicked, this, [this] { chooseMode(false); });
    // Enter on an option goes into its first box; in a box it moves on.
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        // The lambda's parameter hides the member function of the same name, hence this->control.
        if (control == m_byNumber)
            this->control<QWidget>(QStringLiteral("txtRegSr"))->setFocus();
        else if (control == m_byDate)
            this->control<QWidget>(QStringLiteral("mskFromDate"))->setFocus();
    });
    enterMovesOnFrom(*this, {series, number, from, to, user});
    m_byNumber->setFocus();
}

app::ReportDeclaration frmRDTax::declaration()
{
    namespace checks = app::reportChecks;
    using app::reportChecks::onlyWhen;
    const QString fromBox = QStringLiteral("mskFromDate");
    const QString toBox = QStringLiteral("mskToDate");
    // Captures nothing and asks the form each time it is called, so the answer follows the option
    // selected when the report is run, not the one selected when the window was built.
    const auto byDate = [](const app::ReportForm &form) {
        return form.ticked(QStringLiteral("optSearchOpt(1)"));
    };
    // Defined as the opposite of byDate, so exactly one group of checks applies, even if neither
    // option were ticked.
    const auto byNumber = [byDate](const app::ReportForm &form) { return !byDate(form); };
    // An empty to date is no refusal: the report runs up to today.
    const auto toTyped = [byDate, toBox](const app::ReportForm &form) {
        return byDate(form) && !form.control<ui::MaskedDateBox>(toBox)->isEmpty();
    };
    app::ReportAction report{QStringLiteral("cmdRpt"), QStringLiteral("&Report")};
    // The first five checks belong to the date mode and the last two to the number mode. Within
    // the dates, validity comes before order, and the to date is looked at only when something was
    // typed in it.
    report.checks = {
        onlyWhen(byDate, checks::given(fromBox, QStringLiteral("Date From can not be left blank."))),
        onlyWhen(byDate, checks::validDate(fromBox, QStringLiteral("Invalid date."))),
        onlyWhen(byDate, checks::notAfterToday(fromBox, QStringLiteral("Future date not accepted."))),
        onlyWhen(toTyped, checks::validDate(toBox, QStringLiteral("Invalid date."))),
        onlyWhen(toTyped, checks::inOrder(fromBox, toBox,
                                          QStringLiteral("To date can not be less than from date."))
                              .focusOn(toBox)),
        onlyWhen(byNumber, checks::given(QStringLiteral("txtRegSr"),
                                         QStringLiteral("Input registration no. series."))),
        onlyWhen(byNumber,
                 checks::given(QStringLiteral("txtRegNo"), QStringLiteral("Input registration no."))),
    };
    // The copies taken by [=] keep the box names and the mode test alive after declaration() has
    // returned.
    report.step = [=](app::ReportForm &form) -> std::optional<report::Report> {
        RoadTaxCriteria criteria;
        if (byDate(form)) {
            auto *from = form.control<ui::MaskedDateBox>(fromBox);
            auto *to = form.control<ui::MaskedDateBox>(toBox);
            // The server's date is written into the box itself, so the user sees the range used
            // and the criteria text below shows it too. The from date has already been checked not
            // to lie after today.
            if (to->isEmpty())
                to->setDate(db::cnnMain().serverToday());
            criteria.from = from->date();
            criteria.to = to->date();
            // The two-argument arg() replaces both markers in one pass, so nothing in the first
            // date's text can be taken for a marker.
            criteria.text = QStringLiteral("Date: From-%1 To-%2")
                                .arg(from->maskedText().trimmed(), to->maskedText().trimmed());
            criteria.user = form.text(QStringLiteral("cboUser")).trimmed();
            // A user ABC gives a second line, UserID:-ABC; a blank one leaves the text with the
            // dates alone.
            if (!criteria.user.isEmpty())
                criteria.text += QStringLiteral("\r\nUserID:-") + criteria.user;
        } else {
            criteria.byNumber = true;
            // Series and number are trimmed before the key is made. Only the printed text trims
            // the finished key; the query gets it as makeRegnNoKey returned it.
            criteria.regnNo = app::makeRegnNoKey(form.text(QStringLiteral("txtRegSr")).trimmed(),
                                                 form.text(QStringLiteral("txtRegNo")).trimmed());
            criteria.text = QStringLiteral("\r\nRegn. No.:-") + criteria.regnNo.trimmed();
        }
        auto printout = RoadTaxReport::fill(db::cnnMain(), criteria, app::globals().strOfficeHead);
        // No printout means no matching lines. The refusal names no box, as either mode can end
        // here.
        if (!printout)
            throw app::ReportRefused({QStringLiteral("No data found.")});
        return printout;
    };

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmRDTax");
    d.caption = QStringLiteral("Report on Tax Clear");
    d.actions = {report};
    // The names must match those the constructor gives its controls; here the number boxes come
    // before the date boxes.
    d.tabOrder = {QStringLiteral("optSearchOpt(0)"), QStringLiteral("optSearchOpt(1)"),
                  QStringLiteral("txtRegSr"),        QStringLiteral("txtRegNo"),
                  QStringLiteral("mskFromDate"),     QStringLiteral("mskToDate"),
                  QStringLiteral("cboUser"),         QStringLiteral("cmdRpt"),
                  QStringLiteral("cmdExit")};
    taxReportKeys(d);
    return d;
}

// Emptying the frame that is switched off keeps old input from coming back on the next change of
// mode. Returning to the date mode therefore starts with blank dates, not with today's: the from
// date must be typed, and a blank to date is filled in by the step.
void frmRDTax::chooseMode(bool byNumber)
{
    m_frameRegn->setEnabled(byNumber);
    m_frameDate->setEnabled(!byNumber);
    if (byNumber) {
        control<ui::MaskedDateBox>(QStringLiteral("mskFromDate"))->clear();
        control<ui::MaskedDateBox>(QStringLiteral("mskToDate"))->clear();
        control<QComboBox>(QStringLiteral("cboUser"))->setEditText(QString());
    } else {
        control<QLineEdit>(QStringLiteral("txtRegNo"))->clear();
        control<QLineEdit>(QStringLiteral("txtRegSr"))->clear();
    }
}

} // namespace qeb::taxreports
