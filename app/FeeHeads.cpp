// SPDX-License-Identifier: LicenseRef-QEB
#include "app/FeeHeads.h"

#include "platform/db/Connection.h"
#include "platform/db/JsonRows.h"

namespace qeb::app {

// Keeps the fixed list of fee heads and brings tpx_misc_cd into line with it. feeHeads() is the
// one source; writeFeeHeads() turns it into rows, sends them as a single JSON value and lets one
// statement delete what differs and insert what is missing. A change to the list therefore reaches
// the table at the next write, with no separate update step.
const QList<FeeHead> &feeHeads()
{
    // Built at the first call and kept for the life of the process, so the returned reference
    // stays valid. The order is not that of the codes: 80 to 88 lead, and 33 stands before 31.
    // Descriptions are compared with the stored ones as whole texts, so a changed spelling here
    // replaces the stored row.
    static const QList<FeeHead> heads = {
        {80, "Lamination Fees", "FEES"},
        {81, "Taxi Meter Testing Fees", "FEES"},
        {82, "Compounding Fees/Fines", "FEES"},
        {83, "Custodian Fees", "FEES"},
        {84, "Misc.", "FEES"},
        {85, "Offer Letter Extn. Fees/Fines", "FEES"},
        {86, "Spl. Permit Fees (CC)", "FEES"},
        {88, "Renwal of C.F.", "FEES"},
        {1, "Arrear of Tax", "TAX"},
        {2, "Special Fees", "FEES"},
        {3, "Permit Fees", "FEES"},
        {4, "Permit Appln. Fees", "FEES"},
        {5, "Security Deposit", "FEES"},
        {6, "Duplicate Permit Fees", "FEES"},
        {7, "Spl / Temp Permit Fees", "FEES"},
        {8, "Tax for Reciprocal Permit", "TAX"},
        {9, "Meter Book Fees", "FEES"},
        {10, "Temp Regn Fees, Taxes, HPE etc", "FEES"},
        {11, "Auto License (Lr/New)", "LIC"},
        {12, "Auto License (Renew)", "LIC"},
        {13, "Conductor License", "LIC"},
        {14, "Particular of DL/CL", "LIC"},
        {15, "IDP", "LIC"},
        {17, "Duplicate Meter Book", "FEES"},
        {18, "Auto Emmission", "FEES"},
        {19, "Trade Cert. App. fees.", "FEES"},
        {20, "Trade Certificate Fees", "FEES"},
        {21, "Trade Certificate Renwal fees", "FEES"},
        {22, "Duplicate Trade Certificate fees", "FEES"},
        {23, "Sub Dealer App. fees.", "FEES"},
        {24, "Sub Dealer License Fees", "FEES"},
        {25, "Sub Dealer License Renwal fees", "FEES"},
        {26, "Duplicate Sub Dealer License fees", "FEES"},
        {27, "Duplicate Tax Token fees", "FEES"},
        {28, "Others", "FEES"},
        {29, "New Jana Suraksha Policy", "FEES"},
        {30, "Permit Renewal Fees", "FEES"},
        {33, "Balance of Arrear Fees", "FEES"},
        {31, "Penalty", "FEES"},
        {32, "Balance of Tax Fees", "FEES"},
        {34, "Particular Tax Fees", "FEES"},
        {35, "Audio Fees", "FEES"},
        {36, "Video Fees", "FEES"},
        {37, "HPA", "FEES"},
        {38, "HPT", "FEES"},
        {39, "Particular (RC)", "FEES"},
        {40, "Life Time Tax", "TAX"},
        {41, "One Time Tax", "TAX"},
        {42, "Regn. Fees for Govt. Vehicle", "FEES"},
        {43, "Change of Address", "FEES"},
        {45, "Cancellation of NOC", "FEES"},
        {46, "Name/Title", "FEES"},
        {47, "Auction", "FEES"},
        {48, "Auto Penalty", "FEES"},
    };
    return heads;
}

// A stored row is right only when code, description and department all match: code 31 with
// "Penalty" but "TAX" is deleted, and the "FEES" row inserted. A null in a stored column matches
// nothing, so that row goes too. Of identical rows the one with the lowest ctid stays. Both parts
// of the statement see the table as it was before the delete. That does no harm, as a deleted row
// either matched no head or leaves a twin behind. The count test holds even at 0; it is there to
// tie the insert to the delete, not to filter.
void writeFeeHeads(db::Connection &cnn)
{
    // The rows travel as one bound JSON value: a VALUES list of a hundred and more
    // parameters costs a fresh session more to parse and plan than the write itself.
    QList<QVariantList> rows;
    for (const FeeHead &head : feeHeads()) {
        // The values must stand in the order of the column names given to jsonRows() below: code,
        // description, department. The texts are read as Latin-1, so descriptions should stay
        // plain ASCII.
        rows.append({head.code, QString::fromLatin1(head.description),
                     QString::fromLatin1(head.department)});
    }
    // The delete runs first (the insert waits for its count), so a head whose text changed
    // is replaced under the same code.
    cnn.exec(QStringLiteral(
                 "WITH v AS (SELECT * FROM json_to_recordset(?::json)"
                 "  AS r (misc_cd numeric, misc_desc varchar, dept_cd varchar)),"
                 " stale AS (DELETE FROM tpx_misc_cd t"
                 "  WHERE NOT EXISTS (SELECT 1 FROM v WHERE v.misc_cd = t.misc_cd"
                 "   AND v.misc_desc = t.misc_desc AND v.dept_cd = t.dept_cd)"
                 "  OR t.ctid IN (SELECT d.ctid FROM (SELECT ctid, row_number() OVER"
                 "   (PARTITION BY misc_cd, misc_desc, dept_cd ORDER BY ctid) AS n"
                 "   FROM tpx_misc_cd) d WHERE d.n > 1)"
                 "  RETURNING 1)"
                 " INSERT INTO tpx_misc_cd (misc_cd, misc_desc, dept_cd)"
                 " SELECT v.misc_cd, v.misc_desc, v.dept_cd FROM v"
                 " WHERE (SELECT count(*) FROM stale) >= 0"
                 " AND NOT EXISTS (SELECT 1 FROM tpx_misc_cd t WHERE t.misc_cd = v.misc_cd"
                 "  AND t.misc_desc = v.misc_desc AND t.dept_cd = v.dept_cd)"),
             {db::jsonRows({QStringLiteral("misc_cd"), QStringLiteral("misc_desc"),
                           QStringLiteral("dept_cd")},
                          rows)});
}

} // namespace qeb::app
