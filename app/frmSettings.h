// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/clsDBConnect.h"
#include "platform/ui/Form.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace qeb::app {

/**
 * @brief Asks for the database connection (server, port, database, user, password and,
 * optionally, the licence schema's own log-in), tests it and stores it for the current user;
 * then opens the logon window.
 */
class frmSettings : public ui::Form
{
    Q_OBJECT

public:
    explicit frmSettings(QWidget *parent = nullptr);
    ~frmSettings() override;

    /// Offers the known servers in the vehicle-side list.
    void GetDrivers();
    /// The same for the licence-only list.
    void GetDrivers2();

private:
    /// The fields of one connection.
    struct Fields
    {
        QComboBox *server = nullptr;
        QLineEdit *port = nullptr;
        QLineEdit *database = nullptr;
        QLineEdit *user = nullptr;
        QLineEdit *password = nullptr;
    };

    /// A frame with the five fields named @p names (server, port, database, user, password)
    /// beside their @p labels.
    QGroupBox *buildFields(const QString &name, const QString &caption, const QStringList &names,
                           const QStringList &labels, Fields &fields);
    void buildWindow();
    void wireActions();
    /// Fills the fields from the session's PostgreSQL environment, where it has one.
    void showEnvironment();

    static QString connectionStringOf(const Fields &fields, bool trimDatabase);
    bool validateSettings();
    bool testDlConnection();
    void testConnection();
    void apply();
    void cancel();
    void testDlOnlyConnection();
    void applyDlOnly();
    void cancelDlOnly();
    bool leavePassword();
    bool leaveDlPassword();
    bool leaveDlOnlyPassword();
    void showSavedMessage();
    /// The settings store refused the values: said once, the window stays open.
    void showUnsavedMessage();
    void closeAndOpen(const QString &logonWindow);

    QString strRcConnection;
    bool blnRcTested = false;
    QString strDlConnection;
    bool blnDlTested = false;
    int intRcSaved = 0;
    int intDlSaved = 0;
    std::unique_ptr<clsDBConnect> objDbConnect;

    QFrame *Frame1 = nullptr;
    Fields m_rc;
    QCheckBox *chkPelorin = nullptr;
    QGroupBox *frameDL = nullptr;
    Fields m_dl;
    QPushButton *cmdTestCnnOrcl = nullptr;
    QPushButton *cmdApply = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *Command1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    Fields m_dlOnly;
    QPushButton *cmdTestCnnOrcl2 = nullptr;
    QPushButton *cmdApply2 = nullptr;
    QPushButton *cmdCancel2 = nullptr;
    QFrame *Frame4 = nullptr;
    QCheckBox *chkRC = nullptr;
    QCheckBox *chkDL = nullptr;
    QFrame *Frame3 = nullptr;
};

} // namespace qeb::app
