// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/ui/FileChoice.h"

#include <QFileDialog>

namespace qeb::ui {

namespace {

std::function<QString()> &standInChoice()
{
    // Built on first use, so even another static's initialiser may set it.
    static std::function<QString()> standIn;
    return standIn;
}

} // namespace

QString chooseFileToOpen(QWidget *parent, const QString &title, const QString &filter)
{
    if (standInChoice())
        return standInChoice()();
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

void setFileChoiceStandIn(std::function<QString()> standIn)
{
    standInChoice() = std::move(standIn);
}

} // namespace qeb::ui
