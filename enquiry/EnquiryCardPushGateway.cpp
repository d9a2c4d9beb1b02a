// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/EnquiryCardPushGateway.h"

#include "app/ValueText.h"
#include "platform/db/Connection.h"

#include <QHash>
#include <QRegularExpression>

namespace qeb::enquiry {

// Counts pushed smart-card records and activated cards per time and purpose value, then replaces
// the purpose codes with their texts. codesOf() splits a purpose value, and count() uses it twice:
// first to collect the codes for one text query, then to look up each group's texts. Both passes
// must yield the same spelling of a code, as it is the key of the hash.
QStringList EnquiryCardPushGateway::codesOf(const QString &purposeValue)
{
    // Five digits at most keep toInt() well within range.
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,5}$"));
    QStringList codes;
    for (const QString &piece : purposeValue.split(QLatin1Char(','))) {
        const QString code = piece.trimmed();
        // Going through a number drops leading zeros, so the key can match a_code::text: "12,
        // 07,x" gives "12" and "7".
        if (number.match(code).hasMatch())
            codes << QString::number(code.toInt());
    }
    return codes;
}

EnquiryCardPushGateway::Counts EnquiryCardPushGateway::count(const QDate &from, const QDate &to)
{
    const db::Params range{from, to.addDays(1)};
    const db::Recordset pushed = m_cnn.query(
        // A push is grouped by its moment, not its day: two of one purpose at two times of a
        // day are two groups, each shown with its time.
        QStringLiteral("SELECT op_dt, pur_cd, count(rcpt_no) AS cnt"
                       " FROM smart_card WHERE op_dt >= ? AND op_dt < ?"
                       " GROUP BY 1, 2 ORDER BY 1, 2"),
        range);
    // The cast to date merges all activations of a day and purpose value into one group, unlike
    // the pushes above.
    const db::Recordset activated = m_cnn.query(
        QStringLiteral("SELECT rcissuedate::date AS is_dt, pur_cd, count(rcpt_no) AS cnt"
                       " FROM rc_ia_to_be WHERE rcissuedate >= ? AND rcissuedate < ?"
                       " GROUP BY 1, 2 ORDER BY 1, 2"),
        range);

    // The texts of every code of both lists come from one statement, the codes bound as a
    // list.
    QStringList codes;
    for (const db::Recordset *groups : {&pushed, &activated}) {
        for (const db::Recordset::Row &row : groups->rows())
            codes << codesOf(row.at(1).toString());
    }
    codes.removeDuplicates();
    QHash<QString, QStringList> textsOfCode;
    // With no codes the text query is skipped, and the groups keep empty texts.
    if (!codes.isEmpty()) {
        // The codes travel as one bound string such as "5,12". codesOf() lets nothing but digits
        // through, so the cast to numeric[] can't fail on a piece.
        const db::Recordset texts = m_cnn.query(
            QStringLiteral("SELECT DISTINCT a_code::text AS code, a_desc FROM action"
                           " WHERE a_code = ANY (string_to_array(?, ',')::numeric[])"
                           " AND a_desc IS NOT NULL ORDER BY 1, 2"),
            {codes.join(QLatin1Char(','))});
        for (const db::Recordset::Row &row : texts.rows())
            textsOfCode[row.at(0).toString()] << row.at(1).toString();
    }

    const auto rowsOf = [&textsOfCode](const db::Recordset &groups, app::TimeOfDay time) {
        TextRows rows;
        for (const db::Recordset::Row &row : groups.rows()) {
            QStringList texts;
            for (const QString &code : codesOf(row.at(1).toString())) {
                for (const QString &text : textsOfCode.value(code)) {
                    // Codes that share a text show it once, at its first place.
                    if (!texts.contains(text))
                        texts << text;
                }
            }
            const QString joined = texts.isEmpty()
                                       ? QString()
                                       : QStringLiteral(", ") + texts.join(QStringLiteral(", "));
            // Texts A and B are joined as ", A, B", and mid(1) leaves " A, B"; an empty string
            // stays empty.
            rows.push_back({app::storedText(row.at(0), time), joined.mid(1), app::storedText(row.at(2))});
        }
        return rows;
    };
    // Pushes are grouped by moment and keep their time; activations were cut to the day, so theirs
    // is dropped.
    return Counts{rowsOf(pushed, app::TimeOfDay::ShownWhenSet),
                  rowsOf(activated, app::TimeOfDay::Dropped)};
}

} // namespace qeb::enquiry
