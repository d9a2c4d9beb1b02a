// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "counter/CounterHsrpGateway.h"
#include "platform/ui/Form.h"

class QPushButton;

namespace qeb::counter {

/// The last word before an HSRP exemption is written: Yes writes it, No writes nothing.
class frmHSRPExemptConf : public ui::Form
{
    Q_OBJECT

public:
    /// @p exemption holds what Yes writes.
    explicit frmHSRPExemptConf(const CounterHsrpGateway::Exemption &exemption,
                               QWidget *parent = nullptr);

    /// Whether Yes found the vehicle refused on checking it again (nothing was written).
    bool refused() const { return m_refused; }

private:
    void yes();

    CounterHsrpGateway::Exemption m_exemption;
    QPushButton *m_cmdNo = nullptr;
    QPushButton *m_cmdYes = nullptr;
    bool m_refused = false;
};

} // namespace qeb::counter
