// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QWidget>

namespace qeb::enforcementreports {

/// The window the daily cash summary ends in: "Cash Report" with its picture box.
class frmRpt : public QWidget
{
    Q_OBJECT

public:
    explicit frmRpt(QWidget *parent = nullptr);
};

} // namespace qeb::enforcementreports
