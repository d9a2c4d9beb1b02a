// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QVariant>

namespace qeb::app {

/**
 * @brief Whole numbers in upper-case English words, grouped by thousands (" THIRTY TWO
 * THOUSAND SEVEN HUNDRED SIXTY SEVEN"), and two record-exists queries of its own.
 */
class clsPermit
{
public:
    /// "zero" for 0; "negative" in front of a negative number; each word after one blank.
    QString convert(qint16 number);

protected:
    /// True when @p sql returns a row; an error is shown and gives false. The object's
    /// recordset stays open after the query.
    bool recordExists(const QString &sql, db::Connection &cnn, const db::Params &params = {});
    bool hasRecords(const QString &sql, db::Connection &cnn, const db::Params &params = {});
    /// True when @p value cannot be read as a number.
    bool isNotNumeric(const QVariant &value) const;
    /// The words of a group of 1 to 999, each after a blank (" ONE HUNDRED TWENTY FIVE").
    QString groupToWords(int group) const;

    db::Recordset m_recordset;
};

} // namespace qeb::app
