// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QByteArray>
#include <QString>

namespace qeb::db {

/// A statement's text with what a connection needs to know of it, worked out once: the text
/// as the server takes it (placeholders numbered), what kind of statement it is, and the key a
/// connection's statement cache knows it by.
///
/// A statement run again and again (for every receipt, for every row of a loop) is made once
/// and kept in a static, so that neither its text nor its key is made again at each run:
///
///     static const db::Statement kRunningBook(QStringLiteral("SELECT ... WHERE usr = ?"));
///     db::Recordset book = cnn.query(kRunningBook, {user});
///
/// A text passed to a connection as a plain QString is found again by the whole text, which
/// costs a reading of the text at every run. Copies share the text and the key. Once made, a
/// statement is only read, so threads may share it.
class Statement
{
public:
    explicit Statement(const QString &sql);

    /// The text as written, with ? placeholders.
    const QString &sql() const & { return m_sql; }
    QString sql() const && { return m_sql; }
    /// The same in every copy, and no other statement made in the process has it.
    quint64 key() const { return m_key; }

    /// The text with $1, $2, ... for the placeholders, in UTF-8.
    const QByteArray &serverText() const & { return m_serverText; }
    QByteArray serverText() const && { return m_serverText; }
    /// SELECT, INSERT, UPDATE, DELETE, WITH or VALUES: a statement the server can keep prepared.
    bool isData() const { return m_isData; }
    /// The text holds a semicolon: it may be several statements, which only go unprepared.
    bool maySeveral() const { return m_maySeveral; }
    /// CREATE, ALTER or DROP: plans prepared before it may no longer fit the tables.
    bool changesSchema() const { return m_changesSchema; }
    /// SELECT, VALUES, SHOW or BEGIN: it can be sent again after the connection was lost under it.
    bool changesNothing() const { return m_changesNothing; }
    bool isCommit() const { return m_isCommit; }

private:
    QString m_sql;
    QByteArray m_serverText;
    quint64 m_key = 0;
    bool m_isData = false;
    bool m_maySeveral = false;
    bool m_changesSchema = false;
    bool m_changesNothing = false;
    bool m_isCommit = false;
};

} // namespace qeb::db
