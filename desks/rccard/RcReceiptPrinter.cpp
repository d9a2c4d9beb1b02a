// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/rccard/RcReceiptPrinter.h"

#include "app/DayText.h"
#include "app/ReceiptText.h"
#include "app/ValueText.h"
#include "desks/rccard/RcCardValues.h"
#include "platform/report/Report.h"

#include <QStringList>

namespace qeb::rccard {

// Turns a vehicle row or a queued card row into the captions of the RC card receipt and prints
// them. The data goes from valuesOf(), which reads the row, through fill(), which formats it by
// the rules of a first print or a reprint, to print(), which writes the captions on the layout.
// The fitness date, the fittings, the colour and the address parts stay raw until fill(), because
// a missing value has to be recognizable there.
RcReceiptCaptions RcReceiptPrinter::fill(const RcReceiptValues &v, bool reprinted)
{
    // The first print writes the vehicle's values trimmed, as the desk holds them; the reprint
    // the queued card row's as stored.
    const auto shown = [reprinted](const QVariant &value) {
        return reprinted ? app::storedText(value) : app::valueText(value);
    };
    // What a reprint writes for a value that is not there.
    auto orDefault = [&](const QVariant &value, const char *substitute) {
        // Only a reprint writes the substitute; on a first print a missing value goes through
        // shown() like any other.
        return reprinted && RcCardValues::isNullValue(value) ? QString::fromLatin1(substitute)
                                                              : shown(value);
    };
    QString address;
    if (reprinted) {
        // value(0) gives a null value for an empty list, where at(0) would fail. The first part is
        // written even when null, but a later null part is left out together with its blank: "A",
        // null, "C" gives "A C".
        address = shown(v.address.value(0));
        for (qsizetype i = 1; i < v.address.size(); ++i) {
            if (!v.address.at(i).isNull())
                address += QLatin1Char(' ') + shown(v.address.at(i));
        }
    } else {
        QStringList parts;
        for (const QVariant &part : v.address)
            parts << app::valueText(part);
        // The join keeps a separator for every part, so unlike the reprint a missing middle part
        // still leaves two blanks.
        address = parts.join(QLatin1Char(' '));
    }
    QString fitDate = app::valueText(v.fitDate);
    if (reprinted) {
        // A date with its time of day is read as its day.
        const QDate day = v.fitDate.toDate();
        // A reprint shows nothing for a date that is missing or cannot be read as one; this
        // replaces the text set above.
        fitDate = v.fitDate.isNull() || !day.isValid() ? QString() : app::toDayText(day);
    }
    const QString cardNo = app::ReceiptText::ofStored(v.cardNo).text(
        reprinted ? app::ReceiptText::Form::ReprintPrinted : app::ReceiptText::Form::Stored);
    // Date and time come from the one printedAt, so the two places that show each of them agree.
    const QString dateText = app::toDayText(v.printedAt.date());
    const QString timeText = app::toClockText(v.printedAt.time());

    using C = RcReceiptCaptions;
    // All 34 labels are set below. One left out would stay empty, and print() would write that
    // empty text on the receipt.
    RcReceiptCaptions c;
    c.set(C::GRNo, v.govtReceipt);
    c.set(C::GRNoCP, v.govtReceipt);
    c.set(C::RegNo, v.regnNo);
    c.set(C::RegNoCP, v.regnNo);
    c.set(C::ChassisNo, v.chassisNo);
    c.set(C::EngNo, v.engineNo);
    c.set(C::VehCl, v.vehClass);
    c.set(C::Maker, v.maker);
    c.set(C::Model, v.model);
    c.set(C::FnCr, v.financier);
    c.set(C::LdWt, v.ladenWeight);
    c.set(C::UnLdWt, v.unladenWeight);
    c.set(C::YrofMfc, v.yearOfMake);
    c.set(C::DtReg, v.regnDate);
    c.set(C::RegVUpto, fitDate);
    c.set(C::CuCap, v.cubicCap);
    c.set(C::SeatCap, v.seatCap);
    c.set(C::Ac, orDefault(v.ac, "N"));
    c.set(C::Audio, orDefault(v.audio, "N"));
    c.set(C::Video, orDefault(v.video, "N"));
    c.set(C::Nm, v.name);
    c.set(C::Nmr, v.name);
    c.set(C::FNm, v.fatherName);
    c.set(C::Add, address);
    c.set(C::RcptNo, cardNo);
    c.set(C::RcptNoCP, cardNo);
    c.set(C::Purpose, v.purpose);
    c.set(C::Colour, orDefault(v.colour, "NA"));
    c.set(C::Fuel, v.fuel);
    c.set(C::RTOName, v.officeHead);
    c.set(C::SlipDate, dateText);
    c.set(C::Label1, dateText);
    c.set(C::SlipTime, timeText);
    c.set(C::Label2, timeText);
    return c;
}

// The columns passed in are those whose names depend on the caller's statement; the rest have the
// same name in both kinds of row. texts chooses whether values are taken as stored or through
// valueText().
RcReceiptValues RcReceiptPrinter::valuesOf(const db::Recordset &row,
                                           const RcReceiptColumns &columns, RcTexts texts)
{
    const auto asText = [texts](const QVariant &value) {
        return texts == RcTexts::AsStored ? app::storedText(value) : app::valueText(value);
    };
    const auto text = [&](const QString &column) {
        // An empty column name stands for a value the statement does not have, and gives an empty
        // text without touching the row.
        return column.isEmpty() ? QString() : asText(row.value(column));
    };
    // The columns named alike in the vehicle and in the queued card row, in this order; where
    // they stand is found once for each statement's fields.
    enum Column { Chassis, Engine, Model, Laden, Unladen, Year, RegnDate, CubicCap, SeatCap,
                  Name, FatherName, FitDate, Ac, Audio, Video, Colour };
    // The names have to stand in the order of the enum above: Year is 5 and manu_yr is at place 5.
    // Each thread has its own copy, so the remembered positions are not shared between threads.
    thread_local db::FieldPositions named(
        {QStringLiteral("chasi_no"), QStringLiteral("eng_no"), QStringLiteral("maker_model"),
         QStringLiteral("ld_wt"), QStringLiteral("unld_wt"), QStringLiteral("manu_yr"),
         QStringLiteral("regn_dt"), QStringLiteral("cubic_cap"), QStringLiteral("seat_cap"),
         QStringLiteral("o_name"), QStringLiteral("f_name"), QStringLiteral("fit_dt"),
         QStringLiteral("ac_fitted"), QStringLiteral("audio_fitted"),
         QStringLiteral("video_fitted"), QStringLiteral("color")});
    const std::vector<int> &at = named.in(row);
    const auto raw = [&](Column column) { return row.value(at[size_t(column)]); };
    const auto shown = [&](Column column) { return asText(raw(column)); };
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
    // From here on the values are kept unformatted: fill() needs the date as a date and has to
    // tell a null from a text.
    v.fitDate = raw(FitDate);
    v.ac = raw(Ac);
    v.audio = raw(Audio);
    v.video = raw(Video);
    v.colour = raw(Colour);
    // The order of the columns becomes the order of the parts in the printed address.
    for (const QString &part : columns.address)
        v.address << row.value(part);
    return v;
}

// rows may be null; then the layout is bound to a stub in place of data. Calls have to follow one
// another, as they all fill the same static layout.
print::PrintResult RcReceiptPrinter::print(const RcReceiptCaptions &captions,
                                           const db::Recordset *rows)
{
    // One layout for the run: the first print and the reprint share it.
    static report::Report receipt =
        report::Report::fromResource(QStringLiteral("rccard"), QStringLiteral("rptRCreceipt"));
    const auto &labels = RcReceiptCaptions::names();
    // The layout still holds the previous receipt's captions, so every label is written, the empty
    // ones too. Name i and Label(i) belong together by place.
    for (size_t i = 0; i < labels.size(); ++i)
        receipt.setCaption(labels[i], captions.caption(RcReceiptCaptions::Label(i)));
    // One of the two bindings is made on each run, so the layout does not go on with the data of
    // the receipt before.
    if (rows)
        receipt.setData(*rows);
    else
        receipt.bindPrintStub(QStringLiteral("RC"), QStringLiteral("Print RC"));
    return report::Report::printDocument(receipt.render(), receipt.name());
}

} // namespace qeb::rccard
