// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/reprint/PostalReprintGateway.h"

#include "app/OfficeHeading.h"
#include "app/PrintOutcome.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace qeb::postal {

namespace {

// An address line of the new row: "NA" already stands for a missing one; a comma becomes
// a blank.
QString storedLine(const QString &line)
{
    // Copied because replace changes the string in place. Each comma becomes one blank and blanks
    // already there stay, so "12, Main Road" is stored with two blanks after the 12.
    QString stored = line;
    return stored.replace(QLatin1Char(','), QLatin1Char(' '));
}

} // namespace

QString PostalReprintGateway::message(Refusal refusal, const QString &type)
{
    // None leaves the switch and gives an empty string. With no default case, compilers can warn
    // when a new refusal has no text.
    switch (refusal) {
    case Refusal::Empty: return QStringLiteral("Enter RC or DL or Permit No");
    case Refusal::WrongNumber: return QStringLiteral("Wrong RC/DL/Permit No");
    case Refusal::NotPrinted: return QStringLiteral("No Postal Letter Printed Yet!");
    case Refusal::UnknownType:
        return QStringLiteral("The letter of this number has the type \"%1\", none of RC, DL"
                              " and PMT: nothing was printed or logged.")
            .arg(type);
    case Refusal::NoHeading:
        return QStringLiteral("The letter heading (PRINT_HEAD, SNO 6) is missing: nothing was"
                              " printed or logged.");
    case Refusal::None: break;
    }
    return {};
}

// Reads r.number and r.type, so both must be set before the call.
QVector<LogRow> PostalReprintGateway::letterRows(const Reprint &r, const QDate &printed)
{
    // RC and DL print the first row of the day; a permit prints a letter body per row.
    const bool permit = r.type == kTypePmt;
    // Only fixed SQL fragments go in through arg; the values are bound to the question marks. If
    // three rows match the day, a permit gets all three and RC or DL just the one with the lowest
    // slno.
    db::Recordset rs = m_cnn.query(
        QStringLiteral("SELECT slno, memo_no, ref_no, print_date, print_by, o_name,"
                       " coalesce(add1, 'NA') AS add1, coalesce(add2, 'NA') AS add2,"
                       " coalesce(add3, 'NA') AS add3, %1 AS pincd"
                       " FROM tpx_postal_letter WHERE ref_no = ? AND print_date = ? AND type = ?"
                       " ORDER BY slno%2")
            .arg(permit ? QStringLiteral("coalesce(pincd, 'NA')") : QStringLiteral("pincd"),
                 permit ? QString() : QStringLiteral(" LIMIT 1")),
        {r.number, printed, r.type});
    QVector<LogRow> rows;
    const auto t = [&rs](const char *name) { return rs.text(QString::fromLatin1(name)); };
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rows.push_back(LogRow{t("slno"), r.type, t("memo_no"), t("ref_no"),
                              rs.date(QStringLiteral("print_date")), t("print_by"), t("o_name"),
                              t("add1"), t("add2"), t("add3"), t("pincd"), QString()});
    return rows;
}

// Writes one row per reprint, even for a permit with several letter bodies. Name, memo number and
// address come from the first row, the serial, day and user are new. Needs at least one row in
// r.rows, which reprint checks first.
void PostalReprintGateway::logReprint(const Reprint &r, const QString &user)
{
    const LogRow &first = r.rows.constFirst();
    PostalLog(m_cnn).append(LogRow{r.serial, r.type, first.memoNo, r.number, r.day, user,
                                   first.oName, storedLine(first.add1), storedLine(first.add2),
                                   storedLine(first.add3), first.pincd, QStringLiteral("R")});
}

PostalReprintGateway::Reprint PostalReprintGateway::reprint(const QString &typed,
                                                            const QString &user,
                                                            const Printer &print)
{
    Reprint r;
    r.number = typed.trimmed();
    if (r.number.isEmpty()) {
        r.refusal = Refusal::Empty;
        return r;
    }
    // Tells an unknown number apart from one that is logged without a print date, and ensures that
    // the next query finds a row.
    if (m_cnn.query(QStringLiteral("SELECT 1 FROM tpx_postal_letter WHERE ref_no = ? LIMIT 1"),
                    {r.number})
            .isEmpty()) {
        r.refusal = Refusal::WrongNumber;
        return r;
    }
    // A number logged under several types is reprinted as its latest letter.
    const db::Recordset latest = m_cnn.query(
        QStringLiteral("SELECT max(print_date) AS dt, type FROM tpx_postal_letter WHERE ref_no = ?"
                       " GROUP BY type ORDER BY max(print_date) DESC NULLS LAST, type LIMIT 1"),
        {r.number});
    // If the number was last printed as RC on 3 May and as DL on 10 May, DL is taken. Two types
    // with the same day are settled by the order of their names.
    r.type = latest.text(QStringLiteral("type"));
    const QDate printed = latest.date(QStringLiteral("dt"));
    // Undated types sort last, so an invalid date here means that no row of this number has a
    // print date.
    if (!printed.isValid()) {
        r.refusal = Refusal::NotPrinted;
        return r;
    }

    // Everything up to commit() belongs to this transaction. A return or a throw on the way leaves
    // it uncommitted, which is how a refusal or a failed print keeps the log unchanged.
    db::Transaction tx(m_cnn);
    // Checked before a serial is drawn, as the serial depends on the type and the letter can be
    // filled for these three only.
    if (r.type != kTypeRc && r.type != kTypeDl && r.type != kTypePmt) {
        r.refusal = Refusal::UnknownType;
        return r;
    }
    const std::optional<app::PrintHead> heading = app::readPrintHead(m_cnn, 6);
    if (!heading) {
        r.refusal = Refusal::NoHeading;
        return r;
    }
    r.heading = *heading;
    // Under the type's lock until the commit: no other workstation draws this serial.
    r.serial = PostalSerialService(m_cnn).next(r.type);
    r.day = m_cnn.serverToday();
    // Must come before logReprint. The new row has the same number and type and today's date, so
    // for a permit already printed today it would be read back as one more letter body.
    r.rows = letterRows(r, printed);
    if (r.rows.isEmpty()) {
        r.refusal = Refusal::NotPrinted;
        return r;
    }
    logReprint(r, user);
    // Printed after the row is written but before the commit, so that the throw below also undoes
    // the row and its serial.
    r.printed = print(r);
    if (!r.printed.ok)
        throw app::PrintFailed(r.printed.error);
    tx.commit();
    return r;
}

} // namespace qeb::postal
