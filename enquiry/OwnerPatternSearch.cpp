// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/OwnerPatternSearch.h"

#include "app/Guarded.h"
#include "app/ValueText.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"
#include "platform/ui/WindowRegistry.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace qeb::enquiry {

using Search = EnquiryOwnerSearchGateway::Search;

// Finds vehicles by a piece of text and lists them page by page. Leaving the text box runs
// searchOwners(), which asks the gateway whether anything matches before it resets the model
// through start(). That loads the first page, and the list view then pulls further ones through
// canFetchMore() and fetchMore(). The first cell of the last loaded row marks where the next page
// begins, so that column must stay the one the gateway pages by. m_complete tells when no further
// page is to be asked for.
OwnerMatchModel::OwnerMatchModel(Search search, const QStringList &headers, QObject *parent)
    : QAbstractTableModel(parent)
    , m_search(search)
    , m_headers(headers)
{
}

QVector<QStringList> OwnerMatchModel::fetchPage(const QString &after)
{
    db::Recordset rs =
        EnquiryOwnerSearchGateway(db::cnnMain()).page(m_search, m_text, after, kPageSize);
    // The name and address searches show a blank for a null. The first column is left out of this
    // because fetchMore() hands it back as the paging position.
    const bool blankNulls = m_search == Search::Name || m_search == Search::Address;
    QVector<QStringList> rows;
    rows.reserve(rs.recordCount());
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QStringList cells;
        for (int i = 0; i < rs.fieldCount(); ++i) {
            const QVariant value = rs.value(i);
            cells << (i > 0 && blankNulls && value.isNull()
                          ? QStringLiteral(" ")
                          : app::storedText(value, app::TimeOfDay::ShownWhenSet));
        }
        rows << cells;
    }
    return rows;
}

void OwnerMatchModel::start(const QString &text)
{
    beginResetModel();
    m_rows.clear();
    m_text = text;
    // Set before the query, so a throw leaves an empty list with nothing further to fetch.
    m_complete = true;
    try {
        m_rows = fetchPage({});
        // A page that is not full is the last one. Exactly 200 matches fill the page, so one more
        // fetch runs, comes back empty and ends the list.
        m_complete = m_rows.size() < kPageSize;
    } catch (...) {
        // Qt needs the reset closed also when the query throws, or the attached view would stay in
        // the middle of it.
        endResetModel();
        throw;
    }
    endResetModel();
}

void OwnerMatchModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_text.clear();
    m_complete = true;
    endResetModel();
}

int OwnerMatchModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: 0 for a valid parent keeps the tree view from looking for child rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int OwnerMatchModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QString OwnerMatchModel::text(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_rows[row].size())
        return {};
    return m_rows[row][column];
}

QVariant OwnerMatchModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return text(index.row(), index.column());
}

QVariant OwnerMatchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_headers.size())
        return m_headers[section];
    return {};
}

bool OwnerMatchModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_complete;
}

void OwnerMatchModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    QVector<QStringList> page;
    // m_rows has a last row here, since m_complete turns false only after a full page. An error
    // leaves the page empty and sets m_complete, so scrolling does not repeat the failing query.
    const bool fetched = app::guarded([&] { page = fetchPage(m_rows.back().front()); });
    m_complete = !fetched || page.size() < kPageSize;
    if (page.isEmpty())
        return;
    // Qt wants the first and last new row, both inclusive, before the data changes: 200 rows and a
    // page of 50 announce 200 to 249.
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + page.size() - 1));
    m_rows += page;
    endInsertRows();
}

OwnerPatternSearchForm::OwnerPatternSearchForm(Design design, QWidget *parent)
    : OwnerEnquiryForm(parent)
    , m_design(std::move(design))
{
    // The parameter has been moved from, so everything below reads m_design.
    setObjectName(m_design.name);
    setWindowTitle(m_design.caption);
    setSizeGripEnabled(true);

    QPushButton *cmdupdate = nullptr;
    if (m_design.focusButton) {
        // No action of its own: it only takes the focus first, out of sight.
        cmdupdate = ui::addButton(this, QStringLiteral("cmdupdate"), QStringLiteral("Get Regn No"));
        cmdupdate->setFixedSize(0, 0);
    }

    auto *entry = ui::named(new QGroupBox(m_design.entryCaption, this), QStringLiteral("Frame1"));
    m_box = ui::named(new QLineEdit(entry), m_design.boxName);
    // The search reads the text in capitals either way.
    if (m_design.enterSearches)
        ui::makeTypedLettersCapital(m_box);
    else
        ui::makeUpperCase(m_box);
    // What is typed goes after the search text, also after Tab.
    setFocusStyle(m_box, FocusStyle::Plain);
    (new QHBoxLayout(entry))->addWidget(m_box);

    auto *listFrame =
        ui::named(new QGroupBox(m_design.listCaption, this), QStringLiteral("Frame2"));
    m_model = new OwnerMatchModel(m_design.search, m_design.headers, this);
    m_list = ui::named(new QTreeView(listFrame), QStringLiteral("ListView1"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setModel(m_model);
    // Also scales the window size below: 12000 twips are 800 pixels at 96 dpi, but 1000 at 120
    // dpi, which the limit cuts to 980.
    const qreal dpi = logicalDpiX();
    ui::setColumnWidthsInTwips(m_list, m_design.twips);
    auto *listLayout = new QVBoxLayout(listFrame);
    listLayout->addWidget(m_list);
    if (m_design.counts) {
        m_txtTot = ui::named(new QLineEdit(listFrame), QStringLiteral("txtTot"));
        auto *countRow = new QHBoxLayout;
        countRow->addStretch();
        countRow->addWidget(ui::named(new QLabel(QStringLiteral("Records"), listFrame),
                                      QStringLiteral("Label1")));
        countRow->addWidget(m_txtTot);
        listLayout->addLayout(countRow);
    }

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(entry);
    layout->addWidget(listFrame, 1);
    if (cmdupdate)
        layout->addWidget(cmdupdate);
    // No wider than the main window, whatever the screen's resolution.
    resize(std::min(ui::WindowRegistry::twipsToPixels(
                        m_design.counts || m_design.headers.size() > 2 ? 12000 : 6000, dpi),
                    980),
           ui::WindowRegistry::twipsToPixels(6000, dpi));

    QList<QWidget *> order;
    if (cmdupdate)
        order << cmdupdate;
    order << m_box << m_list;
    if (m_txtTot)
        order << m_txtTot;
    ui::chainTabOrder(order);

    if (m_design.enterSearches) {
        connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
            if (control == m_box)
                tabFrom(m_box);
        });
    }
    // A search that fails says why and lets the focus go; the list stays as far as it came.
    addLeaveCheck(m_box, [this] {
        bool nothingFound = false;
        app::guarded([&] { nothingFound = searchOwners(); });
        return !nothingFound;
    });
    if (cmdupdate)
        cmdupdate->setFocus();
    else
        m_box->setFocus();
}

bool OwnerPatternSearchForm::searchOwners()
{
    // Pasted text can still hold small letters when enterSearches is set.
    const QString text = m_box->text().toUpper();
    EnquiryOwnerSearchGateway gateway(db::cnnMain());
    // Tested before anything is reset, so a search without a match leaves the previous list and
    // count standing.
    if (!gateway.anyMatch(m_design.search, text)) {
        ui::Messages::exclamation(m_design.notFound, m_design.notFoundTitle);
        return true;
    }
    // Emptied first, so that no old total stands beside the list if start() throws.
    if (m_txtTot)
        m_txtTot->clear();
    m_model->start(text);
    // Counts in the database, not in the model: with 450 matches the box shows 450 while the list
    // holds its first 200.
    if (m_txtTot)
        m_txtTot->setText(QString::number(gateway.count(m_design.search, text)));
    return false;
}

QStringList OwnerPatternSearchForm::detailHeaders()
{
    return {QStringLiteral("Regn. No."), QStringLiteral("Name"), QStringLiteral("Regn. Date"),
            QStringLiteral("Address1"), QStringLiteral("Address2"), QStringLiteral("City"),
            QStringLiteral("Pin Code")};
}

// Matched to detailHeaders() by position, so a column added there needs its width here.
QVector<int> OwnerPatternSearchForm::detailTwips()
{
    return {1500, 3500, 1500, 5000, 5000, 1500, 1500};
}

} // namespace qeb::enquiry
