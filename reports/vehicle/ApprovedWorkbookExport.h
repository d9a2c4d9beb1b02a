// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QString>

#include <functional>

class QLabel;
class QProgressBar;
class QWidget;

namespace qeb::vehicle {

/// The export of the approved vehicles of a period and a price range: the rows counted, a
/// workbook (ApprovedWorkbook) saved where the operator chooses, then opened with the
/// desktop's program for it and the operator told where it lies.
class ApprovedWorkbookExport
{
public:
    /// The period as days and as the boxes show it (the workbook's heading), the price range.
    struct Criteria
    {
        QDate from;
        QDate to;
        QString fromText;
        QString toText;
        double priceFrom = 0;
        double priceTo = 0;
    };

    /// How a saved workbook is opened: the desktop's program for it unless replaced (false:
    /// it could not be); for tests.
    static void setOpener(std::function<bool(const QString &)> opener);

    /**
     * @brief Counts the rows into @p count and the maximum of @p progress, asks @p parent's
     * operator where to save, writes the workbook while @p progress follows, then opens it.
     * Nothing found or no path chosen ends it quietly after its message; a failure of the
     * query or the file is thrown.
     */
    static void run(QWidget *parent, const Criteria &criteria, QLabel *count,
                    QProgressBar *progress);
};

} // namespace qeb::vehicle
