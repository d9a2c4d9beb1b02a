// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QList>

class QGridLayout;
class QLineEdit;
class QWidget;

namespace qeb::enforcement {

struct EnfCase;

/**
 * @brief The fourteen disabled boxes in which the approval and the cancellation show an
 * unpaid case: the texts as stored (dates dd.MM.yyyy), the four amounts as 0.00.
 */
class EnfCaseDisplay
{
public:
    /// Makes the boxes under their names (txtREGN_NO ... txtPENALTY) with their captions in
    /// @p grid, from row @p row on; with @p capitals the registration number and the officer
    /// show in capitals.
    EnfCaseDisplay(QWidget *parent, QGridLayout *grid, int row, bool capitals);

    void show(const EnfCase &shown);
    void clear();
    QLineEdit *box(const char *name) const;

private:
    QList<QLineEdit *> m_boxes;
    bool m_capitals = false;
};

} // namespace qeb::enforcement
