// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/reprint/PostalReprintPrinter.h"

#include "platform/db/DbError.h"
#include "platform/report/Report.h"
#include "postal/letters/DlLetterPrinter.h"
#include "postal/letters/PermitLetterPrinter.h"
#include "postal/letters/RcLetterPrinter.h"

namespace qeb::postal {

// Turns a reprint into the report of its letter type by copying the logged rows into that type's
// own letter structure and calling its fill function with LetterCopy::Returned. The serial and day
// are those of the reprint, while names and addresses come from the log. A type other than RC, DL
// or permit throws.
report::Report fillReprintLetter(const PostalReprintGateway::Reprint &reprint)
{
    const app::PrintHead &h = reprint.heading;
    if (reprint.type == kTypeRc) {
        PostalRcLetterGateway::Letter letter;
        letter.serial = reprint.serial;
        letter.day = reprint.day;
        letter.heading = h;
        for (const LogRow &r : reprint.rows)
            letter.rows.push_back({r.memoNo, r.refNo, r.oName, r.add1, r.add2, r.add3, r.pincd});
        return fillRcLetter(letter, LetterCopy::Returned);
    }
    if (reprint.type == kTypeDl) {
        PostalDlLetterGateway::Letter letter;
        letter.serial = reprint.serial;
        letter.day = reprint.day;
        letter.heading = h;
        // The log row has one pin code, which fills both of the last two fields of a DL row.
        for (const LogRow &r : reprint.rows)
            letter.rows.push_back(
                {r.memoNo, r.refNo, r.oName, r.add1, r.add2, r.add3, r.pincd, r.pincd});
        return fillDlLetter(letter, PostalDlLetterGateway::Source::Inward, LetterCopy::Returned);
    }
    if (reprint.type == kTypePmt) {
        PostalPermitLetterGateway::Letter letter;
        letter.serial = reprint.serial;
        letter.day = reprint.day;
        // A permit letter carries the heading in each of its rows, not once for the whole letter,
        // so it is repeated here.
        for (const LogRow &r : reprint.rows)
            letter.rows.push_back({r.refNo, h.head1, h.head2, h.printDesc, QString(), r.memoNo,
                                   r.oName, r.add1, r.add2, r.add3, r.pincd});
        return fillPermitLetter(letter, LetterCopy::Returned);
    }
    // Reached only if a caller passes a type that PostalReprintGateway::reprint would have
    // refused.
    throw db::DbError(QStringLiteral("No forwarding letter of type \"%1\".").arg(reprint.type));
}

} // namespace qeb::postal
