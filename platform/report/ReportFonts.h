// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/LayoutElement.h"

#include <QFont>

namespace qeb::report {

/// Fonts of the printouts. Layouts are set in Arial; here the metric twin
/// Liberation Sans stands in for it, so text placed by twips lines up.
class ReportFonts
{
public:
    /// Makes "Arial" resolve to Liberation Sans when the font configuration
    /// does not already do so. Called before every rendering.
    static void ensureArial();
    /// The family that a font name resolves to on this system.
    static QString resolvedFamily(const QString &family);
    /// The element's font with its pixel size in twips (1 pt = 20 twips),
    /// so it measures and paints in the layout's own units.
    static QFont font(const ElementFont &font);
};

} // namespace qeb::report
