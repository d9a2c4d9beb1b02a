// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

class QComboBox;
class QLineEdit;

namespace qeb::app {

/// One row of a card fee master (TPX_CARDFEESMASTER or its licence twin), or what its master's
/// boxes hold: the code, fee type, amount, amount in words and status.
struct CardFee
{
    QString code, type, amount, words, status;
    /// The first of the five fields, in that order (0 code to 4 status), that is null in the
    /// table; -1 when none is.
    int firstNull = -1;

    /// The row SLNO, FEES_DESC, FEES_AMT, AMT_WORD, STATUS of a query, each as stored
    /// (storedText), so a list shows it as the table holds it.
    static CardFee stored(const QVector<QVariant> &row);
};

/// The boxes of a card fee master, in the order a fee is loaded into them.
struct CardFeeBoxes
{
    QLineEdit *code;
    QLineEdit *type;
    QLineEdit *amount;
    QLineEdit *words;
    QComboBox *status;
};

/**
 * @brief Loads @p fee, picked from the list, into a card fee master's boxes field by field,
 * each trimmed. A field without a value stops the load there with "Invalid use of Null", a
 * status the list does not hold with "Invalid property value" (thrown; the boxes filled
 * before stay filled), as the masters have always done: such a row is not taken for update.
 */
void loadCardFee(const CardFee &fee, const CardFeeBoxes &boxes);

} // namespace qeb::app
