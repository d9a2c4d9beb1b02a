// SPDX-License-Identifier: LicenseRef-QEB
#include "app/ReceiptBookAllotmentBoxes.h"

#include <QWidget>

namespace qeb::app {

QWidget *allotmentBoxFor(ReceiptBookAllotmentService::Result result, const AllotmentBoxes &boxes)
{
    using Field = ReceiptBookAllotmentService::Field;
    switch (ReceiptBookAllotmentService::fieldOf(result)) {
    case Field::User: return boxes.user;
    case Field::Book: return boxes.book;
    case Field::Start: return boxes.start;
    case Field::End: return boxes.end;
    // The current box must not be null here, as it is asked for its state; the other pointers are
    // only handed back.
    case Field::Current: return boxes.current->isEnabled() ? boxes.current : boxes.start;
    // Results without a box, such as RangeIssued or Allotted, leave the switch for the nullptr
    // below.
    case Field::None: break;
    }
    return nullptr;
}

} // namespace qeb::app
