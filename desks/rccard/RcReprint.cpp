// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcReprint.h"

#include "desks/rccard/RcCardValues.h"
#include "platform/db/Connection.h"

#include <QLocale>

namespace qeb::rccard {

// Finds the queued card rows of a government receipt in tpx_cardprint and turns one into the
// labels of a reprinted fee receipt. A window can show the summary from find(), then read the full
// rows with rows() and hand them to captionsOf(). That last step runs no query: the fee line,
// office head and time come from the caller.
RcReprint::RcReprint(db::Connection &connection)
    : m_cnn(connection)
{
}

db::Recordset RcReprint::rows(const QString &receipt)
{
    return m_cnn.query(QStringLiteral("SELECT * FROM tpx_cardprint WHERE rcpt_no = ?"),
                       {receipt.trimmed()});
}

std::optional<RcReprint::Shown> RcReprint::find(const QString &receipt)
{
    const db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT regn_no, cl_desc, m_name, fncr_nm FROM tpx_cardprint"
                       " WHERE rcpt_no = ? LIMIT 1"),
        {receipt.trimmed()});
    // No queued row gives an empty optional, so the caller can tell a missing card from one with
    // blank columns.
    if (rs.isEmpty())
        return std::nullopt;
    return Shown{rs.text(QStringLiteral("regn_no")), rs.text(QStringLiteral("cl_desc")),
                 rs.text(QStringLiteral("m_name")), rs.text(QStringLiteral("fncr_nm"))};
}

RcReceiptCaptions RcReprint::captionsOf(const db::Recordset &rows, const QString &feeLine,
                                        const QString &officeHead, const QDateTime &now)
{
    const RcCardValues row(rows);
    // The substitute stands in for a null column alone; a stored value is passed on as it is.
    auto orDefault = [&row](const char *column, const char *substitute) {
        return row.isNull(column) ? QString::fromLatin1(substitute) : row.text(column);
    };
    // The first line opens the address, and a later part brings its own leading blank, so a null
    // part leaves no double blank. "12 Main Road", null, "Pune" and "411001" give "12 Main Road
    // Pune 411001".
    QString address = row.text("add1");
    for (const char *part : {"add2", "city", "pincode"}) {
        if (!rows.isNull(QString::fromLatin1(part)))
            address += QLatin1Char(' ') + row.text(part);
    }
    const QDate fitDate = rows.date(QStringLiteral("fit_dt"));
    const QString cardNo = row.text("card_recpt_no") + QStringLiteral(" (Reprinted)");
    // The C locale keeps the month names and AM/PM in English whatever the desk's settings. 5
    // March 2024 at 14:05 gives "05-Mar-2024" and "02:05 PM".
    const QString dateText = QLocale::c().toString(now.date(), QStringLiteral("dd-MMM-yyyy"));
    const QString timeText = QLocale::c().toString(now.time(), QStringLiteral("hh:mm AP"));

    RcReceiptCaptions c;
    // Several values go to two labels of the layout, here and for the registration number, owner,
    // card number, date and time; a change to one must be made to its twin.
    c.set("lblGRNo", row.text("rcpt_no"));
    c.set("lblGRNoCP", row.text("rcpt_no"));
    c.set("lblRegNo", row.text("regn_no"));
    c.set("lblRegNoCP", row.text("regn_no"));
    c.set("lblchesisNo", row.text("chasi_no"));
    c.set("lblEngNo", row.text("eng_no"));
    c.set("lblVehCl", row.text("cl_desc"));
    c.set("lblMaker", row.text("m_name"));
    c.set("lblModel", row.text("maker_model"));
    c.set("lblFnCr", row.text("fncr_nm"));
    c.set("lblLdWt", row.text("ld_wt"));
    c.set("lblUnLdWt", row.text("unld_wt"));
    c.set("lblYrofMfc", row.text("manu_yr"));
    c.set("lblDtReg", row.text("regn_dt"));
    // A missing fit date prints as an empty label.
    c.set("lblRegVUpto", fitDate.isValid()
                             ? QLocale::c().toString(fitDate, QStringLiteral("dd-MMM-yyyy"))
                             : QString());
    c.set("lblCuCap", row.text("cubic_cap"));
    c.set("lblSeatCap", row.text("seat_cap"));
    c.set("lblAc", orDefault("ac_fitted", "N"));
    c.set("lblAudio", orDefault("audio_fitted", "N"));
    c.set("lblVedio", orDefault("video_fitted", "N"));
    c.set("lblNm", row.text("o_name"));
    c.set("lblNmr", row.text("o_name"));
    c.set("lblFNm", row.text("f_name"));
    c.set("lblAdd", address);
    c.set("lblRcptNo", cardNo);
    c.set("lblRcptNoCP", cardNo);
    c.set("lblPurpose", feeLine);
    c.set("lblcolour", orDefault("color", "NA"));
    c.set("lblfuel", row.text("fuel_nm"));
    c.set("lblRTOName", officeHead);
    c.set("lblSlipDate", dateText);
    c.set("Label1", dateText);
    c.set("lblSlipTime", timeText);
    c.set("Label2", timeText);
    return c;
}

} // namespace qeb::rccard
