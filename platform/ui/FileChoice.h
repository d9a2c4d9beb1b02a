// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace qeb::ui {

/**
 * @brief Asks for a file to open with the file dialog (@p title and @p filter may be empty),
 * or takes the stand-in's answer while one is set; empty when the operator cancels.
 */
QString chooseFileToOpen(QWidget *parent, const QString &title, const QString &filter);

/// Answers every later chooseFileToOpen() with @p standIn instead of a dialog (a test's
/// chosen file); an empty function puts the dialog back.
void setFileChoiceStandIn(std::function<QString()> standIn);

} // namespace qeb::ui
