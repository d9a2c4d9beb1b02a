// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/EnquiryOwnerSearchGateway.h"
#include "enquiry/OwnerEnquiryForm.h"

#include <QAbstractTableModel>
#include <QVector>

class QLineEdit;
class QPushButton;
class QTreeView;

namespace qeb::enquiry {

/**
 * @brief The vehicles of one pattern search, fetched from the database a page at a time as
 * the list scrolls, so a search that matches the whole register stays quick.
 */
class OwnerMatchModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int kPageSize = 200;

    OwnerMatchModel(EnquiryOwnerSearchGateway::Search search, const QStringList &headers,
                    QObject *parent = nullptr);

    /// Starts a new list for @p text: its first page. Throws db::DbError when it fails.
    void start(const QString &text);
    /// Empties the list.
    void clear();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    /// The text of a cell as the list shows it.
    QString text(int row, int column) const;

private:
    QVector<QStringList> fetchPage(const QString &after);

    EnquiryOwnerSearchGateway::Search m_search;
    QStringList m_headers;
    QString m_text;
    QVector<QStringList> m_rows;
    bool m_complete = true;
};

/**
 * @brief The design shared by the four owner pattern searches: a box whose leaving runs the
 * search and a list of the vehicles found. A search that finds nothing keeps the focus in
 * the box.
 */
class OwnerPatternSearchForm : public OwnerEnquiryForm
{
    Q_OBJECT

public:
    struct Design
    {
        EnquiryOwnerSearchGateway::Search search;
        QString name;
        QString caption;
        QString entryCaption;
        QString boxName;
        QString listCaption;
        QStringList headers;
        QVector<int> twips;
        QString notFound;
        QString notFoundTitle;
        /// The box handles its keys: Enter moves on (and so searches) and typed letters become
        /// capitals, pasted text keeping its case. False: the box is upper case, whatever
        /// comes into it, and Enter does nothing.
        bool enterSearches = true;
        bool counts = false;       ///< the count box txtTot under the list
        bool focusButton = false;  ///< the focus starts on the out-of-sight cmdupdate
    };

    explicit OwnerPatternSearchForm(Design design, QWidget *parent = nullptr);

    /// The columns of the searches that list registration details (by name, by address).
    static QStringList detailHeaders();
    static QVector<int> detailTwips();

    QTreeView *list() const { return m_list; }
    OwnerMatchModel *model() const { return m_model; }

private:
    /// True when the test query found nothing (the focus stays in the box).
    bool searchOwners();

    Design m_design;
    OwnerMatchModel *m_model = nullptr;
    QLineEdit *m_box = nullptr;
    QTreeView *m_list = nullptr;
    QLineEdit *m_txtTot = nullptr;
};

} // namespace qeb::enquiry
