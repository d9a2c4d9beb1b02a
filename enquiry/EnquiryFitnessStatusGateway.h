// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::enquiry {

/**
 * @brief Whether the inspection of a fee receipt's vehicle is recorded, by whom and when: for
 * a transport vehicle the fitness check taken against that receipt, for any other the
 * inspector's check of the vehicle.
 */
class EnquiryFitnessStatusGateway
{
public:
    enum class Refusal {
        None,
        Cancelled,   ///< the receipt's lines stand only among the cancelled ones
        NoReceipt,   ///< no line of the receipt anywhere
        NoVehicle,   ///< the receipt's vehicle has no owner record
    };

    struct Answer
    {
        Refusal refusal = Refusal::None;
        /// False when no inspection is recorded yet; the three texts are empty then.
        bool found = false;
        QString regnNo;
        QString checkedBy;
        QString date;
    };

    explicit EnquiryFitnessStatusGateway(db::Connection &cnn)
        : m_cnn(cnn)
    {
    }

    /// The answer for @p receiptNo, compared exactly as given.
    Answer lookUp(const QString &receiptNo);

    static QString message(Refusal refusal);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::enquiry
