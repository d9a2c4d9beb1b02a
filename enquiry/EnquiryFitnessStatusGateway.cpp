// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/EnquiryFitnessStatusGateway.h"

#include "app/ValueText.h"
#include "platform/db/Connection.h"

namespace qeb::enquiry {

EnquiryFitnessStatusGateway::Answer EnquiryFitnessStatusGateway::lookUp(const QString &receiptNo)
{
    Answer answer;
    const db::Recordset lines = m_cnn.query(
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM account WHERE recp_no = ?),"
                       " EXISTS (SELECT 1 FROM account_cancel WHERE recp_no = ?)"),
        {receiptNo, receiptNo});
    if (!lines.value(0).toBool()) {
        answer.refusal = lines.value(1).toBool() ? Refusal::Cancelled : Refusal::NoReceipt;
        return answer;
    }

    // The vehicle and its class in a result of its own; a class without a row, or without a
    // class at all, is no transport class.
    const db::Recordset vehicle = m_cnn.query(
        QStringLiteral("SELECT b.regn_no, coalesce(c.class_type = 1, false) AS transport"
                       " FROM account a JOIN owner b ON a.a_reg_no = b.regn_no"
                       " LEFT JOIN vhclass_cd c ON c.class_cd = b.vh_class"
                       " WHERE a.recp_no = ? ORDER BY b.regn_no LIMIT 1"),
        {receiptNo});
    if (vehicle.isEmpty()) {
        answer.refusal = Refusal::NoVehicle;
        return answer;
    }
    const QString regnNo = vehicle.text(QStringLiteral("regn_no"));
    const db::Recordset check =
        vehicle.value(QStringLiteral("transport")).toBool()
            ? m_cnn.query(QStringLiteral("SELECT deal_cd, fit_chk_dt AS checked FROM fitness_info"
                                         " WHERE f_reg_no = ? AND fee_rcpt_no = ?"
                                         " ORDER BY fit_chk_dt DESC NULLS LAST LIMIT 1"),
                          {regnNo, receiptNo})
            : m_cnn.query(QStringLiteral("SELECT deal_cd, op_dt AS checked FROM pvt_mvi_chk"
                                         " WHERE regn_no = ?"
                                         " ORDER BY op_dt DESC NULLS LAST LIMIT 1"),
                          {regnNo});
    if (check.isEmpty())
        return answer;
    answer.found = true;
    answer.regnNo = app::storedText(vehicle.value(QStringLiteral("regn_no")));
    answer.checkedBy = app::storedText(check.value(QStringLiteral("deal_cd")));
    answer.date = app::valueText(check.value(QStringLiteral("checked")),
                                 app::TimeOfDay::ShownWhenSet);
    return answer;
}

QString EnquiryFitnessStatusGateway::message(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::Cancelled:
        return QStringLiteral("Receipt Number has been canceled.");
    case Refusal::NoReceipt:
        return QStringLiteral("Receipt Number does not exists.");
    case Refusal::NoVehicle:
        return QStringLiteral("No Data found.");
    }
    return {};
}

} // namespace qeb::enquiry
