// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcReceiptPrinter.h"

#include "app/DayText.h"
#include "app/ReceiptText.h"
#include "app/ValueText.h"
#include "desks/rccard/RcCardValues.h"
#include "platform/report/Report.h"

#include <QStringList>

namespace qeb::rccard {

RcReceiptCaptions RcReceiptPrinter::fill(const RcReceiptValues &v, bool reprinted)
{
    // What a reprint writes for a value that is not there.
    auto orDefault = [reprinted](const QVariant &value, const char *substitute) {
        return reprinted && RcCardValues::isNullValue(value) ? QString::fromLatin1(substitute)
                                                              : app::valueText(value);
    };
    QString address;
    if (reprinted) {
        address = app::valueText(v.address.value(0));
        for (qsizetype i = 1; i < v.address.size(); ++i) {
            if (!v.address.at(i).isNull())
                address += QLatin1Char(' ') + app::valueText(v.address.at(i));
        }
    } else {
        QStringList parts;
        for (const QVariant &part : v.address)
            parts << app::valueText(part);
        address = parts.join(QLatin1Char(' '));
    }
    QString fitDate = app::valueText(v.fitDate);
    if (reprinted) {
        // A date with its time of day is read as its day.
        const QDate day = v.fitDate.toDate();
        fitDate = v.fitDate.isNull() || !day.isValid() ? QString() : app::toDayText(day);
    }
    const QString cardNo = app::ReceiptText::ofStored(v.cardNo).text(
        reprinted ? app::ReceiptText::Form::ReprintPrinted : app::ReceiptText::Form::Stored);
    const QString dateText = app::toDayText(v.printedAt.date());
    const QString timeText = app::toClockText(v.printedAt.time());

    RcReceiptCaptions c;
    c.set(QStringLiteral("lblGRNo"), v.govtReceipt);
    c.set(QStringLiteral("lblGRNoCP"), v.govtReceipt);
    c.set(QStringLiteral("lblRegNo"), v.regnNo);
    c.set(QStringLiteral("lblRegNoCP"), v.regnNo);
    c.set(QStringLiteral("lblchesisNo"), v.chassisNo);
    c.set(QStringLiteral("lblEngNo"), v.engineNo);
    c.set(QStringLiteral("lblVehCl"), v.vehClass);
    c.set(QStringLiteral("lblMaker"), v.maker);
    c.set(QStringLiteral("lblModel"), v.model);
    c.set(QStringLiteral("lblFnCr"), v.financier);
    c.set(QStringLiteral("lblLdWt"), v.ladenWeight);
    c.set(QStringLiteral("lblUnLdWt"), v.unladenWeight);
    c.set(QStringLiteral("lblYrofMfc"), v.yearOfMake);
    c.set(QStringLiteral("lblDtReg"), v.regnDate);
    c.set(QStringLiteral("lblRegVUpto"), fitDate);
    c.set(QStringLiteral("lblCuCap"), v.cubicCap);
    c.set(QStringLiteral("lblSeatCap"), v.seatCap);
    c.set(QStringLiteral("lblAc"), orDefault(v.ac, "N"));
    c.set(QStringLiteral("lblAudio"), orDefault(v.audio, "N"));
    c.set(QStringLiteral("lblVedio"), orDefault(v.video, "N"));
    c.set(QStringLiteral("lblNm"), v.name);
    c.set(QStringLiteral("lblNmr"), v.name);
    c.set(QStringLiteral("lblFNm"), v.fatherName);
    c.set(QStringLiteral("lblAdd"), address);
    c.set(QStringLiteral("lblRcptNo"), cardNo);
    c.set(QStringLiteral("lblRcptNoCP"), cardNo);
    c.set(QStringLiteral("lblPurpose"), v.purpose);
    c.set(QStringLiteral("lblcolour"), orDefault(v.colour, "NA"));
    c.set(QStringLiteral("lblfuel"), v.fuel);
    c.set(QStringLiteral("lblRTOName"), v.officeHead);
    c.set(QStringLiteral("lblSlipDate"), dateText);
    c.set(QStringLiteral("Label1"), dateText);
    c.set(QStringLiteral("lblSlipTime"), timeText);
    c.set(QStringLiteral("Label2"), timeText);
    return c;
}

RcReceiptValues RcReceiptPrinter::valuesOf(const db::Recordset &row,
                                           const RcReceiptColumns &columns)
{
    const auto text = [&row](const QString &column) {
        return column.isEmpty() ? QString() : app::valueText(row.value(column));
    };
    // The columns named alike in the vehicle and in the queued card row, in this order; where
    // they stand is found once for each statement's fields.
    enum Column { Chassis, Engine, Model, Laden, Unladen, Year, RegnDate, CubicCap, SeatCap,
                  Name, FatherName, FitDate, Ac, Audio, Video, Colour };
    thread_local db::FieldPositions named(
        {QStringLiteral("chasi_no"), QStringLiteral("eng_no"), QStringLiteral("maker_model"),
         QStringLiteral("ld_wt"), QStringLiteral("unld_wt"), QStringLiteral("manu_yr"),
         QStringLiteral("regn_dt"), QStringLiteral("cubic_cap"), QStringLiteral("seat_cap"),
         QStringLiteral("o_name"), QStringLiteral("f_name"), QStringLiteral("fit_dt"),
         QStringLiteral("ac_fitted"), QStringLiteral("audio_fitted"),
         QStringLiteral("video_fitted"), QStringLiteral("color")});
    const std::vector<int> &at = named.in(row);
    const auto raw = [&](Column column) { return row.value(at[size_t(column)]); };
    const auto shown = [&](Column column) { return app::valueText(raw(column)); };
    RcReceiptValues v;
    v.govtReceipt = text(columns.govtReceipt);
    v.regnNo = text(columns.regnNo);
    v.vehClass = text(columns.vehClass);
    v.maker = text(columns.maker);
    v.financier = text(columns.financier);
    v.fuel = text(columns.fuel);
    v.cardNo = text(columns.cardNo);
    v.chassisNo = shown(Chassis);
    v.engineNo = shown(Engine);
    v.model = shown(Model);
    v.ladenWeight = shown(Laden);
    v.unladenWeight = shown(Unladen);
    v.yearOfMake = shown(Year);
    v.regnDate = shown(RegnDate);
    v.cubicCap = shown(CubicCap);
    v.seatCap = shown(SeatCap);
    v.name = shown(Name);
    v.fatherName = shown(FatherName);
    v.fitDate = raw(FitDate);
    v.ac = raw(Ac);
    v.audio = raw(Audio);
    v.video = raw(Video);
    v.colour = raw(Colour);
    for (const QString &part : columns.address)
        v.address << row.value(part);
    return v;
}

print::PrintResult RcReceiptPrinter::print(const RcReceiptCaptions &captions,
                                           const db::Recordset *rows)
{
    // One layout for the run: the first print and the reprint share it.
    static report::Report receipt =
        report::Report::fromResource(QStringLiteral("rccard"), QStringLiteral("rptRCreceipt"));
    for (const auto &[label, caption] : captions.items())
        receipt.setCaption(label, caption);
    if (rows)
        receipt.setData(*rows);
    else
        receipt.bindPrintStub(QStringLiteral("RC"), QStringLiteral("Print RC"));
    return report::Report::printDocument(receipt.render(), receipt.name());
}

} // namespace qeb::rccard
