// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/EnquirySmartCardStatusGateway.h"

#include "app/LookedUpText.h"
#include "app/ValueText.h"
#include "platform/db/Connection.h"

#include <QRegularExpression>

#include <cmath>

namespace qeb::enquiry {

EnquirySmartCardStatusGateway::Status EnquirySmartCardStatusGateway::status(const QString &regnNo)
{
    const db::Params key{regnNo};
    Status s;
    // A purpose the transaction master holds twice shows its lines once, under the first of
    // its texts; one it lacks is left out, as the lists always did.
    static const QString purposes = app::purposeDescriptions();
    s.fees = textRows(m_cnn.query(
        QStringLiteral("SELECT a.recp_no, a.fees, a.recp_dt, b.a_desc"
                       " FROM account a JOIN %1 b ON a.pur_cd = b.pur_cd"
                       " WHERE a.a_reg_no = ? ORDER BY a.recp_dt")
            .arg(purposes),
        key));
    s.approvals = textRows(m_cnn.query(
        QStringLiteral("SELECT a.rcpt_no, b.a_desc, a.verified_flag, a.verified_on"
                       " FROM verify_dtls a JOIN %1 b ON b.pur_cd = a.pur_cd"
                       " WHERE a.regn_no = ? ORDER BY a.verified_on")
            .arg(purposes),
        key));
    s.beToBo = textRows(m_cnn.query(
        QStringLiteral("SELECT vehregno, rcpt_no, op_dt, status, pur_cd FROM rc_be_to_bo"
                       " WHERE vehregno = ? ORDER BY op_dt"),
        key));
    s.smartCard = textRows(m_cnn.query(
        QStringLiteral("SELECT vehregno, rcpt_no, op_dt, status, pur_cd FROM smart_card"
                       " WHERE vehregno = ? ORDER BY op_dt"),
        key));
    s.issued = textRows(m_cnn.query(
        QStringLiteral("SELECT vehregno, rcpt_no, rcissuetime, status, pur_cd FROM rc_ia_to_be"
                       " WHERE vehregno = ? ORDER BY op_dt"),
        key));
    s.updates = textRows(m_cnn.query(
        QStringLiteral("SELECT regn_no, rcpt_no, op_dt, card_update_dt, status, pur_cd"
                       " FROM smart_card_update WHERE regn_no = ? ORDER BY card_update_dt"),
        key));
    s.verdict = s.issued.isEmpty() ? QStringLiteral("Smart Card Will be Issued")
                                   : QStringLiteral("Smart Card has been Issued Once");

    const db::Recordset validity = m_cnn.query(
        QStringLiteral("SELECT (SELECT max(clear_to) FROM tax_clear WHERE regn_no = ?) AS a,"
                       " (SELECT max(ins_to) FROM vehins WHERE regn_no = ?) AS b"),
        {regnNo, regnNo});
    const QVariant tax = validity.value(0);
    const QVariant insurance = validity.value(1);
    s.taxValidTo = tax.isNull() ? QStringLiteral("No Data Found in.....'TAX_CLEAR' - Table")
                                : app::valueText(tax, app::TimeOfDay::ShownWhenSet);
    s.insuranceValidTo = insurance.isNull()
                             ? QStringLiteral("No Data Found in.....'VEHINS' - Table")
                             : app::valueText(insurance, app::TimeOfDay::ShownWhenSet);
    return s;
}

QString EnquirySmartCardStatusGateway::purposeText(const QString &code)
{
    // The code column holds numbers, and the code is read as the number it writes ("09",
    // " 9" and "9.0" find purpose 9); a text that is no number finds nothing. Of a code's
    // rows (one per class) the first the database gives.
    static const QRegularExpression kNumber(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString number = code.trimmed();
    if (!kNumber.match(number).hasMatch())
        return {};
    const double value = number.toDouble();
    if (!std::isfinite(value))
        return {};
    return app::storedText(m_cnn.scalar(
        QStringLiteral("SELECT a_desc FROM action WHERE a_code = ? LIMIT 1"), {value}));
}

} // namespace qeb::enquiry
