// SPDX-License-Identifier: LicenseRef-QEB
#include "postal/log/ReleaseAction.h"

#include "app/Globals.h"
#include "app/Guarded.h"
#include "platform/db/Connections.h"
#include "platform/ui/Messages.h"

#include <QLineEdit>

namespace qeb::postal {

void allowReprint(PostalReleaseGateway::Kind kind, QLineEdit *box)
{
    app::guarded([&] {
        PostalReleaseGateway gateway(db::cnnMain(), app::globals().strDlSchema);
        if (!gateway.mayRelease(app::globals().strCurrentUser)) {
            ui::Messages::information(QStringLiteral("Only a supervisor may allow a reprint."));
            box->setFocus();
            return;
        }
        using Refusal = PostalReleaseGateway::Refusal;
        const PostalReleaseGateway::Outcome outcome = gateway.release(kind, box->text());
        if (kind == PostalReleaseGateway::Kind::Dl && outcome.refusal != Refusal::Empty)
            box->setText(outcome.memoNo);
        ui::Messages::information(PostalReleaseGateway::message(outcome.refusal));
        if (outcome.refusal == Refusal::None)
            box->clear();
        box->setFocus();
    });
}

} // namespace qeb::postal
