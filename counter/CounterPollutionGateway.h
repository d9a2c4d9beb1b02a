// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QString>
#include <QVector>

namespace qeb::db {
class Connection;
}

namespace qeb::counter {

/// The pollution defaulters' list: reading the CSV file, and the set-based
/// decisions over its rows (not yet recorded; uploaded as complaints of type 9).
class CounterPollutionGateway
{
public:
    /// A row of the file that names a vehicle.
    struct Row
    {
        int line = 0;         ///< the file's line the row starts on
        QString plate;  ///< V_Plate as read
        QDate testDate; ///< TestDate read as a date
    };

    /// What a file holds.
    struct List
    {
        QVector<Row> rows; ///< the rows that name a vehicle
        int dataRows = 0;  ///< every row below the header line
    };

    enum class Upload {
        Uploaded,
        NothingToUpload,
        DealCodeMissing, ///< the special user left the deal code empty; nothing written
    };

    struct UploadResult
    {
        Upload outcome = Upload::NothingToUpload;
        int inserted = 0;
    };

    explicit CounterPollutionGateway(db::Connection &cnn) : m_cnn(cnn) {}

    /// Whether the file name of @p path (after its last slash or backslash) holds a blank.
    static bool nameHasBlank(const QString &path);

    /**
     * @brief The rows of the list at @p path, in file order. Columns
     * V_Plate and TestDate are found by name. Throws std::runtime_error when the file cannot
     * be read, lacks a column, or has a row with a vehicle whose test date is empty or not a
     * date (the message names the line).
     */
    static List readFile(const QString &path);

    /// The indexes of the rows of @p rows not yet recorded as a complaint, in file order.
    QVector<int> unrecorded(const QVector<Row> &rows);

    /**
     * @brief Records every row of @p rows whose vehicle is registered and is not recorded yet
     * (a row repeated in the file once), in one transaction, as a complaint of type 9 by
     * @p dealCode for office @p rtoCode. When @p dealCodeRequired and @p dealCode is empty,
     * nothing is written if anything was to be. Throws DbError (nothing written).
     */
    UploadResult upload(const QVector<Row> &rows, int rtoCode, const QString &dealCode,
                        bool dealCodeRequired);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::counter
