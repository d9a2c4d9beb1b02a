// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/frmEnfCancel.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "desks/enforcement/EnfAdminGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::enforcement {

// Finds an unpaid case by its number and cancels it on the user's order. The case display owns the
// number box and is handed lookUp as its callback; lookUp shows the case and turns Cancel on, or
// clears the display and turns Cancel off. cancelCase passes the write to the display's writeCase,
// together with the text to show on success. Both paths use the same refusal text.
QString frmEnfCancel::notFoundMessage()
{
    return QStringLiteral("Either the number does not exist OR payment has been made.");
}

frmEnfCancel::frmEnfCancel(QWidget *parent)
    : EnfForm(QStringLiteral("frmEnfCancel"), QStringLiteral("Enforcement Cancelation"),
              Focus::Plain, parent)
{
    enterActsAsTab();
    auto *layout = new QVBoxLayout(this);
    m_display = std::make_unique<EnfCaseDisplay>(this, layout, false, [this] { lookUp(); });
    m_txtENF_NO = m_display->numberBox();
    m_cmdCancel = ui::addButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    auto *cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("Exit"));
    layout->addLayout(ui::buttonRow({m_cmdCancel, cmdExit}));
    ui::chainTabOrder({m_txtENF_NO, m_cmdCancel, cmdExit});

    connect(m_cmdCancel, &QPushButton::clicked, this, &frmEnfCancel::cancelCase);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_txtENF_NO->setFocus();
}

frmEnfCancel::~frmEnfCancel() = default;

void frmEnfCancel::lookUp()
{
    const QString number = m_txtENF_NO->text();
    // An empty box is no error: nothing is asked of the database, and the display and the Cancel
    // button stay as they are.
    if (number.isEmpty())
        return;
    app::guarded(
        [&] {
            const auto found = EnfAdminGateway(db::cnnMain()).unpaidCase(number);
            if (!found) {
                ui::Messages::information(notFoundMessage(), windowTitle());
                m_cmdCancel->setEnabled(false);
                m_display->clear();
                return;
            }
            m_display->show(*found);
            m_cmdCancel->setEnabled(true);
        },
        ui::MessageKind::Plain);
}

void frmEnfCancel::cancelCase()
{
    m_display->writeCase(
        [this] {
            // The write answers with text: empty once the gateway has cancelled the case, the
            // refusal when it returns false. The number comes from the box at this moment, with
            // the current user's name beside it.
            return EnfAdminGateway(db::cnnMain())
                           .cancel(m_txtENF_NO->text(), app::globals().strCurrentUser)
                       ? QString()
                       : notFoundMessage();
        },
        QStringLiteral("Record Canceled."));
}

} // namespace qeb::enforcement
