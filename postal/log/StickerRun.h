// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/print/PrintResult.h"
#include "postal/log/PostalLog.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::postal {

/// One address sticker of a run: the log row's values and the address block printed
/// under its serial (lines joined by line feeds).
struct Sticker
{
    QString memoNo;
    QString refNo;
    QString oName;
    QString add1;
    QString add2;
    QString add3;
    QString pincd;
    QString address;
};

/// How one window's sticker run numbers and logs its stickers.
struct StickerRunKind
{
    enum class Serial {
        FirstPrint,      ///< type/YY/n, logged in the dispatch log
        ReturnedReprint, ///< type/YY/R1/n, logged in the dispatch log
        RcReprint        ///< RC/REP/YY/n, logged in the reprint log
    };

    /// Names the run's pending stickers apart from other runs of the workstation.
    QString name;
    QString type;
    /// Stickers to a sheet: 12, or 8 in the direct runs.
    int perSheet = 12;
    Serial serial = Serial::FirstPrint;
    /// FLAG of the logged rows ("N", "R" or empty).
    QString flag;
};

/// One printed sheet: the serials and sticker texts in sheet order.
struct StickerSheet
{
    /// Running number of the sheet's first sticker in its run: 1, 13, 25, ... (1, 9, 17, ...).
    int firstNo = 0;
    QStringList serials;
    QStringList texts;
    /// A sheet of a staged run: each sticker's running number and values, in sheet order,
    /// and the print day its log rows carry.
    QVector<int> numbers{};
    QVector<Sticker> stickers{};
    QDate day{};
};

/**
 * @brief A sticker run of one user and workstation: its stickers wait in pending rows of
 * their own, and every sheet draws its serials, logs its stickers dated that day, prints and
 * commits in one transaction, so a failure leaves just that sheet pending and a later draw
 * never repeats a number. Questions to the operator belong before start() and after
 * printNext(); no transaction is open between the calls.
 */
class StickerRun
{
public:
    using Printer = std::function<print::PrintResult(const StickerSheet &)>;
    using JobPrinter = std::function<print::PrintResult(const QVector<StickerSheet> &)>;

    StickerRun(db::Connection &cnn, StickerRunKind kind, QString user, QString workstation);

    /// Sheets that @p stickers fill, @p perSheet to a sheet.
    static int sheetCount(int stickers, int perSheet);
    /// "No: " and the serial, two blanks, then the address block.
    static QString stickerText(const QString &serial, const QString &address);

    /// Replaces this workstation's pending stickers of the run by @p stickers, in order.
    /// @return the number of sheets.
    int start(const QVector<Sticker> &stickers);
    int pendingStickers();
    int pendingSheets();
    /**
     * @brief Prints the next pending sheet with @p print: serials drawn, stickers logged and
     * the sheet printed inside one transaction, committed after the print. A failure throws
     * and leaves the sheet pending and the log as it was.
     * @return the printed sheet, or nothing when no sticker is pending.
     */
    std::optional<StickerSheet> printNext(const Printer &print);
    /// Prints @p sheet again with the same serials; writes nothing.
    static void printAgain(const StickerSheet &sheet, const Printer &print);
    /**
     * @brief Takes @p sheet, logged by printNext(), out of the log again and makes its
     * stickers pending in their places, in one transaction: for a sheet the operator found
     * spoiled and that could not be printed again. Its serials count as never given. Only a
     * row still as printNext() wrote it leaves: a row that a letter wrote since under the
     * sticker's serial (a reprint keeps the serial of its memo number) stays, and its sticker
     * is not made pending again.
     */
    void withdraw(const StickerSheet &sheet);
    /// Drops this workstation's pending stickers of the run.
    void discard();
    /**
     * @brief A direct run: every sticker of @p stickers numbered and logged, and all sheets
     * printed with @p print as one job, inside one transaction committed after the print.
     * A row logged today for the same type, memo and reference (an earlier run of the day)
     * is replaced. A failure throws and leaves the log as it was. Uses no pending rows.
     * @return the printed sheets (none when @p stickers is empty).
     */
    QVector<StickerSheet> printDirect(const QVector<Sticker> &stickers, const JobPrinter &print);

private:
    QString drawSerial(PostalSerialService &serials);
    /// The log the run's stickers go to.
    LogTable logTable() const;
    /// The log row of sticker @p s under @p serial, printed by the run's user on @p today.
    LogRow logRow(const QString &serial, const Sticker &s, const QDate &today) const;

    db::Connection &m_cnn;
    StickerRunKind m_kind;
    QString m_user;
    QString m_workstation;
};

} // namespace qeb::postal
