// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/enforcement/frmEnfOwnDtls.h"

#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::enforcement {

namespace {

// Builds a read-only pop-up that lays out one vehicle's owner details, its black list standing and
// the reason and action recorded with it. showFor calls create, which reads the details through
// the gateway and gives nullptr, after a message, when there are none; otherwise the constructor
// turns them into labels and showFor runs the window modally. The two tables of Field drive the
// layout: each entry pairs a caption with a name that serves both as the label's object name and
// as the key of its value in the details.
struct Field
{
    const char *caption;
    const char *name;
};

// The order here is the order of the rows on screen. An empty caption carries on the address begun
// above it, so lblAdd2 and lblCity sit under lblAdd1 without a caption.
const Field kLeft[] = {
    {"Own_Name  :", "lblOName"}, {"F_name  :", "lblFName"},  {"Regn_Dt.  :", "mskRegnDt"},
    {"P_Address  :", "lblAdd1"}, {"", "lblAdd2"},            {"", "lblCity"},
    {"PIN :", "lblPin"},         {"Vh_Class  :", "lblVhClass"}, {"Chasi_No.  :", "lblChasi"},
    {"Eng_No.  :", "lblEng"},    {"Cubic_Cap :", "lblCubic"}, {"Tax_Clr_Fr  :", "mskClrFr"},
    {"Tax_Clr_To  :", "mskClrTo"}};
// Ten entries stand beside the thirteen on the left, so the last three rows have no right half.
const Field kRight[] = {
    {"Seat_Cap  :", "lblSeatCap"},   {"Unld_Wt.  :", "lblUnld"}, {"LD_Wt.  :", "lblLd"},
    {"Rcpt_No.  :", "lblRcpt"},      {"No_of_Cyl.  :", "lblNoCyl"}, {"HP  :", "lblHP"},
    {"Fitness_UpTo", "mskFitDt"},    {"AC_Fitted :", "lblACfit"},
    {"Audio_Fitted :", "lblAudFit"}, {"Video_fitted :", "lblVidFit"}};

} // namespace

frmEnfOwnDtls::frmEnfOwnDtls(const OwnerDetails &details, QWidget *parent)
    : EnfForm(QStringLiteral("frmEnfOwnDtls"), QStringLiteral("O W N E R    D E T A I L S  ::"),
              Focus::Plain, parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *regn = ui::named(new QLabel(details.fields.value(QStringLiteral("lblRG")), this),
                           QStringLiteral("lblRG"));
    regn->setFrameShape(QFrame::Box);
    layout->addWidget(regn, 0, Qt::AlignLeft);

    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    // Puts the caption in the given column and its value in the next. A name that is not among the
    // fields gives an empty value, so its label stays blank.
    const auto place = [&](const Field &field, int row, int column) {
        grid->addWidget(ui::addCaption(frame, QString::fromLatin1(field.caption)), row, column);
        const QString name = QString::fromLatin1(field.name);
        grid->addWidget(ui::named(new QLabel(details.fields.value(name), frame), name), row,
                        column + 1);
    };
    int row = 0;
    for (const Field &field : kLeft)
        place(field, row++, 0);
    // The count starts again so that the right table fills columns 2 and 3 beside the first rows
    // of the left one.
    row = 0;
    for (const Field &field : kRight)
        place(field, row++, 2);
    layout->addWidget(frame);

    auto *listed = ui::named(new QLabel(QStringLiteral("This Vehicle is Black Listed."), this),
                             QStringLiteral("Label33"));
    auto *notListed = ui::named(
        new QLabel(QStringLiteral("This Vehicle is Not Black Listed."), this),
        QStringLiteral("Label2"));
    // Both labels are built and exactly one of them is shown.
    listed->setVisible(details.blackListed);
    notListed->setVisible(!details.blackListed);
    layout->addWidget(listed);
    layout->addWidget(notListed);
    auto *reasons = new QGridLayout;
    reasons->addWidget(ui::addCaption(this, QStringLiteral("Reason  ::")), 0, 0);
    reasons->addWidget(ui::named(new QLabel(details.complaint, this), QStringLiteral("lblReason")),
                       0, 1);
    reasons->addWidget(ui::addCaption(this, QStringLiteral("Action Taken  ::")), 1, 0);
    reasons->addWidget(
        ui::named(new QLabel(details.actionTaken, this), QStringLiteral("lblActnTkn")), 1, 1);
    layout->addLayout(reasons);

    auto *cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    layout->addWidget(ui::buttonFrame(this, {cmdExit}));
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

frmEnfOwnDtls *frmEnfOwnDtls::create(const QString &regnKey, QWidget *parent)
{
    const std::optional<OwnerDetails> details = EnfOwnerGateway(db::cnnMain()).details(regnKey);
    if (!details) {
        ui::Messages::information(QStringLiteral("Vehicle No. does not registered with this RA."),
                                  QString(ui::kMainWindowTitle));
        return nullptr;
    }
    // The pop-up belongs to the parent; without one, the caller has to delete it.
    return new frmEnfOwnDtls(*details, parent);
}

void frmEnfOwnDtls::showFor(const QString &regnKey, QWidget *parent)
{
    frmEnfOwnDtls *popup = create(regnKey, parent);
    if (!popup)
        return;
    // Closing destroys the pop-up, so the pointer must not be used once exec() has returned.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->exec();
}

} // namespace qeb::enforcement
