// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

#include <array>
#include <cstddef>

namespace qeb::rccard {

/// The captions of the labels of one RC card receipt. Each label has its fixed place, so a
/// receipt's captions are set without looking its labels up.
class RcReceiptCaptions
{
public:
    /// The receipt's labels, in the order they are set.
    enum Label {
        GRNo, GRNoCP, RegNo, RegNoCP, ChassisNo, EngNo, VehCl, Maker, Model, FnCr, LdWt,
        UnLdWt, YrofMfc, DtReg, RegVUpto, CuCap, SeatCap, Ac, Audio, Video, Nm, Nmr, FNm, Add,
        RcptNo, RcptNoCP, Purpose, Colour, Fuel, RTOName, SlipDate, Label1, SlipTime, Label2,
        LabelCount
    };

    /// The name of each label on the layout, by its place.
    static const std::array<QString, LabelCount> &names();

    void set(Label label, const QString &caption) { m_captions[size_t(label)] = caption; }
    const QString &caption(Label label) const & { return m_captions[size_t(label)]; }
    QString caption(Label label) const && { return m_captions[size_t(label)]; }
    /// The caption of the label named @p label; empty when it has none.
    QString value(const QString &label) const;

private:
    std::array<QString, LabelCount> m_captions;
};

} // namespace qeb::rccard
