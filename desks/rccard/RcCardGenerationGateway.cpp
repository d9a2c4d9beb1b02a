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

#include <QLocale>

#include <vector>

namespace qeb::rccard {

namespace {

// The vehicle record with its latest clearance, fuel description, financier
// and axles beside it, in one read.
const db::Statement &ownerQuery()
{
    static const db::Statement query(QStringLiteral(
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
        " WHERE o.regn_no = ?"));
    return query;
}

/// How the generation fills a column of the queue's row.
enum class Fill {
    Stored,      ///< the read's column, trimmed, NULL when blank (RcCardValues::stored)
    FatherName,  ///< as read, untrimmed; NULL when blank
    FuelName,    ///< the fuel's description, or "N/A"
    SaleAmount,  ///< stored, NULL when zero
    GovtReceipt, ///< the government receipt, trimmed
    ClassName,   ///< the class the desk showed, trimmed
    MakerName,   ///< the maker the desk showed, trimmed
    ClearedTo,   ///< stored under the vehicle's tax option
    CardNo,      ///< the card receipt number, known once the book is taken
    User,        ///< the cashier, trimmed
    FeeDay,      ///< the server's day
    Purpose,     ///< the purpose text of the government receipt
    Sanction,    ///< the sanction class of the read's column
};

struct QueueColumnSpec
{
    const char *name;
    Fill fill = Fill::Stored;
    const char *source = nullptr; ///< the column of the read, when not the same name
};

// The queue row's columns in their order, and where each value comes from.
const QueueColumnSpec kQueueColumns[] = {
    {"regn_no"}, {"regn_dt"}, {"o_name"}, {"f_name", Fill::FatherName}, {"add1"}, {"add2"},
    {"city"}, {"pincode"}, {"padd1"}, {"padd2"}, {"pcity"}, {"ppincode"}, {"owner_cd"},
    {"owner_sr"}, {"regn_type"}, {"vh_class"}, {"maker"}, {"maker_model"}, {"no_cyl"}, {"hp"},
    {"seat_cap"}, {"stand_cap"}, {"unld_wt"}, {"ld_wt"}, {"fuel"}, {"fuel_nm", Fill::FuelName},
    {"chasi_no"}, {"eng_no"}, {"body_tp"}, {"color"}, {"manu_mon"}, {"manu_yr"}, {"fit_dt"},
    {"dealer_cd"}, {"hypo_cd"}, {"tax_opt"}, {"atax_opt"}, {"pvt_com"}, {"pan_no"},
    {"sale_amt", Fill::SaleAmount}, {"laser_code"}, {"deal_cd"}, {"op_dt"}, {"arto"},
    {"purchase_dt"}, {"wheelbase"}, {"cubic_cap"}, {"rcpt_no", Fill::GovtReceipt},
    {"floor_area"}, {"height"}, {"length"}, {"width"}, {"ac_fitted"}, {"audio_fitted"},
    {"video_fitted"}, {"vch_catg"}, {"garage_add"}, {"cl_desc", Fill::ClassName},
    {"m_name", Fill::MakerName}, {"clear_to", Fill::ClearedTo, "latest_clear_to"},
    {"card_recpt_no", Fill::CardNo}, {"card_usr_cd", Fill::User}, {"card_fee_dt", Fill::FeeDay},
    {"type", Fill::Purpose}, {"sanction", Fill::Sanction, "pvt_com"},
    {"fncr_nm", Fill::Stored, "h_fncr_nm"}, {"fn_ad1", Fill::Stored, "h_fn_ad1"},
    {"fn_ad2", Fill::Stored, "h_fn_ad2"}, {"fn_ad3", Fill::Stored, "h_fn_ad3"},
    {"atyre_faxle", Fill::Stored, "x_atyre_faxle"}, {"atyre_raxle", Fill::Stored, "x_atyre_raxle"},
    {"atyre_oaxle", Fill::Stored, "x_atyre_oaxle"}, {"atyre_taxle", Fill::Stored, "x_atyre_taxle"},
    {"weight_faxle", Fill::Stored, "x_weight_faxle"},
    {"weight_raxle", Fill::Stored, "x_weight_raxle"},
    {"weight_oaxle", Fill::Stored, "x_weight_oaxle"},
    {"weight_taxle", Fill::Stored, "x_weight_taxle"}};

struct QueueColumn
{
    Fill fill;
    QString source; ///< the column of the read it comes from
};

/// The queue's row and the fee row, made once: the columns and the statement that writes both
/// in one trip.
struct QueueInsert
{
    std::vector<QueueColumn> columns;
    QStringList storedSources; ///< for each column, its source when it is Stored, else empty
    db::Statement statement;
};

const QueueInsert &queueInsert()
{
    static const QueueInsert insert = [] {
        std::vector<QueueColumn> columns;
        QStringList names;
        QStringList storedSources;
        for (const QueueColumnSpec &spec : kQueueColumns) {
            names << QString::fromLatin1(spec.name);
            const QString source = QString::fromLatin1(spec.source ? spec.source : spec.name);
            columns.push_back({spec.fill, source});
            storedSources << (spec.fill == Fill::Stored ? source : QString());
        }
        QStringList marks;
        marks.fill(QStringLiteral("?"), names.size());
        const QString sql =
            QStringLiteral("WITH queued AS (INSERT INTO tpx_cardprint (%1) VALUES (%2))"
                           " INSERT INTO tpx_cardowner (card_rcpt_no, govt_rcpt_no, regn_no, usr,"
                           " cat, amt, card_fees_dt) VALUES (?,?,?,?,'RC',?,?)")
                .arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        return QueueInsert{std::move(columns), storedSources, db::Statement(sql)};
    }();
    return insert;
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
    db::Recordset owner = m_cnn.query(ownerQuery(), {input.regnTag.trimmed(), regn, regn});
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

    // The rows are built before the book is taken, so the book row stays locked only for
    // its own update, the two inserts and the commit.
    const QString taxOpt = row.text(QStringLiteral("tax_opt")).toUpper();
    const bool clearedOption = !row.isNull(QStringLiteral("tax_opt"))
                               && taxOpt != QLatin1String("E") && taxOpt != QLatin1String("L");
    const QueueInsert &insert = queueInsert();
    // Where the copied columns stand in the read: found once for the statement's fields.
    thread_local db::FieldPositions storedColumns(insert.storedSources);
    const std::vector<int> &storedAt = storedColumns.in(owner);
    db::Params values;
    values.reserve(qsizetype(insert.columns.size()) + 6);
    qsizetype cardNoAt = -1;
    for (size_t i = 0; i < insert.columns.size(); ++i) {
        const QueueColumn &column = insert.columns[i];
        const QString &from = column.source;
        switch (column.fill) {
        case Fill::Stored: values << RcCardValues::stored(owner.value(storedAt[i])); break;
        case Fill::FatherName:
            values << (row.text(from).isEmpty() ? QVariant() : owner.value(from));
            break;
        case Fill::FuelName: values << fuelName; break;
        case Fill::SaleAmount:
            values << (row.number(from) != 0 ? row.stored(from) : QVariant());
            break;
        case Fill::GovtReceipt: values << govt; break;
        case Fill::ClassName: values << input.vehClass.trimmed(); break;
        case Fill::MakerName: values << input.maker.trimmed(); break;
        case Fill::ClearedTo: values << (clearedOption ? row.stored(from) : QVariant()); break;
        case Fill::CardNo:
            cardNoAt = values.size();
            values << QVariant();
            break;
        case Fill::User: values << input.user.trimmed(); break;
        case Fill::FeeDay: values << now.date(); break;
        case Fill::Purpose: values << input.purposeText; break;
        case Fill::Sanction: values << sanctionOf(row.text(from)); break;
        }
    }
    const double amount = input.feeAmount.isValid() ? input.feeAmount.toDouble() : 0.0;

    app::ReceiptBookService books(m_cnn);
    const auto issued = books.take(input.user.trimmed());
    if (!issued)
        return stopped(Stop::NoReceiptNumber, "Can not generate card fees receipt.Retry please.",
                       true);
    const QString cardNo = issued->receiptNo();
    values[cardNoAt] = cardNo;
    values << cardNo << govt << regn << input.user << amount << now.date();
    // The queue row and the fee row go in one statement (one trip while the book is held).
    m_cnn.exec(insert.statement, values);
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
