// SPDX-License-Identifier: LicenseRef-QEB
#include "platform/io/WorkbookWriter.h"

#include "platform/io/OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <xlsxwriter.h>

#include <filesystem>
#include <system_error>

namespace qeb::io {

// Builds an .xlsx file with libxlsxwriter under a temporary name and renames it over the target
// once it is whole. open() picks that name and creates the workbook in the library; the write
// calls add a sheet if there is none and pass the library's result to check(), which keeps the
// first error. close() gives up if an error is held, otherwise it creates the part file, lets the
// library fill it and leaves the rename to replaceTarget(). Sheets and formats belong to the
// workbook, so the pointers to them are cleared whenever it is freed.
WorkbookWriter::~WorkbookWriter()
{
    discard();
}

// Leaves m_error alone, so close() can discard the workbook and errorText() still gives the
// reason.
void WorkbookWriter::discard()
{
    if (!m_workbook)
        return;
    lxw_workbook_free(m_workbook);
    m_workbook = nullptr;
    m_sheet = nullptr;
    m_bold = nullptr;
    m_styles.clear();
}

// Returns whether the library call succeeded, so that writers can return it directly. A later
// failure also gives false but does not replace the first message.
bool WorkbookWriter::check(int result, const char *what)
{
    if (result == LXW_NO_ERROR)
        return true;
    if (m_error.isEmpty()) {
        m_error = QStringLiteral("%1: %2").arg(QString::fromUtf8(what),
                                               QString::fromUtf8(lxw_strerror(lxw_error(result))));
    }
    return false;
}

bool WorkbookWriter::open(const QString &path, bool constantMemory)
{
    // This has to come before m_path and m_partPath change, because close() saves the earlier
    // workbook under them.
    if (m_workbook)
        close();
    m_error.clear();
    m_sheet = nullptr;
    m_path = path;
    // Beside the target, so that the rename into place stays on one file system.
    const QFileInfo target(path);
    // For report.xlsx this gives a name like .report.xlsx.0123456789ab.part; the random digits
    // keep two exports to the same target from sharing a part file.
    m_partPath = target.dir().filePath(
        QStringLiteral(".%1.%2.part")
            .arg(target.fileName(), QUuid::createUuid().toString(QUuid::Id128).left(12)));
    lxw_workbook_options options{};
    options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
    m_workbook = workbook_new_opt(QFile::encodeName(m_partPath).constData(), &options);
    if (!m_workbook) {
        m_error = QStringLiteral("Cannot start the workbook %1").arg(path);
        return false;
    }
    m_bold = workbook_add_format(m_workbook);
    format_set_bold(m_bold);
    return true;
}

bool WorkbookWriter::addSheet(const QString &name)
{
    if (!m_workbook)
        return check(LXW_ERROR_NULL_PARAMETER_IGNORED, "No workbook is open");
    const QByteArray utf8 = name.toUtf8();
    // A null name makes the library choose the next default one, such as "Sheet1".
    lxw_worksheet *sheet = workbook_add_worksheet(m_workbook,
                                                  name.isEmpty() ? nullptr : utf8.constData());
    if (!sheet) {
        // The library says only that the sheet was refused: a bad or repeated name.
        if (m_error.isEmpty())
            m_error = QStringLiteral("Invalid sheet name: %1").arg(name);
        return false;
    }
    m_sheet = sheet;
    return true;
}

// With no workbook open m_sheet is null too, so addSheet() runs and records the error; the write
// calls therefore need no check of their own.
bool WorkbookWriter::ensureSheet()
{
    if (m_sheet)
        return true;
    return addSheet();
}

bool WorkbookWriter::writeText(int row, int column, const QString &text, bool bold)
{
    if (!ensureSheet())
        return false;
    const QByteArray utf8 = text.toUtf8();
    // The format is the one bold format shared by the workbook, or null for the library's default
    // look.
    return check(worksheet_write_string(m_sheet, lxw_row_t(row), lxw_col_t(column),
                                        utf8.constData(), format(bold)),
                 "Cannot write a cell");
}

bool WorkbookWriter::writeNumber(int row, int column, double value, bool bold)
{
    if (!ensureSheet())
        return false;
    return check(worksheet_write_number(m_sheet, lxw_row_t(row), lxw_col_t(column), value,
                                        format(bold)),
                 "Cannot write a cell");
}

// Formats are kept by their look, because the library holds every format it makes until the
// workbook is freed. A thousand cells in one style thus share a single format.
lxw_format *WorkbookWriter::format(const CellStyle &style)
{
    if (!style.bold && style.font.isEmpty() && !style.border)
        return nullptr;
    // Bold without a border in the font Serif gives "1|0|Serif". The font is filled in last, so a
    // percent sign in its name is not taken for a placeholder.
    const QString key = QStringLiteral("%1|%2|%3").arg(style.bold).arg(style.border).arg(style.font);
    if (lxw_format *known = m_styles.value(key))
        return known;
    lxw_format *made = workbook_add_format(m_workbook);
    if (style.bold)
        format_set_bold(made);
    if (!style.font.isEmpty())
        format_set_font_name(made, style.font.toUtf8().constData());
    if (style.border)
        format_set_border(made, LXW_BORDER_THIN);
    m_styles.insert(key, made);
    return made;
}

bool WorkbookWriter::writeText(int row, int column, const QString &text, const CellStyle &style)
{
    if (!ensureSheet())
        return false;
    const QByteArray utf8 = text.toUtf8();
    return check(worksheet_write_string(m_sheet, lxw_row_t(row), lxw_col_t(column),
                                        utf8.constData(), format(style)),
                 "Cannot write a cell");
}

bool WorkbookWriter::writeBlank(int row, int column, const CellStyle &style)
{
    if (!ensureSheet())
        return false;
    // A plain style gives a null format, and the library then writes no cell.
    return check(worksheet_write_blank(m_sheet, lxw_row_t(row), lxw_col_t(column), format(style)),
                 "Cannot write a cell");
}

bool WorkbookWriter::setColumnWidth(int firstColumn, int lastColumn, double width)
{
    if (!ensureSheet())
        return false;
    // The null format means that only the width changes, not the look of the cells.
    return check(worksheet_set_column(m_sheet, lxw_col_t(firstColumn), lxw_col_t(lastColumn),
                                      width, nullptr),
                 "Cannot set a column width");
}

bool WorkbookWriter::close()
{
    if (!m_workbook)
        return check(LXW_ERROR_NULL_PARAMETER_IGNORED, "No workbook is open");
    // The library writes no file for a workbook without a sheet.
    ensureSheet();
    // An error from any earlier call, or from adding the sheet just now, ends here before a part
    // file exists, so there is nothing to remove.
    if (!m_error.isEmpty()) {
        discard();
        return false;
    }
    // The library writes into the part file made here, so a new workbook is the user's
    // alone from its first byte.
    QFile part(m_partPath);
    if (!createOwnerOnlyFile(part)) {
        m_error = QStringLiteral("Cannot save %1: %2").arg(m_path, part.errorString());
        discard();
        return false;
    }
    // The file was opened only to create it with its permissions; the library opens it again by
    // name.
    part.close();
    // The library frees the workbook here even when saving fails, so the pointers are cleared by
    // hand; calling discard() afterwards would free it twice.
    const lxw_error result = workbook_close(m_workbook);
    m_workbook = nullptr;
    m_sheet = nullptr;
    m_bold = nullptr;
    m_styles.clear();
    const QByteArray what = QStringLiteral("Cannot save %1").arg(m_path).toUtf8();
    if (!check(result, what.constData())) {
        // A failed save may leave an incomplete part file, while the target has not been touched
        // yet.
        QFile::remove(m_partPath);
        return false;
    }
    return replaceTarget();
}

bool WorkbookWriter::replaceTarget()
{
    // An existing file keeps the permissions its owner gave it; the rename replaces it in
    // one step.
    if (QFileInfo::exists(m_path))
        QFile::setPermissions(m_partPath, QFile::permissions(m_path));
    // QFile::rename() refuses to replace an existing file, which std::filesystem::rename() does.
    std::error_code error;
    std::filesystem::rename(QFileInfo(m_partPath).filesystemFilePath(),
                            QFileInfo(m_path).filesystemFilePath(), error);
    if (error) {
        QFile::remove(m_partPath);
        m_error = QStringLiteral("Cannot save %1: %2")
                      .arg(m_path, QString::fromStdString(error.message()));
        return false;
    }
    return true;
}

} // namespace qeb::io
