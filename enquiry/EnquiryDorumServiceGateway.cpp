// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/EnquiryDorumServiceGateway.h"

#include "app/ValueText.h"
#include "enquiry/PurposeTexts.h"
#include "platform/db/Connection.h"
#include "platform/ui/Messages.h"

namespace qeb::enquiry {

// Follows one receipt from its fee lines through tax clearance, approvals and repushes to card
// data and activation, filling a Trace as it goes. The order matters: the fee lines give the
// vehicle, and the later queries search by it. A refusal ends the walk early and leaves what was
// already found in the Trace. message() and title() then turn the refusal into the wording and
// heading of its box.
EnquiryDorumServiceGateway::Trace EnquiryDorumServiceGateway::trace(const QString &receiptNo)
{
    Trace t;
    const db::Recordset lines = m_cnn.query(
        QStringLiteral("SELECT DISTINCT a.a_reg_no AS r, a.pur_cd AS p, b.a_desc AS d"
                       " FROM account a JOIN %1 b ON a.pur_cd = b.a_code"
                       " WHERE a.recp_no = ?")
            .arg(purposeTexts()),
        {receiptNo});
    // The inner join drops lines whose purpose has no text, so a receipt with nothing but such
    // lines ends here too.
    if (lines.isEmpty()) {
        t.refusal = Refusal::NoFeeLines;
        return t;
    }
    // This check needs its own pass: the query sets no order, so a line of purpose 19 may come
    // last, and the refusal must leave vehicle and fees empty.
    for (const db::Recordset::Row &row : lines.rows()) {
        if (row.at(1).toInt() == 19) {
            t.refusal = Refusal::NewRegistration;
            return t;
        }
    }
    // The vehicle comes from this receipt's own fee lines, from its service fee's only when it
    // has no other, so no other receipt's vehicle is ever shown.
    bool feeLine = false;
    // A line of purpose 99 sets the vehicle just until another line is met. If 99 comes first, the
    // next fee line overwrites it; if it comes later, feeLine makes it ignored.
    for (const db::Recordset::Row &row : lines.rows()) {
        if (row.at(1).toInt() != 99) {
            t.vehicle = row.at(0).toString();
            feeLine = true;
            t.fees.push_back({app::storedText(row.at(0)), app::storedText(row.at(2))});
        } else if (!feeLine) {
            t.vehicle = row.at(0).toString();
        }
    }

    // Set even when no clearance exists, so that an empty taxClearedTo can be told from a look-up
    // that was never reached.
    t.taxLookedUp = true;
    t.taxClearedTo = app::valueText(
        m_cnn.scalar(QStringLiteral("SELECT max(clear_to) FROM tax_clear WHERE regn_no = ?"),
                     {t.vehicle}),
        app::TimeOfDay::ShownWhenSet);

    // The steps of this receipt, and those of the vehicle's other receipts still without a
    // flag.
    t.approvals = textRows(m_cnn.query(
        QStringLiteral("SELECT v.regn_no, b.a_desc, coalesce(v.verified_flag, 'N'), v.verified_on"
                       " FROM verify_dtls v JOIN %1 b ON b.a_code = v.pur_cd"
                       " WHERE v.rcpt_no = ?"
                       " UNION"
                       " SELECT v.regn_no, b.a_desc, 'N', v.verified_on"
                       " FROM verify_dtls v JOIN %1 b ON b.a_code = v.pur_cd"
                       " WHERE v.rcpt_no <> ? AND v.verified_flag IS NULL AND v.regn_no = ?"
                       // The old union came back sorted by its columns.
                       " ORDER BY 1, 2, 3, 4")
            .arg(purposeTexts()),
        {receiptNo, receiptNo, t.vehicle}));
    // Vehicle, fees and tax clearance stay filled on this refusal, unlike the two above.
    if (t.approvals.isEmpty()) {
        t.refusal = Refusal::NoApprovals;
        return t;
    }
    for (QStringList &row : t.approvals) {
        if (row.at(3).isEmpty())
            row[3] = QStringLiteral(" ");
    }

    // Repushes and card data are searched by vehicle, so rows of its other receipts appear as
    // well.
    t.repushes = textRows(m_cnn.query(
        QStringLiteral("SELECT vehregno, receipt_no, op_dt FROM tpx_sc_repush"
                       " WHERE vehregno = ?"),
        {t.vehicle}));

    const db::Recordset cards = m_cnn.query(
        QStringLiteral("SELECT DISTINCT vehregno, rcpt_no, pur_cd, op_dt FROM smart_card"
                       " WHERE vehregno = ?"),
        {t.vehicle});
    t.cardData = textRows(cards);
    if (cards.isEmpty())
        return t;
    // Card data exists, so the answer is NotPushed until a row with this very receipt turns up.
    t.push = Push::NotPushed;
    for (const db::Recordset::Row &row : cards.rows()) {
        if (row.at(1).toString() == receiptNo) {
            t.push = Push::Pushed;
            // Activation is looked up just for a pushed receipt, and must match both vehicle and
            // receipt.
            t.activated = m_cnn.scalar(QStringLiteral("SELECT count(*) FROM rc_ia_to_be"
                                                      " WHERE vehregno = ? AND rcpt_no = ?"),
                                       {t.vehicle, receiptNo})
                              .toLongLong()
                          > 0;
            // The receipt can have several rows, differing in purpose or date; one is enough.
            break;
        }
    }
    return t;
}

QString EnquiryDorumServiceGateway::message(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None:
        return {};
    case Refusal::NoFeeLines:
        return QStringLiteral("No records found");
    case Refusal::NewRegistration:
        return QStringLiteral("This is a new registration case");
    case Refusal::NoApprovals:
        return QStringLiteral("No records in approval table");
    }
    // Reached just for a value outside the enumerators, since each case returns.
    return {};
}

QString EnquiryDorumServiceGateway::title(Refusal refusal)
{
    return refusal == Refusal::NoFeeLines ? QString(ui::kApplicationTitle)
                                          : QStringLiteral("Dorum Service");
}

} // namespace qeb::enquiry
