// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "access/AccessUserActivityGateway.h"
#include "platform/ui/Form.h"

#include <QVector>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace qeb::ui {
class DatePicker;
class ReportListView;
}

namespace qeb::access {

/**
 * @brief The user activity monitor: what one user of the vehicle system did in a range of
 * days, one list per kind of work. Reads only.
 *
 * A double-click on an entry publishes its registration number as the registration under
 * review (app/RegistrationUnderReview.h), hides the monitor and opens the owner-record
 * comparison; the monitor comes back when the comparison goes.
 */
class frmQuery : public ui::Form
{
    Q_OBJECT

public:
    explicit frmQuery(QWidget *parent = nullptr);

private:
    struct Pane
    {
        AccessUserActivityGateway::Search kind;
        QPushButton *button = nullptr;
        QGroupBox *frame = nullptr;
        ui::ReportListView *list = nullptr;
    };

    void buildControls();
    void formLoad();
    void userBoxValidate();
    void runSearch(const Pane &pane);
    void openOwnerComparison();

    AccessUserActivityGateway m_activity;
    int m_pickedIndex = -1;
    ui::DatePicker *m_dtPicker1 = nullptr;
    ui::DatePicker *m_dtPicker2 = nullptr;
    QLineEdit *m_txtUserCD = nullptr;
    QComboBox *m_cmbUser = nullptr;
    QVector<Pane> m_panes;
};

} // namespace qeb::access
