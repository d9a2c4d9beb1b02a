// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/reprint/frmDLActivationAddrToken.h"

#include "app/LicenceSchema.h"
#include "postal/reprint/PostalReprintStickerGateway.h"

namespace qeb::postal {

// Describes, as data, the window that prints address stickers for licences activated in a range of
// days. The sticker window gets its texts and checks from the spec and calls its candidates
// function with the connection and the criteria.
const AddrTokenSpec &dlActivationAddrToken()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls get the same object.
    static const AddrTokenSpec spec = [] {
        AddrTokenSpec s{};
        s.name = "frmDLActivationAddrToken";
        s.caption = QStringLiteral("     Activation Date Wise DL Address Sticker Print");
        s.frameCaption = QStringLiteral("Take Print As On Date");
        s.printCaption = QStringLiteral("Print Activation Date Wise DL Postal Address");
        s.run = AddrTokenSpec::Run::Staged;
        // A half-typed date is refused before the selection, which the server would refuse.
        s.dates = AddrTokenSpec::DateChecks::Valid;
        s.kind = StickerRunKind{QStringLiteral("DL-ACTIVATION"), kTypeDl, 12,
                                StickerRunKind::Serial::FirstPrint, QStringLiteral("N")};
        // The licence schema is asked for at each selection, not when the spec is built, so the
        // value current at that moment is used.
        s.candidates = [](db::Connection &cnn, const StickerCriteria &c) {
            return PostalReprintStickerGateway(cnn).dlActivations(app::licenceSchema(), c.from,
                                                                  c.to);
        };
        s.hasReset = true;
        s.guardedRun = true;
        s.sheetRun = true;
        s.failureKind = ui::MessageKind::Plain;
        s.keys = AddrTokenSpec::Keys::Office;
        return s;
    }();
    return spec;
}

} // namespace qeb::postal
