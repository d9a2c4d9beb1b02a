// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmVehTrackDtls.h"

#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "enquiry/EnquirySeriesGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::enquiry {

// Follows a registration series and, separately, checks a single number. Show runs showTrack(),
// which asks the gateway for the series' current number and for four lists of numbers, two for the
// series and two for its successor, and puts them into m_lists by position. Leaving the number box
// runs testNumber(), which writes its answer into a label. Editing either box clears the results
// that belonged to its former text.
frmVehTrackDtls::frmVehTrackDtls(QWidget *parent)
    : OwnerEnquiryForm(parent)
{
    setObjectName(QStringLiteral("frmVehTrackDtls"));
    setWindowTitle(QStringLiteral("Vehicle Track Details ::"));

    // Makes a captioned frame around one line edit and hands back both: the frame goes into the
    // layout, the box into a member.
    auto boxFrame = [this](const QString &caption, const QString &name) {
        auto *frame = new QGroupBox(caption, this);
        auto *box = ui::named(new QLineEdit(frame), name);
        (new QHBoxLayout(frame))->addWidget(box);
        return std::pair{frame, box};
    };
    auto [seriesFrame, txtRegNo] = boxFrame(QStringLiteral("Enter Vehicle Series :"), QStringLiteral("txtRegNo"));
    auto [currentFrame, txtCurRegNo] = boxFrame(QStringLiteral("Current No :"), QStringLiteral("txtCurRegNo"));
    auto [numberFrame, txtReg] = boxFrame(QStringLiteral("Enter Vehicle No :"), QStringLiteral("txtReg"));
    m_txtRegNo = txtRegNo;
    m_txtCurRegNo = txtCurRegNo;
    m_txtReg = txtReg;
    // With the lower limit in showTrack() this admits series of four to six characters.
    m_txtRegNo->setMaxLength(6);
    ui::makeUpperCase(m_txtRegNo);
    ui::makeUpperCase(m_txtReg);
    ui::makeReadOnly(m_txtCurRegNo);
    m_cmdShow = ui::addButton(this, QStringLiteral("CmdShow"), QStringLiteral("&Show"));
    m_command1 = ui::addButton(this, QStringLiteral("Command1"), QStringLiteral("E&xit"));
    m_lblAvailable = ui::named(new QLabel(this), QStringLiteral("lblAvailable"));
    m_lblAvailable->setMinimumWidth(120);
    m_pb1 = ui::named(new QProgressBar(this), QStringLiteral("pb1"));
    m_pb1->hide();

    // The order here is the order in which showTrack() fills m_lists. An entry moved in one place
    // only would put numbers under the wrong heading.
    const struct
    {
        const char *heading;
        int twips;
    } lists[] = {
        {"SPECIAL NO'S AVAILABLE IN CURRENT SERIES", 2600},
        {"FANCY NO'S ALREADY ALOTTED IN CURRENT SERIES ", 2400},
        {"SPECIAL NO'S AVAILABLE IN NEXT SERIES", 2400},
        {"FANCY NO'S ALREADY ALOTTED IN NEXT SERIES", 2400},
    };
    auto *listGrid = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        auto *heading = ui::named(new QLabel(QString::fromLatin1(lists[i].heading), this),
                                  QStringLiteral("Label%1").arg(i + 1));
        heading->setWordWrap(true);
        auto *list = ui::named(new ui::ReportListView(this), QStringLiteral("lv%1").arg(i + 1));
        // One empty header gives the list its single column; the header row itself is hidden
        // because the wrapped label above serves as the heading.
        list->setHeaders({QString()});
        list->setHeaderHidden(true);
        ui::setColumnWidthsInTwips(list, {lists[i].twips});
        listGrid->addWidget(heading, 0, i);
        listGrid->addWidget(list, 1, i);
        m_lists << list;
    }

    auto *top = new QHBoxLayout;
    top->addWidget(seriesFrame);
    top->addWidget(m_cmdShow);
    top->addWidget(currentFrame);
    top->addWidget(numberFrame);
    top->addWidget(m_lblAvailable);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_command1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_pb1);
    layout->addLayout(listGrid, 1);
    layout->addLayout(bottom);
    ui::chainTabOrder({m_txtRegNo, m_cmdShow, m_command1, m_txtReg});

    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_txtRegNo || control == m_txtReg)
            tabFrom(control);
    });
    connect(m_txtRegNo, &QLineEdit::textChanged, this, [this] {
        clearLists();
        m_txtCurRegNo->clear();
    });
    connect(m_txtReg, &QLineEdit::textChanged, m_lblAvailable, &QLabel::clear);
    addLeaveCheck(m_txtReg, [this] {
        bool allowed = true;
        app::guarded([&] { allowed = testNumber(); });
        return allowed;
    });
    connect(m_cmdShow, &QPushButton::clicked, this, [this] { app::guarded([this] { showTrack(); }); });
    connect(m_command1, &QPushButton::clicked, this, &QWidget::close);
    m_txtRegNo->setFocus();
}

void frmVehTrackDtls::clearLists()
{
    for (ui::ReportListView *list : std::as_const(m_lists))
        list->clearRows();
}

void frmVehTrackDtls::showTrack()
{
    // Pressing Show twice for the same series fires no textChanged, so the lists are emptied here
    // as well.
    clearLists();
    const QString series = m_txtRegNo->text().trimmed();
    EnquirySeriesGateway gateway(db::cnnMain());
    // The length is tested first, so a series that is too short gets the message without a query.
    if (series.size() < 4 || !gateway.hasVehicles(series)) {
        ui::Messages::information(QStringLiteral("Vehicle series not available."));
        m_txtRegNo->setFocus();
        return;
    }
    const std::optional<QString> number = gateway.currentNumber(series);
    // Four characters get two spaces and five get one, so in both cases the number starts at the
    // seventh character: series ABCD with number 0012 reads "ABCD", two spaces, "0012".
    m_txtCurRegNo->setText(number ? series + QString(series.size() == 4 ? 2 : 1, QLatin1Char(' '))
                                        + *number
                                  : QStringLiteral("Series exhausted"));
    // A series without a successor leaves the next series' lists empty.
    const std::optional<QString> next = EnquirySeriesGateway::nextSeries(series);
    // All lists are read before the progress bar appears, so the bar counts only the rows being
    // added, and a query that throws leaves it hidden and the lists empty.
    const QStringList contents[] = {
        gateway.freeSpecialNumbers(series),
        gateway.bookedFancyNumbers(series),
        next ? gateway.freeSpecialNumbers(*next) : QStringList(),
        next ? gateway.bookedFancyNumbers(*next) : QStringList(),
    };
    m_pb1->show();
    for (int i = 0; i < 4; ++i) {
        // An empty list must not set the maximum: with minimum and maximum both 0 a QProgressBar
        // turns into a busy indicator.
        if (!contents[i].isEmpty()) {
            m_pb1->setMaximum(int(contents[i].size()));
            m_pb1->setValue(0);
        }
        for (const QString &regnNo : contents[i]) {
            m_pb1->setValue(m_pb1->value() + 1);
            m_lists[i]->addRow({regnNo});
        }
    }
    m_pb1->hide();
}

bool frmVehTrackDtls::testNumber()
{
    // Cleared before the query, so an error or a refused number leaves no earlier answer on
    // display.
    m_lblAvailable->clear();
    const QString number = app::regnNoKeyOf(m_txtReg->text());
    // An empty box passes, since checking a number is optional and the user must be able to move
    // through the box.
    if (number.isEmpty())
        return true;
    // The length is that of the key, not of the typed text, so whatever regnNoKeyOf() changes is
    // already counted.
    if (number.size() != 10) {
        ui::Messages::information(QStringLiteral("Enter valid registration number"));
        return false;
    }
    m_lblAvailable->setText(EnquirySeriesGateway(db::cnnMain()).isRegistered(number)
                                ? QStringLiteral("Not Available")
                                : QStringLiteral("Available"));
    return true;
}

} // namespace qeb::enquiry
