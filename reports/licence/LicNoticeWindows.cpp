// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicNoticeWindows.h"

#include "app/LicenceSchema.h"
#include "app/Today.h"
#include "platform/db/Connections.h"
#include "platform/ui/Messages.h"
#include "reports/licence/LicNoticePrinter.h"

namespace qeb::licence {

namespace {
// Lists the windows that print a notice for a typed licence number and builds the declaration of
// each. A spec gives the name, the caption and the kind; the kind alone decides what Print does.
// When pressed, Print reads the number box, has a LicNoticePrinter fill the printout and hands it
// back for printing, or throws a refusal the user sees.
const QString kNoticeNumber = QStringLiteral("txtDLNo");
} // namespace

const std::vector<NoticeWindowSpec> &noticeWindows()
{
    using Kind = NoticeWindowSpec::Kind;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<NoticeWindowSpec> specs = {
        {QStringLiteral("frmDLNoticeTNT"), QStringLiteral("DL Notice TransNonTrans"),
         Kind::VerificationNotice},
        {QStringLiteral("frmDLNoWiseVerLetter"), QStringLiteral("DL No Wise Verification Letter"),
         Kind::VerificationLetter},
        {QStringLiteral("frmLetter1"), QStringLiteral("Form1"), Kind::NonTransportOrder},
    };
    return specs;
}

app::ReportDeclaration noticeWindowDeclaration(const NoticeWindowSpec &spec)
{
    using Kind = NoticeWindowSpec::Kind;
    app::ReportAction print{QStringLiteral("cmdPrint"), QStringLiteral("&Print...")};
    // The kind is captured by value, because the step runs when the button is pressed and must not
    // depend on the spec still existing.
    print.step = [kind = spec.kind](app::ReportForm &form) {
        // The printer expects a number without outer blanks, so they are taken off here.
        const QString number = form.text(kNoticeNumber).trimmed();
        // The verification notice and letter read their licences under the fixed schema,
        // whatever the settings name.
        LicNoticePrinter printer(db::cnnMain(), kind == Kind::NonTransportOrder
                                                    ? app::licenceSchema()
                                                    : app::fixedLicenceSchema());
        // The date comes from the server, so a wrong clock on the workstation does not reach the
        // paper.
        const QString today = app::getServerDateText();
        // The last branch takes whatever the first two do not name. A kind added to the enum would
        // print the non-transport order until it gets a branch here.
        NoticeFill fill = kind == Kind::VerificationNotice ? printer.verificationNotice(number, today)
                          : kind == Kind::VerificationLetter
                              ? printer.verificationLetter(number, today)
                              : printer.nonTransportOrder(number, today);
        if (fill.refusal == NoticeFill::Refusal::CriteriaMismatch)
            throw app::ReportRefused({QStringLiteral("Criteria Mismatch")});
        // Without the letter head nothing is printed and nothing is said.
        return std::move(fill.printout);
    };
    print.printsDirectly = true;
    print.errorTitle = QString(ui::kMainWindowTitle);

    app::ReportDeclaration d;
    app::handleNamedKeysOnly(d);
    d.name = spec.name;
    d.caption = spec.caption;
    d.criteriaCaption = QStringLiteral("Enter DL No And Take Print ");
    d.criteria = {app::ReportCriterion::text(kNoticeNumber, QStringLiteral("Driving License Number :"))
                      .capitals()
                      .movesOnAtEnter()};
    // The action is copied into the list, so it has to be complete by now; later changes to print
    // would not reach the window.
    d.actions = {print};
    d.exitCaption = QStringLiteral("&Exit");
    return d;
}

} // namespace qeb::licence
