// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicNoticePrinter.h"

#include "app/LicenceSchema.h"
#include "app/OfficeHeading.h"
#include "platform/db/Recordset.h"
#include "reports/licence/LicNoticeGateway.h"
#include "reports/licence/LicenceReports.h"

namespace qeb::licence {

namespace {

// Turns one licence number into a filled notice, letter or order, or into the reason there is
// none. Each of the three fillers takes the same path: a gateway reads the licence rows,
// letterHead decides whether to go on, and a layout then gets its captions and last its rows. A
// refusal leaves before any layout is loaded, so the printout is set just when the refusal is
// None. The connection and schema are shared by the three, and nothing is kept between calls.
const QString kNoticeHeader = QStringLiteral("Section4");
const QString kDetail = QStringLiteral("Section1");

/// The first row alone, so that the order prints once.
db::Recordset firstRow(const db::Recordset &rows)
{
    // Needs at least one row, since first() on an empty list is undefined. The one caller has
    // already returned through letterHead when nothing was found.
    QStringList fields = rows.fieldNames();
    return db::Recordset(fields, {rows.rows().first()});
}

/// Whether a letter can be printed: its licence rows were found (else "Criteria Mismatch"),
/// then the letter head, read into @p head only then.
NoticeFill::Refusal letterHead(db::Connection &cnn, const db::Recordset &rows,
                               std::optional<app::PrintHead> &head)
{
    // Tested before the letter head is read, so a number with no rows gives CriteriaMismatch even
    // when the head is absent too, and costs no second read.
    if (rows.isEmpty())
        return NoticeFill::Refusal::CriteriaMismatch;
    // An empty optional here becomes NoLetterHead. The callers dereference the head without a test
    // of their own, so None may be returned only with a head in place.
    head = app::readPrintHead(cnn, 6);
    return head ? NoticeFill::Refusal::None : NoticeFill::Refusal::NoLetterHead;
}

} // namespace

LicNoticePrinter::LicNoticePrinter(db::Connection &connection, const QString &schema)
    : m_cnn(connection)
    , m_schema(schema)
{
}

// Puts ", " before every class and then cuts one character, the first comma. With A and B the line
// grows to ", A, B" and comes back as " A, B", still opening with a blank. An empty list gives an
// empty text.
QString LicNoticePrinter::classLine(const QStringList &classes)
{
    QString line;
    for (const QString &c : classes)
        line += QStringLiteral(", ") + c;
    return line.mid(1);
}

NoticeFill LicNoticePrinter::verificationNotice(const QString &dlNo,
                                                const QString &serverDateText)
{
    LicNoticeGateway gateway(m_cnn, m_schema);
    const db::Recordset rows = gateway.classRows(dlNo);
    std::optional<app::PrintHead> head;
    // Past this return the head is filled and there is at least one row, which the captions and
    // firstRow below rely on.
    if (const NoticeFill::Refusal refused = letterHead(m_cnn, rows, head);
        refused != NoticeFill::Refusal::None)
        return {refused, std::nullopt};
    // A transport validity start that is not null picks the transport wording, a null one the
    // non-transport wording. The captions below are the same for both, so the two layouts must
    // keep the same section and control names.
    const bool transport = !rows.isNull(QStringLiteral("dltvldfrdt"));
    report::Report printout = licenceLayout(transport ? "rptDLNoticeTR" : "rptDLNoticeNT");
    const QString dated = QStringLiteral("Dated : ") + serverDateText;
    // A second query fetches the abbreviations of all classes into one caption. That is why
    // binding a single row further down loses no class.
    printout.setCaption(kDetail, QStringLiteral("vclass"),
                        classLine(gateway.classAbbreviations(dlNo)));
    printout.setCaption(kNoticeHeader, QStringLiteral("lblHead1"),
                        head->head1 + QStringLiteral(", ") + head->head2);
    printout.setCaption(kNoticeHeader, QStringLiteral("lblHead3"), head->printDesc);
    printout.setCaption(kDetail, QStringLiteral("lblHead"), head->head2);
    printout.setCaption(kDetail, QStringLiteral("lblHead5"), head->printDesc);
    printout.setCaption(kDetail, QStringLiteral("lblDate"), dated);
    printout.setCaption(kDetail, QStringLiteral("lblDate1"), dated);
    printout.setCaption(kDetail, QStringLiteral("Label3"), head->head2);
    printout.setData(firstRow(rows));
    return {NoticeFill::Refusal::None, std::move(printout)};
}

NoticeFill LicNoticePrinter::verificationLetter(const QString &dlNo,
                                                const QString &serverDateText)
{
    LicNoticeGateway gateway(m_cnn, m_schema);
    const db::Recordset rows = gateway.holder(dlNo);
    std::optional<app::PrintHead> head;
    // The holder's row stands in for the class rows here, but the order of refusals is the same:
    // no row first, then no letter head.
    if (const NoticeFill::Refusal refused = letterHead(m_cnn, rows, head);
        refused != NoticeFill::Refusal::None)
        return {refused, std::nullopt};
    report::Report printout = licenceLayout("drDLNoWiseVerLetter");
    // The two head lines go to separate labels in this layout, whereas the orders join them with a
    // comma into one.
    printout.setCaption(kNoticeHeader, QStringLiteral("lblhead1"), head->head1);
    printout.setCaption(kNoticeHeader, QStringLiteral("lblhead2"), head->head2);
    printout.setCaption(kNoticeHeader, QStringLiteral("Label4"), head->printDesc);
    printout.setCaption(kDetail, QStringLiteral("lblHead"), head->head2);
    printout.setCaption(kDetail, QStringLiteral("lblHead5"), head->printDesc);
    printout.setCaption(kDetail, QStringLiteral("lblDate"),
                        QStringLiteral("Dated : ") + serverDateText);
    // The rows are bound as the gateway returned them, without the cut to the first row that
    // verificationNotice makes.
    printout.setData(rows);
    return {NoticeFill::Refusal::None, std::move(printout)};
}

NoticeFill LicNoticePrinter::nonTransportOrder(const QString &dlNo,
                                               const QString &serverDateText)
{
    LicNoticeGateway gateway(m_cnn, m_schema);
    const db::Recordset rows = gateway.nonTransportRows(dlNo);
    std::optional<app::PrintHead> head;
    if (const NoticeFill::Refusal refused = letterHead(m_cnn, rows, head);
        refused != NoticeFill::Refusal::None)
        return {refused, std::nullopt};
    report::Report printout = licenceLayout("drLetter3");
    // The class names come from the register of hand-issued licences, whatever the settings.
    const QStringList classes =
        LicNoticeGateway(m_cnn, app::manualLicenceSchema()).classNames(dlNo);
    // The rows come from m_schema but these names from another schema, so a licence can pass the
    // row check and still have no names here; the class line is then empty.
    printout.setCaption(kDetail, QStringLiteral("vclass"), classLine(classes));
    printout.setCaption(kNoticeHeader, QStringLiteral("lblHead1"),
                        head->head1 + QStringLiteral(", ") + head->head2);
    printout.setCaption(kNoticeHeader, QStringLiteral("lblHead3"), head->printDesc);
    // The bare date goes in, without the "Dated : " that the other two printouts put before it.
    printout.setCaption(kDetail, QStringLiteral("Label26"), serverDateText);
    // Every row is bound, and there is one per vehicle class, so a licence with three classes
    // gives three orders that all carry the same class line.
    printout.setData(rows);
    return {NoticeFill::Refusal::None, std::move(printout)};
}

} // namespace qeb::licence
