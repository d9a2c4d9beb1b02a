// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QVariant>

namespace qeb::test {
struct PermitProbe;
}

namespace qeb::app {

/**
 * @brief Whole numbers in upper-case English words grouped by thousands (" THIRTY TWO
 * THOUSAND SEVEN HUNDRED SIXTY SEVEN"), with record-exists queries on a recordset of its own.
 *
 * A library class that no window makes yet. Each procedure shows its own error (the error's
 * text, OK, the application title) and then gives its failure result: false, or an empty text.
 */
class clsPermit
{
public:
    /**
     * @brief "zero" for 0; otherwise every word after one blank, with "negative" in front of a
     * negative number ("negative FIVE"). Widened before the sign is dropped, so -32768 is spelt
     * like any other number.
     */
    QString convert(qint16 number);

private:
    friend struct qeb::test::PermitProbe;

    /**
     * @brief True when @p sql, run with @p params bound to its `?` marks, returns a row.
     *
     * Closes the object's recordset first and leaves it open on the result. A failing
     * statement is shown and gives false.
     */
    bool recordExists(const QString &sql, db::Connection &cnn, const db::Params &params = {});
    /// The same as recordExists().
    bool hasRecords(const QString &sql, db::Connection &cnn, const db::Params &params = {});
    /// True when @p value cannot be read as a number (a null value, a blank or "12a").
    bool isNotNumeric(const QVariant &value);
    /// The words of a group of 1 to 999, each after a blank (" ONE HUNDRED TWENTY FIVE");
    /// empty for 0. A group outside 0 to 999 is shown as an error and gives an empty text.
    QString groupToWords(int group);

    db::Recordset m_recordset;
};

} // namespace qeb::app
