// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/reprint/frmDLActivationAddrTokenRep.h"

#include "postal/common/ManualLicenceSchema.h"
#include "postal/reprint/PostalReprintStickerGateway.h"

namespace qeb::postal {

// Describes, as data, the window that reprints address stickers for returned cards. The chosen
// kind supplies the card type, and the candidates function hands that type to the gateway's
// returned-card selection.
const AddrTokenSpec &dlActivationAddrTokenRep()
{
    static const AddrTokenSpec spec = [] {
        AddrTokenSpec s{};
        s.name = "frmDLActivationAddrTokenRep";
        s.caption = QStringLiteral("Activation(RC,DL)/Approval(Permit) Date Wise DL Reprint");
        s.frameCaption = QStringLiteral("Select Return Type And Take Re-Print");
        s.printCaption = QStringLiteral("Re-Print Postal Address Sticker As On Date");
        s.run = AddrTokenSpec::Run::Staged;
        s.dates = AddrTokenSpec::DateChecks::None;
        // The type is the chosen kind's.
        s.kind = StickerRunKind{QStringLiteral("RETURNED"), QString(), 12,
                                StickerRunKind::Serial::ReturnedReprint, QStringLiteral("R")};
        // The dates in the criteria are not passed on, which fits a window without date checks.
        // The flag R set above is the one returnedCards subtracts, so a logged reprint keeps its
        // card out of the next selection while the data stay the same.
        s.candidates = [](db::Connection &cnn, const StickerCriteria &c) {
            return PostalReprintStickerGateway(cnn).returnedCards(c.type, manualLicenceSchema());
        };
        s.failureKind = ui::MessageKind::Plain;
        // Each caption is paired with a type that returnedCards knows; it throws for a type
        // outside these three.
        s.kinds = {{QStringLiteral("RC"), kTypeRc},
                   {QStringLiteral("DL"), kTypeDl},
                   {QStringLiteral("Permit"), kTypePmt}};
        s.stopsOnError = true;
        s.pageCaptionName = QStringLiteral("Label2");
        s.keys = AddrTokenSpec::Keys::Office;
        return s;
    }();
    return spec;
}

} // namespace qeb::postal
