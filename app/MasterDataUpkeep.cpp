// SPDX-License-Identifier: LicenseRef-QEB
#include "app/MasterDataUpkeep.h"

#include "app/FeeHeads.h"
#include "app/Guarded.h"
#include "app/MenuMasterRows.h"
#include "app/SchemaCatalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QSet>

namespace qeb::app {

namespace {

// Brings a few column types, the card fee and the menu rows up to date on one connection, and
// reports a failure as a result instead of throwing. updateMasterData() writes the fee heads,
// opens a transaction and hands it to an Upkeep object, whose methods expect it open and leave one
// open behind them. They share a step text with the caller, which is how the catch blocks can tell
// what was under way.
QString columnStep(const char *table, const char *column)
{
    return QStringLiteral("the column %1.%2")
        .arg(QString::fromLatin1(table).toUpper(), QString::fromLatin1(column).toUpper());
}

/// A column the upkeep keeps in shape.
struct KeptColumn
{
    const char *table;
    const char *column;
    const char *type;   ///< SQL type
    int length;         ///< varchar length, or 0 for numeric
    int precision;
    int scale;
    // When false, a missing column is not added: keep() still issues the type change, which fails
    // and ends the upkeep.
    bool addWhenMissing;
};

const KeptColumn kUserColumn = {"tpx_misc_account", "usr_cd", "varchar(10)", 10, 0, 0, false};
const KeptColumn kAmountColumns[] = {
    {"tpx_daily_rep", "transaction_fee", "numeric(14,2)", 0, 14, 2, true},
    {"tpx_daily_rep", "cess", "numeric(14,2)", 0, 14, 2, true},
    {"tpx_daily_rep", "postal_fee", "numeric(14,0)", 0, 14, 0, true},
    {"tpx_arrear_tax_collection", "pfeeamount", "numeric(12,2)", 0, 12, 2, true},
};
const KeptColumn kColourColumn = {"tpx_cardprint", "color", "varchar(20)", 20, 0, 0, false};

/// The serials written after the colour column, as the catalogue always was.
const QSet<int> kLateSerials = {123, 126, 228};

class Upkeep
{
public:
    Upkeep(db::Connection &cnn, const SchemaCatalogue &catalogue, QString &step)
        : m_cnn(cnn), m_catalogue(catalogue), m_step(step)
    {
    }

    bool isInShape(const KeptColumn &c) const
    {
        const auto type = m_catalogue.column({}, QLatin1String(c.table), QLatin1String(c.column));
        if (!type)
            return false;
        // A length above 0 marks a varchar column, so precision and scale are looked at only for
        // the numeric ones.
        return c.length > 0 ? type->isVarchar(c.length) : type->isNumeric(c.precision, c.scale);
    }

    /// Adds or re-types the column when needed; a missing table or a value that does not
    /// fit makes the statement fail, which ends the upkeep.
    void keep(const KeptColumn &c)
    {
        // A column in shape costs no statement and no commit, so the open transaction simply runs
        // on.
        if (isInShape(c))
            return;
        // A change of layout keeps what was written before it, also when the change fails.
        m_cnn.commit();
        m_cnn.begin();
        // Set after the commit, so that if the commit fails the error is not put down to this
        // column.
        m_step = columnStep(c.table, c.column);
        const bool exists =
            m_catalogue.column({}, QLatin1String(c.table), QLatin1String(c.column)).has_value();
        const QString sql = exists || !c.addWhenMissing
                                ? QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3")
                                : QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3");
        m_cnn.exec(sql.arg(QLatin1String(c.table), QLatin1String(c.column),
                           QLatin1String(c.type)));
        // ... and whatever fails after it.
        m_cnn.commit();
        // The next step expects an open transaction, and the final commit needs one too.
        m_cnn.begin();
    }

    void writeCardFee()
    {
        m_step = QStringLiteral("the card fee (TPX_CARDFEESMASTER)");
        // IS DISTINCT FROM also counts a null as different, where <> would pass over it. A row
        // that already holds both values is not written again.
        m_cnn.exec(QStringLiteral(
                       "UPDATE tpx_cardfeesmaster SET amt_word = ?, fees_amt = ?"
                       " WHERE ((status = ? AND slno = ?) OR fees_desc = ?)"
                       " AND (amt_word IS DISTINCT FROM ? OR fees_amt IS DISTINCT FROM ?)"),
                   {QStringLiteral("Rs. Fifty Only /-"), 50, QStringLiteral("ACTIVE"), 1,
                    QStringLiteral("DL Card Print Fees"), QStringLiteral("Rs. Fifty Only /-"),
                    50});
    }

    void writeMenu()
    {
        m_step = kMenuStep;
        // With the colour column already in shape nothing has to come between the rows, so the
        // whole catalogue goes in one statement.
        if (isInShape(kColourColumn)) {
            writeMenuRows(m_cnn, menuCatalogue(), true);
            return;
        }
        QList<MenuRow> early;
        QList<MenuRow> late;
        for (const MenuRow &row : menuCatalogue())
            (kLateSerials.contains(row.slno) ? late : early).append(row);
        writeMenuRows(m_cnn, early, true);
        // If the column has to change, keep() first commits the early rows, so they stay even when
        // the change fails; the late rows are then not written.
        keep(kColourColumn);
        // keep() may have left the colour column's name in the step, which would mislabel a
        // failure of the late rows.
        m_step = kMenuStep;
        // The retired serials went with the early rows, so they are not deleted a second time.
        writeMenuRows(m_cnn, late, false);
    }

private:
    static constexpr QLatin1String kMenuStep{"the menu catalogue (TPX_MENU_MASTER)"};

    db::Connection &m_cnn;
    const SchemaCatalogue &m_catalogue;
    QString &m_step;
};

} // namespace

QStringList masterDataTables()
{
    return {QStringLiteral("tpx_misc_account"), QStringLiteral("tpx_daily_rep"),
            QStringLiteral("tpx_arrear_tax_collection"), QStringLiteral("tpx_cardprint")};
}

UpkeepResult updateMasterData(db::Connection &cnn)
{
    try {
        return updateMasterData(cnn, SchemaCatalogue::read(cnn, masterDataTables()));
    } catch (const std::exception &e) {
        return {false, errorText(e),
                QStringLiteral("the look-up of the tables")};
    }
}

UpkeepResult updateMasterData(db::Connection &cnn, const SchemaCatalogue &catalogue)
{
    UpkeepResult result;
    QString step = QStringLiteral("the fee heads (TPX_MISC_CD)");
    try {
        // Runs before begin(), so the rollback at the end is not aimed at it.
        writeFeeHeads(cnn);
        Upkeep upkeep(cnn, catalogue, step);
        cnn.begin();
        upkeep.keep(kUserColumn);
        for (const KeptColumn &c : kAmountColumns)
            upkeep.keep(c);
        upkeep.writeCardFee();
        upkeep.writeMenu();
        step = QStringLiteral("the menu catalogue (TPX_MENU_MASTER)");
        cnn.commit();
    } catch (const db::DbError &e) {
        result = {false, e.message(), step};
    } catch (const std::exception &e) {
        result = {false, errorText(e), step};
    }
    // Reached after success as well as failure. The result is settled by now, so an error here is
    // dropped and does not alter it.
    try {
        cnn.rollback();
    } catch (...) {
        // The connection is gone; the next connect starts again.
    }
    return result;
}

} // namespace qeb::app
