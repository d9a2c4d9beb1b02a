// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReportRefusal.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qeb::enforcement {

/// What an edit window holds when SAVE is pressed, as its checks read it.
struct EditFields
{
    QString regn;          ///< the registration box
    QString caseNo;        ///< the case number box of the unpaid edit, the seizure list box of the disposed one
    QString officer;
    bool officerListed = false;
    QString taxAmt, penAmt, feeAmt, fine, serviceFee;
    QString taxFrom = empty(), taxTo = empty(), feeFrom = empty(), feeTo = empty(),
            seizureDate = empty();
    QString onAccount;

    static QString empty() { return QStringLiteral("__/__/____"); }
};

/// The checks of the unpaid-case edit's SAVE, in their order.
std::optional<app::ReportRefusal> checkUnpaidEdit(const EditFields &fields);

/**
 * @brief The checks of the disposed-case edit's SAVE, in their order, with
 * @p today the workstation's date. A date that is given but is no date fails the
 * save: DateError is thrown for it.
 */
std::optional<app::ReportRefusal> checkDisposedEdit(const EditFields &fields,
                                                    const QDate &today);

/// A date box that is given but holds no valid date.
class DateError : public std::runtime_error
{
public:
    explicit DateError(const QString &text);
};

/// The date of a box for saving: null when the box is empty; DateError when
/// it is given but no date.
QDate savedDate(const QString &boxText);

/// The "Your updated entry is as follows :" text of the unpaid-case edit.
QString buildEditSummary(const EditFields &fields);

} // namespace qeb::enforcement
