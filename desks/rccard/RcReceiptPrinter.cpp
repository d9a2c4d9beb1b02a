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
    c.set("lblGRNo", v.govtReceipt);
    c.set("lblGRNoCP", v.govtReceipt);
    c.set("lblRegNo", v.regnNo);
    c.set("lblRegNoCP", v.regnNo);
    c.set("lblchesisNo", v.chassisNo);
    c.set("lblEngNo", v.engineNo);
    c.set("lblVehCl", v.vehClass);
    c.set("lblMaker", v.maker);
    c.set("lblModel", v.model);
    c.set("lblFnCr", v.financier);
    c.set("lblLdWt", v.ladenWeight);
    c.set("lblUnLdWt", v.unladenWeight);
    c.set("lblYrofMfc", v.yearOfMake);
    c.set("lblDtReg", v.regnDate);
    c.set("lblRegVUpto", fitDate);
    c.set("lblCuCap", v.cubicCap);
    c.set("lblSeatCap", v.seatCap);
    c.set("lblAc", orDefault(v.ac, "N"));
    c.set("lblAudio", orDefault(v.audio, "N"));
    c.set("lblVedio", orDefault(v.video, "N"));
    c.set("lblNm", v.name);
    c.set("lblNmr", v.name);
    c.set("lblFNm", v.fatherName);
    c.set("lblAdd", address);
    c.set("lblRcptNo", cardNo);
    c.set("lblRcptNoCP", cardNo);
    c.set("lblPurpose", v.purpose);
    c.set("lblcolour", orDefault(v.colour, "NA"));
    c.set("lblfuel", v.fuel);
    c.set("lblRTOName", v.officeHead);
    c.set("lblSlipDate", dateText);
    c.set("Label1", dateText);
    c.set("lblSlipTime", timeText);
    c.set("Label2", timeText);
    return c;
}

RcReceiptValues RcReceiptPrinter::valuesOf(const db::Recordset &row,
                                           const RcReceiptColumns &columns)
{
    const auto text = [&row](const QString &column) {
        return column.isEmpty() ? QString() : app::valueText(row.value(column));
    };
    const auto raw = [&row](const char *column) { return row.value(QString::fromLatin1(column)); };
    RcReceiptValues v;
    v.govtReceipt = text(columns.govtReceipt);
    v.regnNo = text(columns.regnNo);
    v.vehClass = text(columns.vehClass);
    v.maker = text(columns.maker);
    v.financier = text(columns.financier);
    v.fuel = text(columns.fuel);
    v.cardNo = text(columns.cardNo);
    v.chassisNo = app::valueText(raw("chasi_no"));
    v.engineNo = app::valueText(raw("eng_no"));
    v.model = app::valueText(raw("maker_model"));
    v.ladenWeight = app::valueText(raw("ld_wt"));
    v.unladenWeight = app::valueText(raw("unld_wt"));
    v.yearOfMake = app::valueText(raw("manu_yr"));
    v.regnDate = app::valueText(raw("regn_dt"));
    v.cubicCap = app::valueText(raw("cubic_cap"));
    v.seatCap = app::valueText(raw("seat_cap"));
    v.name = app::valueText(raw("o_name"));
    v.fatherName = app::valueText(raw("f_name"));
    v.fitDate = raw("fit_dt");
    v.ac = raw("ac_fitted");
    v.audio = raw("audio_fitted");
    v.video = raw("video_fitted");
    v.colour = raw("color");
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
