// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

class QGroupBox;
class QLineEdit;
class QWidget;

namespace qeb::tax {

/// The frame "Enter The Registration No :" with its box @p name: blue capitals, at most
/// 11 characters, as the reprint, correction, cancellation and history windows have it.
QGroupBox *registrationFrame(QWidget *parent, const QString &name, QLineEdit **box);

} // namespace qeb::tax
