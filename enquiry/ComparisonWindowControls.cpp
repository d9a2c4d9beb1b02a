// SPDX-License-Identifier: LicenseRef-QEB
#include "enquiry/ComparisonWindowControls.h"

#include "app/Today.h"
#include "enquiry/EnquiryComparisonGateway.h"
#include "platform/db/Connections.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Form.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qeb::enquiry {

void setUpComparisonWindow(ui::Form *window, const QString &name)
{
    window->setObjectName(name);
    window->setWindowTitle(QStringLiteral("Compare Data for Transactions  : :"));
    window->setEnterMovesFocus(false);
    window->setEscapeCloses(false);
    window->setFocusHighlight(false);
    window->setStyleSheet(QStringLiteral("QDialog, QGroupBox, QLabel { background: %1; }")
                              .arg(QLatin1String(kEnquiryBackground)));
}

QHBoxLayout *stepButtons(QPushButton *previous, QPushButton *next)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(previous);
    row->addWidget(next);
    row->addStretch();
    return row;
}

QLabel *dataChangeHeading(QWidget *parent, const QString &name)
{
    auto *heading = ui::named(new QLabel(QStringLiteral("REPORT  ON  REGN.  DATA CHANGE"), parent),
                              name);
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet(QStringLiteral(
        "QLabel { color: blue; font-family: 'Liberation Sans', Arial; font-size: 12pt;"
        " font-weight: bold; text-decoration: underline; }"));
    return heading;
}

ui::DatePicker *workstationDatePicker(QWidget *parent, const QString &name)
{
    auto *picker = ui::named(new ui::DatePicker(parent), name);
    picker->showMonthName();
    picker->setDate(app::workstationToday());
    return picker;
}

QGroupBox *dateRangeFrame(QWidget *parent, ui::DatePicker *&start, ui::DatePicker *&end)
{
    auto *frame = new QGroupBox(QStringLiteral("Enter Date"), parent);
    start = workstationDatePicker(frame, QStringLiteral("DTPicker3"));
    end = workstationDatePicker(frame, QStringLiteral("DTPicker4"));
    auto *dates = new QHBoxLayout(frame);
    dates->addWidget(new QLabel(QStringLiteral("Start Date :"), frame));
    dates->addWidget(start);
    dates->addWidget(new QLabel(QStringLiteral("End Date :"), frame));
    dates->addWidget(end);
    return frame;
}

void offerChangedNumbers(QComboBox *numbers, const QString &changeType, bool byChangeStamp,
                         const QDate &from, const QDate &to)
{
    numbers->clear();
    numbers->setEditText(QString());
    if (changeType != QLatin1String("All"))
        return;
    numbers->addItems(EnquiryComparisonGateway(db::cnnMain())
                          .changedNumbers(byChangeStamp
                                              ? EnquiryComparisonGateway::Stamp::Change
                                              : EnquiryComparisonGateway::Stamp::Operation,
                                          from, to));
    numbers->setCurrentIndex(-1);
    numbers->setEditText(QString());
}

} // namespace qeb::enquiry
