// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace qeb::db {
class Connection;
}

namespace qeb::forms {

/// One issue of forms as the window holds it: the texts of its boxes.
struct IssueEntry
{
    QString formNo;
    QString issueDate;
    QString seller;
    QString count;
};

/// The issue of form stock to a seller: the issue row TPX_FORM_STOCK and the seller's count in
/// hand TPX_USER_FORM_STOCK, written together.
class FormsIssueGateway
{
public:
    enum class Refusal {
        None,
        NoForm,
        NoDate,
        InvalidDate,
        FutureDate,
        NoSeller,
        ZeroCount,
        UnknownSeller,
        UnknownForm,
    };

    explicit FormsIssueGateway(db::Connection &connection);

    /// Every form number of the master, in the order the table gives them.
    QStringList formNumbers();
    /// Every user of the vehicle system, each a possible seller.
    QStringList sellers();
    /// The count @p seller holds of @p formNo; nothing when there is no stock row.
    std::optional<qint64> inHand(const QString &seller, const QString &formNo);

    /// Records the issue of @p entry by @p issuer and adds its count to the seller's count in
    /// hand, in one transaction, which checks the entry again first: the day against the
    /// server's today, the count, and the seller and form against the tables (None when
    /// issued).
    Refusal issue(const IssueEntry &entry, const QString &issuer);

    /**
     * @brief The checks of an issue in the desk's order. @p sellers and @p forms are the lists
     * the window offers: a seller or form typed that is not one of them is refused.
     */
    static Refusal check(const IssueEntry &entry, const QDate &today, const QStringList &sellers,
                         const QStringList &forms);
    static QString message(Refusal refusal);

    /// The number of a count box, read whole: a whole number, or, past the largest one, that
    /// number as a floating-point one, which no count column takes; 0 when it is empty.
    static QVariant countOf(const QString &text);
    /// Whether @p held forms in hand are enough to warn before another issue.
    static bool holdsEnough(qint64 held) { return held >= 500; }
    static QString holdsEnoughMessage();

private:
    db::Connection &m_cnn;
};

} // namespace qeb::forms
