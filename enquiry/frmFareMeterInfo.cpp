// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/frmFareMeterInfo.h"

#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "enquiry/EnquiryFareMeterGateway.h"
#include "enquiry/EnquiryLists.h"
#include "enquiry/FareMeterReport.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ReportListView.h"
#include "platform/ui/TextBoxes.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::enquiry {

namespace {
const QString kBox = QStringLiteral("txtEngNo");
} // namespace

frmFareMeterInfo::frmFareMeterInfo(QWidget *parent)
    : app::ReportForm(declaration(), parent)
{
    auto *entry = new QGroupBox(QStringLiteral("Enter Registration No. :"));
    m_txtEngNo = ui::named(new QLineEdit(entry), kBox);
    m_txtEngNo->setMaxLength(10);
    ui::makeUpperCase(m_txtEngNo);
    (new QVBoxLayout(entry))->addWidget(m_txtEngNo);
    addContent(entry);

    auto *meters = new QGroupBox(QStringLiteral("Fare Meter No. :"));
    m_list = ui::named(new ui::ReportListView(meters), QStringLiteral("ListView1"));
    setColumns(m_list, {{QStringLiteral("Fare Meter No."), 3500},
                        {QStringLiteral("Fitness Check Date"), 2000}});
    (new QVBoxLayout(meters))->addWidget(m_list);
    addContent(meters);
    resize(520, 420);

    connect(this, &ui::Form::enterPressed, this, [this](QWidget *control) {
        if (control == m_txtEngNo)
            tabFrom(control);
    });
    addLeaveCheck(m_txtEngNo, [this] {
        bool leaves = false;
        app::guarded([&] { leaves = lookUp(); });
        return leaves;
    });
    m_txtEngNo->setFocus();
}

app::ReportDeclaration frmFareMeterInfo::declaration()
{
    app::ReportAction print{QStringLiteral("cmdPrint"), QStringLiteral("&Print Slip")};
    print.step = [](app::ReportForm &form) {
        // The number as typed.
        EnquiryFareMeterGateway meters(db::cnnMain());
        auto slip = FareMeterReport::fill(meters, form.control<QLineEdit>(kBox)->text());
        if (!slip)
            throw app::ReportRefused({EnquiryFareMeterGateway::notEnoughText()});
        return slip;
    };
    print.preview = report::PreviewMode::ModalMaximized;

    app::ReportDeclaration d;
    d.name = QStringLiteral("frmFareMeterInfo");
    d.caption = QStringLiteral("Fare Meter Information.");
    d.actions = {print};
    d.exitCaption = QStringLiteral("&Exit");
    // The look-up refuses an empty box: Exit leaves without it, or the window opened could
    // never be closed by Exit.
    d.exitSkipsChecks = true;
    // Enter in the box moves on, which looks the number up; no other key of the window's own,
    // and Esc does nothing. The focused box wears the office's green, its text selected.
    d.escape = app::ReportEscape::Ignored;
    d.enterMovesFocus = false;
    return d;
}

bool frmFareMeterInfo::lookUp()
{
    m_list->clearRows();
    const TextRows meters =
        EnquiryFareMeterGateway(db::cnnMain()).meters(app::regnNoKeyOf(m_txtEngNo->text()));
    if (meters.isEmpty()) {
        ui::Messages::exclamation(EnquiryFareMeterGateway::noMeterText(), QStringLiteral("Info"));
        return false;
    }
    appendRows(m_list, meters);
    return true;
}

} // namespace qeb::enquiry
