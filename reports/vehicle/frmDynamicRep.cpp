// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/vehicle/frmDynamicRep.h"

#include "app/DayText.h"
#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/Today.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/TextBoxes.h"
#include "reports/vehicle/DynamicQueryReport.h"
#include "reports/vehicle/TypedDateBox.h"
#include "reports/vehicle/VehicleQueryListGateway.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::vehicle {

namespace {

// Gathers optional vehicle criteria and runs them as a detail report or a class-wise count. The
// constructor hands declaration() to the base class, then adds the controls from buildCriteria()
// and applies the tab order. When a button is pressed, the checks and then the step each call
// criteria() to take a snapshot of the controls, from which the criteria text and the query are
// composed. Controls are found by object name, so the names in buildCriteria(), criteria() and the
// tab order must agree. The drop-down lists start empty and are filled when opened.
const QString kDynamicTitle = ui::kMainWindowTitle;

/// A drop-down list that refills itself each time the operator opens it.
class RefillingList : public QComboBox
{
public:
    explicit RefillingList(QWidget *parent)
        : QComboBox(parent)
    {
    }
    // Assigned after construction, because the callback needs the finished list as its argument.
    std::function<void()> refill;

    void showPopup() override
    {
        // The refill comes before the base call so that the popup opens on the new rows. The test
        // is needed because calling an empty std::function throws.
        if (refill)
            refill();
        QComboBox::showPopup();
    }
};

// Makes a box for a measure and filters its keys. The predicate returns true for a key to be
// swallowed and false for one to let through.
QLineEdit *measureBox(QWidget *parent, const char *name, bool decimals)
{
    auto *box = ui::named(new QLineEdit(parent), QString::fromLatin1(name));
    // A typed key is a digit or Backspace; the cubic capacity and horse power take one decimal
    // point too. Pasted text stays as it is: a measure is read by the number it starts with.
    ui::onKeyWhere(
        box,
        [box, decimals](const QKeyEvent &key) {
            // Arrows, Backspace and Ctrl shortcuts such as paste pass through. This test also has
            // to come first because the next line reads the first character of the key's text.
            if (!ui::typesCharacter(&key) || key.key() == Qt::Key_Backspace
                || (key.modifiers() & Qt::ControlModifier))
                return false;
            const QChar typed = key.text().at(0);
            if (typed >= QLatin1Char('0') && typed <= QLatin1Char('9'))
                return false;
            // With decimals on, "1500" takes a point, but "1500.5" does not take a second one.
            // With decimals off, the point is swallowed like a letter.
            return !(decimals && typed == QLatin1Char('.')
                     && !box->text().trimmed().contains(QLatin1Char('.')));
        },
        {});
    return box;
}

// Limits the length and nothing more. Whether the text is a date is settled by the leave checks
// set in buildCriteria() and by checks() before a run.
QLineEdit *dateBox(QWidget *parent, const char *name)
{
    auto *box = ui::named(new QLineEdit(parent), QString::fromLatin1(name));
    box->setMaxLength(10);
    return box;
}

// The buddy makes the letter after "&" in the caption move the focus to that control, so the
// control must exist before its caption.
QLabel *caption(QWidget *parent, const char *text, QWidget *buddy)
{
    auto *label = new QLabel(QString::fromLatin1(text), parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

frmDynamicRep::frmDynamicRep(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    addContent(buildCriteria());
    // The declaration's tab order names controls made above; apply it now they exist.
    QList<QWidget *> order;
    // The qualified name reaches the base class's stored declaration; the plain name would call
    // this class's static function and build a new one.
    for (const QString &name : ReportForm::declaration().tabOrder)
        order << findChild<QWidget *>(name);
    // findChild() gives null for a name with no control, and such entries are dropped before the
    // chain is built.
    order.removeAll(nullptr);
    ui::chainTabOrder(order);
    // The focus can be set only now, since the fuel list did not exist while the base class was
    // being constructed.
    findChild<QWidget *>(QStringLiteral("cboFuel"))->setFocus();
}

app::ReportDeclaration frmDynamicRep::declaration()
{
    app::ReportDeclaration d;
    app::handleNamedKeysOnly(d);
    // Enter moves on from every list, tick, date and measure box: every control but a button.
    d.enterMovesFocus = true;
    d.name = QStringLiteral("frmDynamicRep");
    d.caption = QStringLiteral("Dynamic Query");
    d.actions = {run(true), run(false)};
    d.tabOrder = {
        QStringLiteral("cboFuel"),        QStringLiteral("txtLadenWt"),
        QStringLiteral("cboVehicleClass"), QStringLiteral("cboNorms"),
        QStringLiteral("mskFromDate"),    QStringLiteral("mskToDate"),
        QStringLiteral("cboTaxMode"),     QStringLiteral("cboOperator1"),
        QStringLiteral("cboRegnType"),    QStringLiteral("cboBodyType"),
        QStringLiteral("txtUnladenWt"),   QStringLiteral("txtStandCap"),
        QStringLiteral("txtSeatCap"),     QStringLiteral("txtWheelBase"),
        QStringLiteral("txtCC"),          QStringLiteral("txtHP"),
        QStringLiteral("txtCyn"),         QStringLiteral("cboOShipCode"),
        QStringLiteral("cboDealer"),      QStringLiteral("cboManufac"),
        QStringLiteral("mskTaxvalidupto"), QStringLiteral("mskFitnessvalidupto"),
        QStringLiteral("ChkRcCancel"),    QStringLiteral("ChkNoc"),
        QStringLiteral("ChkReplacement"), QStringLiteral("chkVideo"),
        QStringLiteral("chkAC"),          QStringLiteral("chkAudio"),
        QStringLiteral("cmdClasswise"),   QStringLiteral("cmdExit"),
        QStringLiteral("cmdOK"),
    };
    d.firstFocus = QStringLiteral("cboFuel");
    return d;
}

// Builds one of the two report buttons: true gives the detail report, false the class-wise one.
// Both follow the same path and differ in their texts, the query composed and the report built
// from it.
app::ReportAction frmDynamicRep::run(bool detail)
{
    app::ReportAction a;
    if (detail) {
        a.name = QStringLiteral("cmdOK");
        a.caption = QStringLiteral("&View Detail Report");
        a.noRows = QStringLiteral("No Record Found.");
        a.orientation = QPageLayout::Landscape;
    } else {
        a.name = QStringLiteral("cmdClasswise");
        a.caption = QStringLiteral("&Class Wise");
        a.noRows = QStringLiteral("No record found.");
        a.noRowsTitle = kDynamicTitle;
        a.errorTitle = kDynamicTitle;
    }
    a.checks = checks(detail);
    a.step = [detail](app::ReportForm &form) -> std::optional<report::Report> {
        // The cast holds because this action is placed only in this class's own declaration.
        auto &window = static_cast<frmDynamicRep &>(form);
        db::Connection &cnn = db::cnnMain();
        // The server's day is read once, so the criteria text and the query are composed for the
        // same day even if midnight passes during the run.
        const QDate today = cnn.serverToday();
        // One snapshot feeds both the text and the query, so the criteria printed on the report
        // are those the query was composed from.
        const VehicleQueryCriteria c = window.criteria();
        window.m_criteriaText = buildCriteriaText(c, today);
        if (detail)
            return DynamicQueryReport::detail(cnn, composeDetailQuery(c, today),
                                              window.m_criteriaText,
                                              app::globals().strOfficeHead,
                                              app::getServerDateText(), app::getServerTimeText());
        return DynamicQueryReport::classWise(cnn, composeClassWiseQuery(c, today),
                                             window.m_criteriaText, app::globals().strOfficeHead);
    };
    a.errorPrefix = detail ? QStringLiteral("ERROR: ") : QStringLiteral("ERROR : ");
    return a;
}

// Lists the checks for one button. Blank text passes each date check, as every date is optional.
// The order matters: a To date that cannot be parsed is refused before later checks compare it, so
// the operator gets the message that fits.
std::vector<app::ReportCheck> frmDynamicRep::checks(bool detail)
{
    // Each check reads the criteria as the controls hold them; every refusal is an
    // information box under the program's short title, but the last.
    using Test = std::function<QString(const VehicleQueryCriteria &)>;
    // Wraps a test on the criteria as a check on the form. The controls are read again at each
    // check, and the focus argument names the control at fault.
    const auto check = [](const QString &focus, Test test) {
        return app::ReportCheck{[test = std::move(test)](const app::ReportForm &form) {
            return test(static_cast<const frmDynamicRep &>(form).criteria());
        }}.focusOn(focus).shownAs(ui::MessageKind::Information, kDynamicTitle);
    };
    const auto today = [] { return db::cnnMain().serverToday(); };
    const auto typed = [](const QString &text) { return !text.trimmed().isEmpty(); };
    const auto day = [](const QString &text) { return app::parseDateText(text); };
    const QString fromBox = QStringLiteral("mskFromDate");
    const QString toBox = QStringLiteral("mskToDate");
    return {
        check({}, [today](const VehicleQueryCriteria &c) {
            // The criteria text doubles as the test for an empty form: if nothing would be
            // described, nothing was entered. No single control is at fault, so no focus name is
            // given.
            return buildCriteriaText(c, today()).isEmpty()
                       ? QStringLiteral("Enter at list one criteria.") : QString();
        }),
        check(fromBox, [=](const VehicleQueryCriteria &c) {
            // The current day itself is accepted; only a later day or text that is no date is
            // refused.
            return typed(c.fromDate) && (!day(c.fromDate).isValid() || day(c.fromDate) > today())
                       ? QStringLiteral("Invalid from date.") : QString();
        }),
        check(toBox, [=](const VehicleQueryCriteria &c) {
            return typed(c.toDate) && !day(c.toDate).isValid() ? QStringLiteral("Invalid To date.")
                                                                : QString();
        }),
        check(toBox, [=](const VehicleQueryCriteria &c) {
            // Both runs refuse a To date after the server's day, but each has its own wording for
            // it.
            if (!typed(c.toDate) || day(c.toDate) <= today())
                return QString();
            return detail ? QStringLiteral("To date is greater than current date.")
                          : QStringLiteral("Invalid To date.");
        }),
        // A To date without a From date takes no part in the statements.
        check(fromBox, [=](const VehicleQueryCriteria &c) {
            // With From on 10 March, a To date of 5 March is refused and 10 March is accepted,
            // giving a range of one day.
            return typed(c.toDate) && day(c.fromDate).isValid() && day(c.toDate) < day(c.fromDate)
                       ? QStringLiteral("Invalid From date.") : QString();
        }),
        // The defaulter dates are bound as dates: a kept text that is no date is refused.
        check(QStringLiteral("mskTaxvalidupto"), [=](const VehicleQueryCriteria &c) {
            return typed(c.taxDefaulter) && !day(c.taxDefaulter).isValid()
                       ? QStringLiteral("Invalid Date.") : QString();
        }),
        check(QStringLiteral("mskFitnessvalidupto"), [=](const VehicleQueryCriteria &c) {
            return typed(c.fitnessDefaulter) && !day(c.fitnessDefaulter).isValid()
                       ? QStringLiteral("Invalid Date.") : QString();
        }),
        check(QStringLiteral("cboOperator1"), [=](const VehicleQueryCriteria &c) {
            // A tax mode needs IS or IS NOT to go with it. An operator without a tax mode is not
            // refused here.
            return typed(c.taxMode) && !typed(c.operatorText)
                       ? QStringLiteral("Please select a value from dropdown list(except blank).")
                       : QString();
        }).shownAs(ui::MessageKind::Information),
    };
}

// Copies the controls into a plain value, texts untrimmed, so callers trim or parse as they need.
// The lookups are used without a null test, so renaming a control means changing its name here
// too.
VehicleQueryCriteria frmDynamicRep::criteria() const
{
    auto box = [this](const char *name) {
        return findChild<QLineEdit *>(QString::fromLatin1(name))->text();
    };
    auto list = [this](const char *name) {
        return findChild<QComboBox *>(QString::fromLatin1(name))->currentText();
    };
    auto tick = [this](const char *name) {
        return findChild<QCheckBox *>(QString::fromLatin1(name))->isChecked();
    };
    VehicleQueryCriteria c;
    c.fromDate = box("mskFromDate");
    c.toDate = box("mskToDate");
    c.taxDefaulter = box("mskTaxvalidupto");
    c.fitnessDefaulter = box("mskFitnessvalidupto");
    c.ac = tick("chkAC");
    c.audio = tick("chkAudio");
    c.video = tick("chkVideo");
    c.noc = tick("ChkNoc");
    c.rcCancel = tick("ChkRcCancel");
    c.replacement = tick("ChkReplacement");
    c.ladenWt = box("txtLadenWt");
    c.unladenWt = box("txtUnladenWt");
    c.seatCap = box("txtSeatCap");
    c.standCap = box("txtStandCap");
    c.cubicCap = box("txtCC");
    c.wheelBase = box("txtWheelBase");
    c.cylinders = box("txtCyn");
    c.horsePower = box("txtHP");
    c.vehicleClass = list("cboVehicleClass");
    c.bodyType = list("cboBodyType");
    c.fuel = list("cboFuel");
    c.norms = list("cboNorms");
    c.ownership = list("cboOShipCode");
    c.dealer = list("cboDealer");
    c.manufacturer = list("cboManufac");
    c.regnType = list("cboRegnType");
    c.taxMode = list("cboTaxMode");
    c.operatorText = list("cboOperator1");
    // The SQL operator comes from the member set when the operator list is used, while
    // operatorText above holds the label on show.
    c.operatorSql = m_operatorTag;
    return c;
}

// Creates a named list whose fill callback runs at each opening and receives the list itself. The
// form is its parent at first; buildCriteria() moves it to its place in the layout.
QComboBox *frmDynamicRep::refilledList(const QString &name, std::function<void(QComboBox *)> fill)
{
    auto *list = ui::named(new RefillingList(this), name);
    list->refill = [list, fill = std::move(fill)] { fill(list); };
    return list;
}

// Refills a list in one of two ways. With emptyFirst the old entries go before the read, so a read
// that throws leaves just the blank entry. Without it the rows are read first, so a read that
// throws leaves the old entries in place.
void frmDynamicRep::fillFromRows(QComboBox *list, const std::function<db::Recordset()> &rows,
                                 bool emptyFirst, ui::MessageKind kind, const QString &prefix)
{
    if (emptyFirst) {
        list->clear();
        list->addItem(QString());
    }
    app::guarded(
        [&] {
            const db::Recordset read = rows();
            if (!emptyFirst) {
                list->clear();
                // The blank entry is a single space here and an empty string in the other mode;
                // both count as nothing once trimmed.
                list->addItem(QStringLiteral(" "));
            }
            for (const db::Recordset::Row &row : read.rows()) {
                QString item = row.value(0).toString();
                // A row with two columns becomes one entry: "7 " and "Diesel" give "7:Diesel". A
                // single column is shown as read, without trimming.
                if (row.size() > 1)
                    item = item.trimmed() + QLatin1Char(':') + row.value(1).toString().trimmed();
                list->addItem(item);
            }
            // Adding items to an empty list makes the first one current, so the selection is taken
            // off again. Opening a list therefore drops the earlier choice until a new one is
            // picked.
            list->setCurrentIndex(-1);
        },
        kind, QString(ui::kApplicationTitle), prefix);
}

// Offers the body types for the class now picked. It runs when the body type list is opened and
// also from classPicked(). The class text is copied into the callback, so the query does not
// depend on the control.
void frmDynamicRep::fillBodyTypes()
{
    const QString cls = m_class->currentText().trimmed();
    fillFromRows(
        m_bodyType, [cls] { return VehicleQueryListGateway(db::cnnMain()).bodyTypes(cls); },
        true, ui::MessageKind::Critical, {});
}

void frmDynamicRep::classPicked(int index)
{
    // The body types depend on the class, so a new pick also drops a body type chosen under the
    // former class.
    fillBodyTypes();
    // The class-wise run counts every class: it is offered only while no class is picked.
    button(QStringLiteral("cmdClasswise"))
        ->setEnabled(m_class->itemText(index).trimmed().isEmpty());
}

// Builds the frames, lists and boxes and returns the outer frame for the constructor to add. It
// also sets m_class, m_bodyType and m_operator, which the other methods use, so it must run before
// any of them.
QWidget *frmDynamicRep::buildCriteria()
{
    auto *outer = ui::named(new QGroupBox(QStringLiteral("Enter Proper Input And Take Report")),
                            QStringLiteral("Frame1"));
    auto *column = new QVBoxLayout(outer);

    auto *regn = ui::named(new QGroupBox(QStringLiteral("Registration Date"), outer),
                           QStringLiteral("Frame2"));
    auto *regnRow = new QHBoxLayout(regn);
    auto *from = dateBox(regn, "mskFromDate");
    auto *to = dateBox(regn, "mskToDate");
    regnRow->addWidget(caption(regn, "&From:", from));
    regnRow->addWidget(from);
    regnRow->addWidget(caption(regn, "&To:", to));
    regnRow->addWidget(to);
    column->addWidget(regn);

    auto *addOn = ui::named(
        new QGroupBox(QStringLiteral("Add On Criteria (if You Select these Criteria result will"
                                     "   include vehicles within these criteria)"),
                      outer),
        QStringLiteral("Frame3"));
    auto *addOnGrid = new QGridLayout(addOn);
    auto *tax = dateBox(addOn, "mskTaxvalidupto");
    auto *fitness = dateBox(addOn, "mskFitnessvalidupto");
    addOnGrid->addWidget(caption(addOn, "T&ax defaulter on:", tax), 0, 0);
    addOnGrid->addWidget(tax, 0, 1);
    addOnGrid->addWidget(caption(addOn, "F&itness defaulter on:", fitness), 0, 2);
    addOnGrid->addWidget(fitness, 0, 3);
    auto *fittings = ui::named(new QGroupBox(addOn), QStringLiteral("Frame4"));
    auto *fittingsRow = new QHBoxLayout(fittings);
    // These ticks are independent of each other and may be combined, unlike the three in the next
    // frame.
    for (const auto &[name, text] : {std::pair{"chkAudio", "A&udio"}, std::pair{"chkAC", "A&C"},
                                     std::pair{"chkVideo", "&Video"}})
        fittingsRow->addWidget(ui::named(new QCheckBox(QString::fromLatin1(text), fittings),
                                         QString::fromLatin1(name)));
    auto *history = ui::named(new QGroupBox(addOn), QStringLiteral("Frame5"));
    auto *historyRow = new QHBoxLayout(history);
    QList<QCheckBox *> historyTicks;
    for (const auto &[name, text] :
         {std::pair{"ChkNoc", "NOC"}, std::pair{"ChkRcCancel", "RC Cancel"},
          std::pair{"ChkReplacement", "Replacement of Vehicle"}}) {
        auto *tick = ui::named(new QCheckBox(QString::fromLatin1(text), history),
                               QString::fromLatin1(name));
        historyRow->addWidget(tick);
        historyTicks << tick;
    }
    // The history ticks exclude each other.
    for (QCheckBox *tick : historyTicks) {
        // Clearing the others fires this handler again with false, and the early return stops the
        // chain there. Unlike radio buttons, all three may stay unticked. The list is captured by
        // copy because the local one is gone when the signal arrives.
        connect(tick, &QCheckBox::toggled, this, [tick, historyTicks](bool on) {
            if (!on)
                return;
            for (QCheckBox *other : historyTicks) {
                if (other != tick)
                    other->setChecked(false);
            }
        });
    }
    addOnGrid->addWidget(fittings, 1, 0, 1, 2);
    addOnGrid->addWidget(history, 1, 2, 1, 2);
    column->addWidget(addOn);

    using List = VehicleQueryListGateway::List;
    // Returns a callable instead of rows, so the database is not read until a list is opened.
    const auto reader = [](List list) {
        return [list] { return VehicleQueryListGateway(db::cnnMain()).rows(list); };
    };
    // Lists of this kind keep their old entries if the read throws, and report under the given
    // prefix as a plain message.
    auto plainList = [this, reader](const char *name, List list, const char *prefix) {
        const auto fill = [this, reader, list, prefix](QComboBox *box) {
            fillFromRows(box, reader(list), false, ui::MessageKind::Plain,
                         QString::fromLatin1(prefix));
        };
        return refilledList(QString::fromLatin1(name), fill);
    };
    // Lists of this kind are emptied before the read and report a failure as critical, without a
    // prefix.
    auto codeList = [this, reader](const char *name, List list) {
        return refilledList(QString::fromLatin1(name), [this, reader, list](QComboBox *box) {
            fillFromRows(box, reader(list), true, ui::MessageKind::Critical, {});
        });
    };
    // The items are the same each time, but they too are loaded on opening, so the list is empty
    // and shows no choice until then.
    auto fixedList = [this](const char *name, QStringList items) {
        return refilledList(QString::fromLatin1(name), [items](QComboBox *list) {
            list->clear();
            list->addItems(items);
            list->setCurrentIndex(-1);
        });
    };
    m_class = plainList("cboVehicleClass", List::VehicleClass, "ERROR: ");
    // The callback ignores its argument because fillBodyTypes() works on m_bodyType, which is this
    // same list.
    m_bodyType = refilledList(QStringLiteral("cboBodyType"), [this](QComboBox *) { fillBodyTypes(); });
    auto *fuel = plainList("cboFuel", List::Fuel, "ERROR : ");
    auto *norms = plainList("cboNorms", List::Norms, "ERROR: ");
    auto *taxMode = fixedList("cboTaxMode", {QString(), QStringLiteral("Life Time"),
                                             QStringLiteral("One Time"), QStringLiteral("Yearly"),
                                             QStringLiteral("Quaterly"), QStringLiteral("Monthly"),
                                             QStringLiteral("Exempted")});
    m_operator = fixedList("cboOperator1", {QString(), QStringLiteral("IS"), QStringLiteral("IS NOT")});
    auto *regnType = codeList("cboRegnType", List::RegnType);
    auto *ownership = codeList("cboOShipCode", List::Ownership);
    auto *dealer = codeList("cboDealer", List::Dealer);
    auto *maker = codeList("cboManufac", List::Manufacturer);
    connect(m_class, &QComboBox::activated, this, &frmDynamicRep::classPicked);
    // The index follows the order of the items given above: 1 is IS and becomes "=", 2 is IS NOT
    // and becomes "!=", and the blank entry clears the operator. Reordering the items means
    // changing this mapping.
    connect(m_operator, &QComboBox::activated, this, [this](int index) {
        m_operatorTag = index == 1 ? QStringLiteral("=")
                        : index == 2 ? QStringLiteral("!=")
                                     : QString();
    });

    auto *grid = new QGridLayout;
    // Places a caption and its control side by side. With column 0 and a span of 3, the caption
    // takes column 0 and the control columns 1 to 3.
    auto put = [grid, outer](int row, int col, const char *text, QWidget *control, int span = 1) {
        // The lists were created as children of the form, so they are moved into the frame that
        // shows them.
        control->setParent(outer);
        grid->addWidget(caption(outer, text, control), row, col);
        grid->addWidget(control, row, col + 1, 1, span);
    };
    put(0, 0, "Ve&hicle Class", m_class);
    put(0, 2, "&Body Type", m_bodyType);
    put(1, 0, "Fu&el", fuel);
    put(1, 2, "&Norms", norms);
    put(2, 0, "&Unladen wt.(Kg.)>=", measureBox(outer, "txtUnladenWt", false));
    put(2, 2, "&Laden wt.(Kg.)>=", measureBox(outer, "txtLadenWt", false));
    put(3, 0, "Seating Capacity>=", measureBox(outer, "txtSeatCap", false));
    put(3, 2, "Standing Capacity>=", measureBox(outer, "txtStandCap", false));
    put(4, 0, "&Cubic Capacity>=", measureBox(outer, "txtCC", true));
    put(4, 2, "Wheelbase>=", measureBox(outer, "txtWheelBase", false));
    put(5, 0, "No. of Cylinders>=", measureBox(outer, "txtCyn", false));
    put(5, 2, "Horse Power>=", measureBox(outer, "txtHP", true));
    auto *taxRow = new QWidget(outer);
    auto *taxLayout = new QHBoxLayout(taxRow);
    taxLayout->setContentsMargins(0, 0, 0, 0);
    // Operator and tax mode share one grid cell, so they are moved into a row widget of their own
    // instead of going through put().
    m_operator->setParent(taxRow);
    taxMode->setParent(taxRow);
    taxLayout->addWidget(m_operator);
    taxLayout->addWidget(taxMode);
    // The caption's shortcut leads to the operator, the first of the two lists in this row.
    grid->addWidget(caption(outer, "&Tax Mode", m_operator), 6, 0);
    grid->addWidget(taxRow, 6, 1);
    put(6, 2, "&Regn. Type", regnType);
    put(7, 0, "&Ownership Code", ownership, 3);
    put(8, 0, "Dealer", dealer, 3);
    put(9, 0, "Manufacturer", maker, 3);
    column->addLayout(grid);

    // A From date that is no date keeps the focus; the others let it go on.
    addLeaveCheck(from, [from] { return tidyTypedDate(from, EightCharacters::Any); });
    // The result is dropped for these three, so text that is no date may stay in the box; checks()
    // refuses it when a report is run.
    for (QLineEdit *box : {to, tax, fitness}) {
        addLeaveCheck(box, [box] {
            tidyTypedDate(box, EightCharacters::Any);
            return true;
        });
    }
    return outer;
}

} // namespace qeb::vehicle
