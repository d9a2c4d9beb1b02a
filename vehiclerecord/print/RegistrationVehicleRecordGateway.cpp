// SPDX-License-Identifier: LicenseRef-QEB
#include "vehiclerecord/print/RegistrationVehicleRecordGateway.h"

#include "app/DayText.h"
#include "app/NumberText.h"
#include "vehiclerecord/checks/clsHypth.h"
#include "vehiclerecord/print/VehicleParticularReport.h"
#include "vehiclerecord/records/RegistrationLookupGateway.h"
#include "vehiclerecord/records/RegistrationRecordGateway.h"
#include "vehiclerecord/tax/ClsTaxSlab.h"
#include "app/ValueText.h"
#include "platform/db/Connection.h"

#include <stdexcept>

namespace qeb::vehiclerecord {

namespace {

// Builds one printable record from a series of separate reads, turning database values into the
// texts the printouts show. The owner row is read first, and without it nothing else is read; code
// columns are then replaced by their descriptions, and the further reads for dealer, axles,
// insurance, fees and tax fill their own groups of fields. Two kinds of "nothing" run through the
// code: a single blank stands for a NULL column in a row that exists, an empty text for a row that
// was not found. Later choices test for one or the other, so the two must not be merged.
const QString kBlank = QStringLiteral(" ");

/// A column as the printouts read it: a single blank for NULL, a date "dd-Mmm-yyyy", a number
/// as it stands, a text unchanged.
QString valueOf(const db::Recordset &rs, const QString &field)
{
    // NULL is tested before the type, because a NULL date column can still carry a date type and
    // would otherwise reach the date formatting. A text that is empty but not NULL stays empty and
    // does not become a blank.
    const QVariant v = rs.value(field);
    if (v.isNull())
        return kBlank;
    switch (v.typeId()) {
    case QMetaType::QDate:
        return app::toDayText(v.toDate());
    case QMetaType::QDateTime:
        return app::toDayText(v.toDateTime().date());
    case QMetaType::Double:
    case QMetaType::Float:
        return app::plainNumber(v.toDouble());
    default:
        return v.toString();
    }
}

/// An amount as "Rs. 600/- ", or a blank.
QString amountOf(const db::Recordset &rs, const QString &field)
{
    // The test is needed here although valueOf handles NULL too: its blank would be wrapped into
    // "Rs.  /- ".
    if (rs.isNull(field))
        return kBlank;
    return QStringLiteral("Rs. ") + valueOf(rs, field) + QStringLiteral("/- ");
}

/// A column the printouts need filled: NULL is an error.
QString required(const db::Recordset &rs, const QString &field)
{
    // The message carries the column's name in capitals, so a NULL old_state is reported as
    // "OLD_STATE is empty.".
    if (rs.isNull(field))
        throw std::runtime_error(QStringLiteral("%1 is empty.").arg(field.toUpper()).toStdString());
    return valueOf(rs, field);
}

bool hasRow(const db::Recordset &rs)
{
    return !rs.bof() && !rs.eof();
}

/// The axles of a row of the vehicle's or its trailer's axle table.
Axles axlesOf(const db::Recordset &rs)
{
    // Both axle tables must offer these same eight column names. A NULL among them becomes a
    // blank, while a vehicle without the row keeps empty texts.
    Axles a;
    a.tyreFront = valueOf(rs, QStringLiteral("atyre_faxle"));
    a.tyreRear = valueOf(rs, QStringLiteral("atyre_raxle"));
    a.tyreOther = valueOf(rs, QStringLiteral("atyre_oaxle"));
    a.tyreTandem = valueOf(rs, QStringLiteral("atyre_taxle"));
    a.wtFront = valueOf(rs, QStringLiteral("weight_faxle"));
    a.wtRear = valueOf(rs, QStringLiteral("weight_raxle"));
    a.wtOther = valueOf(rs, QStringLiteral("weight_oaxle"));
    a.wtTandem = valueOf(rs, QStringLiteral("weight_taxle"));
    return a;
}

/// "L" ... "E" as their names; any other text unchanged.
QString taxOptionName(const QString &code, bool keepOthers)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("L"), QStringLiteral("Life Time")}, {QStringLiteral("O"), QStringLiteral("One Time")},
        {QStringLiteral("Q"), QStringLiteral("Quarterly")}, {QStringLiteral("Y"), QStringLiteral("Yearly")},
        {QStringLiteral("M"), QStringLiteral("Monthly")},   {QStringLiteral("E"), QStringLiteral("Exempted")}};
    // The match is exact, capitals included. For an unknown code such as "X", keepOthers decides
    // between "X" itself and an empty text.
    const auto it = names.constFind(code);
    if (it != names.cend())
        return *it;
    return keepOthers ? code : QString();
}

/// A code column as a number for its look-up; nothing when the column is NULL (it prints
/// blank and is not looked up).
std::optional<qint64> codeOf(const QString &text)
{
    // Relies on valueOf having turned NULL into exactly one blank. Other text is cut to a whole
    // number, so "51" gives 51.
    if (text == kBlank)
        return std::nullopt;
    return qint64(app::leadingNumber(text));
}

} // namespace

// Keeps a reference to the connection, which must therefore outlive the gateway.
RegistrationVehicleRecordGateway::RegistrationVehicleRecordGateway(db::Connection &connection)
    : m_cnn(connection)
{
}

RegistrationVehicleRecordGateway::Found RegistrationVehicleRecordGateway::gather(
    const QString &regNo, const QString &printType, VehicleRecord &v)
{
    // Clears what an earlier gather left, since an empty field has to mean that its row was
    // missing. regNo must not refer to the record's own regNo, which this reset empties before it
    // is read.
    v = VehicleRecord{};
    v.regNo = regNo;
    RegistrationLookupGateway lookups(m_cnn);
    RegistrationRecordGateway records(m_cnn);
    const db::Recordset owner = records.getAllOwnerDetails(regNo, {});
    if (!hasRow(owner))
        return Found::NoSuchNumber;

    auto col = [&owner](const char *field) { return valueOf(owner, QString::fromLatin1(field)); };
    v.saleAmt = col("sale_amt");
    v.ownerName = col("o_name");
    v.fatherName = col("f_name");
    v.add1 = col("add1");
    v.add2 = col("add2");
    v.city = col("city");
    v.pincode = col("pincode");
    v.pAdd1 = col("padd1");
    v.pAdd2 = col("padd2");
    v.pCity = col("pcity");
    v.pPincode = col("ppincode");
    v.garageAdd = col("garage_add");
    // Unknown codes are kept as they stand. An empty, non-NULL tax_opt stays empty, which lets the
    // tax row supply the option further down.
    v.taxOption = owner.isNull(QStringLiteral("tax_opt")) ? kBlank
                                                           : taxOptionName(col("tax_opt"), true);
    v.seatCap = col("seat_cap");
    v.unldWt = col("unld_wt");
    v.ldWt = col("ld_wt");
    v.regnDate = col("regn_dt");
    v.engineNo = col("eng_no");
    v.bodyType = col("body_tp");
    v.color = col("color");
    v.hp = col("hp");
    v.noCyl = col("no_cyl");
    v.regnType = col("regn_type");
    v.manuYear = col("manu_yr");
    v.vhClassText = col("vh_class");
    // The optional is kept beside the plain number because v.vhClass is 0 both for NULL and for a
    // stored 0; the optional alone tells whether a description is looked up.
    const std::optional<qint64> vhClass = codeOf(v.vhClassText);
    v.vhClass = int(vhClass.value_or(0));

    // A NULL class counts as 0 and is refused as well; class 51 is the first that passes. The
    // return comes before the look-ups and leaves the record partly filled, so a caller must go by
    // the result and not by the fields.
    if (v.vhClass <= 50 && printType == QLatin1String("Tax Card"))
        return Found::TaxCardRefused;

    v.fuel = col("fuel");
    v.chassisNo = col("chasi_no");
    v.fitDate = col("fit_dt");
    const std::optional<qint64> dealer = codeOf(col("dealer_cd"));
    v.dealerCd = int(dealer.value_or(0));
    v.maker = col("maker");
    v.model = col("maker_model");
    v.manuMonth = col("manu_mon");
    v.wheelbase = col("wheelbase");
    v.cubicCap = col("cubic_cap");
    v.floorArea = col("floor_area");
    // Unlike the other columns these do not print a blank: anything but an exact "Y" becomes "No".
    auto fitted = [&owner](const char *field) {
        return owner.text(QString::fromLatin1(field)) == QLatin1String("Y") ? QStringLiteral("Yes")
                                                                           : QStringLiteral("No");
    };
    v.acFitted = fitted("ac_fitted");
    v.audioFitted = fitted("audio_fitted");
    v.videoFitted = fitted("video_fitted");

    // Code descriptions; a code that is NULL stays blank and is not looked up.
    if (vhClass)
        v.vhClassText = lookups.getVhClass(*vhClass).chopped(5);
    if (!v.bodyType.isEmpty())
        v.bodyType = lookups.getBdType(v.bodyType);
    if (const std::optional<qint64> fuel = codeOf(v.fuel))
        v.fuel = lookups.getFuel(*fuel);
    // The first five characters of the looked-up text are cut off; a text of five characters or
    // fewer becomes empty.
    if (const std::optional<qint64> maker = codeOf(v.maker))
        v.maker = lookups.getMaker(*maker).mid(5);
    if (!v.regnType.isEmpty())
        v.regnType = lookups.getRegnType(v.regnType);

    // The test reads the description that has just replaced the code, so it has to stay after the
    // look-up. A found row must have all three columns filled, or the whole gather fails; a
    // missing row is accepted and leaves them empty.
    if (v.regnType.startsWith(QLatin1Char('O'))) {
        const db::Recordset old =
            lookups.getSingleDetails(QStringLiteral("OLDSTNO"), 0, regNo);
        if (hasRow(old)) {
            v.oldState = required(old, QStringLiteral("old_state"));
            v.oldRegnNo = required(old, QStringLiteral("old_regn_no"));
            v.oldRegAuthority = required(old, QStringLiteral("old_rgst_auth"));
        }
    }
    // NULL and 0 both arrive here as 0 and skip the read, leaving the dealer's texts empty.
    if (v.dealerCd > 0) {
        const db::Recordset d = lookups.getSingleDetails(QStringLiteral("DLR"), v.dealerCd);
        if (hasRow(d)) {
            v.dealerName = valueOf(d, QStringLiteral("dealer"));
            v.dealerAdd1 = valueOf(d, QStringLiteral("add1"));
            v.dealerAdd2 = valueOf(d, QStringLiteral("add2"));
        }
    }
    const db::Recordset axle = lookups.getSingleDetails(QStringLiteral("GTVEHAXL"), 0, regNo);
    if (hasRow(axle))
        v.axles = axlesOf(axle);
    const db::Recordset trailer = lookups.getSingleDetails(QStringLiteral("GTTRLAXL"), 0, regNo);
    if (hasRow(trailer)) {
        v.trlrBodyType = valueOf(trailer, QStringLiteral("bd_type"));
        if (!v.trlrBodyType.isEmpty())
            v.trlrBodyType = lookups.getBdType(v.trlrBodyType);
        v.trlrUnldWt = valueOf(trailer, QStringLiteral("ul_wt"));
        v.trlrAxles = axlesOf(trailer);
    }
    const db::Recordset ins = records.getInsuranceDetails(regNo);
    if (hasRow(ins)) {
        v.insFrom = valueOf(ins, QStringLiteral("ins_fr"));
        v.insTo = valueOf(ins, QStringLiteral("ins_to"));
        v.coverNoteNo = valueOf(ins, QStringLiteral("cn_no"));
        // The insurer's code and ": " go, as far as three characters reach.
        v.insCompany = ins.isNull(QStringLiteral("InsCmpny"))
                           ? kBlank
                           : valueOf(ins, QStringLiteral("InsCmpny")).mid(3);
    }
    const db::Recordset financer = clsHypth(m_cnn).getFinancer(regNo, {});
    if (hasRow(financer)) {
        // A type outside the three known codes prints as "HIRE-PURCHASE", with a hyphen, which
        // sets it apart from the "HP" text.
        const QString type = financer.text(QStringLiteral("hp_type"));
        v.hypthKind = type == QLatin1String("HT")   ? QStringLiteral("HYPOTHECATION")
                      : type == QLatin1String("HP") ? QStringLiteral("HIRE PURCHASE")
                      : type == QLatin1String("LA") ? QStringLiteral("LEASE AGREEMENT")
                                                    : QStringLiteral("HIRE-PURCHASE");
        v.financerName = valueOf(financer, QStringLiteral("fncr_nm"));
        v.finAdd1 = valueOf(financer, QStringLiteral("fn_ad1"));
        v.finAdd2 = valueOf(financer, QStringLiteral("fn_ad2"));
        v.finAdd3 = valueOf(financer, QStringLiteral("fn_ad3"));
    }
    const db::Recordset fee = records.getFeeDetail(regNo, 0);
    if (hasRow(fee)) {
        v.regnFee = amountOf(fee, QStringLiteral("fees"));
        v.regnFeeRcptNo = valueOf(fee, QStringLiteral("recp_no"));
        v.regnFeeRcptDate = valueOf(fee, QStringLiteral("recp_dt"));
    }
    const db::Recordset fancy = records.findFancy({}, regNo);
    if (hasRow(fancy)) {
        v.choiceFee = amountOf(fancy, QStringLiteral("amount"));
        v.choiceRcptNo = valueOf(fancy, QStringLiteral("recp_no"));
        v.choiceRcptDate = valueOf(fancy, QStringLiteral("recp_dt"));
    }
    // Not const like the other recordsets, because its position is moved.
    db::Recordset tax = lookups.getSingleDetails(QStringLiteral("GTTAXDTL"), 0, regNo);
    if (hasRow(tax)) {
        // Of several payments the last row counts: with three rows, the date, amount and receipt
        // all come from the third. The row order of the look-up thus decides which payment prints.
        tax.moveLast();
        v.taxUpto = valueOf(tax, QStringLiteral("tax_upto"));
        v.taxAmount = amountOf(tax, QStringLiteral("tax_amt"));
        v.taxRcptNo = valueOf(tax, QStringLiteral("recp_no"));
        v.taxRcptDate = valueOf(tax, QStringLiteral("recp_dt"));
        // Reached with an empty option when the owner's tax_opt is an empty text; a NULL one is
        // already a blank and is left alone. An unknown tax_mode gives an empty text here instead
        // of the raw code.
        if (v.taxOption.isEmpty())
            v.taxOption = taxOptionName(tax.text(QStringLiteral("tax_mode")), false);
    }
    // True when there is no tax row or its tax_upto is an empty text. A NULL tax_upto has become a
    // blank and does not lead to this fallback.
    if (v.taxUpto.isEmpty())
        v.taxUpto = ClsTaxSlab(m_cnn).GetLastClearFromDate(58, regNo.trimmed());

    // Of the heading rows numbered 1, the one with the lowest pnt_case is taken. Without such a
    // row the gather throws, even though the vehicle was found.
    const db::Recordset head =
        m_cnn.query(QStringLiteral("SELECT head1, head2, print_desc FROM print_head WHERE sno = 1"
                                   " ORDER BY pnt_case LIMIT 1"));
    if (!hasRow(head))
        throw std::runtime_error("The heading row of the particulars (PRINT_HEAD 1) is missing.");
    // Both are stored raw, not through valueOf, so that the particulars sheet can still tell a
    // NULL heading and refuse it.
    v.head1 = head.value(QStringLiteral("head1"));
    v.head2 = head.value(QStringLiteral("head2"));
    v.printDesc = required(head, QStringLiteral("print_desc"));
    return Found::Record;
}

} // namespace qeb::vehiclerecord
