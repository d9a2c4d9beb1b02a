// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/frmHSRPExemptConf.h"

#include "app/Guarded.h"
#include "app/ReportWindow.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::counter {

// Asks for the final confirmation and, on Yes, writes the exemption it was given. It keeps its own
// copy of the exemption, and yes() passes that to the gateway, which reports whether the vehicle
// still qualified. The caller reads the outcome in two steps: Accepted means written, and
// otherwise refused() tells a late refusal from a simple No.
frmHSRPExemptConf::frmHSRPExemptConf(const CounterHsrpGateway::Exemption &exemption,
                                     QWidget *parent)
    : ui::Form(parent)
    , m_exemption(exemption)
{
    setObjectName(QStringLiteral("frmHSRPExemptConf"));
    setWindowTitle(ui::kApplicationTitle);

    auto *warning = ui::addCaption(this, QStringLiteral("Are You Sure ? Reversing Will Not Be Possible."),
                                   QStringLiteral("lblWarning"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(11.25);
    font.setBold(true);
    font.setItalic(true);
    warning->setFont(font);
    warning->setStyleSheet(QStringLiteral("color: #800000;"));
    m_cmdNo = ui::addButton(this, QStringLiteral("cmdNo"), QStringLiteral("No"));
    m_cmdYes = ui::addButton(this, QStringLiteral("cmdYes"), QStringLiteral("Yes"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdYes);
    buttons->addWidget(m_cmdNo);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(warning);
    layout->addLayout(buttons);
    // No comes first in the tab order and takes the first focus, although Yes stands to its left,
    // so the focus must be moved on purpose before a key can press Yes.
    ui::chainTabOrder({m_cmdNo, m_cmdYes});

    app::handleNamedKeysOnly(*this);
    connect(m_cmdNo, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_cmdYes, &QPushButton::clicked, this, [this] { yes(); });
    m_cmdNo->setFocus();
}

void frmHSRPExemptConf::yes()
{
    // A failure is told with the information icon; the window stays for another try.
    CounterHsrpGateway::Written written;
    const bool done = app::guarded(
        [this, &written] { written = CounterHsrpGateway(db::cnnMain()).exempt(m_exemption); },
        ui::MessageKind::Information);
    // Without this return a failed write would go on to test a result that was never filled in.
    if (!done)
        return;
    if (written.check != CounterHsrpGateway::Check::Exportable) {
        // Fitted or exempted since the check: told as the check tells it, and nothing to retry.
        m_refused = true;
        // The dialog is closed before the message is shown, so the text does not appear over a
        // question that can no longer be answered. m_refused is already set by then, ready for the
        // caller to read once exec() returns.
        reject();
        ui::Messages::information(CounterHsrpGateway::message(written.check));
        return;
    }
    accept();
}

} // namespace qeb::counter
