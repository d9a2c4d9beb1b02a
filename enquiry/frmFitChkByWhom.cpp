// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmFitChkByWhom.h"

#include "app/Guarded.h"
#include "app/ReceiptBox.h"
#include "enquiry/EnquiryFitCheckGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TextBoxes.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::enquiry {

frmFitChkByWhom::frmFitChkByWhom(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmFitChkByWhom"));
    setWindowTitle(QStringLiteral("  Fitness  Checked  By  Whom  ?"));
    // Enter in the box moves on, which looks the receipt up; Esc does nothing; the focused
    // box is yellow, its text not selected.
    setEscapeCloses(false);
    setFocusColour(QColor(0xFF, 0xFF, 0x00));
    setFocusSelectsText(false);

    m_txtRcptNo = ui::named(new QLineEdit(this), QStringLiteral("txtRcptNo"));
    app::makeReceiptBox(m_txtRcptNo, app::ReceiptLetters::Capitals);
    const auto answer = [this](const QString &name) {
        auto *label = ui::named(new QLabel(this), name);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 18);
        return label;
    };
    m_lblFitChkBy = answer(QStringLiteral("lblFitChkBy"));
    m_lblFitDt = answer(QStringLiteral("lblFitDt"));
    auto *grid = new QGridLayout;
    grid->addWidget(ui::addCaption(this, QStringLiteral("Enter  Receipt  No.  :"),
                                   QStringLiteral("Label1")), 0, 0);
    grid->addWidget(m_txtRcptNo, 0, 1);
    grid->addWidget(ui::addCaption(this, QStringLiteral("Fitness  Checked  By  ::"),
                                   QStringLiteral("Label2")), 1, 0);
    grid->addWidget(m_lblFitChkBy, 1, 1);
    grid->addWidget(ui::addCaption(this, QStringLiteral("On"), QStringLiteral("Label4")), 2, 0,
                    Qt::AlignRight);
    grid->addWidget(m_lblFitDt, 2, 1);

    auto *exit = ui::addButton(this, QStringLiteral("Command1"), QStringLiteral("E&xit"));
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(ui::buttonRow({exit}));
    ui::chainTabOrder({m_txtRcptNo, exit});

    connect(m_txtRcptNo, &QLineEdit::textChanged, this, [this] {
        m_lblFitChkBy->clear();
        m_lblFitDt->clear();
    });
    addLeaveCheck(m_txtRcptNo, [this] {
        app::guarded([this] { lookUp(); });
        return true;
    });
    m_txtRcptNo->setFocus();
}

void frmFitChkByWhom::lookUp()
{
    // The number as typed.
    const auto entry = EnquiryFitCheckGateway(db::cnnMain()).find(m_txtRcptNo->text());
    if (!entry)
        return;
    m_lblFitChkBy->setText(entry->userName);
    m_lblFitDt->setText(entry->date);
}

} // namespace qeb::enquiry
