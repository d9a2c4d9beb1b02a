// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcCardGenerationGateway.h"

#include "app/ReceiptBookService.h"
#include "app/ReceiptLock.h"
#include "desks/rccard/RcCardValues.h"
#include "desks/rccard/RcReceiptCheckGateway.h"
#include "desks/rccard/RcReceiptPrinter.h"
#include "platform/db/Connection.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

namespace qeb::rccard {

namespace {

// What the desk decides on and prints of the vehicle, with its fuel's description beside it.
// The queue row copies the rest on the server.
const db::Statement &ownerQuery()
{
    static const db::Statement query(QStringLiteral(
        "SELECT o.vh_class, o.fuel, o.body_tp, o.tax_opt, o.pvt_com, o.chasi_no, o.eng_no,"
        " o.maker_model, o.ld_wt, o.unld_wt, o.manu_yr, o.regn_dt, o.cubic_cap, o.seat_cap,"
        " o.o_name, o.f_name, o.fit_dt, o.ac_fitted, o.audio_fitted, o.video_fitted, o.color,"
        " o.padd1, o.padd2, o.pcity, o.ppincode, f.found AS fuel_found, f.descp AS fuel_descp"
        " FROM owner o"
        " LEFT JOIN LATERAL (SELECT true AS found, descp FROM fuel WHERE code = btrim(o.fuel)"
        "   LIMIT 1) f ON true"
        " WHERE o.regn_no = ?"));
    return query;
}

/// How the generation fills a column of the queue's row.
enum class Fill {
    Text,        ///< the vehicle's text, trimmed, NULL when blank
    AsStored,    ///< the vehicle's number or date as it stands
    FatherName,  ///< as stored, untrimmed; NULL when only blanks
    FuelName,    ///< the fuel's description, or "N/A"
    SaleAmount,  ///< as stored, NULL when zero
    GovtReceipt, ///< the government receipt, trimmed
    ClassName,   ///< the class the desk showed, trimmed
    MakerName,   ///< the maker the desk showed, trimmed
    ClearedTo,   ///< the latest clearance, under the vehicle's tax option
    CardNo,      ///< the card receipt number, known once the book is taken
    User,        ///< the cashier, trimmed
    FeeDay,      ///< the server's day
    Purpose,     ///< the purpose text of the government receipt
    Sanction,    ///< the sanction class of the vehicle's pvt_com
};

struct QueueColumnSpec
{
    const char *name;
    Fill fill = Fill::Text;
    const char *source = nullptr; ///< the column it copies, when not the vehicle's own
};

// The queue row's columns in their order, and where each value comes from: o is the vehicle,
// tc its latest clearance, h its financier, x its axles.
const QueueColumnSpec kQueueColumns[] = {
    {"regn_no"}, {"regn_dt", Fill::AsStored}, {"o_name"}, {"f_name", Fill::FatherName},
    {"add1"}, {"add2"}, {"city"}, {"pincode"}, {"padd1"}, {"padd2"}, {"pcity"}, {"ppincode"},
    {"owner_cd"}, {"owner_sr", Fill::AsStored}, {"regn_type"}, {"vh_class"}, {"maker"},
    {"maker_model"}, {"no_cyl", Fill::AsStored}, {"hp", Fill::AsStored},
    {"seat_cap", Fill::AsStored}, {"stand_cap", Fill::AsStored}, {"unld_wt", Fill::AsStored},
    {"ld_wt", Fill::AsStored}, {"fuel"}, {"fuel_nm", Fill::FuelName}, {"chasi_no"}, {"eng_no"},
    {"body_tp"}, {"color"}, {"manu_mon", Fill::AsStored}, {"manu_yr", Fill::AsStored},
    {"fit_dt", Fill::AsStored}, {"dealer_cd"}, {"hypo_cd"}, {"tax_opt"}, {"atax_opt"},
    {"pvt_com"}, {"pan_no"}, {"sale_amt", Fill::SaleAmount}, {"laser_code"}, {"deal_cd"},
    {"op_dt", Fill::AsStored}, {"arto"}, {"purchase_dt", Fill::AsStored},
    {"wheelbase", Fill::AsStored}, {"cubic_cap", Fill::AsStored},
    {"rcpt_no", Fill::GovtReceipt}, {"floor_area", Fill::AsStored}, {"height", Fill::AsStored},
    {"length", Fill::AsStored}, {"width", Fill::AsStored}, {"ac_fitted"}, {"audio_fitted"},
    {"video_fitted"}, {"vch_catg"}, {"garage_add"}, {"cl_desc", Fill::ClassName},
    {"m_name", Fill::MakerName}, {"clear_to", Fill::ClearedTo, "tc.clear_to"},
    {"card_recpt_no", Fill::CardNo}, {"card_usr_cd", Fill::User}, {"card_fee_dt", Fill::FeeDay},
    {"type", Fill::Purpose}, {"sanction", Fill::Sanction}, {"fncr_nm", Fill::Text, "h.fncr_nm"},
    {"fn_ad1", Fill::Text, "h.fn_ad1"}, {"fn_ad2", Fill::Text, "h.fn_ad2"},
    {"fn_ad3", Fill::Text, "h.fn_ad3"}, {"atyre_faxle", Fill::Text, "x.atyre_faxle"},
    {"atyre_raxle", Fill::Text, "x.atyre_raxle"}, {"atyre_oaxle", Fill::Text, "x.atyre_oaxle"},
    {"atyre_taxle", Fill::Text, "x.atyre_taxle"},
    {"weight_faxle", Fill::AsStored, "x.weight_faxle"},
    {"weight_raxle", Fill::AsStored, "x.weight_raxle"},
    {"weight_oaxle", Fill::AsStored, "x.weight_oaxle"},
    {"weight_taxle", Fill::AsStored, "x.weight_taxle"}};

// Every character the desk counts as a blank at either end of a text (QChar::isSpace), so the
// server trims a copied text exactly as the desk trims what it types. A database whose texts are
// not in Unicode is trimmed of the ASCII blanks alone: it cannot take the others in a statement.
constexpr const char *kBlanks = "U&' \\0009\\000A\\000B\\000C\\000D\\0085\\00A0\\1680\\2000\\2001"
                                "\\2002\\2003\\2004\\2005\\2006\\2007\\2008\\2009\\200A\\2028"
                                "\\2029\\202F\\205F\\3000'";
constexpr const char *kAsciiBlanks = "U&' \\0009\\000A\\000B\\000C\\000D'";

/// The queue's row and the fee row in one statement (one trip while the book is held): the
/// queue row is copied from the vehicle on the server, and the fee row is written only when
/// the queue row was. Its values: one for each column the desk fills, in the columns' order,
/// then the registration the receipt's lines name (its financier's), the vehicle twice, then
/// the fee row's.
db::Statement queueInsertFor(const char *blanks)
{
    QStringList names;
    QStringList values;
    for (const QueueColumnSpec &spec : kQueueColumns) {
        const QString name = QString::fromLatin1(spec.name);
        const QString source = spec.source ? QString::fromLatin1(spec.source)
                                           : QStringLiteral("o.") + name;
        names << name;
        switch (spec.fill) {
        case Fill::Text:
            values << QStringLiteral("NULLIF(btrim(%1, %2), '')")
                          .arg(source, QLatin1String(blanks));
            break;
        case Fill::AsStored: values << source; break;
        case Fill::FatherName:
            values << QStringLiteral("CASE WHEN btrim(%1, %2) <> '' THEN %1 END")
                          .arg(source, QLatin1String(blanks));
            break;
        case Fill::SaleAmount: values << QStringLiteral("NULLIF(%1, 0)").arg(source); break;
        case Fill::ClearedTo:
            values << QStringLiteral("CASE WHEN ? THEN %1 END").arg(source);
            break;
        default: values << QStringLiteral("?"); break;
        }
    }
    return db::Statement(
        QStringLiteral(
            "WITH queued AS (INSERT INTO tpx_cardprint (%1) SELECT %2 FROM owner o"
            " LEFT JOIN LATERAL (SELECT t.clear_to FROM tax_clear t WHERE t.regn_no = o.regn_no"
            "   AND t.iss_dt IS NOT NULL ORDER BY t.iss_dt DESC LIMIT 1) tc ON true"
            " LEFT JOIN LATERAL (SELECT b.fncr_nm, b.fn_ad1, b.fn_ad2, b.fn_ad3 FROM hypth b"
            "   WHERE btrim(b.h_reg_no) = ? AND btrim(b.h_reg_no) = o.regn_no"
            "   AND o.hypo_cd = 'Y' LIMIT 1) h ON true"
            " LEFT JOIN LATERAL (SELECT * FROM axle WHERE btrim(regn_no) = ? LIMIT 1) x ON true"
            " WHERE o.regn_no = ? RETURNING 1)"
            " INSERT INTO tpx_cardowner (card_rcpt_no, govt_rcpt_no, regn_no, usr, cat, amt,"
            " card_fees_dt) SELECT ?, ?, ?, ?, 'RC', ?, ? FROM queued")
            .arg(names.join(QLatin1Char(',')), values.join(QLatin1Char(','))));
}

const db::Statement &queueInsert(const db::Connection &cnn)
{
    static const db::Statement unicode = queueInsertFor(kBlanks);
    static const db::Statement ascii = queueInsertFor(kAsciiBlanks);
    return cnn.serverEncoding() == QLatin1String("UTF8") ? unicode : ascii;
}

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
    db::Recordset owner = m_cnn.query(ownerQuery(), {regn});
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
        // The rows are written for the vehicle and purposes the desk showed: a receipt that
        // now names another vehicle or other purposes is not charged for what was shown.
        if (checked.regnNo != regn || checked.regnTag.trimmed() != input.regnTag.trimmed()
            || checked.purposeText != input.purposeText) {
            return stopped(Stop::ReceiptRefused,
                           "Can not generate card fees receipt.Retry please.", true);
        }
    }

    RcCardValues row(owner);
    // A class of blanks is a class: its fuel is looked up like any other.
    const QString vhClass = row.text(QStringLiteral("vh_class"));
    QString fuelName = row.text(QStringLiteral("fuel"));
    if (row.isNull(QStringLiteral("vh_class")) || vhClass == QLatin1String("119")
        || vhClass == QLatin1String("104")) {
        fuelName = QStringLiteral("N/A");
    } else {
        if (!owner.value(QStringLiteral("fuel_found")).toBool())
            return stopped(Stop::Fuel, "Invalid fuel name or not found.", false);
        const QString description = row.text(QStringLiteral("fuel_descp"));
        if (!description.isEmpty())
            fuelName = description;
    }
    if (owner.isNull(QStringLiteral("body_tp")))
        return stopped(Stop::BodyType, "Invalid body type.", true);
    if (govt.isEmpty())
        return stopped(Stop::BlankReceipt, "Govt. recpt. no. can not be blank.", true);

    // All the desk decides is settled before the book is taken, so the book row stays locked
    // only for its own update, the two rows' statement and the commit.
    const QString taxOpt = row.text(QStringLiteral("tax_opt")).toUpper();
    const bool clearedOption = !row.isNull(QStringLiteral("tax_opt"))
                               && taxOpt != QLatin1String("E") && taxOpt != QLatin1String("L");
    const QString sanction = sanctionOf(row.text(QStringLiteral("pvt_com")));
    const QString user = input.user.trimmed();
    const double amount = input.feeAmount.isValid() ? input.feeAmount.toDouble() : 0.0;

    app::ReceiptBookService books(m_cnn);
    const auto issued = books.take(user);
    if (!issued)
        return stopped(Stop::NoReceiptNumber, "Can not generate card fees receipt.Retry please.",
                       true);
    const QString cardNo = issued->receiptNo();
    db::Params values;
    for (const QueueColumnSpec &spec : kQueueColumns) {
        switch (spec.fill) {
        case Fill::FuelName: values << fuelName; break;
        case Fill::GovtReceipt: values << govt; break;
        case Fill::ClassName: values << input.vehClass.trimmed(); break;
        case Fill::MakerName: values << input.maker.trimmed(); break;
        case Fill::ClearedTo: values << clearedOption; break;
        case Fill::CardNo: values << cardNo; break;
        case Fill::User: values << user; break;
        case Fill::FeeDay: values << now.date(); break;
        case Fill::Purpose: values << input.purposeText; break;
        case Fill::Sanction: values << sanction; break;
        default: break;
        }
    }
    values << input.regnTag.trimmed() << regn << regn;
    values << cardNo << govt << regn << user << amount << now.date();
    // No fee without its queued card: the vehicle can be gone by now.
    if (m_cnn.exec(queueInsert(m_cnn), values) != 1)
        return stopped(Stop::NoReceiptNumber, "Can not generate card fees receipt.Retry please.",
                       true);
    tx.commit();

    RcGenerateOutcome outcome;
    outcome.cardReceiptNo = cardNo;
    outcome.bookClosed = issued->bookClosed;
    static const RcReceiptColumns printed = [] {
        RcReceiptColumns columns;
        columns.address = {QStringLiteral("padd1"), QStringLiteral("padd2"),
                           QStringLiteral("pcity"), QStringLiteral("ppincode")};
        return columns;
    }();
    RcReceiptValues v = RcReceiptPrinter::valuesOf(owner, printed, RcTexts::Trimmed);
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
    // The slip's date and time are the server's once the receipt is stored, not those of the
    // transaction's start, which a wait for another desk can leave well behind.
    v.printedAt = m_cnn.serverNow();
    outcome.captions = RcReceiptPrinter::fill(v, false);
    return outcome;
}

} // namespace qeb::rccard
