// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/PostalWindows.h"

#include "platform/ui/WindowRegistry.h"
#include "postal/batch/PostalBatchWindow.h"
#include "postal/letters/frmDLForwardingLtr.h"
#include "postal/letters/frmDLForwardingLtrRe.h"
#include "postal/letters/frmPostalOfferLetter.h"
#include "postal/letters/frmPostalOfferLetterReprint.h"
#include "postal/letters/frmRcForwardingLtr.h"
#include "postal/letters/frmRcForwardingLtrReprint.h"
#include "postal/lists/frmAddressList.h"
#include "postal/log/frmFltrReprint.h"
#include "postal/reports/PrintStatusWindow.h"
#include "postal/reprint/frmDLActivationAddrToken.h"
#include "postal/reprint/frmDLActivationAddrTokenRep.h"
#include "postal/reprint/frmPostalReprint.h"
#include "postal/returns/frmCardReturn.h"
#include "postal/returns/frmRptCardReturn.h"
#include "postal/stickers/AddrTokenWindow.h"
#include "postal/trail/frmRcptChk.h"

namespace qeb::postal {

// Fills the program's window registry with one factory per postal window, so that nothing is built
// until a window is asked for by name. Single windows are added one by one; families of like
// windows come from lists of specs, whose entries supply both the name and what the window is
// built from. Adding a name again replaces its factory, so a name used twice would leave only the
// later window reachable.
void registerPostalWindows()
{
    auto &registry = ui::WindowRegistry::instance();
    registry.add(QStringLiteral("frmRcForwardingLtr"), [] { return new frmRcForwardingLtr; });
    registry.add(QStringLiteral("frmRcForwardingLtrReprint"),
                 [] { return new frmRcForwardingLtrReprint; });
    registry.add(QStringLiteral("frmFltrReprint"), [] { return new frmFltrReprint; });
    registry.add(QStringLiteral("frmDLForwardingLtr"), [] { return new frmDLForwardingLtr; });
    registry.add(QStringLiteral("frmDLForwardingLtrRe"), [] { return new frmDLForwardingLtrRe; });
    registry.add(QStringLiteral("frmPostalOfferLetter"), [] { return new frmPostalOfferLetter; });
    registry.add(QStringLiteral("frmPostalOfferLetterReprint"),
                 [] { return new frmPostalOfferLetterReprint; });
    // Each factory holds its own copy of the spec, so it does not depend on the loop variable; the
    // name and caption inside are pointers to string literals and stay valid.
    for (const BatchWindowSpec &spec : batchWindows())
        registry.add(QString::fromLatin1(spec.name),
                     [spec] { return new PostalBatchWindow(spec); });
    // The list holds pointers and the factory keeps only the pointer, so the specs must live as
    // long as the registry can call it.
    for (const PrintStatusSpec *spec : printStatuses())
        registry.add(QString::fromLatin1(spec->name),
                     [spec] { return new PrintStatusWindow(*spec); });
    registry.add(QStringLiteral("frmCardReturn"), [] { return new frmCardReturn; });
    registry.add(QStringLiteral("frmRptCardReturn"), [] { return new frmRptCardReturn; });
    // These go through the report window registration, which takes a declaration made from the
    // spec, instead of a factory written here.
    for (const AddressListSpec &spec : addressLists())
        app::registerReportWindow(addressListDeclaration(spec));
    // Captured by reference to the list's element, not to a copy: addrTokenWindows() must return a
    // list that outlives the factories, never a temporary one.
    for (const AddrTokenSpec &spec : addrTokenWindows())
        registry.add(QString::fromLatin1(spec.name), [&spec] { return new AddrTokenWindow(spec); });
    registry.add(QStringLiteral("frmRcptChk"), [] { return new frmRcptChk; });
    registry.add(QStringLiteral("frmPostalReprint"), [] { return new frmPostalReprint; });
    // Two specs that are fetched singly; the factories keep their addresses, so both functions
    // must return references to lasting objects.
    for (const AddrTokenSpec *spec : {&dlActivationAddrToken(), &dlActivationAddrTokenRep()})
        registry.add(QString::fromLatin1(spec->name),
                     [spec] { return new AddrTokenWindow(*spec); });
}

} // namespace qeb::postal
