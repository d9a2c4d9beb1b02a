// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/trail/frmRcptChk.h"

#include "app/FormHelpers.h"
#include "app/Guarded.h"
#include "app/LicenceSchema.h"
#include "app/ValueText.h"
#include "app/ReceiptBox.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"
#include "platform/ui/WindowRegistry.h"
#include "postal/log/PostalLog.h"
#include "postal/common/PostalKeys.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>

namespace qeb::postal {

namespace {

using Mode = PostalTrailGateway::Mode;

// Looks up the dispatch trail of one receipt or inward number and lists it, a row per step. The
// radio buttons hold the chosen kind: clicking one resets the caption, the number box and the
// columns, and SHOW reads the buttons again through mode(). showTrail() then tidies the number,
// asks PostalTrailGateway for the steps and fills the list, or shows a message when there are
// none. The list is emptied on a change of kind and before each query, so rows of one search don't
// stand under another.
struct Column
{
    // Read with fromLatin1(), so a caption has to stay within Latin-1.
    const char *caption;
    // Width in twips, 1440 to the inch: 1500 twips are a little over one inch, or 100 pixels at 96
    // dpi.
    int twips;
};

} // namespace

frmRcptChk::frmRcptChk(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmRcptChk"));
    setWindowTitle(QStringLiteral("RECEIPT  CHECKING  FOR  RC/DL/PERMIT"));
    // No keys of its own: Enter clicks a focused button, the access keys do the rest.
    useStickerWindowKeys(*this);
    // The number box has its trimmed text selected when it takes the focus, with no colour of
    // its own.
    setFocusSelectsText(true);
    setFocusSelectsTrimmedText(true);

    auto *layout = new QVBoxLayout(this);
    auto *kinds = new QHBoxLayout;
    m_kinds = addCardKindOptions(this, kinds, QStringLiteral("optPermit"), QStringLiteral("optDl"));
    kinds->addStretch();
    layout->addLayout(kinds);

    auto *row = new QHBoxLayout;
    m_frameRcpt = ui::named(new QGroupBox(QStringLiteral("Enter Receipt No."), this),
                            QStringLiteral("frameRcpt"));
    m_txtRecptNo = ui::named(new QLineEdit(m_frameRcpt), QStringLiteral("txtRecptNo"));
    app::makeReceiptBox(m_txtRecptNo, app::ReceiptLetters::Capitals);
    (new QHBoxLayout(m_frameRcpt))->addWidget(m_txtRecptNo);
    m_cmdShow = ui::addButton(this, QStringLiteral("cmdShow"), QStringLiteral("&SHOW"));
    auto *cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&XIT"));
    row->addWidget(m_frameRcpt);
    row->addWidget(m_cmdShow, 0, Qt::AlignBottom);
    row->addWidget(cmdExit, 0, Qt::AlignBottom);
    row->addStretch();
    layout->addLayout(row);

    m_list = ui::named(new ui::ReportListView(this), QStringLiteral("ListView1"));
    // The minimum size follows the screen's resolution: at 96 dpi, 9795 by 1815 twips come to 653
    // by 121 pixels.
    m_list->setMinimumSize(ui::WindowRegistry::twipsToPixels(9795, logicalDpiX()),
                           ui::WindowRegistry::twipsToPixels(1815, logicalDpiY()));
    layout->addWidget(m_list, 1);
    // The tab order is set by hand because it differs from the order of creation: it starts at
    // SHOW, and the number box comes between the permit and licence buttons.
    ui::chainTabOrder(
        {m_cmdShow, cmdExit, m_list, m_kinds.rc, m_kinds.permit, m_txtRecptNo, m_kinds.dl});

    // The caption already fits a receipt number, so only the columns need setting here.
    // chooseMode() would also move the focus to the number box.
    setColumns(Mode::Rc);

    // clicked fires on the user's action, not on setChecked() from code, and also when the button
    // is already checked. Clicking the current kind again therefore clears the number and the
    // list.
    connect(m_kinds.rc, &QRadioButton::clicked, this, [this] { chooseMode(Mode::Rc); });
    connect(m_kinds.permit, &QRadioButton::clicked, this, [this] { chooseMode(Mode::Permit); });
    connect(m_kinds.dl, &QRadioButton::clicked, this, [this] { chooseLicence(); });
    connect(m_cmdShow, &QPushButton::clicked, this,
            [this] { app::guarded([this] { showTrail(); }); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    // The window opens with the focus on SHOW; choosing a kind moves it to the number box.
    m_cmdShow->setFocus();
}

Mode frmRcptChk::mode() const
{
    // Rc is the fallback: it is returned when neither of the other two buttons is checked, so the
    // mode has a value even with no button checked.
    return m_kinds.permit->isChecked() ? Mode::Permit
           : m_kinds.dl->isChecked()   ? Mode::Dl
                                       : Mode::Rc;
}

void frmRcptChk::setColumns(Mode mode)
{
    static const Column rc[] = {{"Regn No.", 1500}, {"Action By", 3300}, {"Date", 1300},
                                {"Status", 3500}};
    static const Column permit[] = {{"Permit No.", 2500}, {"Action By", 1300}, {"Date", 1300},
                                    {"Status", 3500}};
    static const Column dl[] = {{"DL No.", 2500}, {"Action By", 3300}, {"Date", 1300},
                                {"Status", 3500}};
    // Each of the three tables must keep four entries, because the loop below reads exactly four
    // through this pointer and can't see the array's size.
    const Column *columns = mode == Mode::Rc ? rc : mode == Mode::Permit ? permit : dl;
    m_list->clearRows();
    QStringList headers;
    QList<int> twips;
    for (int i = 0; i < 4; ++i) {
        headers << QString::fromLatin1(columns[i].caption);
        twips << columns[i].twips;
    }
    m_list->setHeaders(headers);
    ui::setColumnWidthsInTwips(m_list, twips);
}

void frmRcptChk::chooseMode(Mode mode)
{
    // A licence is searched by its inward number, the other two kinds by a receipt number.
    m_frameRcpt->setTitle(mode == Mode::Dl ? QStringLiteral("Enter Inward No.")
                                           : QStringLiteral("Enter Receipt No."));
    m_txtRecptNo->clear();
    m_txtRecptNo->setFocus();
    setColumns(mode);
}

void frmRcptChk::chooseLicence()
{
    // Where the licence kind is refused, the caption and columns are set as for a vehicle receipt
    // instead.
    chooseMode(licenceKindAllowed(m_kinds) ? Mode::Dl : Mode::Rc);
}

void frmRcptChk::showTrail()
{
    // Read once, so that the number's clean-up, the query and the not-found message all use the
    // same kind.
    const Mode m = mode();
    // An inward number is a bare number: "00123" is looked up, and shown, as 123.
    if (m == Mode::Dl)
        m_txtRecptNo->setText(inwardNumberText(m_txtRecptNo->text()));
    // Taken from the box after the clean-up above, so a licence search uses the number as now
    // shown. A blank number returns before the list is cleared, and the previous trail stays on
    // screen.
    const QString number = m_txtRecptNo->text().trimmed();
    if (number.isEmpty())
        return;
    // Cleared before the query, so a number with no trail, or a query that throws, leaves an empty
    // list and not the last number's steps.
    m_list->clearRows();
    const QVector<PostalTrailGateway::Step> steps =
        PostalTrailGateway(db::cnnMain(), app::licenceSchema()).trail(m, number);
    if (steps.isEmpty()) {
        ui::Messages::information(PostalTrailGateway::notFoundMessage(m),
                                  QString(ui::kMainWindowTitle));
        return;
    }
    for (const PostalTrailGateway::Step &step : steps)
        m_list->addRow({step.document, app::valueText(step.actor),
                        app::valueText(step.date, app::TimeOfDay::ShownWhenSet),
                        step.status.trimmed()});
    // Done after the rows are added, since the fit depends on their texts.
    m_list->autoSizeColumns(ui::ReportListView::ColumnFit::WidenOnly);
}

} // namespace qeb::postal
