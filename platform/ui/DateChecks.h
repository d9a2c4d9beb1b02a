// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Messages.h"

#include <QDate>
#include <QLatin1String>
#include <QString>

class QWidget;

namespace qeb::ui {

class Form;
class MaskedDateBox;

/// The refusal of a typed date that is not a date.
inline constexpr QLatin1String kInvalidDateText{"Please Insert A Valid Date. ! "};
/// The refusal of a from date after its to date.
inline constexpr QLatin1String kDateOrderText{"From Date Can Not Be Greater Than To Date!"};

/**
 * @brief The leave check of a masked date box: leaving @p box with a text that is neither the
 * blank mask nor a date shows @p message (information icon) and keeps the focus in the box.
 * A blank box may be left.
 */
void addDateCheck(Form *form, MaskedDateBox *box, const QString &message = kInvalidDateText,
                  const QString &title = QString(kApplicationTitle));

/// The check of addDateCheck() by itself; false, after the message, when @p box may not be
/// left.
bool dateMayBeLeft(MaskedDateBox *box, const QString &message = kInvalidDateText,
                   const QString &title = QString(kApplicationTitle));

/**
 * @brief The check at the button: true when @p box holds a date. Otherwise (blank or not a
 * date) @p message is shown with the information icon under @p title, the focus goes into the
 * box with its text selected, and false comes back. It never throws.
 */
bool requireDate(MaskedDateBox *box, const QString &message = kInvalidDateText,
                 const QString &title = kApplicationTitle);

/**
 * @brief The check of a window with a from and a to date: true when @p from is not after
 * @p to. Otherwise @p message is shown (information icon, @p title), the focus goes to
 * @p fromControl and false comes back.
 */
bool requireDateOrder(const QDate &from, const QDate &to, QWidget *fromControl,
                      const QString &message = kDateOrderText,
                      const QString &title = kApplicationTitle);

} // namespace qeb::ui
