// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/report/ReportData.h"
#include "platform/report/ReportLayout.h"

#include <memory>
#include <vector>

namespace qeb::report {

/// A layout with what the program filled in: captions, what is hidden, the
/// rows. Copying it is cheap and gives an independent snapshot.
struct ReportContent
{
    std::shared_ptr<const ReportLayout> layout;
    /// Caption of each element, per section, in layout order.
    std::vector<std::vector<QString>> captions;
    std::vector<std::vector<bool>> visible;
    ReportData data;
    /// The preview window's title.
    QString title;

    explicit ReportContent(std::shared_ptr<const ReportLayout> layout = {});
};

} // namespace qeb::report
