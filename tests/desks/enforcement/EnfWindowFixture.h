// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "platform/ui/Messages.h"
#include "tests/desks/enforcement/EnfFixture.h"

#include <QComboBox>
#include <QPushButton>

namespace qeb::enforcement::test {

/// The title of the program's own message boxes.
inline const QString kApp = ui::kApplicationTitle;

/// The window tests' fixture: the demo data's cases, CASHIER1 at the desk.
class EnfWindowFixture : public EnfFixture
{
protected:
    /// Picks @p text from the list of combo box @p name as the operator does.
    void pick(const char *name, const QString &text);
    /// Types @p name into the officer box cmbSeizBy key by key, and leaves it with Tab.
    void typeOfficer(const QString &name);
    /// The name of the control that has the focus (a combo box for its edit box).
    QString focusName() const;
    /// The last message box as kind, title and text.
    const ui::MessageRecorder::Message &lastMessage() const { return m_messages.last(); }
    /// Clicks Save and expects exactly one message, @p expected, and the focus in @p focus.
    void expectSaveRefused(const ui::MessageRecorder::Message &expected, const char *focus);
    /// The column @p column of case @p enfNo, as text.
    QString caseColumn(const QString &enfNo, const char *column);
};

} // namespace qeb::enforcement::test
