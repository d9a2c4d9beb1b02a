// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/EnfCaseDisplay.h"

#include "app/Guarded.h"
#include "app/ValueText.h"
#include "desks/enforcement/EnfCase.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace qeb::enforcement {

namespace {

// Shows one case in a grid of display-only boxes under a case number box, and reports the outcome
// of a write on it. The table of names and captions drives the constructor, which creates the
// boxes in table order; show() then finds each by its object name, so a name has to be the same in
// both places. Leaving the number box runs the window's look-up, and the window is expected to
// pass the case it found to show(). writeCase() runs the window's write, tells the result and
// empties the boxes only after a success.
struct Shown
{
    const char *name;
    const char *caption;
};

/// Two columns of seven, in the window's order.
constexpr Shown kBoxes[] = {
    {"txtREGN_NO", "Regn No :"},       {"txtTAX_FR", "Tax From :"},
    {"txtTAX_TO", "Tax To :"},         {"txtENF_OFFICER", "Officer :"},
    {"txtFEES_FROM", "Fees From :"},   {"txtFEES_TO", "Fees To :"},
    {"txtFEES_HEAD", "Fees Head :"},   {"txtSL_DATE", "SL Date :"},
    {"txtUSER_CD", "User Code :"},     {"txtCASHIER_CD", "Casher Code :"},
    {"txtFEE_AMNT", "Fee Amt :"},      {"txtFINE", "Fine :"},
    {"txtTAX_AMNT", "Tax Amt :"},      {"txtPENALTY", "Penalty :"},
};

// An empty amount shows as 0.00, just like a stored zero; 1250.5 shows as 1250.50, without a
// thousands separator.
QString money(const std::optional<double> &value)
{
    return QString::number(value.value_or(0), 'f', 2);
}

// An invalid date is handed over as an empty QVariant, not as a QVariant holding an invalid QDate.
QString day(const QDate &date)
{
    return app::valueText(date.isValid() ? QVariant(date) : QVariant());
}

} // namespace

EnfCaseDisplay::EnfCaseDisplay(ui::Form *parent, QBoxLayout *layout, bool capitals,
                               const std::function<void()> &lookUp)
    : m_window(parent)
    , m_capitals(capitals)
{
    auto *grid = new QGridLayout;
    m_number = ui::addRowBox(grid, 0, QStringLiteral("txtENF_NO"), QStringLiteral("Enforcement No :"));
    ui::makeUpperCase(m_number);
    // The look-up is captured by copy because the check runs long after the constructor's
    // reference parameter has gone. It answers true whatever the look-up found.
    parent->addLeaveCheck(m_number, [lookUp] {
        lookUp();
        return true;
    });
    layout->addLayout(grid);
    const int row = 1;
    int i = 0;
    for (const Shown &shown : kBoxes) {
        auto *box = ui::named(new QLineEdit(parent), QString::fromLatin1(shown.name));
        ui::makeDisplayOnly(box);
        // Each entry takes a caption column and a box column, two entries to a row. For
        // txtFEES_TO, i is 5: the caption goes to row 3, column 2, and the box to row 3, column 3.
        const int column = (i % 2) * 2;
        grid->addWidget(ui::addCaption(parent, QString::fromLatin1(shown.caption)), row + i / 2,
                        column);
        grid->addWidget(box, row + i / 2, column + 1);
        m_boxes << box;
        ++i;
    }
}

// The match is case-sensitive and covers the grid boxes only: txtENF_NO is not among them and
// gives null, as an unknown name does. show() uses the result without a test.
QLineEdit *EnfCaseDisplay::box(const char *name) const
{
    for (QLineEdit *box : m_boxes)
        if (box->objectName() == QLatin1String(name))
            return box;
    return nullptr;
}

// Leaves the number box alone. Capitals are applied to the displayed text only; the case itself is
// not changed.
void EnfCaseDisplay::show(const EnfCase &c)
{
    box("txtREGN_NO")->setText(m_capitals ? c.regnNo.toUpper() : c.regnNo);
    box("txtTAX_FR")->setText(day(c.taxFr));
    box("txtTAX_TO")->setText(day(c.taxTo));
    box("txtENF_OFFICER")->setText(m_capitals ? c.enfOfficer.toUpper() : c.enfOfficer);
    box("txtFEES_FROM")->setText(day(c.feesFrom));
    box("txtFEES_TO")->setText(day(c.feesTo));
    box("txtFEES_HEAD")->setText(c.feesHead);
    box("txtSL_DATE")->setText(day(c.slDate));
    box("txtUSER_CD")->setText(c.userCd);
    box("txtCASHIER_CD")->setText(c.cashierCd);
    box("txtFEE_AMNT")->setText(money(c.feeAmnt));
    box("txtFINE")->setText(money(c.fine));
    box("txtTAX_AMNT")->setText(money(c.taxAmnt));
    box("txtPENALTY")->setText(money(c.penalty));
}

// The case number stays, since m_number is not in m_boxes.
void EnfCaseDisplay::clear()
{
    for (QLineEdit *box : m_boxes)
        box->clear();
}

bool EnfCaseDisplay::writeCase(const std::function<QString()> &write, const QString &written)
{
    QString refusal;
    // A failed write must return here: it leaves the refusal empty, which below would count as a
    // successful write.
    if (!app::guarded([&] { refusal = write(); }, ui::MessageKind::Plain))
        return false;
    if (!refusal.isEmpty()) {
        ui::Messages::information(refusal, m_window->windowTitle());
        return false;
    }
    ui::Messages::information(written, m_window->windowTitle());
    clear();
    return true;
}

} // namespace qeb::enforcement
