// SPDX-License-Identifier: LicenseRef-QEB
#include "app/KeptReceipts.h"

#include "app/Guarded.h"
#include "app/SchemaCatalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/KeyLock.h"
#include "platform/db/SchemaName.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QSysInfo>

#include <algorithm>
#include <cstdio>
#include <optional>

namespace qeb::app {

namespace {

using Books = ReceiptText::Books;

QList<KeptReceipts> columns(const QString &schema, Books books,
                            std::initializer_list<std::pair<const char *, const char *>> named)
{
    QList<KeptReceipts> kept;
    for (const auto &[table, column] : named)
        kept.append({schema, QLatin1String(table), QLatin1String(column), books});
    return kept;
}

/// The text of @p kept as it is compared, and indexed.
QString keptText(const KeptReceipts &kept)
{
    return ReceiptText::comparedInSql(kept.column, kept.books);
}

/// What the index of @p kept holds: each text's length first, so a look-up by a text or a run
/// of texts of one length reads only those.
QString keptIndexColumns(const KeptReceipts &kept)
{
    return QStringLiteral("length(%1), (%1 COLLATE \"C\")").arg(keptText(kept));
}

/// The index that holds @p kept's texts for keptReceiptIn().
QString keptIndexName(const KeptReceipts &kept)
{
    return kept.table.toLower() + QStringLiteral("_kept_receipt_idx");
}

/// How the comment of an index made by this program, of any version, begins.
constexpr char kKeptIndexCommentStart[] = "receipt texts as compared: ";

/// What an index of @p kept made by this program says of itself (its comment): what it holds.
/// One that says anything else holds texts compared as another version compared them.
QString keptIndexComment(const KeptReceipts &kept)
{
    return QLatin1String(kKeptIndexCommentStart) + keptIndexColumns(kept);
}

/// What the indexes of @p kept that earlier programs made hold, for one that has lost the
/// comment it was made with: a card or licence book's texts without the server's blanks and in
/// its capitals, the arrear paper's mark kept and then dropped, or without the program's blanks
/// and a to z in capitals by translate(), the mark dropped; a registration book's trimmed of
/// plain blanks.
QStringList earlierKeptIndexColumns(const KeptReceipts &kept)
{
    const QString compact = QStringLiteral("upper(regexp_replace(%1, '\\s', '', 'g'))").arg(kept.column);
    const QString mark = QLatin1String(ReceiptText::kArrearMark);
    const QString translated =
        QStringLiteral("translate(regexp_replace(%1, '%2+', '', 'g'), 'abcdefghijklmnopqrstuvwxyz',"
                       " 'ABCDEFGHIJKLMNOPQRSTUVWXYZ')")
            .arg(kept.column, ReceiptText::blanksInSql());
    const auto markDropped = [&](const QString &text) {
        return QStringLiteral("regexp_replace(%1, '^%2(.)', '\\1')").arg(text, mark);
    };
    const QStringList texts = kept.books == Books::Registration
                                  ? QStringList{QStringLiteral("btrim(%1)").arg(kept.column)}
                                  : QStringList{compact, markDropped(compact), markDropped(translated)};
    QStringList columns;
    for (const QString &text : texts)
        columns << QStringLiteral("length(%1), (%1 COLLATE \"C\")").arg(text);
    return columns;
}

/// An index's method and columns read so that the server's own writing of them
/// (pg_get_indexdef(), which adds casts and brackets) and the text that made them compare
/// alike: the casts, brackets, quotes and blanks left out.
QString indexShape(QString text)
{
    static const QRegularExpression casts(QStringLiteral("::[a-z_][a-z0-9_ ]*(\\([0-9, ]*\\))?"));
    static const QRegularExpression marks(QStringLiteral("[()\"\\s]"));
    return text.remove(casts).remove(marks);
}

/// indexShape() of an index of the table made of @p columns.
QString madeShape(const QString &columns)
{
    return indexShape(QStringLiteral("USING btree (%1)").arg(columns));
}

} // namespace

QList<KeptReceipts> cardBookReceipts()
{
    return columns({}, Books::Program,
                   {{"tpx_cardowner", "card_rcpt_no"},
                    {"tpx_tax_arrear", "receipt_no"},
                    {"tpx_can_tax_arrear", "receipt_no"},
                    {"tpx_arrear_tax_collection", "arrear_rcpt_no"},
                    {"tpx_misc_account", "receipt_no"},
                    {"tpx_atax_difference", "receipt_no"},
                    {"tpx_enforcement_trans", "receipt_no"},
                    {"tpx_enforcement_receipt_cancel", "receipt_no"},
                    {"tpx_sale_form", "receipt_no"}});
}

QList<KeptReceipts> licenceBookReceipts(const QString &schema)
{
    return columns(schema.trimmed(), Books::Program,
                   {{"tpx_pelorin_acc", "acc_no"}, {"tpx_cardowner_pelorin", "cw_rcpt_no"}});
}

QList<KeptReceipts> registrationBookReceipts()
{
    // ACCOUNT_CANCEL also holds the numbers a reset recorded as skipped. A fee receipt
    // without a fee line keeps its number only with its draft, remark or applicant; another
    // office's receipt, typed for a payment made there, may stand only in a new registration's
    // owner row or choice-number booking, or in the other-office payment of a road-tax posting
    // whose lines paid nothing.
    QList<KeptReceipts> kept{registrationSkippedNumbers()};
    kept += columns({}, Books::Registration,
                    {{"account", "recp_no"},
                     {"reg_draft", "rcpt_no"},
                     {"crr_remarks", "recp_no"},
                     {"temp_owner_fee", "rcpt_no"},
                     {"fitness_fee", "recp_no"},
                     {"fitness_fee_cancel", "recp_no"},
                     {"pmtfee", "recp_no"},
                     {"pmtfee_cancel", "recp_no"},
                     {"rd_tax", "recp_no"},
                     {"ard_tax", "recp_no"},
                     {"rd_tax_cancel", "recp_no"},
                     {"tax_welfare", "rcpt_no"},
                     {"owner", "rcpt_no"},
                     {"fancy_register", "recp_no"},
                     {"oth_off_payment", "recp_no"}});
    return kept;
}

KeptReceipts registrationSkippedNumbers()
{
    return {QString(), QStringLiteral("account_cancel"), QStringLiteral("recp_no"), Books::Registration};
}

std::optional<QString> keptReceiptIn(db::Connection &cnn, const QList<KeptReceipts> &kept,
                                     const ReceiptText::Range &range, const QList<ReceiptText::Range> &others)
{
    if (range.spans().isEmpty())
        return std::nullopt;

    QSet<QString> schemas;
    QStringList tables;
    for (const KeptReceipts &k : kept) {
        schemas.insert(k.schema);
        tables.append(k.table);
    }
    QHash<QString, SchemaCatalogue> catalogues;
    for (const QString &schema : schemas)
        catalogues.insert(schema, SchemaCatalogue::read(cnn, tables, schema));

    // Each span is read on the server as a run of its length between its first and its last
    // text, in the order of the characters' codes, which the index made at connect
    // (createKeptReceiptIndexes) holds; of that run only the texts of the book part followed by
    // digits alone are the range's. A kept text is read as ReceiptText::compared reads it, and
    // the range in every form its receipts may be kept in (ReceiptText::Range::kept): "cb99
    // 0042" typed at a desk, "GACB990042" off an arrear paper and "CB9942" of an older desk are
    // all the book CB99's receipt 42. ReceiptText has the last word.
    QStringList selects;
    db::Params values;
    for (const KeptReceipts &k : kept) {
        if (!catalogues.value(k.schema).column(k.schema, k.table.toLower(), k.column.toLower()))
            continue;
        const QString text = keptText(k);
        for (const ReceiptText::Range &form : range.kept(k.books, others)) {
            const int numberFrom = int(ReceiptText::lengthInSql(form.bookPart)) + 1;
            for (const ReceiptText::Range::Span &span : form.spans()) {
                selects << QStringLiteral("(SELECT %1 COLLATE \"C\" AS kept, %3 AS books FROM %2 WHERE length(%1) = ?"
                                          " AND %1 COLLATE \"C\" BETWEEN ? AND ?"
                                          " AND starts_with(%1, coalesce(?, '')) AND substr(%1, ?) ~ '^[0-9]+$'"
                                          " ORDER BY 1 LIMIT 1)")
                               .arg(text, db::qualifiedName(k.schema, k.table))
                               .arg(int(k.books));
                // A book without a prefix has an empty part, which travels as NULL.
                values << int(span.length) << span.first << span.last << form.bookPart << numberFrom;
            }
        }
    }
    if (selects.isEmpty())
        return std::nullopt;
    const db::Recordset rs = cnn.query(
        QStringLiteral("SELECT kept, books FROM (%1) AS u ORDER BY kept").arg(selects.join(QStringLiteral(" UNION ALL "))),
        values);
    for (const db::Recordset::Row &row : rs.rows()) {
        // Read already as compared: only the forms are weighed again.
        const QString text = row.at(0).toString();
        const QList<ReceiptText::Range> forms = range.kept(Books(row.at(1).toInt()), others);
        if (std::any_of(forms.begin(), forms.end(), [&](const ReceiptText::Range &form) { return form.holds(text); }))
            return text;
    }
    return std::nullopt;
}

QString keptTextIsOneOf(const KeptReceipts &kept, const QStringList &texts, QVariantList &values)
{
    if (texts.isEmpty())
        return QStringLiteral("false");
    // The length of a text follows from the text: asking for the lengths too lets the index,
    // which leads with the length, find each text at once.
    QVariantList lengths;
    QVariantList ones;
    for (const QString &given : texts) {
        const QString one = ReceiptText::compared(given, kept.books);
        lengths << int(ReceiptText::lengthInSql(one));
        ones << one;
    }
    QStringList marks(texts.size(), QStringLiteral("?"));
    values << lengths << ones;
    return QStringLiteral("(length(%1) IN (%2) AND %1 COLLATE \"C\" IN (%2))")
        .arg(keptText(kept), marks.join(QStringLiteral(", ")));
}

namespace {

QList<KeptReceipts> allKept(const QString &dlSchema)
{
    QList<KeptReceipts> kept = cardBookReceipts() + registrationBookReceipts();
    if (!dlSchema.trimmed().isEmpty())
        kept += licenceBookReceipts(dlSchema);
    return kept;
}

} // namespace

QStringList keptReceiptTables()
{
    QStringList tables;
    for (const KeptReceipts &k : allKept(QStringLiteral("-")))
        tables << k.table;
    return tables << QLatin1String(kKeptIndexNoticeTable);
}

QList<UpkeepResult> createKeptReceiptIndexes(db::Connection &cnn, const QString &dlSchema,
                                             const UpkeepProgress &tell, std::chrono::milliseconds wait)
{
    // An empty catalogue is read afresh.
    return createKeptReceiptIndexes(cnn, SchemaCatalogue(), dlSchema, tell, wait);
}

namespace {

/// A column whose index is not known to be in place, and the index of the name, if any.
struct IndexDue
{
    KeptReceipts kept;
    std::optional<SchemaCatalogue::Index> standing;
};

/// Whose tables keptWithoutIndex() weighs.
enum class Whose {
    Own,      ///< the program's role's, which may make their indexes
    Anothers, ///< another role's, whose owner alone may
};

/// Those of @p kept on tables of @p whose that have no index known to be usable: no index of
/// the name, or one that does not say it holds the texts as compared now.
QList<IndexDue> keptWithoutIndex(const QList<KeptReceipts> &kept, const SchemaCatalogue &catalogue,
                                 Whose whose = Whose::Own)
{
    QList<IndexDue> due;
    for (const KeptReceipts &k : kept) {
        const QString table = k.table.toLower();
        // The office's tables may belong to another role: the look-up is right without the
        // index, only slower, and the owner is told what to make.
        if (!catalogue.column(k.schema, table, k.column.toLower())
            || catalogue.owned(k.schema, table) != (whose == Whose::Own))
            continue;
        const std::optional<SchemaCatalogue::Index> index = catalogue.index(k.schema, table, keptIndexName(k));
        if (!index || !index->valid || index->comment != keptIndexComment(k))
            due << IndexDue{k, index};
    }
    return due;
}

/// What to do with the index of the name that stands on the table of @p due.
enum class Standing {
    Missing,  ///< there is none: it is made
    Unnamed,  ///< it holds the texts as compared now, but does not say so: it is named
    Outdated, ///< the program's, left invalid or of texts compared otherwise: it is made again
    Office,   ///< the office's own: it stays as it is
};

Standing standingOf(db::Connection &cnn, const IndexDue &due)
{
    if (!due.standing)
        return Standing::Missing;
    const KeptReceipts &k = due.kept;
    const QString definition =
        cnn.scalar(QStringLiteral("SELECT pg_catalog.pg_get_indexdef(x.indexrelid) FROM pg_catalog.pg_index x"
                                  " JOIN pg_catalog.pg_class i ON i.oid = x.indexrelid"
                                  " JOIN pg_catalog.pg_class c ON c.oid = x.indrelid"
                                  " JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace"
                                  " WHERE i.relname = ? AND c.relname = ?"
                                  " AND n.nspname = coalesce(?, current_schema())"),
                   {keptIndexName(k), k.table.toLower(), k.schema.toLower()})
            .toString();
    const QString shape = indexShape(definition.mid(definition.indexOf(QLatin1String(" USING "))));
    if (due.standing->valid && shape == madeShape(keptIndexColumns(k)))
        return Standing::Unnamed;
    // A build that broke off leaves an index no look-up uses, whoever began it.
    if (!due.standing->valid || due.standing->comment.startsWith(QLatin1String(kKeptIndexCommentStart)))
        return Standing::Outdated;
    const QStringList earlier = earlierKeptIndexColumns(k);
    return std::any_of(earlier.begin(), earlier.end(),
                       [&](const QString &columns) { return shape == madeShape(columns); })
               ? Standing::Outdated
               : Standing::Office;
}

/// @p text as an SQL string literal.
QString sqlLiteral(QString text)
{
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

/// What puts the index of @p kept in place from @p standing, in order, each run on its own
/// outside a transaction; none for the office's own.
QStringList keptIndexStatements(const KeptReceipts &kept, Standing standing)
{
    const QString name = db::qualifiedName(kept.schema, keptIndexName(kept));
    QStringList statements;
    if (standing == Standing::Office)
        return statements;
    // Look-ups go on without it meanwhile, only slower.
    if (standing == Standing::Outdated)
        statements << QStringLiteral("DROP INDEX CONCURRENTLY IF EXISTS %1").arg(name);
    if (standing != Standing::Unnamed) {
        statements << QStringLiteral("CREATE INDEX CONCURRENTLY %1 ON %2 (%3)")
                          .arg(keptIndexName(kept), db::qualifiedName(kept.schema, kept.table), keptIndexColumns(kept));
    }
    return statements << QStringLiteral("COMMENT ON INDEX %1 IS %2").arg(name, sqlLiteral(keptIndexComment(kept)));
}

/// Says on standard error that the index of the name on the table of @p kept is the office's.
void sayTheOfficesOwn(const KeptReceipts &kept)
{
    std::fprintf(stderr, "QEB: the index %s of %s is not the program's: it stays as it is, and the"
                         " receipts there are looked up without the program's index.\n",
                 qUtf8Printable(db::qualifiedName(kept.schema, keptIndexName(kept))),
                 qUtf8Printable(kept.table.toUpper()));
}

/// Bounds, while it lives, how long a statement of the session waits for a lock, and puts
/// back the session's own bound after.
class LockWait
{
public:
    LockWait(db::Connection &cnn, std::chrono::milliseconds wait)
        : m_cnn(cnn)
        , m_before(cnn.scalar(QStringLiteral("SELECT pg_catalog.current_setting('lock_timeout')")).toString())
    {
        set(QString::number(std::max<qint64>(1, wait.count())));
    }
    ~LockWait()
    {
        try {
            set(m_before);
        } catch (const std::exception &) {
            // A session that is gone keeps no setting.
        }
    }
    LockWait(const LockWait &) = delete;
    LockWait &operator=(const LockWait &) = delete;

private:
    void set(const QString &value)
    {
        m_cnn.scalar(QStringLiteral("SELECT pg_catalog.set_config('lock_timeout', ?, false)"), {value});
    }

    db::Connection &m_cnn;
    QString m_before;
};

} // namespace

QList<UpkeepResult> createKeptReceiptIndexes(db::Connection &cnn, const SchemaCatalogue &given,
                                             const QString &dlSchema, const UpkeepProgress &tell,
                                             std::chrono::milliseconds wait)
{
    const QList<KeptReceipts> kept = allKept(dlSchema);
    const auto readCatalogue = [&] { return SchemaCatalogue::read(cnn, keptReceiptTables(), dlSchema.trimmed()); };
    // A table missing from the catalogue may have been made since it was read (the program's
    // own, at the same logon): it is read again then.
    std::optional<SchemaCatalogue> reread;
    QList<IndexDue> due;
    try {
        if (std::any_of(kept.begin(), kept.end(),
                        [&](const KeptReceipts &k) { return !given.hasTable(k.schema, k.table.toLower()); }))
            reread = readCatalogue();
        due = keptWithoutIndex(kept, reread ? *reread : given);
        if (due.isEmpty())
            return {};
        if (cnn.inTransaction())
            throw db::DbError(QStringLiteral("The receipts' indexes are made outside a transaction."));
    } catch (const std::exception &e) {
        return {UpkeepResult{false, errorText(e), QStringLiteral("the look-up of the receipts' indexes")}};
    }

    // Each index is built beside the desks' work, never in their way: a build that runs
    // concurrently lets every writer of its table go on, waiting itself for the transactions
    // open when it starts, and then for every transaction of the database that began before
    // it (a long report, a backup). Those waits are bounded, so the logon never stands still
    // behind another session: a build that gives up leaves an invalid index, which a later
    // logon makes again. Such a build runs outside a transaction, so the logon that builds
    // holds a lock of its session meanwhile, and another logon then leaves the building to it.
    try {
        const db::SessionKeyLock building(cnn, QStringLiteral("kept-receipt-indexes"));
        if (!building.held())
            return {};
        const LockWait bounded(cnn, wait);
        // Made meanwhile by the logon that held the lock before.
        due = keptWithoutIndex(kept, readCatalogue());
        for (const IndexDue &one : due) {
            const KeptReceipts &k = one.kept;
            try {
                const Standing standing = standingOf(cnn, one);
                if (standing == Standing::Office) {
                    sayTheOfficesOwn(k);
                    continue;
                }
                if (standing != Standing::Unnamed && tell) {
                    tell(QStringLiteral("Preparing the look-up of the receipts of %1 (once, after an upgrade;"
                                        " the desks go on working)...")
                             .arg(k.table.toUpper()));
                }
                for (const QString &statement : keptIndexStatements(k, standing))
                    cnn.exec(statement);
            } catch (const std::exception &e) {
                // What stopped this build (another session's long transaction) would stop the
                // next ones too: they wait for a later logon.
                return {UpkeepResult{false, errorText(e),
                                     QStringLiteral("the index of the receipts of %1").arg(k.table.toUpper())}};
            }
        }
    } catch (const std::exception &e) {
        return {UpkeepResult{false, errorText(e), QStringLiteral("the receipts' indexes")}};
    }
    return {};
}

namespace {

/// A table whose owner is told what to make, and the statements.
struct ToTell
{
    KeptReceipts kept; ///< named with its schema
    QStringList statements;
};

/// How the notices name the table of @p kept, with its schema.
QString noticeKey(const KeptReceipts &kept)
{
    return db::qualifiedName(kept.schema.toLower(), kept.table.toLower());
}

/// @p names as a sentence lists them: "A", "A and B", "A, B and C".
QString listed(QStringList names)
{
    const QString last = names.takeLast();
    return names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

/// Whether the session may keep in kKeptIndexNoticeTable what it tells: write it and read back
/// what it wrote, or make the table where there is none yet.
bool mayKeepTheNotices(db::Connection &cnn)
{
    return cnn
        .scalar(QStringLiteral("SELECT coalesce(pg_catalog.has_table_privilege(t, 'INSERT')"
                               " AND pg_catalog.has_column_privilege(t, 'table_name', 'SELECT'),"
                               " pg_catalog.has_schema_privilege(pg_catalog.current_schema(), 'CREATE'), false)"
                               " FROM pg_catalog.to_regclass(?) t"),
                {QLatin1String(kKeptIndexNoticeTable)})
        .toBool();
}

void sayTheNoticeFailed(const std::exception &e)
{
    std::fprintf(stderr, "QEB: the indexes the owners of the receipts' tables should make could not be told: %s\n",
                 qUtf8Printable(errorText(e)));
}

} // namespace

KeptIndexNotice tellKeptIndexesToMake(db::Connection &cnn, const QString &dlSchema)
{
    try {
        return tellKeptIndexesToMake(cnn, SchemaCatalogue::read(cnn, keptReceiptTables(), dlSchema.trimmed()),
                                     dlSchema);
    } catch (const std::exception &e) {
        sayTheNoticeFailed(e);
        return {};
    }
}

KeptIndexNotice tellKeptIndexesToMake(db::Connection &cnn, const SchemaCatalogue &catalogue, const QString &dlSchema)
{
    try {
        QList<ToTell> toTell;
        for (IndexDue one : keptWithoutIndex(allKept(dlSchema), catalogue, Whose::Anothers)) {
            // The owner's session may find another table of the name first.
            if (one.kept.schema.isEmpty())
                one.kept.schema = catalogue.currentSchema();
            const Standing standing = standingOf(cnn, one);
            if (standing == Standing::Office)
                sayTheOfficesOwn(one.kept);
            // One of the texts as compared now serves the look-ups, named or not.
            if (standing == Standing::Missing || standing == Standing::Outdated)
                toTell << ToTell{one.kept, keptIndexStatements(one.kept, standing)};
        }
        // A log-in that may not keep what it tells (the licence-only logon's) leaves the telling
        // to one that may, and says nothing of it at each of its logons.
        if (toTell.isEmpty() || !mayKeepTheNotices(cnn))
            return {};

        if (!catalogue.hasTable({}, QLatin1String(kKeptIndexNoticeTable))) {
            cnn.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (table_name varchar(130) NOT NULL,"
                                    " index_columns varchar(2000) NOT NULL, statements varchar(4000) NOT NULL,"
                                    " told_dt timestamp(0) NOT NULL DEFAULT localtimestamp, told_usr varchar(63),"
                                    " told_ws varchar(255), PRIMARY KEY (table_name, index_columns))")
                         .arg(QLatin1String(kKeptIndexNoticeTable)));
        }
        // Kept and told in one statement: of two logons at once, one tells each.
        QStringList rows;
        db::Params values;
        for (const ToTell &one : toTell) {
            rows << QStringLiteral("(?, ?, ?)");
            values << noticeKey(one.kept) << keptIndexColumns(one.kept)
                   << one.statements.join(QStringLiteral(";\n")) + QLatin1Char(';');
        }
        values << QSysInfo::machineHostName();
        const db::Recordset told = cnn.query(
            QStringLiteral("WITH due (table_name, index_columns, statements) AS (VALUES %1),"
                           " told AS (INSERT INTO %2 (table_name, index_columns, statements, told_usr, told_ws)"
                           "  SELECT table_name, index_columns, statements, session_user, ? FROM due"
                           "  ON CONFLICT DO NOTHING RETURNING table_name)"
                           " SELECT told.table_name, pg_catalog.pg_get_userbyid(c.relowner) FROM told"
                           " LEFT JOIN pg_catalog.pg_class c ON c.oid = pg_catalog.to_regclass(told.table_name)")
                .arg(rows.join(QStringLiteral(", ")), QLatin1String(kKeptIndexNoticeTable)),
            values);
        QHash<QString, QString> ownerOf;
        for (const db::Recordset::Row &row : told.rows())
            ownerOf.insert(row.at(0).toString(), row.at(1).toString());
        if (ownerOf.isEmpty())
            return {};

        // By owner, in the lists' order.
        QStringList owners;
        QHash<QString, QStringList> tables;
        QHash<QString, QStringList> statements;
        for (const ToTell &one : toTell) {
            const auto owner = ownerOf.constFind(noticeKey(one.kept));
            if (owner == ownerOf.constEnd())
                continue;
            if (!owners.contains(*owner))
                owners << *owner;
            const KeptReceipts &k = one.kept;
            tables[*owner] << (k.schema == catalogue.currentSchema() ? k.table : noticeKey(k)).toUpper();
            statements[*owner] += one.statements;
        }
        QStringList byOwner;
        QStringList toRun;
        for (const QString &owner : owners) {
            byOwner << QStringLiteral("%1 (of the role %2)").arg(listed(tables.value(owner)), owner);
            toRun << QStringLiteral("-- As the role %1, each statement on its own, outside a transaction:\n%2;\n")
                         .arg(owner, statements.value(owner).join(QStringLiteral(";\n")));
        }
        KeptIndexNotice notice;
        notice.text =
            QStringLiteral("The receipts kept in these tables are looked up without an index, as the tables belong"
                           " to another database role, which alone may add one:\n%1\n"
                           "Where they hold many receipts, allotting a receipt book then takes seconds, and other"
                           " allotments wait for it.\n"
                           "Please ask your database administrator to make the indexes: the statements to run as"
                           " the tables' owner are under Show Details, and kept in the table %2."
                           " This is said once.")
                .arg(byOwner.join(QLatin1Char('\n')), QString::fromLatin1(kKeptIndexNoticeTable).toUpper());
        notice.statements = toRun.join(QLatin1Char('\n'));
        std::fprintf(stderr, "QEB: %s\n%s", qUtf8Printable(notice.text), qUtf8Printable(notice.statements));
        return notice;
    } catch (const std::exception &e) {
        sayTheNoticeFailed(e);
        return {};
    }
}

} // namespace qeb::app
