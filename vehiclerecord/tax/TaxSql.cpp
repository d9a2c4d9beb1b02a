// SPDX-License-Identifier: LicenseRef-QEB
#include "vehiclerecord/tax/TaxSql.h"

#include "vehiclerecord/tax/TaxArithmetic.h"
#include "app/Guarded.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

#include <stdexcept>

namespace qeb::vehiclerecord::taxsql {

QVariant dateOrNull(const QString &text)
{
    const QDate date = taxmath::parseDay(text);
    return date.isValid() ? QVariant(date) : QVariant();
}

QVariant dateOrEmpty(const QString &text)
{
    // Blank text is caught before requireDay(), so a date left out is stored as NULL while a
    // mistyped one still stops the work.
    if (text.trimmed().isEmpty())
        return {};
    return QVariant(taxmath::requireDay(text));
}

QString listPattern(const QString &code)
{
    QString escaped = code;
    // The backslash must be doubled first; done later, it would also double the backslashes added
    // for % and _. The code A_1 becomes %,A\_1,% here.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    escaped.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QStringLiteral("%,") + escaped + QStringLiteral(",%");
}

QString placeholders(int count)
{
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

std::optional<double> optNumber(const db::Recordset &rs, const QString &field)
{
    // NULL is tested before the number is read, so that a missing value stays distinct from a
    // stored 0.
    const QVariant v = rs.value(field);
    if (v.isNull())
        return std::nullopt;
    return rs.number(field);
}

double number(const db::Recordset &rs, const QString &field)
{
    const std::optional<double> v = optNumber(rs, field);
    if (!v)
        throw std::runtime_error(
            QStringLiteral("%1 is empty.").arg(field.toUpper()).toUtf8().toStdString());
    return *v;
}

QString text(const db::Recordset &rs, const QString &field)
{
    // Only NULL is refused; a field holding nothing but blanks comes back as an empty text.
    if (rs.isNull(field))
        throw std::runtime_error(
            QStringLiteral("%1 is empty.").arg(field.toUpper()).toUtf8().toStdString());
    return rs.text(field).trimmed();
}

void requireOpen(const db::Recordset &rs)
{
    if (!rs.isOpen())
        throw db::DbError(rs.error());
}

int requireRows(int rows, const QString &missing)
{
    // Throwing is what undoes the write: inside inOwnTransaction() the exception skips the commit.
    if (rows == 0)
        throw std::runtime_error(missing.toStdString());
    return rows;
}

bool inOwnTransaction(db::Connection &cnn, const std::function<void()> &work, QString *reason)
{
    try {
        // The transaction lives inside the try block, so it has already ended when the handler
        // builds the reason. The commit is inside too, and its failure is therefore reported like
        // one of the work.
        db::Transaction tx(cnn);
        work();
        tx.commit();
        return true;
    } catch (const std::exception &e) {
        if (reason)
            *reason = app::errorText(e);
        return false;
    }
}

} // namespace qeb::vehiclerecord::taxsql
