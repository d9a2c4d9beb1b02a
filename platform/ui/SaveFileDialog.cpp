// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/SaveFileDialog.h"

#include "platform/ui/Messages.h"

#include <QFileDialog>
#include <QFileInfo>

namespace qeb::ui {

void prepareSaveDialog(QFileDialog &dialog, const QString &nameFilter, const QString &suffix)
{
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(nameFilter);
    dialog.setDefaultSuffix(suffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
}

QString askSavePath(QWidget *parent, const QString &nameFilter, const QString &suffix)
{
    QFileDialog dialog(parent);
    prepareSaveDialog(dialog, nameFilter, suffix);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

QString savePathWithSuffix(const QString &path, const QString &suffix)
{
    const QString ending = QLatin1Char('.') + suffix;
    if (path.isEmpty() || path.endsWith(ending, Qt::CaseInsensitive))
        return path;
    const QString full = path + ending;
    if (QFileInfo::exists(full)
        && !Messages::question(QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                   .arg(QFileInfo(full).fileName()))) {
        return {};
    }
    return full;
}

} // namespace qeb::ui
