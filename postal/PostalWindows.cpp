// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/PostalWindows.h"

#include "platform/ui/WindowRegistry.h"
#include "postal/batch/frmBatchLetters.h"
#include "postal/letters/frmDLForwardingLtr.h"
#include "postal/letters/frmPostalOfferLetter.h"
#include "postal/letters/frmRcForwardingLtr.h"
#include "postal/log/frmFltrReprint.h"
#include "postal/reports/frmPrintStatus.h"
#include "postal/lists/frmAddressList.h"
#include "postal/reprint/frmDLActivationAddrToken.h"
#include "postal/reprint/frmDLActivationAddrTokenRep.h"
#include "postal/returns/frmCardReturn.h"
#include "postal/reprint/frmPostalReprint.h"
#include "postal/returns/frmRptCardReturn.h"
#include "postal/stickers/frmAddrToken.h"
#include "postal/trail/frmRcptChk.h"

namespace qeb::postal {

namespace {

template <typename Window>
QWidget *make()
{
    return new Window;
}

} // namespace

void registerPostalWindows()
{
    auto &registry = ui::WindowRegistry::instance();
    registry.add(QStringLiteral("frmRcForwardingLtr"), make<frmRcForwardingLtr>);
    registry.add(QStringLiteral("frmRcForwardingLtrReprint"), make<frmRcForwardingLtrReprint>);
    registry.add(QStringLiteral("frmFltrReprint"), make<frmFltrReprint>);
    registry.add(QStringLiteral("frmDLForwardingLtr"), make<frmDLForwardingLtr>);
    registry.add(QStringLiteral("frmDLForwardingLtrRe"), make<frmDLForwardingLtrRe>);
    registry.add(QStringLiteral("frmPostalOfferLetter"), make<frmPostalOfferLetter>);
    registry.add(QStringLiteral("frmPostalOfferLetterReprint"), make<frmPostalOfferLetterReprint>);
    for (const BatchWindowSpec &spec : batchWindows())
        registry.add(QString::fromLatin1(spec.name), [spec] { return new PostalBatchWindow(spec); });
    for (const PrintStatusSpec *spec : {&rcPrintStatus(), &dlPrintStatus(), &permitPrintStatus()})
        registry.add(QString::fromLatin1(spec->name), [spec] { return new PrintStatusWindow(*spec); });
    registry.add(QStringLiteral("frmCardReturn"), make<frmCardReturn>);
    registry.add(QStringLiteral("frmRptCardReturn"), make<frmRptCardReturn>);
    for (const AddressListSpec &spec : addressLists())
        registry.add(QString::fromLatin1(spec.name), [&spec] { return new AddressListWindow(spec); });
    for (const AddrTokenSpec &spec : addrTokenWindows())
        registry.add(QString::fromLatin1(spec.name), [&spec] { return new AddrTokenWindow(spec); });
    registry.add(QStringLiteral("frmRcptChk"), make<frmRcptChk>);
    registry.add(QStringLiteral("frmPostalReprint"), make<frmPostalReprint>);
    for (const AddrTokenSpec *spec : {&dlActivationAddrToken(), &dlActivationAddrTokenRep()})
        registry.add(QString::fromLatin1(spec->name), [spec] { return new AddrTokenWindow(*spec); });
}

} // namespace qeb::postal
