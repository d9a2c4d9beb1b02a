// SPDX-License-Identifier: LicenseRef-QEB
#include "desks/tax/TaxReceiptWindow.h"

#include "app/FormHelpers.h"
#include "app/Guarded.h"
#include "app/RegnNoKey.h"
#include "desks/tax/TaxWindowKeys.h"
#include "platform/ui/Controls.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qeb::tax {

TaxReceiptWindow::TaxReceiptWindow(const QString &name, const QString &title,
                                   const QString &actionCaption, ui::MessageKind actionErrors,
                                   QWidget *parent)
    : ui::Form(parent)
{
    setObjectName(name);
    setWindowTitle(title);
    useDeskKeys(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(registrationFrame(this, QStringLiteral("txtRegNo"), &m_txtRegNo));
    QWidget *panel = nullptr;
    m_row = TaxReceiptBoxes::add(this, &panel);
    layout->addWidget(panel);
    m_cmdReprint = ui::addButton(this, QStringLiteral("cmdReprint"), actionCaption);
    m_cmdReprint->setEnabled(false);
    m_cmdCancel = ui::addButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Clear"));
    m_cmdExit = ui::addButton(this, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    layout->addWidget(ui::buttonFrame(this, {m_cmdReprint, m_cmdCancel, m_cmdExit}));
    ui::chainTabOrder(QList<QWidget *>{m_txtRegNo, m_cmdReprint, m_cmdCancel, m_cmdExit}
                      + m_row.all());

    addLeaveCheck(m_txtRegNo, [this] { return lookUp(); });
    setSkipsLeaveChecks(m_cmdCancel);
    setSkipsLeaveChecks(m_cmdExit);
    connect(m_txtRegNo, &QLineEdit::textChanged, this, [this] { clearRow(); });
    connect(m_cmdReprint, &QPushButton::clicked, this,
            [this, actionErrors] { app::guarded([this] { act(); }, actionErrors); });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] {
        app::guarded(
            [this] {
                app::clearControls(this);
                m_cmdReprint->setEnabled(false);
                m_txtRegNo->setFocus();
            },
            ui::MessageKind::Information);
    });
    connect(m_cmdExit, &QPushButton::clicked, this, &QWidget::close);
    m_txtRegNo->setFocus();
}

void TaxReceiptWindow::clearRow()
{
    m_row.clear();
    m_cmdReprint->setEnabled(false);
}

bool TaxReceiptWindow::lookUp()
{
    if (m_txtRegNo->text().trimmed().isEmpty())
        return true;
    bool passed = false;
    app::guarded(
        [this, &passed] {
            clearRow();
            const std::optional<TaxArrearCase> found = findCase(app::regnNoKeyOf(m_txtRegNo->text()));
            if (!found) {
                m_txtRegNo->setFocus();
                return;
            }
            m_found = *found;
            m_row.show(*found);
            m_cmdReprint->setEnabled(!m_row.txtrecno->text().trimmed().isEmpty());
            passed = true;
        },
        ui::MessageKind::Information);
    return passed;
}

} // namespace qeb::tax
