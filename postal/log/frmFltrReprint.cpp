// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/log/frmFltrReprint.h"
#include "app/ReceiptBox.h"

#include "platform/ui/Controls.h"
#include "platform/ui/TextBoxes.h"
#include "postal/log/ReleaseAction.h"
#include "postal/common/PostalKeys.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qeb::postal {

// Builds the window in which a supervisor picks DL, RC or permit, types a number and allows its
// reprint. The chosen option sets the caption beside the box and, on the button press, the kind
// that release() passes to allowReprint(). That function does the checking, the messages and the
// clearing of the box, so the form keeps no state besides its controls.
frmFltrReprint::frmFltrReprint(QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmFltrReprint"));
    setWindowTitle(QStringLiteral("Forwarding Letter Reprint"));
    useLetterWindowKeys(*this);

    auto *layout = new QVBoxLayout(this);
    auto *frame = ui::named(new QGroupBox(QStringLiteral("SELECT DL/RC/PERMIT"), this),
                            QStringLiteral("Frame1"));
    auto *grid = new QGridLayout(frame);
    m_optDl = ui::named(new QRadioButton(QStringLiteral("For DL"), frame), QStringLiteral("optDl"));
    m_optRc = ui::named(new QRadioButton(QStringLiteral("For RC"), frame), QStringLiteral("optRc"));
    m_optPer = ui::named(new QRadioButton(QStringLiteral("For Permit"), frame),
                         QStringLiteral("optPer"));
    grid->addWidget(m_optDl, 0, 0);
    grid->addWidget(m_optRc, 0, 1);
    grid->addWidget(m_optPer, 0, 2);
    m_label1 = ui::named(new QLabel(frame), QStringLiteral("Label1"));
    // Hidden until an option supplies its caption, which the preselected one does at the end of
    // the setup.
    m_label1->hide();
    m_txtRcptNo = ui::named(new QLineEdit(frame), QStringLiteral("txtRcptNo"));
    m_txtRcptNo->setMaxLength(10);
    app::makeReceiptBox(m_txtRcptNo, app::ReceiptLetters::Capitals);
    grid->addWidget(m_label1, 1, 0);
    grid->addWidget(m_txtRcptNo, 1, 1, 1, 2);
    layout->addWidget(frame);

    auto *cmdRprint =
        ui::addButton(this, QStringLiteral("cmdRprint"), QStringLiteral("&Allow Reprint"));
    auto *cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    layout->addLayout(ui::buttonRow({cmdRprint, cmdExit}));
    // From the number box Tab goes to Exit first and reaches Allow Reprint last, after the
    // options.
    ui::chainTabOrder({m_txtRcptNo, cmdExit, m_optDl, m_optRc, m_optPer, cmdRprint});
    // Enter moves on only from the number box; for other controls this handler does nothing.
    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_txtRcptNo)
            tabFrom(control);
    });

    // A change of option fires toggled twice, for the button going off and the one going on, and
    // only the latter may set the caption. The caption is captured by value because the connection
    // outlives this call.
    const auto choose = [this](QRadioButton *option, const QString &caption) {
        connect(option, &QRadioButton::toggled, this, [this, caption](bool on) {
            if (!on)
                return;
            m_label1->setText(caption);
            m_label1->show();
        });
    };
    choose(m_optDl, QStringLiteral("Inward Number :"));
    choose(m_optRc, QStringLiteral("Receipt Number:"));
    choose(m_optPer, QStringLiteral("Receipt Number :"));
    // Must follow the choose() calls: the caption is set by the toggled signal, so checking the
    // option earlier would leave the label hidden.
    m_optDl->setChecked(true);

    connect(cmdRprint, &QPushButton::clicked, this, [this] { release(); });
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_txtRcptNo->setFocus();
}

// DL is the fallback when neither RC nor permit is checked, matching the option preselected in the
// constructor.
void frmFltrReprint::release()
{
    using Kind = PostalReleaseGateway::Kind;
    allowReprint(m_optRc->isChecked()    ? Kind::Rc
                 : m_optPer->isChecked() ? Kind::Permit
                                         : Kind::Dl,
                 m_txtRcptNo);
}

} // namespace qeb::postal
