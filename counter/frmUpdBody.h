// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QCloseEvent;
class QLineEdit;
class QPushButton;

namespace qeb::counter {

/// Corrects a registered vehicle's chassis and engine numbers, class, category, body type
/// and fittings.
class frmUpdBody : public ui::Form
{
    Q_OBJECT

public:
    explicit frmUpdBody(QWidget *parent = nullptr);

    /// Reads the class list's code into the class code; the result is always empty.
    QVariant ONLYCODE();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void fillCodeLists();
    void resetSelection();
    void clearChassisEngine();
    QString formKey();
    void show_();
    void pickClass();
    void save();
    void clear();
    void updateSave();
    void updateShow();
    void selectItem(QComboBox *list, const QString &text);

    QLineEdit *m_txtregs = nullptr;
    QLineEdit *m_txtno = nullptr;
    QPushButton *m_cmdShow = nullptr;
    QLineEdit *m_txtchassis = nullptr;
    QLineEdit *m_txtengin = nullptr;
    QComboBox *m_cmdbodyty = nullptr;
    QPushButton *m_cmdSave = nullptr;
    QPushButton *m_cmdClear = nullptr;
    QPushButton *m_cmdExit = nullptr;
    QComboBox *m_cmbvehtype = nullptr;
    QComboBox *m_cmbvhclass = nullptr;
    QCheckBox *m_chkVideo = nullptr;
    QCheckBox *m_chkAudio = nullptr;
    QCheckBox *m_chkAC = nullptr;

    QString m_strRegnKey;   ///< formed from the two boxes
    QString m_shownKey;     ///< the vehicle Show found; Save writes it, empty after Clear
    QString m_strClassText;
    int m_intCodeLength = 0;
    int m_intClassCode = 0;
    db::Recordset m_rsVehMap; ///< closed until the first Show
};

} // namespace qeb::counter
