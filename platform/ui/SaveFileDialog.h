// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

#include <functional>

class QFileDialog;
class QWidget;

namespace qeb::ui {

/**
 * @brief Sets @p dialog up to ask where to save a file of one kind: save mode, the kind's
 * @p nameFilter, and @p suffix (without the dot) added to a typed name that has none, so
 * that the dialog's question before replacing a file is about the file really written. It
 * opens in the folder a file was last saved in by askSavePath(), else in the user's
 * documents folder (the home folder when there is none), never where the program was started.
 */
void prepareSaveDialog(QFileDialog &dialog, const QString &nameFilter, const QString &suffix);

/// Asks where to save with such a dialog, or takes the stand-in's answer while one is set;
/// empty when the operator cancels. The chosen file's folder is where the next dialog opens.
QString askSavePath(QWidget *parent, const QString &nameFilter, const QString &suffix);

/// Answers every later askSavePath() with @p standIn instead of a dialog (a test's chosen
/// path); an empty function puts the dialog back.
void setSavePathStandIn(std::function<QString()> standIn);

/**
 * @brief @p path as it stands when it ends in ".suffix", else with it added. A typed name
 * with a dot of its own ("list 01.04.2024") gets the suffix only here, after the dialog
 * asked about the name without it: when that adds the name of an existing file, the
 * operator is asked whether to replace it, and a No gives an empty path.
 */
QString savePathWithSuffix(const QString &path, const QString &suffix);

} // namespace qeb::ui
