// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmRcCancelInfo.h"

#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "enquiry/EnquiryRcCancelGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::enquiry {

// Looks up the cancellation of one vehicle's registration certificate and shows it for reading
// only. SHOW runs search() inside app::guarded: a blank number ends in a message, otherwise the
// text is turned into a key for the gateway and the record found fills three labels and the reason
// box. A change to the number empties those four through clearValues(), so values do not stay on
// view beside a number they were not found for.
frmRcCancelInfo::frmRcCancelInfo(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmRcCancelInfo"));
    setWindowTitle(QStringLiteral("                       ::       R C  C a n c e l l a t i o n"
                                  "      I n f o r m a t i o n        ::"));
    // Enter in the number box moves on; Esc does nothing.
    setEscapeCloses(false);

    m_txtReg = ui::named(new QLineEdit(this), QStringLiteral("txtReg"));
    ui::makeUpperCase(m_txtReg);
    m_cmdShow = ui::addButton(this, QStringLiteral("cmdShow"), QStringLiteral("&SHOW"));
    auto *top = new QHBoxLayout;
    top->addWidget(ui::addCaption(this, QStringLiteral("REGN. NO."), QStringLiteral("Label13")));
    top->addWidget(m_txtReg);
    top->addWidget(m_cmdShow);
    top->addStretch();

    auto *frame = ui::named(new QGroupBox(QString(55, QLatin1Char(' ')) + QStringLiteral("Owner Details")
                                              + QString(58, QLatin1Char(' ')),
                                          this),
                            QStringLiteral("Frame2"));
    auto *grid = new QGridLayout(frame);
    // The values stand in labels, which cannot be edited, but their text can be selected with the
    // mouse for copying.
    const auto valueLabel = [frame](const QString &name) {
        auto *label = ui::named(new QLabel(frame), name);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    };
    m_lblCancellDate = valueLabel(QStringLiteral("lblCancellDate"));
    m_lblAppBy = valueLabel(QStringLiteral("lblAppBy"));
    m_lblCanAuth = valueLabel(QStringLiteral("lblCanAuth"));
    m_tbDesc = ui::named(new QPlainTextEdit(frame), QStringLiteral("tbDesc"));
    // Read-only and not disabled, so a long reason can still be scrolled and copied.
    m_tbDesc->setReadOnly(true);
    // Keeps the box to about four lines of text: with a line spacing of 16 pixels it grows to 64
    // at most, and a longer reason scrolls.
    m_tbDesc->setMaximumHeight(m_tbDesc->fontMetrics().lineSpacing() * 4);
    grid->addWidget(ui::addCaption(frame, QStringLiteral("Date of Cancellation"),
                                   QStringLiteral("Label1")), 0, 0);
    grid->addWidget(m_lblCancellDate, 0, 1);
    grid->addWidget(ui::addCaption(frame, QStringLiteral("Approved By"), QStringLiteral("Label3")),
                    1, 0);
    grid->addWidget(m_lblAppBy, 1, 1);
    grid->addWidget(ui::addCaption(frame, QStringLiteral("Cancelling Authority"),
                                   QStringLiteral("Label7")), 2, 0);
    grid->addWidget(m_lblCanAuth, 2, 1);
    // The caption sits at the top of its cell, level with the first line of the reason and not
    // with the middle of the box.
    grid->addWidget(ui::addCaption(frame, QStringLiteral("Reason of Cancel"),
                                   QStringLiteral("Label4")), 3, 0, Qt::AlignTop);
    grid->addWidget(m_tbDesc, 3, 1);
    grid->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(frame);
    ui::chainTabOrder({m_txtReg, m_cmdShow, m_tbDesc});

    // textChanged also fires when code sets the text, which textEdited would not, so the values go
    // in that case too.
    connect(m_txtReg, &QLineEdit::textChanged, this, [this] { clearValues(); });
    connect(m_cmdShow, &QPushButton::clicked, this, [this] { app::guarded([this] { search(); }); });
    m_txtReg->setFocus();
}

// Leaves the number box alone: this runs from that box's own change signal, and changing its text
// here would call it again.
void frmRcCancelInfo::clearValues()
{
    m_lblCancellDate->clear();
    m_lblAppBy->clear();
    m_lblCanAuth->clear();
    m_tbDesc->clear();
}

void frmRcCancelInfo::search()
{
    // A number of nothing but blanks counts as missing and does not reach the gateway.
    if (m_txtReg->text().trimmed().isEmpty()) {
        ui::Messages::critical(QStringLiteral("Plz Enter REGN_NO.........!!!!!"),
                               QStringLiteral("Blank Entry"));
        m_txtReg->setFocus();
        return;
    }
    // The length of the key is not checked here, unlike in frmOwnDtls, so a number that is too
    // short is looked up like any other.
    const auto found =
        EnquiryRcCancelGateway(db::cnnMain()).find(app::regnNoKeyOf(m_txtReg->text()));
    if (!found) {
        ui::Messages::critical(QStringLiteral("RC of This Vehicle Was Not Cancelled!!!!!"),
                               QStringLiteral("Data Not Found"));
        // Editing the number is not the only way here: a second press of SHOW with the same text
        // fires no change signal, and the values of the first search would otherwise stay under a
        // "not found" message.
        clearValues();
        return;
    }
    // These four assignments cover the same fields clearValues() empties, so a repeated search
    // leaves nothing over from the one before.
    m_lblCancellDate->setText(found->date);
    m_lblAppBy->setText(found->approvedBy);
    m_lblCanAuth->setText(found->authority);
    m_tbDesc->setPlainText(found->reason);
}

} // namespace qeb::enquiry
