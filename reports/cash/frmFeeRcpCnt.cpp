// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/cash/frmFeeRcpCnt.h"

#include "app/Globals.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "reports/cash/CashFeeCountGateway.h"
#include "reports/cash/FeeCountReport.h"
#include "reports/cash/CashReportKeys.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qeb::cash {

namespace {
// Counts receipts and forms for a range of days into a column of editable boxes, then prints what
// those boxes hold. CashFeeCountGateway::lines() drives it all: the constructor makes one box per
// line, the Show step fills the boxes in the same order, and the Print step collects them again by
// box name. Show also keeps the two days it counted for and enables Print; Print uses those kept
// days and is disabled again afterwards, so Show has to run first.
const QString kCountFrom = QStringLiteral("DTPicker1");
const QString kCountTo = QStringLiteral("DTPicker2");
} // namespace

// The base builds pickers and buttons from the declaration; the boxes are added here because their
// number depends on lines(). A line added there gets its box without a change in this constructor.
frmFeeRcpCnt::frmFeeRcpCnt(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    auto *counts = new QGroupBox;
    auto *grid = new QGridLayout(counts);
    int row = 0;
    for (const CashFeeCountGateway::Line &line : CashFeeCountGateway::lines()) {
        grid->addWidget(ui::addCaption(counts, QStringLiteral("%1.").arg(row + 1)), row, 0);
        grid->addWidget(ui::addCaption(counts, QString::fromLatin1(line.caption)), row, 1);
        // The object name is what ties the box to its line: both steps find it again by line.box,
        // so two lines must not share a name.
        auto *box = ui::named(new QLineEdit(counts), QString::fromLatin1(line.box));
        // Wide enough for ten digits in the box's font. This bounds the width on screen, not the
        // length of what can be typed.
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("9999999999")));
        grid->addWidget(box, row, 2);
        ++row;
    }
    addContent(counts);
}

app::ReportDeclaration frmFeeRcpCnt::declaration()
{
    using app::ReportCriterion;
    app::ReportAction show{QStringLiteral("cmdShow"), QStringLiteral("&SHOW")};
    show.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        // The cast holds because the constructor passes this declaration to the base of a
        // frmFeeRcpCnt; another kind of window must not use it.
        auto &window = static_cast<frmFeeRcpCnt &>(form);
        const QDate from = form.date(kCountFrom);
        const QDate to = form.date(kCountTo);
        const QStringList counts =
            CashFeeCountGateway(db::cnnMain()).counts(from, to, app::globals().strDlSchema);
        const auto &lines = CashFeeCountGateway::lines();
        // Counts are matched to boxes by position alone, so counts() must return at least as many
        // texts as lines() has entries, in the same order. Figures typed over since the last Show
        // are replaced.
        for (size_t i = 0; i < lines.size(); ++i)
            form.control<QLineEdit>(QString::fromLatin1(lines[i].box))->setText(counts.at(int(i)));
        // Stored only once the counts are in the boxes. If the query throws, the boxes, the kept
        // days and the button all stay as the previous Show left them.
        window.m_shownFrom = from;
        window.m_shownTo = to;
        form.button(QStringLiteral("cmdPrint"))->setEnabled(true);
        return std::nullopt;
    };

    app::ReportAction print{QStringLiteral("cmdPrint"), QStringLiteral("&PRINT")};
    print.startsDisabled = true;
    // The printout carries what the boxes hold now, typed over or not, under the days they
    // were counted for, whatever the pickers hold since.
    print.step = [](app::ReportForm &form) -> std::optional<report::Report> {
        const auto &window = static_cast<const frmFeeRcpCnt &>(form);
        QHash<QString, QString> counts;
        for (const CashFeeCountGateway::Line &line : CashFeeCountGateway::lines()) {
            const QString box = QString::fromLatin1(line.box);
            counts.insert(box, form.text(box));
        }
        return FeeCountReport::fill(counts, window.m_shownFrom, window.m_shownTo,
                                    app::globals().strOfficeHead);
    };
    // One Show allows one Print.
    print.after = [](app::ReportForm &form) {
        form.button(QStringLiteral("cmdPrint"))->setEnabled(false);
    };

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmFeeRcpCnt");
    d.heading = QStringLiteral("Fee  Receipt  &  Forms  Count");
    d.criteriaCaption = QStringLiteral(
        "Select -   From Date  ::                                    To Date  ::");
    d.criteria = {ReportCriterion::datePicker(kCountFrom), ReportCriterion::datePicker(kCountTo).beside()};
    d.actions = {show, print};
    d.exitCaption = QStringLiteral("E&XIT");
    cashReportKeys(d);
    return d;
}

} // namespace qeb::cash
