// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/MessageSink.h"

#include <QString>

namespace qeb::enforcement {

/// A check that failed: the message box to show and the control that gets the
/// focus (by its name; empty: the focus stays where it is).
struct Refusal
{
    QString message;
    QString title;
    ui::MessageKind kind = ui::MessageKind::Information;
    QString focus;

    bool operator==(const Refusal &) const = default;
};

} // namespace qeb::enforcement
