// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/SaveFileDialog.h"

#include "platform/ui/Messages.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace qeb::ui {

namespace {

/// The folder of the file last saved through askSavePath(), for this run of the program.
QString &lastSaveFolder()
{
    // Made at the first call and handed out by reference, so askSavePath() can assign to it.
    static QString folder;
    return folder;
}

std::function<QString()> &standInPath()
{
    static std::function<QString()> standIn;
    return standIn;
}

QString saveStartFolder()
{
    // The folder is looked up anew each time, since it may have been removed or unmounted since
    // the last save.
    if (!lastSaveFolder().isEmpty() && QFileInfo(lastSaveFolder()).isDir())
        return lastSaveFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

void prepareSaveDialog(QFileDialog &dialog, const QString &nameFilter, const QString &suffix)
{
    dialog.setDirectory(saveStartFolder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(nameFilter);
    dialog.setDefaultSuffix(suffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
}

QString askSavePath(QWidget *parent, const QString &nameFilter, const QString &suffix)
{
    if (standInPath())
        return standInPath()();
    QFileDialog dialog(parent);
    prepareSaveDialog(dialog, nameFilter, suffix);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // value(0) gives an empty string for an empty list, where indexing would be out of range.
    const QString chosen = dialog.selectedFiles().value(0);
    if (!chosen.isEmpty())
        lastSaveFolder() = QFileInfo(chosen).absolutePath();
    return chosen;
}

void setSavePathStandIn(std::function<QString()> standIn)
{
    standInPath() = std::move(standIn);
}

QString savePathWithSuffix(const QString &path, const QString &suffix)
{
    const QString ending = QLatin1Char('.') + suffix;
    // An empty path stays empty, so a cancelled dialog does not turn into a file named ".csv".
    // Case is ignored: with the suffix "csv", "List.CSV" is returned unchanged and without a
    // question.
    if (path.isEmpty() || path.endsWith(ending, Qt::CaseInsensitive))
        return path;
    const QString full = path + ending;
    // The question comes only when the lengthened name exists. A No returns the same empty path as
    // a cancel, so callers need just one check.
    if (QFileInfo::exists(full)
        && !Messages::question(QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                   .arg(QFileInfo(full).fileName()))) {
        return {};
    }
    return full;
}

} // namespace qeb::ui
