// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::counter {

/// The checks and the insert of an audio or video clearance paid for by a fee
/// receipt line of purpose 81 (audio) or 82 (video).
class CounterClearanceGateway
{
public:
    static constexpr int kAudio = 81;
    static constexpr int kVideo = 82;

    enum class Outcome {
        Given,
        VehicleNotFound,
        NoOption,
        InvalidFromDate,
        InvalidToDate,
        NoReceipt,
        NoRegistration,
        ReceiptNotForOption,
        NotLinked,
        DuplicateReceipt,
        Redundant,
    };

    struct Request
    {
        QString regnNo;  ///< as typed; compared trimmed
        QString receipt; ///< as typed; compared trimmed
        int purpose = 0; ///< kAudio, kVideo, or 0 when no option is chosen
        QDate from;
        QDate to;
        QDate today;     ///< the workstation's date, the latest first day allowed
        QString stateCode;
        int rtoCode = 0;
    };

    explicit CounterClearanceGateway(db::Connection &cnn) : m_cnn(cnn) {}

    /// The message of an outcome; @p purpose names the option of a redundant clearance.
    static QString message(Outcome outcome, int purpose);

    /**
     * @brief Checks @p request and, when every check passes, records the clearance period.
     * The receipt's checks and the insert run in one transaction that locks the receipt's
     * line, so one receipt gives one clearance. Throws DbError on a database failure
     * (nothing written).
     */
    Outcome give(const Request &request);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::counter
