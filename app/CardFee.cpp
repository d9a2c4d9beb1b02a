// SPDX-License-Identifier: LicenseRef-QEB
#include "app/CardFee.h"

#include "app/ValueText.h"

#include <QComboBox>
#include <QLineEdit>

#include <stdexcept>

namespace qeb::app {

// Turns a query row into a fee and puts a picked fee into the boxes of its master. The fields are
// kept as text, so the place of the first null is recorded beside them, and loadCardFee() stops at
// that place. A row with fewer than five values counts its missing ones as null.
CardFee CardFee::stored(const QVector<QVariant> &row)
{
    CardFee fee;
    QString *fields[] = {&fee.code, &fee.type, &fee.amount, &fee.words, &fee.status};
    for (int i = 0; i < 5; ++i) {
        *fields[i] = storedText(row.value(i));
        if (fee.firstNull < 0 && row.value(i).isNull())
            fee.firstNull = i;
    }
    return fee;
}

void loadCardFee(const CardFee &fee, const CardFeeBoxes &boxes)
{
    const QString values[] = {fee.code, fee.type, fee.amount, fee.words};
    QLineEdit *const texts[] = {boxes.code, boxes.type, boxes.amount, boxes.words};
    for (int i = 0; i < 4; ++i) {
        // Tested before the box is written: with a null amount, code and type are already replaced
        // while the later boxes keep their contents.
        if (fee.firstNull == i)
            throw std::runtime_error("Invalid use of Null");
        texts[i]->setText(values[i].trimmed());
    }
    if (fee.firstNull == 4)
        throw std::runtime_error("Invalid use of Null");
    // findText() matches the whole text and its letter case by default. The choice changes only
    // after a match is found.
    const int status = boxes.status->findText(fee.status.trimmed());
    if (status < 0) {
        throw std::runtime_error(
            QStringLiteral("Invalid property value: the status \"%1\" is not in the list.")
                .arg(fee.status.trimmed())
                .toStdString());
    }
    boxes.status->setCurrentIndex(status);
}

} // namespace qeb::app
