// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QList>
#include <QString>

#include <functional>

class QBoxLayout;
class QLineEdit;

namespace qeb::ui {
class Form;
}

namespace qeb::enforcement {

struct EnfCase;

/**
 * @brief The case number box txtENF_NO (capitals; leaving it looks the case up) and the
 * fourteen disabled boxes in which the approval and the cancellation show an unpaid case: the
 * texts as stored (dates dd.MM.yyyy), the four amounts as 0.00.
 */
class EnfCaseDisplay
{
public:
    /// Makes the boxes under their names (txtENF_NO, txtREGN_NO ... txtPENALTY) with their
    /// captions in @p layout of @p window; with @p capitals the registration number and the
    /// officer show in capitals. Leaving the number box runs @p lookUp.
    EnfCaseDisplay(ui::Form *window, QBoxLayout *layout, bool capitals,
                   const std::function<void()> &lookUp);

    QLineEdit *numberBox() const { return m_number; }

    void show(const EnfCase &shown);
    void clear();
    QLineEdit *box(const char *name) const;

    /**
     * @brief Runs @p write, which answers why it wrote nothing (empty when it wrote; a
     * failure is shown in a box without an icon); when it wrote, tells @p written under the
     * window's title and empties the boxes, otherwise tells its answer.
     * @return true when it wrote.
     */
    bool writeCase(const std::function<QString()> &write, const QString &written);

private:
    ui::Form *m_window = nullptr;
    QLineEdit *m_number = nullptr;
    QList<QLineEdit *> m_boxes;
    bool m_capitals = false;
};

} // namespace qeb::enforcement
