// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/io/CsvReader.h"

#include <QFile>
#include <QStringDecoder>

namespace qeb::io {

namespace {

// Turns CSV text into a header, data rows and the line on which each row starts. readFile()
// decodes the bytes and hands the text to parse(), which walks it once, character by character,
// and gathers the records in local lists. The members are filled only when the whole text has been
// accepted, and failures go through fail(), so a reader holds either a complete result or just an
// error. The lookups then work on those members and answer a missing row or column with an empty
// value, 0 or -1.
constexpr QChar kQuote = QLatin1Char('"');
constexpr QChar kComma = QLatin1Char(',');
constexpr QChar kCr = QLatin1Char('\r');
constexpr QChar kLf = QLatin1Char('\n');

// An empty line arrives here as one empty field and is dropped; a line of just "," gives two empty
// fields and is kept.
bool isRecordEmpty(const QStringList &record)
{
    return record.size() == 1 && record.first().isEmpty();
}

} // namespace

// Also drops what an earlier read left behind, and returns false so that callers can return its
// result directly.
bool CsvReader::fail(const QString &error)
{
    m_headers.clear();
    m_rows.clear();
    m_rowLines.clear();
    m_error = error;
    return false;
}

bool CsvReader::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Cannot open %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // Latin-1 has a character for every byte, so this second decoding cannot fail.
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    return parse(text);
}

bool CsvReader::parse(const QString &input)
{
    m_headers.clear();
    m_rows.clear();
    m_rowLines.clear();
    m_error.clear();

    QString text = input;
    // A byte order mark left in place would become part of the first header name, and column()
    // would not find it.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    QList<QStringList> records;
    QList<int> recordLines;
    QStringList record;
    QString field;
    int line = 1;
    int recordLine = 1;       // where the current record started
    int quoteLine = 0;       // where the open quoted field started, 0 outside one
    bool quotedField = false; // the current field was quoted and its quote is closed
    const qsizetype n = text.size();

    auto endRecord = [&] {
        record.append(field);
        if (!isRecordEmpty(record)) {
            records.append(record);
            recordLines.append(recordLine);
        }
        record.clear();
        field.clear();
        quotedField = false;
    };

    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (quoteLine) {
            if (c == kQuote) {
                // A doubled quote stands for one, so "a""b" reads as a"b; the extra step keeps the
                // second quote from closing the field.
                if (i + 1 < n && text[i + 1] == kQuote) {
                    field.append(kQuote);
                    ++i;
                } else {
                    quoteLine = 0;
                    quotedField = true;
                }
            } else {
                // Only LF is counted, so a CRLF inside a field adds one line and not two; both
                // characters stay in the text.
                if (c == kLf)
                    ++line;
                field.append(c);
            }
            continue;
        }
        if (c == kComma) {
            record.append(field);
            field.clear();
            quotedField = false;
        } else if (c == kLf || c == kCr) {
            // CRLF is taken as one line end, or the line numbers would run ahead.
            if (c == kCr && i + 1 < n && text[i + 1] == kLf)
                ++i;
            endRecord();
            ++line;
            recordLine = line;
        } else if (quotedField) {
            return fail(QStringLiteral("Line %1: text after a closing quote").arg(line));
        } else if (c == kQuote) {
            // A quote opens a quoted field only as its first character.
            if (!field.isEmpty())
                return fail(QStringLiteral("Line %1: quote inside an unquoted field").arg(line));
            quoteLine = line;
        } else {
            field.append(c);
        }
    }
    if (quoteLine)
        return fail(QStringLiteral("Line %1: quoted field not closed").arg(quoteLine));
    // Without a final line break the last record is still pending here; after one, nothing is left
    // and no record is added.
    if (!field.isEmpty() || !record.isEmpty() || quotedField)
        endRecord();

    if (records.isEmpty())
        return fail(QStringLiteral("The file has no header line"));
    // The header leaves both lists, so a row and its line number keep the same index.
    m_headers = records.takeFirst();
    recordLines.removeFirst();
    m_rows = std::move(records);
    m_rowLines = std::move(recordLines);
    return true;
}

int CsvReader::column(const QString &name) const
{
    const QString wanted = name.trimmed();
    for (int i = 0; i < m_headers.size(); ++i) {
        // When a header name occurs twice, the leftmost column wins.
        if (m_headers[i].trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString CsvReader::value(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_rows[row].size())
        return {};
    return m_rows[row][column];
}

int CsvReader::lineOf(int row) const
{
    return row >= 0 && row < m_rowLines.size() ? m_rowLines[row] : 0;
}

QString CsvReader::value(int row, const QString &columnName) const
{
    // An unknown name gives column -1, which the other overload answers with an empty text.
    return value(row, column(columnName));
}

} // namespace qeb::io
