// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/CounterPollutionGateway.h"

#include "app/DayText.h"
#include "platform/db/Connection.h"
#include "platform/db/KeyLock.h"
#include "platform/db/Transaction.h"
#include "platform/io/CsvReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace qeb::counter {

namespace {

/// The file's rows as one JSON text, so the server decides them in one statement.
QString asJson(const QVector<CounterPollutionGateway::Row> &rows)
{
    // n is the row's index in the vector passed in. The SQL carries it through, so its results can
    // be ordered as in the file and matched back to rows. Dates travel as ISO text, which the
    // column type in json_to_recordset turns back into dates.
    QJsonArray array;
    for (int i = 0; i < rows.size(); ++i) {
        array.append(QJsonObject{{QStringLiteral("n"), i},
                                 {QStringLiteral("p"), rows[i].plate},
                                 {QStringLiteral("d"),
                                  rows[i].testDate.toString(Qt::ISODate)}});
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// The rows of the file, and among them those already recorded.
const char kFileRows[] =
    "WITH f AS (SELECT * FROM json_to_recordset(CAST(? AS json)) AS f (n int, p text, d date)),"
    " fresh AS (SELECT * FROM f WHERE NOT EXISTS (SELECT 1 FROM veh_black_list b"
    " WHERE b.regn_no = btrim(f.p) AND b.complain_type = 9 AND b.complain_dt = f.d))";

// The registered vehicles' rows not yet recorded, a row repeated in the file once.
const char kToUpload[] =
    ", upload AS (SELECT DISTINCT ON (btrim(p), d) n, p, d FROM fresh"
    " WHERE EXISTS (SELECT 1 FROM owner o WHERE o.regn_no = fresh.p) ORDER BY btrim(p), d, n)";

/// The date a test date cell stands for; a time after the date is ignored.
QDate testDateOf(const QString &text)
{
    // Trimming comes first, because a leading space would otherwise make the part before the first
    // space empty.
    const QString trimmed = text.trimmed();
    return app::parseDateText(trimmed.section(QLatin1Char(' '), 0, 0));
}

} // namespace

bool CounterPollutionGateway::nameHasBlank(const QString &path)
{
    // lastIndexOf gives -1 for a missing separator, so a bare file name is tested from position 0.
    // For "C:\My Files\list.csv" the result is false, as the blank lies in the folder part.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')),
                                   path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1).contains(QLatin1Char(' '));
}

// The list is all or nothing: one unusable date throws and discards the rows already gathered, so
// a caller does not get part of a file.
CounterPollutionGateway::List CounterPollutionGateway::readFile(const QString &path)
{
    io::CsvReader csv;
    if (!csv.readFile(path))
        throw std::runtime_error(csv.errorText().toStdString());
    const int plateColumn = csv.column(QStringLiteral("V_Plate"));
    const int dateColumn = csv.column(QStringLiteral("TestDate"));
    // Both columns are checked before a row is read; when both are missing, the message names
    // V_Plate.
    for (const auto &[column, name] : {std::pair{plateColumn, "V_Plate"},
                                       std::pair{dateColumn, "TestDate"}}) {
        if (column < 0)
            throw std::runtime_error(std::string("The file has no column ") + name + ".");
    }
    List list;
    // Counts the rows skipped below as well, so dataRows can be larger than rows.size().
    list.dataRows = csv.rowCount();
    for (int i = 0; i < csv.rowCount(); ++i) {
        Row row;
        row.plate = csv.value(i, plateColumn);
        // Skipped before the date is looked at, so a row without a plate may hold an unreadable
        // date without failing the file.
        if (row.plate.trimmed().isEmpty())
            continue;
        row.line = csv.lineOf(i);
        row.testDate = testDateOf(csv.value(i, dateColumn));
        if (!row.testDate.isValid()) {
            throw std::runtime_error(
                QStringLiteral("Line %1: the test date of %2 is empty or not a date.")
                    .arg(row.line)
                    .arg(row.plate.trimmed())
                    .toStdString());
        }
        list.rows.push_back(row);
    }
    return list;
}

// Only the existing complaints are compared here. Rows of unregistered vehicles and repeats within
// the file are therefore listed too, which means the count can exceed what upload inserts.
QVector<int> CounterPollutionGateway::unrecorded(const QVector<Row> &rows)
{
    QVector<int> indexes;
    if (rows.isEmpty())
        return indexes;
    db::Recordset rs = m_cnn.query(QLatin1String(kFileRows)
                                       + QStringLiteral(" SELECT n FROM fresh ORDER BY n"),
                                   {asJson(rows)});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        indexes.push_back(int(rs.integer(QStringLiteral("n"))));
    return indexes;
}

// Both branches build on the same decided text, so the count that asks for a deal code and the
// insert choose their rows by the same rules. Whether a row is already recorded is decided again
// here, not taken from an earlier call of unrecorded.
CounterPollutionGateway::UploadResult
CounterPollutionGateway::upload(const QVector<Row> &rows, int rtoCode, const QString &dealCode,
                                bool dealCodeRequired)
{
    UploadResult result;
    db::Transaction tx(m_cnn);
    // An empty list takes no lock and runs no statement; it commits at once and reports
    // NothingToUpload.
    if (!rows.isEmpty()) {
        // Two overlapping lists uploaded at once: the second waits here, and its statement
        // below then sees the first one's complaints and leaves them out.
        db::lockKey(m_cnn, QStringLiteral("counter-pollution-upload"));
        const QString json = asJson(rows);
        // If rows 2 and 6 hold the same plate and date, DISTINCT ON keeps row 2, because n is the
        // last sort key.
        const QString decided = QLatin1String(kFileRows) + QLatin1String(kToUpload);
        // A missing deal code matters only if something would be written, so the rows are counted
        // first. With nothing to insert, the outcome is NothingToUpload and not DealCodeMissing.
        if (dealCodeRequired && dealCode.isEmpty()) {
            if (m_cnn.scalar(decided + QStringLiteral(" SELECT count(*) FROM upload"), {json})
                    .toLongLong()
                > 0) {
                result.outcome = Upload::DealCodeMissing;
                // Leaves without committing; up to here the list has only been counted.
                return result;
            }
        } else {
            // The values bind in the order of the question marks: the JSON in the leading WITH,
            // then the office code, then the deal code. The number of rows inserted decides the
            // outcome below.
            result.inserted = m_cnn.exec(
                decided
                    + QStringLiteral(" INSERT INTO veh_black_list (state_cd, rto_cd, regn_no,"
                                     " complain_type, complain, complain_dt, deal_cd)"
                                     " SELECT 'DV', ?, p, 9, 'EMITTED EXCESSIVE PL', d, ?"
                                     " FROM upload ORDER BY n"),
                {json, rtoCode, dealCode.trimmed()});
        }
    }
    tx.commit();
    result.outcome = result.inserted > 0 ? Upload::Uploaded : Upload::NothingToUpload;
    return result;
}

} // namespace qeb::counter
