// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace qeb::cash {

/// A statement with its bound values.
struct BoundStatement
{
    QString sql;
    db::Params params;
};

/**
 * @brief The two statements of the head-wise account report for one collection source and
 * a range of days: the head statement (a_head, afees, afine, atotal per account head) and
 * the totals statement (tfees, tfine, ttotal, one row). Every amount is attached to a
 * purpose code and added up under that code's head text in the source's head table.
 */
class HeadWiseStatements
{
public:
    enum class Source { Dorum, Pelorin, Qeb, TempReg };

    /// The sources as the report-type list offers them, in its order.
    static QStringList sourceTexts();
    /// The source of a list text (compared exactly), nothing for any other text.
    static std::optional<Source> sourceOf(const QString &text);
    /// The label printed for a source, "(DORUM)" and so on.
    static QString sourceLabel(Source source);

    /// @p dlSchema names the licence schema (PELORIN only); it must be a plain name.
    HeadWiseStatements(Source source, const QDate &from, const QDate &to,
                       const QString &dlSchema = QString());

    BoundStatement heads() const;
    BoundStatement totals() const;

private:
    QString blocks(bool headFilter, db::Params &params) const;

    Source m_source;
    QDate m_from;
    QDate m_to;
    QString m_dlSchema;
};

} // namespace qeb::cash
