// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "desks/forms/FormsWindows.h"
#include "tests/support/WidgetHelpers.h"
#include "tests/support/WindowFixture.h"

#include <QComboBox>
#include <QPushButton>

namespace qeb::forms::test {

/**
 * @brief The window fixture with the forms windows registered. The demo gives CASHIER1 the
 * running book CB02 at 0042 of 0500 and, in hand, F20 95, F29 0, F30 40 and F35 25.
 */
class FormsFixture : public qeb::test::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        registerFormsWindows();
    }

    /// The count @p seller holds of @p form; -1 when there is no stock row.
    qint64 inHand(const char *seller, const char *form)
    {
        const QVariant held = scalar(QStringLiteral("SELECT cnt FROM tpx_user_form_stock"
                                                    " WHERE deal_cd = ? AND form_no = ?"),
                                     {QString::fromLatin1(seller), QString::fromLatin1(form)});
        return held.isNull() ? -1 : held.toLongLong();
    }

    QPushButton *button(const char *name) const { return child<QPushButton>(name); }

    /// Drops the list of @p combo down and picks @p text from it, as the operator does.
    void pick(const char *combo, const QString &text)
    {
        auto *box = child<QComboBox>(combo);
        qeb::test::openAndCloseList(box);
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
};

} // namespace qeb::forms::test
