// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QPoint>
#include <QString>
#include <QVector>

namespace qeb::shell {

/// Title of a message box: the short product name or the application title.
enum class Title { Qeb, App };

QString titleText(Title title);

/// The checks that stand in front of some menu items.
enum class Gate {
    TaxCounterClosed, ///< refuses when row 7777 says "N"
    TaxCounterFlag,   ///< refuses unless the refreshed tax-counter flag is set
    FeeCounterClosed, ///< refuses when row 8888 says "N"
    FeeCounterOpen,   ///< refuses unless row 8888 says "Y"
    DayBegun,         ///< refuses unless row 6666 holds the workstation's date
    DlSchema,         ///< refuses when no licence schema is configured
    RcReceiptBook,    ///< refuses when the user has no running RC receipt book
    DlReceiptBook,    ///< the same for the licence receipt books
};

struct GateStep
{
    Gate gate;
    Title title = Title::App;
};

/// How a failure while opening an item is reported.
enum class ErrorBox {
    CriticalQeb, ///< critical icon, title "QEB" (the default)
    CriticalApp, ///< critical icon, the application title
    PlainApp,    ///< OK button only, no icon, the application title
};

/// What a click does besides the gates.
enum class Action {
    None,              ///< no handler (a heading, or an item without code)
    OpenWindow,        ///< the dispatch pattern: caption, settings, show
    DailySalesReport,  ///< the user's sales of the day, a report the forms area registers
    AllUserSalesReport,
    UserWiseStockReport,
    Exit,
};

enum class EntryKind { Menu, Item, Separator };
enum class ShowMode { Modal, Modeless };

/**
 * One line of the main window's menu: a submenu heading, an item or a separator, with its
 * place in the tree, the serial number whose grant shows it and what a click does.
 */
struct MenuEntry
{
    EntryKind kind = EntryKind::Item;
    int level = 0;       ///< 0 for the menu bar, 1 below it, ...
    QString control;     ///< the control name (objectName); empty for an unnamed separator
    int index = -1;      ///< index in its control group, -1 for a plain control
    QString caption;     ///< design caption
    int serial = 0;      ///< catalogue serial that grants it, 0 when none does
    bool hidden = false; ///< hidden in the design

    Action action = Action::None;
    QString window;      ///< target window name for OpenWindow
    ShowMode show = ShowMode::Modal;
    QVector<GateStep> gates;
    ErrorBox error = ErrorBox::CriticalQeb;
    bool copyCaption = true;   ///< the item's caption becomes the window's caption
    QPoint position{-1, -1};   ///< left and top in twips, (-1,-1) for none
    int backlogMode = 0;       ///< 1..3: the frame/button set of the backlog window
    bool retryOnError = false; ///< after the error box, copy the caption and show once more

    bool hasIndex() const { return index >= 0; }
    bool hasPosition() const { return position.x() >= 0; }
    /// "control(index)" or "control": unique over the catalogue for named entries.
    QString key() const;
};

} // namespace qeb::shell
