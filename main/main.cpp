// SPDX-License-Identifier: LicenseRef-QEB
#include <QApplication>
#include <QMessageBox>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QEB"));
    QMessageBox::information(nullptr, QStringLiteral("Regional Dorum Pelorin"),
                             QStringLiteral("The program has started."));
    return 0;
}
