// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmServiceStatus.h"

#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "enquiry/EnquiryLists.h"
#include "enquiry/EnquiryServiceStatusGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormControls.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qeb::enquiry {

namespace {

// Shows three lists for one vehicle number: services received, approved and pending. framedList()
// builds each list inside its own group box, and the constructor ties the work to the focus of the
// number box. Entering the box empties the lists; leaving it runs lookUp(), which turns the typed
// text into a key, writes the key back into the box and fills the lists from three queries. There
// is no search button, so the leave check is what starts a search.
ui::ReportListView *framedList(QGroupBox *frame, const QString &name,
                               const QList<ListColumn> &columns)
{
    // Call this once for each frame: the layout made below becomes the frame's own, and Qt does
    // not accept a second one on the same widget.
    auto *list = ui::named(new ui::ReportListView(frame), name);
    setColumns(list, columns);
    (new QVBoxLayout(frame))->addWidget(list);
    return list;
}

} // namespace

frmServiceStatus::frmServiceStatus(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmServiceStatus"));
    setWindowTitle(QStringLiteral("Service Status :"));
    // Enter in the box moves on, which looks the number up; Esc does nothing.
    setEscapeCloses(false);

    m_txtVehno = ui::named(new QLineEdit(this), QStringLiteral("txtVehno"));
    ui::makeUpperCase(m_txtVehno);
    auto *top = new QHBoxLayout;
    top->addWidget(ui::addCaption(this, QStringLiteral("Vehicle Number:"),
                                  QStringLiteral("Label1")));
    top->addWidget(m_txtVehno);
    top->addStretch();

    auto *receivedFrame =
        ui::named(new QGroupBox(QStringLiteral("Service Received"), this),
                  QStringLiteral("Frame1(0)"));
    auto *approvedFrame =
        ui::named(new QGroupBox(QStringLiteral("Service Approved"), this),
                  QStringLiteral("Frame1(1)"));
    auto *pendingFrame =
        ui::named(new QGroupBox(QStringLiteral("Service Pending"), this),
                  QStringLiteral("Frame1(2)"));
    m_received = framedList(receivedFrame, QStringLiteral("ListView1"),
                            {{QStringLiteral("Purpose"), 2600},
                             {QStringLiteral("Receipt Number"), 1500},
                             {QStringLiteral("Date"), 1900},
                             {QStringLiteral("Cashier CD"), 1200}});
    m_approved = framedList(approvedFrame, QStringLiteral("ListView2"),
                            {{QStringLiteral("Purpose"), 3000},
                             {QStringLiteral("Receipt Number"), 1800},
                             {QStringLiteral("Approved By"), 1800},
                             {QStringLiteral("Approved Date"), 2200}});
    m_pending = framedList(pendingFrame, QStringLiteral("ListView3"),
                           {{QStringLiteral("Purpose"), 2600},
                            {QStringLiteral("Receipt Number"), 1500}});

    auto *grid = new QGridLayout(this);
    grid->addLayout(top, 0, 0, 1, 2);
    grid->addWidget(receivedFrame, 1, 0);
    grid->addWidget(pendingFrame, 1, 1);
    // The approved list takes the full width of the second row, although its frame is numbered
    // before the pending one. Received and pending share the first row in the proportion 3 to 2.
    grid->addWidget(approvedFrame, 2, 0, 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    resize(900, 560);

    // Old results go as soon as the box is entered, so they do not stand beside a number that is
    // still being typed.
    ui::onFocusIn(m_txtVehno, [this] { clearLists(); });
    // The check returns true whatever the search finds, so an unknown number does not hold the
    // user in the box.
    addLeaveCheck(m_txtVehno, [this] {
        app::guarded([this] { lookUp(); });
        return true;
    });
    m_txtVehno->setFocus();
}

void frmServiceStatus::clearLists()
{
    m_received->clearRows();
    m_approved->clearRows();
    m_pending->clearRows();
}

void frmServiceStatus::lookUp()
{
    const QString regnNo = app::regnNoKeyOf(m_txtVehno->text());
    // The box then shows exactly the key that the three queries use, which may differ from what
    // was typed.
    m_txtVehno->setText(regnNo);
    // The lists are cleared here as well as on entering the box, because appendRows() adds to what
    // is there; a second search without a clear would show rows twice.
    clearLists();
    EnquiryServiceStatusGateway gateway(db::cnnMain());
    // These lists have no serial number column, so the rows are added without numbering and their
    // first field falls under Purpose. The queries run one after another: if a later one throws,
    // the lists filled before it keep their rows.
    appendRows(m_received, gateway.received(regnNo));
    appendRows(m_approved, gateway.approved(regnNo));
    appendRows(m_pending, gateway.pending(regnNo));
}

} // namespace qeb::enquiry
