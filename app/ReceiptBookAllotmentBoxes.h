// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/ReceiptBookAllotmentService.h"

class QWidget;

namespace qeb::app {

/// The entry boxes of a receipt-book master window.
struct AllotmentBoxes
{
    QWidget *user = nullptr;
    QWidget *book = nullptr;
    QWidget *start = nullptr;
    QWidget *end = nullptr;
    QWidget *current = nullptr;
};

/// The box a refused allotment sends the administrator back to, or nullptr when the
/// refusal names none. The current box follows the start box once that was left (it is
/// enabled then); before that the start box stands for it.
QWidget *allotmentBoxFor(ReceiptBookAllotmentService::Result result, const AllotmentBoxes &boxes);

} // namespace qeb::app
