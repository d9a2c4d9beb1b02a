// SPDX-License-Identifier: LicenseRef-QEB
#include "reports/licence/LicWindowParts.h"

#include "platform/ui/Controls.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"

#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace qeb::licence {

// Supplies the small parts the licence windows are put together from: tests on date boxes, the
// pair of period boxes, refusals, and ready-named controls. A refusal can be declared as a check,
// which hands back its text, or raised in the middle of a step by an exception. The control makers
// set the object name at once, so a control can later be found by it.
bool untyped(const app::ReportForm &form, const QString &name)
{
    return form.text(name).trimmed() == kBlankMask;
}

bool typedDate(const app::ReportForm &form, const QString &name)
{
    return form.control<ui::MaskedDateBox>(name)->isValidDate();
}

// Both dates are marked as unchecked, so a window that needs valid dates adds its own checks, as
// the status log does.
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
    // An empty string means passed, so @p text must not be empty or the refusal would go
    // unnoticed.
    c.test = [refused = std::move(refused), text](const app::ReportForm &form) {
        return refused(form) ? text : QString();
    };
    c.focus = focus;
    return c;
}

void stopWith(const QString &text, const QString &focus, ui::MessageKind kind)
{
    // Does not return: the steps after the call are skipped.
    throw app::ReportRefused({text, focus, kind});
}

QRadioButton *option(QWidget *frame, const char *name, const char *caption)
{
    auto *button = ui::named(new QRadioButton(QString::fromLatin1(caption), frame),
                             QString::fromLatin1(name));
    // The frame must already have a layout, as its pointer is used without a test.
    frame->layout()->addWidget(button);
    return button;
}

ui::ReportListView *listView(const char *name, const QStringList &headers)
{
    auto *list = ui::named(new ui::ReportListView, QString::fromLatin1(name));
    list->setHeaders(headers);
    return list;
}

QLineEdit *upperCaseBox(const char *name, int maxLength)
{
    auto *box = ui::named(new QLineEdit, QString::fromLatin1(name));
    ui::makeUpperCase(box);
    // Zero or less sets no limit and leaves the one QLineEdit starts with.
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

} // namespace qeb::licence
