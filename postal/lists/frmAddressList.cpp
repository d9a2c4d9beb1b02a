// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/lists/frmAddressList.h"

#include "app/DayText.h"
#include "app/Guarded.h"
#include "app/LicenceSchema.h"
#include "app/MainStatus.h"
#include "app/ReportChecks.h"
#include "platform/db/Connections.h"
#include "platform/db/Recordset.h"
#include "postal/common/PostalKeys.h"

#include <QApplication>
#include <QPalette>

namespace qeb::postal {

namespace {

// Describes the five address-list windows as data: a table of specs holds what differs between
// them, and one function turns a spec into a form declaration. On Print the declared checks guard
// the dates, then the step reads the rows through the gateway, refuses an empty result and returns
// the filled printout for preview. The permit style flag picks between two sets of control names,
// messages, looks and key rules.
QFont boldFont(const QString &family)
{
    QFont font(family);
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

} // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Fields left out keep their defaults: the registration lists get no licence columns,
// and the empty captions of frmRcActivationRpt leave the layout's own heading in place.
const std::vector<AddressListSpec> &addressLists()
{
    using L = PostalAddressListGateway::List;
    const QString approval = QStringLiteral("Approval Date Wise Address Print :");
    const QString activation = QStringLiteral("Activation Date Wise Address Print :");
    static const std::vector<AddressListSpec> specs = {
        {"frmDlApprovalRpt", L::DlApproval, QStringLiteral("Print Address Approval Date Wise"),
         approval,
         {QStringLiteral("Approval Date Wise Address Report of Driving License."), true}},
        {"frmDlActivationRpt", L::DlActivation,
         QStringLiteral("Print Address Activation Date Wise"), activation,
         {QStringLiteral("Activation Date Wise Address Report of Driving License."), true}},
        {"frmRcApprovalRpt", L::RcApproval, QStringLiteral("Print Address Approval Date Wise"),
         approval,
         {QStringLiteral("Approval Date Wise Address Report of Registration Certificate.")}},
        {"frmRcActivationRpt", L::RcActivation,
         QStringLiteral("Print Address Activation Date Wise"), activation, {}},
        {"frmPermitPrint", L::Permit, QStringLiteral("Postal Address"),
         QStringLiteral("Enter Date And Take Print "),
         {QStringLiteral("Approval Date Wise Address Report of Permit.")}, true},
    };
    return specs;
}

// Turns one spec into a complete declaration. The two date box names chosen at the top are the
// keys that the checks, the print step and the criteria share, so they must stay the same in all
// three.
app::ReportDeclaration addressListDeclaration(const AddressListSpec &spec)
{
    using app::ReportCriterion;
    namespace checks = app::reportChecks;
    const bool permit = spec.permitStyle;
    const QString from = permit ? QStringLiteral("mskFromDate") : QStringLiteral("mskedrptdt");
    const QString to = permit ? QStringLiteral("mskToDate") : QStringLiteral("mskedrptdtto");
    const QString reversed = QStringLiteral("To date can not be less than from date.");

    app::ReportAction print{permit ? QStringLiteral("cmdPrint") : QStringLiteral("cmdGen"),
                            permit ? QStringLiteral("Print Permit Address")
                                   : QStringLiteral("&Print...")};
    if (permit) {
        print.checks = {checks::validDate(from, QStringLiteral("Invalid From Date.")),
                        checks::validDate(to, QStringLiteral("Invalid To Date.")),
                        checks::inOrder(from, to, reversed)};
        print.errorTitle = QString(ui::kMainWindowTitle);
    } else {
        const QString unchecked = QStringLiteral("Please Check The Date !!!");
        // A bad second date also sends the focus to the first box, and both boxes share one
        // message.
        print.checks = {checks::inOrder(from, to, reversed),
                        checks::validDate(from, unchecked),
                        checks::validDate(to, unchecked).focusOn(from)};
    }
    // The step runs long after this function has returned, so it captures the spec and the names
    // by value; references would dangle. The connection and the licence schema are looked up at
    // each print.
    print.step = [spec, from, to](app::ReportForm &form) {
        const QDate first = form.date(from);
        const QDate last = form.date(to);
        const db::Recordset rows = PostalAddressListGateway(db::cnnMain(), app::licenceSchema())
                                       .rows(spec.list, first, last);
        // An empty result is refused with a message tied to the first date box, so no blank list
        // is previewed.
        if (rows.isEmpty())
            throw app::ReportRefused(
                {QStringLiteral("There Is No Such Record On This Date"), from});
        return AddressListReport::fill(rows, spec.captions, first, last);
    };
    print.preview = report::PreviewMode::ModalMaximized;

    app::ReportDeclaration d;
    d.name = QString::fromLatin1(spec.name);
    d.caption = spec.caption;
    d.widthTwips = permit ? 6630 : 6660;
    d.heightTwips = permit ? 2445 : 2340;
    d.criteriaFrame = QStringLiteral("Frame1");
    d.criteriaCaption = spec.frameCaption;
    // The label names are crossed between the styles: the from box has Label2 in the permit window
    // and Label1 in the others, and the to box has the remaining one.
    d.criteria = {
        ReportCriterion::maskedDate(from, permit ? QStringLiteral("From Date:")
                                                 : QStringLiteral("From Date :"))
            .labelled(permit ? QStringLiteral("Label2") : QStringLiteral("Label1")),
        ReportCriterion::maskedDate(to, permit ? QStringLiteral("To Date:")
                                               : QStringLiteral("To Date :"))
            .labelled(permit ? QStringLiteral("Label1") : QStringLiteral("Label2"))
            .beside(),
    };
    // The action is copied into the declaration here, so a later change to print would have no
    // effect.
    d.actions = {print};
    d.exitCaption = permit ? QStringLiteral("Exit") : QStringLiteral("&Exit");
    d.background = QColor(106, 166, 154);
    if (permit) {
        d.labelLook = {boldFont(QStringLiteral("Verdana")), QColor(Qt::black)};
        // The palette is read when the declaration is built, so this colour does not follow a
        // later palette change.
        d.frameCaptionLook = {boldFont(QStringLiteral("Verdana")),
                              QApplication::palette().color(QPalette::HighlightedText)};
    } else {
        d.labelLook = {boldFont(QStringLiteral("Sans Serif")), QColor(Qt::yellow)};
        d.frameCaptionLook = {boldFont(QStringLiteral("Sans Serif")), QColor(192, 255, 192)};
    }
    // The shared keys are set first so that the settings of the two branches below have the last
    // word.
    useStickerWindowKeys(d);
    // The loop works on references, since changes to copies would be lost. The condition is always
    // true, so Enter moves on even from an empty or half-typed date.
    if (permit) {
        // The permit list checks its dates at Print only; Enter moves on from its date boxes.
        for (ReportCriterion &criterion : d.criteria)
            criterion.uncheckedDate().enterMovesOnWhen([](const app::ReportForm &) { return true; });
    } else {
        // Every control moves on with Enter, which the window drops (a focused button is left,
        // not pressed); Esc takes the focus to Exit.
        d.enterMovesFocus = true;
        d.enterClicksFocusedButton = false;
        d.escape = app::ReportEscape::FocusesExit;
        d.statusOnClose = QString::fromLatin1(app::kMainMenuStatusText);
    }
    return d;
}

} // namespace qeb::postal
