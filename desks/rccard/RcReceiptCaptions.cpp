// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcReceiptCaptions.h"

namespace qeb::rccard {

// Keeps the layout names of the receipt's labels and finds a caption by such a name. An entry's
// place in the list is the label's value in the enum Label, and that place also indexes the
// captions, so list and enum have to change together.
const std::array<QString, RcReceiptCaptions::LabelCount> &RcReceiptCaptions::names()
{
    // Built once, on the first call. Too many names fail to compile, but too few leave empty
    // strings at the end without an error.
    static const std::array<QString, LabelCount> labels = {
        QStringLiteral("lblGRNo"),     QStringLiteral("lblGRNoCP"),   QStringLiteral("lblRegNo"),
        QStringLiteral("lblRegNoCP"),  QStringLiteral("lblchesisNo"), QStringLiteral("lblEngNo"),
        QStringLiteral("lblVehCl"),    QStringLiteral("lblMaker"),    QStringLiteral("lblModel"),
        QStringLiteral("lblFnCr"),     QStringLiteral("lblLdWt"),     QStringLiteral("lblUnLdWt"),
        QStringLiteral("lblYrofMfc"),  QStringLiteral("lblDtReg"),    QStringLiteral("lblRegVUpto"),
        QStringLiteral("lblCuCap"),    QStringLiteral("lblSeatCap"),  QStringLiteral("lblAc"),
        QStringLiteral("lblAudio"),    QStringLiteral("lblVedio"),    QStringLiteral("lblNm"),
        QStringLiteral("lblNmr"),      QStringLiteral("lblFNm"),      QStringLiteral("lblAdd"),
        QStringLiteral("lblRcptNo"),   QStringLiteral("lblRcptNoCP"), QStringLiteral("lblPurpose"),
        QStringLiteral("lblcolour"),   QStringLiteral("lblfuel"),     QStringLiteral("lblRTOName"),
        QStringLiteral("lblSlipDate"), QStringLiteral("Label1"),      QStringLiteral("lblSlipTime"),
        QStringLiteral("Label2")};
    return labels;
}

// Searches by exact, case-sensitive name: "lblchesisNo" is found at place 4, the value of
// ChassisNo. An unknown name and a caption never set both give an empty string.
QString RcReceiptCaptions::value(const QString &label) const
{
    const auto &all = names();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i] == label)
            return m_captions[i];
    }
    return {};
}

} // namespace qeb::rccard
