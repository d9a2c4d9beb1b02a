// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/CardcashControls.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "app/ReceiptBooks.h"
#include "app/ReceiptBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/TextBoxes.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::rccard {

namespace {

/// Maker names and class descriptions run to 25 capitals.
constexpr int valueChars = 26;

} // namespace

// Creates the widgets, lays them out and returns a struct of plain pointers to them. The widgets
// belong to the window through Qt's parent system, so the struct may be copied and frees nothing.
// Exit and the day total are connected here; what Generate does and when it is enabled is left to
// the caller.
CardcashControls CardcashControls::build(ui::Form *window, const Names &names)
{
    // Gives Label3 for 3 when the captions are to be named, and an empty string otherwise.
    const auto caption = [&names](int n) {
        return names.namedCaptions ? QStringLiteral("Label%1").arg(n) : QString();
    };
    CardcashControls c;
    auto *frame = new QGroupBox(window);
    auto *grid = new QGridLayout(frame);
    c.txtRecptNo = ui::addBox(grid, 0, 0, names.receiptBox, QStringLiteral("Receipt No."), false, 1,
                              caption(1));
    c.txtRegnNo = ui::addBox(grid, 0, 1, QStringLiteral("txtRegnNo"),
                             QStringLiteral("Registration No."), true, 1, caption(2));
    c.txtVehClass = ui::addBox(grid, 0, 2, QStringLiteral("txtVehClass"),
                               QStringLiteral("Vehicle Class"), true, 1, caption(3));
    c.txtFees = ui::addBox(grid, 2, 0, QStringLiteral("txtFees"), QString(), true, 3);
    c.lblMaker = ui::addBox(grid, 3, 0, QStringLiteral("lblMaker"), QStringLiteral("Maker"), true,
                            1, caption(4));
    c.lblFncrNm = ui::addBox(grid, 3, 1, QStringLiteral("lblFncrNm"), QStringLiteral("Financer"),
                             true, 2, caption(5));
    app::makeReceiptBox(c.txtRecptNo, app::ReceiptLetters::Capitals);
    ui::fitCapitals(c.txtVehClass, valueChars);
    ui::fitCapitals(c.lblMaker, valueChars);

    c.Label6 = ui::named(new QLabel(QStringLiteral("Rs."), window), QStringLiteral("Label6"));
    // Shown only together with an amount, while the total button is held down.
    c.Label6->hide();
    c.lblAmount = ui::named(new QLabel(window), QStringLiteral("lblAmount"));
    c.cmdGenerate =
        ui::addButton(window, QStringLiteral("cmdGenerate"), QStringLiteral("&Generate..."));
    // Starts disabled, so the caller has to enable it before it can be pressed.
    c.cmdGenerate->setEnabled(false);
    c.cmdExit = ui::addButton(window, names.exitButton, QStringLiteral("E&xit"));
    c.cmdShowTotal = ui::addButton(window, QStringLiteral("cmdShowTotal"), QStringLiteral("..."));
    c.cmdShowTotal->setToolTip(QStringLiteral("Click To See The Total Amount Collected..."));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(c.Label6);
    buttons->addWidget(c.lblAmount);
    buttons->addStretch();
    buttons->addWidget(c.cmdGenerate);
    buttons->addWidget(c.cmdExit);
    buttons->addWidget(c.cmdShowTotal);
    auto *layout = new QVBoxLayout(window);
    layout->addWidget(frame);
    layout->addWidget(ui::separator(window));
    layout->addLayout(buttons);

    // The receipt box, Generate and Exit come first, so the keyboard passes through the working
    // controls before the boxes that display the vehicle's data.
    ui::chainTabOrder({c.txtRecptNo, c.cmdGenerate, c.cmdExit, c.txtRegnNo, c.txtVehClass,
                       c.txtFees, c.lblMaker, c.lblFncrNm, c.cmdShowTotal});
    QObject::connect(c.cmdExit, &QPushButton::clicked, window, &QWidget::close);
    // The cashier's RC card fees of the day show from the press of any mouse button on the
    // button to its release, read afresh at each press.
    QLabel *rsLabel = c.Label6;
    // The handlers run long after this function has returned, so they hold the label pointers
    // themselves and not the local struct.
    QLabel *amount = c.lblAmount;
    // Qt reports the second press of a double click as MouseButtonDblClick and not as another
    // press. Without that type, the second press of a quick pair would show nothing.
    ui::onMouseEvent(c.cmdShowTotal, {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick},
                     [rsLabel, amount] {
                         app::guarded([&] {
                             // This call comes first because the text below is taken from the
                             // globals. If it throws, the currency label is not shown and the
                             // amount is not set.
                             app::getCardFeeDayTotal();
                             rsLabel->show();
                             amount->setText(app::globals().strCardFeeDayTotal);
                         });
                     });
    // Clears both labels whether or not the press managed to read a total.
    ui::onMouseEvent(c.cmdShowTotal, {QEvent::MouseButtonRelease}, [rsLabel, amount] {
        amount->clear();
        rsLabel->hide();
    });
    return c;
}

} // namespace qeb::rccard
