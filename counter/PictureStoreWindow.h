// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;

namespace qeb::counter {

/// Stores a picture file in the database under an id and shows a stored picture again (the
/// window named Form1).
class PictureStoreWindow : public ui::Form
{
    Q_OBJECT

public:
    explicit PictureStoreWindow(QWidget *parent = nullptr);

private:
    void browse();
    void save();
    void get();
    void showStored(bool stored);

    QLineEdit *m_txtId = nullptr;
    QLineEdit *m_txtId1 = nullptr;
    QPushButton *m_cmdBrowse = nullptr;
    QPushButton *m_cmdSave = nullptr;
    QPushButton *m_cmdGet = nullptr;
    QLabel *m_imgPhoto = nullptr;
    QLabel *m_Image1 = nullptr;
    QStackedLayout *m_pictures = nullptr;
    QString m_chosenFile; ///< the file last chosen in the dialog
};

} // namespace qeb::counter
