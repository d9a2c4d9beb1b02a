// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicReportCriteria.h"

#include "platform/ui/MaskedDateBox.h"

namespace qeb::licence {

bool typedDate(const app::ReportForm &form, const QString &name)
{
    return form.control<ui::MaskedDateBox>(name)->isValidDate();
}

std::vector<app::ReportCriterion> periodBoxes(const QString &from, const QString &fromLabel,
                                              const QString &to, const QString &toLabel)
{
    return {app::ReportCriterion::maskedDate(from, QStringLiteral("From Date:"))
                .labelled(fromLabel)
                .uncheckedDate(),
            app::ReportCriterion::maskedDate(to, QStringLiteral("To Date:"))
                .labelled(toLabel)
                .uncheckedDate()
                .beside()};
}

app::ReportCheck refusal(std::function<bool(const app::ReportForm &)> refused,
                         const QString &text, const QString &focus)
{
    app::ReportCheck c;
    c.test = [refused = std::move(refused), text](const app::ReportForm &form) {
        return refused(form) ? text : QString();
    };
    c.focus = focus;
    return c;
}

app::ReportCheck onlyWhen(std::function<bool(const app::ReportForm &)> applies,
                          app::ReportCheck check)
{
    check.test = [applies = std::move(applies),
                  test = std::move(check.test)](const app::ReportForm &form) {
        return applies(form) ? test(form) : QString();
    };
    return check;
}

} // namespace qeb::licence
