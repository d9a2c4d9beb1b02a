// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/log/ReleaseAction.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "platform/db/Connections.h"
#include "platform/ui/Messages.h"

#include <QLineEdit>

namespace qeb::postal {

// Runs one press of the reprint button: an empty box and a missing right each end it with a
// message, otherwise the gateway decides and its outcome is shown. The focus then goes back to the
// box for the next number.
void allowReprint(PostalReleaseGateway::Kind kind, QLineEdit *box)
{
    app::guarded([&] {
        using Refusal = PostalReleaseGateway::Refusal;
        // An empty box is said to be so before anything else, also to a user without the right.
        if (box->text().trimmed().isEmpty()) {
            ui::Messages::information(PostalReleaseGateway::message(Refusal::Empty));
            box->setFocus();
            return;
        }
        PostalReleaseGateway gateway(db::cnnMain(), app::globals().strDlSchema);
        if (!gateway.mayRelease(app::globals().strCurrentUser)) {
            ui::Messages::information(QStringLiteral("Only a supervisor may allow a reprint."));
            box->setFocus();
            return;
        }
        const PostalReleaseGateway::Outcome outcome = gateway.release(kind, box->text());
        // Set before the message, so the operator sees the number really looked up ("123" for
        // "00123"), also when it was refused.
        if (kind == PostalReleaseGateway::Kind::Dl && outcome.refusal != Refusal::Empty)
            box->setText(outcome.memoNo);
        ui::Messages::information(PostalReleaseGateway::message(outcome.refusal));
        // After a refusal the text stays, ready to be corrected.
        if (outcome.refusal == Refusal::None)
            box->clear();
        box->setFocus();
    });
}

} // namespace qeb::postal
