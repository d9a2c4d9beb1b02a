// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDateEdit>

namespace qeb::ui {

/// A date chosen from a calendar or typed, shown dd/MM/yyyy; starts at the workstation's date.
class DatePicker : public QDateEdit
{
    Q_OBJECT

public:
    explicit DatePicker(QWidget *parent = nullptr);
};

} // namespace qeb::ui
