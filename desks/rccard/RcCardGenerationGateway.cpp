// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcCardGenerationGateway.h"

#include "app/ReceiptBookService.h"
#include "app/ReceiptLock.h"
#include "desks/rccard/RcCardValues.h"
#include "desks/rccard/RcReceiptCheckGateway.h"
#include "desks/rccard/RcReceiptPrinter.h"
#include "platform/db/Connection.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Transaction.h"

#include <QLocale>

namespace qeb::rccard {

namespace {

// The vehicle record with its latest clearance, fuel description, financier
// and axles beside it, in one read.
const char kOwnerQuery[] =
    "SELECT o.*, tc.clear_to AS latest_clear_to, f.found AS fuel_found, f.descp AS fuel_descp,"
    " h.fncr_nm AS h_fncr_nm, h.fn_ad1 AS h_fn_ad1, h.fn_ad2 AS h_fn_ad2, h.fn_ad3 AS h_fn_ad3,"
    " x.atyre_faxle AS x_atyre_faxle, x.atyre_raxle AS x_atyre_raxle,"
    " x.atyre_oaxle AS x_atyre_oaxle, x.atyre_taxle AS x_atyre_taxle,"
    " x.weight_faxle AS x_weight_faxle, x.weight_raxle AS x_weight_raxle,"
    " x.weight_oaxle AS x_weight_oaxle, x.weight_taxle AS x_weight_taxle"
    " FROM owner o"
    " LEFT JOIN LATERAL (SELECT t.clear_to FROM tax_clear t WHERE t.regn_no = o.regn_no"
    "   AND t.iss_dt IS NOT NULL ORDER BY t.iss_dt DESC LIMIT 1) tc ON true"
    " LEFT JOIN LATERAL (SELECT true AS found, descp FROM fuel WHERE code = btrim(o.fuel)"
    "   LIMIT 1) f ON true"
    " LEFT JOIN LATERAL (SELECT b.fncr_nm, b.fn_ad1, b.fn_ad2, b.fn_ad3 FROM hypth b"
    "   WHERE btrim(b.h_reg_no) = ? AND btrim(b.h_reg_no) = o.regn_no AND o.hypo_cd = 'Y'"
    "   LIMIT 1) h ON true"
    " LEFT JOIN LATERAL (SELECT * FROM axle WHERE btrim(regn_no) = ? LIMIT 1) x ON true"
    " WHERE o.regn_no = ?";

// Columns copied from the vehicle record by the common rule, in the order
// of the queue's row; the markers name the columns set in between.
const char *const kCopied[] = {
    "regn_no", "regn_dt", "o_name", "*f_name", "add1", "add2", "city", "pincode", "padd1",
    "padd2", "pcity", "ppincode", "owner_cd", "owner_sr", "regn_type", "vh_class", "maker",
    "maker_model", "no_cyl", "hp", "seat_cap", "stand_cap", "unld_wt", "ld_wt", "fuel",
    "*fuel_nm", "chasi_no", "eng_no", "*body_tp", "color", "manu_mon", "manu_yr", "fit_dt",
    "dealer_cd", "hypo_cd", "tax_opt", "atax_opt", "pvt_com", "pan_no", "*sale_amt",
    "laser_code", "deal_cd", "op_dt", "arto", "purchase_dt", "wheelbase", "cubic_cap",
    "*rcpt_no", "floor_area", "height", "length", "width", "ac_fitted", "audio_fitted",
    "video_fitted", "vch_catg", "garage_add"};

const char *const kFinancier[] = {"fncr_nm", "fn_ad1", "fn_ad2", "fn_ad3"};
const char *const kAxles[] = {"atyre_faxle", "atyre_raxle", "atyre_oaxle", "atyre_taxle",
                              "weight_faxle", "weight_raxle", "weight_oaxle", "weight_taxle"};

RcGenerateOutcome stopped(RcGenerateOutcome::Stop stop, const char *message, bool focus)
{
    RcGenerateOutcome outcome;
    outcome.stop = stop;
    outcome.message = QString::fromLatin1(message);
    outcome.focusToReceipt = focus;
    return outcome;
}

} // namespace

RcCardGenerationGateway::RcCardGenerationGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

QString RcCardGenerationGateway::sanctionOf(const QString &pvtCom)
{
    const QString code = pvtCom.trimmed();
    if (code.isEmpty())
        return {};
    if (code == QLatin1String("PV") || code == QLatin1String("NT"))
        return QStringLiteral("RANT");
    static const QStringList rat = {"T", "PS", "TR", "CM", "GD"};
    return rat.contains(code) ? QStringLiteral("RAT") : QStringLiteral("UNKNOWN");
}

RcGenerateOutcome RcCardGenerationGateway::generate(const RcGenerateInput &input)
{
    using Stop = RcGenerateOutcome::Stop;
    const QString regn = input.regnNo.trimmed();
    const QString govt = input.govtReceipt.trimmed();

    db::Transaction tx(m_cnn);
    if (!govt.isEmpty()) {
        // Two desks that both checked this receipt wait for each other here, and the second
        // one sees the first one's rows; a cancel of the receipt has ended, or waits for this
        // fee.
        db::lockKey(m_cnn, QStringLiteral("rccard-govt-receipt:") + govt);
        app::lockReceipts(m_cnn, {govt});
    }
    const QDateTime now = m_cnn.serverNow();
    db::Recordset owner =
        m_cnn.query(QString::fromLatin1(kOwnerQuery), {input.regnTag.trimmed(), regn, regn});
    // A fee without a queued card would be money taken for nothing.
    if (owner.isEmpty())
        return stopped(Stop::NoReceiptNumber, "Can not generate card fees receipt.Retry please.",
                       true);
    if (!govt.isEmpty()) {
        // The whole check again, on what is stored now (its vehicle is there).
        const RcCheckResult checked = RcReceiptCheckGateway(m_cnn).check(input.govtReceipt);
        if (!checked.passed()) {
            RcGenerateOutcome outcome;
            outcome.stop = checked.takenBefore() ? Stop::AlreadyTaken : Stop::ReceiptRefused;
            outcome.message = checked.message;
            outcome.title = checked.title;
            outcome.focusToReceipt = checked.focusToReceipt;
            return outcome;
        }
    }

    RcCardValues row(owner);
    // A class of blanks is a class: its fuel is looked up like any other.
    const QString vhClass = row.text("vh_class");
    QString fuelName = row.text("fuel");
    if (row.isNull("vh_class") || vhClass == QLatin1String("119")
        || vhClass == QLatin1String("104")) {
        fuelName = QStringLiteral("N/A");
    } else {
        if (!owner.value(QStringLiteral("fuel_found")).toBool())
            return stopped(Stop::Fuel, "Invalid fuel name or not found.", false);
        if (!row.text("fuel_descp").isEmpty())
            fuelName = row.text("fuel_descp");
    }
    if (owner.isNull(QStringLiteral("body_tp")))
        return stopped(Stop::BodyType, "Invalid body type.", true);
    if (govt.isEmpty())
        return stopped(Stop::BlankReceipt, "Govt. recpt. no. can not be blank.", true);

    // The rows are built before the book is taken, so the book row stays locked only for
    // its own update, the two inserts and the commit.
    QStringList columns;
    db::Params values;
    auto put = [&](const QString &column, const QVariant &value) {
        columns << column;
        values << value;
    };
    for (const char *entry : kCopied) {
        const QString column = QString::fromLatin1(entry[0] == '*' ? entry + 1 : entry);
        if (entry[0] != '*') {
            put(column, row.stored(column));
        } else if (column == QLatin1String("f_name")) {
            put(column, row.text(column).isEmpty() ? QVariant() : owner.value(column));
        } else if (column == QLatin1String("fuel_nm")) {
            put(column, fuelName);
        } else if (column == QLatin1String("body_tp")) {
            put(column, row.stored(column));
        } else if (column == QLatin1String("sale_amt")) {
            put(column, row.number("sale_amt") != 0 ? row.stored(column) : QVariant());
        } else if (column == QLatin1String("rcpt_no")) {
            put(column, govt);
        }
    }
    put(QStringLiteral("cl_desc"), input.vehClass.trimmed());
    put(QStringLiteral("m_name"), input.maker.trimmed());
    const QString taxOpt = row.text("tax_opt").toUpper();
    const bool clearedOption = !row.isNull("tax_opt") && taxOpt != QLatin1String("E")
                               && taxOpt != QLatin1String("L");
    put(QStringLiteral("clear_to"), clearedOption ? row.stored("latest_clear_to") : QVariant());
    const qsizetype cardNoAt = values.size();
    put(QStringLiteral("card_recpt_no"), QVariant());
    put(QStringLiteral("card_usr_cd"), input.user.trimmed());
    put(QStringLiteral("card_fee_dt"), now.date());
    put(QStringLiteral("type"), input.purposeText);
    put(QStringLiteral("sanction"), sanctionOf(row.text("pvt_com")));
    for (const char *column : kFinancier)
        put(QString::fromLatin1(column), row.stored(QStringLiteral("h_") + column));
    for (const char *column : kAxles)
        put(QString::fromLatin1(column), row.stored(QStringLiteral("x_") + column));

    QStringList marks;
    marks.fill(QStringLiteral("?"), columns.size());
    const double amount = input.feeAmount.isValid() ? input.feeAmount.toDouble() : 0.0;
    // The queue row and the fee row go in one statement (one trip while the book is held).
    const QString insertBoth =
        QStringLiteral("WITH queued AS (INSERT INTO tpx_cardprint (%1) VALUES (%2))"
                       " INSERT INTO tpx_cardowner (card_rcpt_no, govt_rcpt_no, regn_no, usr,"
                       " cat, amt, card_fees_dt) VALUES (?,?,?,?,'RC',?,?)")
            .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));

    app::ReceiptBookService books(m_cnn);
    const auto issued = books.take(input.user.trimmed());
    if (!issued)
        return stopped(Stop::NoReceiptNumber, "Can not generate card fees receipt.Retry please.",
                       true);
    const QString cardNo = issued->receiptNo();
    values[cardNoAt] = cardNo;
    values << cardNo << govt << regn << input.user << amount << now.date();
    m_cnn.exec(insertBoth, values);
    tx.commit();

    RcGenerateOutcome outcome;
    outcome.cardReceiptNo = cardNo;
    outcome.bookClosed = issued->bookClosed;
    RcReceiptColumns printed;
    printed.address = {QStringLiteral("padd1"), QStringLiteral("padd2"), QStringLiteral("pcity"),
                       QStringLiteral("ppincode")};
    RcReceiptValues v = RcReceiptPrinter::valuesOf(owner, printed);
    // What the desk showed and chose prints as shown.
    v.govtReceipt = input.govtReceipt;
    v.regnNo = input.regnNo;
    v.vehClass = input.vehClass;
    v.maker = input.maker;
    v.financier = input.financier;
    v.fuel = fuelName;
    v.cardNo = cardNo;
    v.purpose = input.feeLine;
    v.officeHead = input.officeHead;
    v.printedAt = now;
    outcome.captions = RcReceiptPrinter::fill(v, false);
    return outcome;
}

} // namespace qeb::rccard
