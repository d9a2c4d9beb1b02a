// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <functional>

class QComboBox;
class QGridLayout;
class QLabel;
class QString;
class QObject;
class QWidget;

namespace qeb::ui {
class MaskedDateBox;
}

namespace qeb::enforcement {

struct EnfCase;

/// The boxes in which the collection desk and the disposal show a case: they only show.
struct EnfCaseView
{
    QLabel *seizBy = nullptr;
    QLabel *taxAmt = nullptr;
    ui::MaskedDateBox *taxFr = nullptr;
    ui::MaskedDateBox *taxTo = nullptr;
    QLabel *penalty = nullptr;
    QLabel *feesAmt = nullptr;
    QLabel *onAcc = nullptr;
    ui::MaskedDateBox *feeFr = nullptr;
    ui::MaskedDateBox *feeTo = nullptr;
    QLabel *fine = nullptr;
    QLabel *servFee = nullptr;
    QLabel *regnNo = nullptr;
    ui::MaskedDateBox *seizureDt = nullptr;
    QLabel *total = nullptr;

    /// Makes the boxes under their names (DTPtaxAmtFr, lblTaxAmt, ...) on @p parent.
    static EnfCaseView make(QWidget *parent);
    /// A framed label for a value.
    static QLabel *valueLabel(QWidget *parent, const QString &name);

    /**
     * @brief Looks up the category of the officer named @p name (compared as given): when an
     * officer row carries the name, @p show gets it ("NG" for an empty one). A failure is
     * shown in a box without an icon.
     */
    static void showOfficerCategory(const QString &name,
                                    const std::function<void(const QString &)> &show);

    /**
     * @brief Runs @p picked (in @p context) whenever an officer is picked from the list of
     * @p officers, by the mouse or the arrow keys. A name typed into the box runs nothing,
     * also when it is one of the list and the box is left.
     */
    static void whenOfficerPicked(QComboBox *officers, QObject *context,
                                  const std::function<void()> &picked);

    /**
     * @brief Places the dues in rows @p row to @p row + 5 of @p grid, with their captions:
     * tax with its period, penalty, fee, head with its period, fine, service fee.
     * @return the next free row.
     */
    int placeDues(QGridLayout *grid, int row) const;

    /// Shows every column of @p shown that holds a value and the total of its five amounts.
    void show(const EnfCase &shown);
    /// Empties every box.
    void clear();
};

} // namespace qeb::enforcement
