// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

namespace qeb::postal {

/// Which copy of a forwarding letter is filled.
enum class LetterCopy {
    /// The letter as its window prints it (also a same-day reprint).
    Original,
    /// The letter again for a card the post brought back: "/R" after the serial, and the
    /// address lines as the dispatch log holds them.
    Returned
};

} // namespace qeb::postal
