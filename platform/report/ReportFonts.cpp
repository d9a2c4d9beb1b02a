// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/report/ReportFonts.h"

#include <QFontInfo>
#include <cmath>

namespace qeb::report {

namespace {
const QString kArial = QStringLiteral("Arial");
const QString kLiberationSans = QStringLiteral("Liberation Sans");
} // namespace

QString ReportFonts::resolvedFamily(const QString &family)
{
    return QFontInfo(QFont(family)).family();
}

void ReportFonts::ensureArial()
{
    static bool done = false;
    if (done)
        return;
    if (resolvedFamily(kArial) != kLiberationSans)
        QFont::insertSubstitution(kArial, kLiberationSans);
    done = true;
}

QFont ReportFonts::font(const ElementFont &f)
{
    QFont font(f.family);
    font.setPixelSize(std::max(1, int(std::lround(f.size * 20))));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    // Unhinted outlines measure the same at every resolution, so the
    // layout computed once holds on screen, printer and PDF alike.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

} // namespace qeb::report
