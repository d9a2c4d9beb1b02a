// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::licence {

/// The licence kinds counted by the professional and non-professional report.
enum class LicenceKind { Professional, NonProfessional, Both, PublicService, ProfessionalOthers };
/// Licences issued new, renewed licences, or both.
enum class LicenceStatus { New, Renewed, All };

/// Male, female and total counts of one kind.
struct SexCounts
{
    qint64 male = 0;
    qint64 female = 0;
    qint64 total = 0;
};

/// The counts of licences issued, and of applications received or awaiting approval.
class LicCountGateway
{
public:
    /// Throws db::DbError when @p schema cannot name licence tables.
    LicCountGateway(db::Connection &connection, const QString &schema);

    /// The kind a list text names ("PL", "NPL", "PL & NPL", "Public Service Vehicle",
    /// "PL Others"); nothing for any other text.
    static std::optional<LicenceKind> kindOf(const QString &text);

    /// Licences of @p kind and @p status issued on the days from @p from to @p to (whole
    /// days). "PL Others" is the professional count less the public-service count, so a
    /// column may be negative. The total has no sex condition.
    SexCounts issued(LicenceKind kind, LicenceStatus status, const QDate &from, const QDate &to);

    /// Distinct applications of @p transactionCode whose fee date lies on the days from
    /// @p from to @p to.
    qint64 received(int transactionCode, const QDate &from, const QDate &to);

    /// Distinct applications of @p transactionCode received on the @p days days before
    /// @p today (today not included) whose approval step (103) is still open. Throws
    /// std::range_error when no calendar day lies @p days days before @p today, and DbError
    /// when the database reads no such day.
    qint64 pending(int transactionCode, qint64 days, const QDate &today);

private:
    SexCounts plainCounts(LicenceKind kind, LicenceStatus status, const QDate &from,
                          const QDate &to);

    db::Connection &m_cnn;
    QString m_schema;
};

} // namespace qeb::licence
