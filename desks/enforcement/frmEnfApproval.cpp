// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/frmEnfApproval.h"

#include "app/Guarded.h"
#include "app/ReportRefusal.h"
#include "desks/enforcement/EnfAdminGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextBoxes.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qeb::enforcement {

// Lets an officer approve a case or set it back to Not Approved, while guarding against a decision
// made meanwhile at another workstation. lookUp() shows a pending case, enables Save and remembers
// in m_known the approval flag it saw. save() sends that flag along with the new choice, and the
// gateway answers whether the case still stood as remembered. m_knownFromSave records whether the
// flag came from a look-up or from a save here, which only changes the wording of the message. A
// look-up has to succeed before the first save.
QString frmEnfApproval::notFoundMessage()
{
    return QStringLiteral("Enforcement No. does not exits");
}

QString frmEnfApproval::decidedElsewhereMessage(bool approvedNow, bool afterSave)
{
    // For approvedNow true and afterSave false it reads "has been approved at another workstation
    // since it was shown".
    return QStringLiteral("The case has been %1 at another workstation since it was %2."
                          " Nothing is saved.")
        .arg(approvedNow ? QStringLiteral("approved") : QStringLiteral("set to Not Approved"),
             afterSave ? QStringLiteral("saved here") : QStringLiteral("shown"));
}

frmEnfApproval::frmEnfApproval(QWidget *parent)
    : EnfForm(QStringLiteral("frmEnfApproval"), QStringLiteral("Enforcement Approval"),
              Focus::Green, parent)
{
    enterActsAsTab();
    auto *layout = new QVBoxLayout(this);
    // The display puts its own controls into the layout and calls lookUp() through the callback.
    // It must exist before the next line, which takes the number box from it.
    m_display = std::make_unique<EnfCaseDisplay>(this, layout, true, [this] { lookUp(); });
    m_txtENF_NO = m_display->numberBox();
    m_optApproved = ui::named(new QRadioButton(QStringLiteral("Approved"), this),
                              QStringLiteral("optApproved_0"));
    m_optNotApproved = ui::named(new QRadioButton(QStringLiteral("Not Approved"), this),
                                 QStringLiteral("optApproved_1"));
    // Neither is chosen at opening; once one is, one stays chosen.
    auto *choice = new QButtonGroup(this);
    choice->addButton(m_optApproved);
    choice->addButton(m_optNotApproved);
    auto *options = new QHBoxLayout;
    options->addWidget(m_optApproved);
    options->addWidget(m_optNotApproved);
    layout->addLayout(options);
    m_cmdSave = ui::addButton(this, QStringLiteral("cmdSave"), QStringLiteral("Save"));
    // Stays off until a look-up finds a pending case.
    m_cmdSave->setEnabled(false);
    auto *cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("Exit"));
    layout->addLayout(ui::buttonRow({m_cmdSave, cmdExit}));
    ui::chainTabOrder({m_txtENF_NO, m_optApproved, m_optNotApproved, m_cmdSave, cmdExit});

    connect(m_cmdSave, &QPushButton::clicked, this, &frmEnfApproval::save);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_txtENF_NO->setFocus();
}

frmEnfApproval::~frmEnfApproval() = default;

void frmEnfApproval::lookUp()
{
    const QString number = m_txtENF_NO->text();
    // An empty number box is no error: the window stays as it is.
    if (number.isEmpty())
        return;
    app::guarded(
        [&] {
            EnfCase shown;
            QString refusal;
            // Only the pending case fills the display and returns from the lambda; the other two
            // outcomes set a refusal and go on to the clearing below.
            switch (EnfAdminGateway(db::cnnMain()).approvalOf(number, &shown)) {
            case EnfAdminGateway::Approval::NotFound:
                refusal = notFoundMessage();
                break;
            case EnfAdminGateway::Approval::AlreadyApproved:
                refusal = QStringLiteral("Already Approved.");
                break;
            case EnfAdminGateway::Approval::Pending:
                m_display->show(shown);
                m_cmdSave->setEnabled(true);
                // A pending case is not approved, so "N" is the flag the first save expects to
                // find.
                m_known = QStringLiteral("N");
                m_knownFromSave = false;
                return;
            }
            // Forgotten before the message box opens, so no flag of an earlier case outlives the
            // refusal.
            m_known.clear();
            // A case that cannot be approved leaves nothing to save and nothing shown.
            app::showRefusal(
                this, {refusal, QString(), ui::MessageKind::Information, windowTitle()});
            m_cmdSave->setEnabled(false);
            m_display->clear();
        },
        ui::MessageKind::Critical, ui::kMainWindowTitle);
}

void frmEnfApproval::save()
{
    // Read once, so the flag sent to the gateway and the one remembered afterwards come from the
    // same choice.
    const bool approving = m_optApproved->isChecked();
    bool overtaken = false;
    // The callback reports by its text: empty for a stored decision, otherwise the message for the
    // user.
    const bool saved = m_display->writeCase(
        [&] {
            const EnfAdminGateway::Decision decision =
                EnfAdminGateway(db::cnnMain()).setApproved(m_txtENF_NO->text(), approving, m_known);
            switch (decision) {
            case EnfAdminGateway::Decision::Saved:
                return QString();
            case EnfAdminGateway::Decision::NotFound:
                return notFoundMessage();
            case EnfAdminGateway::Decision::ApprovedElsewhere:
            case EnfAdminGateway::Decision::UnapprovedElsewhere:
                break;
            }
            // Tells this failure from an unknown number, which leaves the display and the Save
            // button as they are.
            overtaken = true;
            return decidedElsewhereMessage(
                decision == EnfAdminGateway::Decision::ApprovedElsewhere, m_knownFromSave);
        },
        QStringLiteral("Record Updated"));
    if (saved) {
        // A further Save writes the choice again, over the flag written here.
        m_known = approving ? QStringLiteral("Y") : QStringLiteral("N");
        // Example: after a look-up ("N") and a saved approval, m_known is "Y". If the user then
        // picks Not Approved, the next save expects "Y"; should the case have been reset
        // elsewhere, the message says "since it was saved here".
        m_knownFromSave = true;
    } else if (overtaken) {
        // Decided at another workstation: as after a look-up that refuses the case, nothing
        // is left to save and nothing shown.
        m_known.clear();
        // Save comes back only through a new look-up, which reads the case as it now stands.
        m_cmdSave->setEnabled(false);
        m_display->clear();
    }
}

} // namespace qeb::enforcement
