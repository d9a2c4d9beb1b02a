// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDateEdit>

namespace qeb::ui {

/// A date chosen from a calendar or typed, shown dd/MM/yyyy. It starts at the workstation's
/// date; a window sets it from the server with app::startAtServerToday() when it loads.
class DatePicker : public QDateEdit
{
    Q_OBJECT

public:
    explicit DatePicker(QWidget *parent = nullptr);

protected:
    /// Tab leaves the picker as it leaves any other control, instead of
    /// walking through the day, month and year sections first.
    bool focusNextPrevChild(bool next) override;
};

} // namespace qeb::ui
