// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "enquiry/ComparisonPanel.h"
#include "enquiry/EnquiryComparisonGateway.h"
#include "enquiry/OwnerEnquiryForm.h"

#include <QList>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QPushButton;

namespace qeb::ui {
class DatePicker;
}

namespace qeb::enquiry {

/**
 * @brief What the two registration-data change windows (old data, new data) share: the change
 * type "All", the date range whose end date offers the numbers changed in it, the number box,
 * "Go >>", "E&xit", "&Previous", "&Next" and the comparison panel. Enter in a date picker or the
 * number box moves on; taking the number box runs numberBoxEntered(); "Go >>" runs search().
 * Each window lays the controls out and steps in its own way.
 */
class DataChangeForm : public OwnerEnquiryForm
{
    Q_OBJECT

public:
    ComparisonPanel *panel() const { return m_panel; }

protected:
    /// The window @p name with its panel of @p config; the number list by @p stamp.
    DataChangeForm(const QString &name, ComparisonPanel::Config config,
                   EnquiryComparisonGateway::Stamp stamp, QWidget *parent);

    /// The date frame, the number frame, "Go >>" and "E&xit", side by side.
    QHBoxLayout *selectionRow();
    /// The date pickers, the number box, "Go >>" and "E&xit", in their tab order.
    QList<QWidget *> selectionOrder() const;

    /// A selector named @p name that reads "All" and offers nothing; typing is allowed.
    QComboBox *allSelector(const QString &name);

    /// What the focus entering the number box empties.
    virtual void numberBoxEntered() = 0;
    /// "Go >>".
    virtual void search() = 0;

    ComparisonPanel *m_panel = nullptr;
    QComboBox *m_combo1 = nullptr; ///< the change type; only "All" offers numbers
    ui::DatePicker *m_dtPicker3 = nullptr;
    ui::DatePicker *m_dtPicker4 = nullptr;
    QComboBox *m_txtRegnNo = nullptr;
    QPushButton *m_cmdSearch = nullptr;
    QPushButton *m_cmdExit = nullptr;
    QPushButton *m_cmdPrev = nullptr;
    QPushButton *m_cmdNext = nullptr;

private:
    /// Empties the number box (its text too) and, when the change type reads exactly "All",
    /// offers the vehicles changed in the date range.
    void offerChangedNumbers();

    EnquiryComparisonGateway::Stamp m_stamp;
    QGroupBox *m_dateFrame = nullptr;
    QGroupBox *m_numberFrame = nullptr;
};

} // namespace qeb::enquiry
