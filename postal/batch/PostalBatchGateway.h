// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/print/PrintResult.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace qeb::db {
class Connection;
}

namespace qeb::postal {

/// The seven date-wise batch lists of forwarding letters.
enum class BatchKind {
    RcApproval,
    RcPrintDate,
    RcActivation,
    DlApproval,
    DlActivation,
    DlHandover,
    PermitApproval
};

enum class BatchLetter { Rc, Dl, Permit };

/// A batch window: its name, caption and the letter it prints.
struct BatchWindowSpec
{
    BatchKind kind;
    const char *name;
    const char *caption;
    BatchLetter letter;
};

const std::vector<BatchWindowSpec> &batchWindows();

/**
 * @brief The batch lists: the keys (receipt or inward numbers) whose event fell within a range
 * of days, both whole, in list order; all but the hand-over list leave out a key whose letter
 * was logged on another day than today.
 */
class PostalBatchGateway
{
public:
    PostalBatchGateway(db::Connection &cnn, QString dlSchema)
        : m_cnn(cnn), m_schema(std::move(dlSchema))
    {
    }

    QStringList keys(BatchKind kind, const QDate &from, const QDate &to);

private:
    QString statement(BatchKind kind) const;

    db::Connection &m_cnn;
    QString m_schema;
};

/**
 * @brief One letter of a batch run (the windows' Print_Letter): numbered, logged and
 * committed, then printed. Errors throw, for the run to stop there.
 */
class BatchLetterPrinter
{
public:
    enum class Outcome { Printed, PassedOver, CriteriaMismatch, NoHeading };

    BatchLetterPrinter(db::Connection &cnn, BatchLetter letter, QString user, QString dlSchema,
                       QString manualSchema);

    static QString message(Outcome outcome);
    Outcome printLetter(const QString &key);
    /// The last print job's result since startRun().
    const print::PrintResult &lastPrint() const & { return m_lastPrint; }
    print::PrintResult lastPrint() const && { return m_lastPrint; }
    /// Forgets the print jobs of earlier runs.
    void startRun() { m_lastPrint = {}; }

private:
    db::Connection &m_cnn;
    BatchLetter m_letter;
    QString m_user;
    QString m_dlSchema;
    QString m_manualSchema;
    print::PrintResult m_lastPrint;
};

} // namespace qeb::postal
