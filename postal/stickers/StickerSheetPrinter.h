// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "postal/log/StickerRun.h"

#include <QVector>

namespace qeb::report {
class Report;
}

namespace qeb::postal {

/// Fills the sticker sheet: one page per sheet, sticker k of a sheet in the box of dtl<k>;
/// the boxes a sheet does not reach print empty.
report::Report fillStickerSheets(const QVector<StickerSheet> &sheets);

} // namespace qeb::postal
