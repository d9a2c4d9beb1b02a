// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QHash>
#include <QString>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace qeb::io {

/**
 * @brief Writes an .xlsx workbook cell by cell.
 *
 * open(), then addSheet() and the write calls (rows and columns count from 0), then close(),
 * which saves the file. Writes go to the sheet added last (a first write without a sheet adds
 * "Sheet1"). The first failure is kept: close() then returns false and errorText() says why.
 *
 * The workbook is written under a name of its own in the same folder and put in place of
 * the file at the path only when it is whole, so a failed export leaves an earlier file as
 * it was. A new file is open to its owner alone; a replaced one keeps its permissions.
 * Destroying an open writer discards its workbook without writing anything.
 */
/// How a cell looks: bold, in a named font (empty: the default), framed by thin borders.
struct CellStyle
{
    bool bold = false;
    QString font;
    bool border = false;
};

class WorkbookWriter
{
public:
    WorkbookWriter() = default;
    ~WorkbookWriter();

    WorkbookWriter(const WorkbookWriter &) = delete;
    WorkbookWriter &operator=(const WorkbookWriter &) = delete;

    /// Starts a new workbook to be saved at @p path (replacing any file there once saved).
    /// With @p constantMemory every row is flushed once a later row is written, so memory
    /// stays flat however many rows follow; rows must then be written in ascending order.
    bool open(const QString &path, bool constantMemory = false);
    /// Adds a sheet (named by default "Sheet1", "Sheet2" ...) and makes it the current one.
    bool addSheet(const QString &name = {});

    bool writeText(int row, int column, const QString &text, bool bold = false);
    bool writeNumber(int row, int column, double value, bool bold = false);
    bool writeText(int row, int column, const QString &text, const CellStyle &style);
    /// An empty cell that carries @p style.
    bool writeBlank(int row, int column, const CellStyle &style);
    /// Sets the width, in characters, of the columns @p firstColumn to @p lastColumn.
    bool setColumnWidth(int firstColumn, int lastColumn, double width);

    /// Saves and closes the workbook; false (see errorText()) when anything failed since
    /// open(), and then the file at the path is left as it was.
    bool close();
    bool isOpen() const { return m_workbook != nullptr; }
    /// The first failure since open(), empty when none.
    QString errorText() const { return m_error; }

private:
    bool check(int result, const char *what);
    /// Frees the workbook without writing it.
    void discard();
    /// Puts the written part file in place of the file at the path.
    bool replaceTarget();
    bool ensureSheet();
    lxw_format *format(bool bold) const { return bold ? m_bold : nullptr; }
    lxw_format *format(const CellStyle &style);

    lxw_workbook *m_workbook = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    lxw_format *m_bold = nullptr;
    QHash<QString, lxw_format *> m_styles;
    QString m_path;
    QString m_partPath;
    QString m_error;
};

} // namespace qeb::io
