// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include <QString>

namespace qeb::db {
class Connection;
}

namespace qeb::forms {

/// The master of printed forms TPX_FORM_CD: a kind of form is added once, never changed.
class FormsMasterGateway
{
public:
    enum class Refusal { None, NoFormNo, NoDescription, NoRate, Duplicate };

    explicit FormsMasterGateway(db::Connection &connection);

    /// Adds the form @p formNo with @p description and the whole-rupee @p rate (digits; leading
    /// zeros dropped). Refused when a value is blank or the form number is in the master.
    Refusal save(const QString &formNo, const QString &description, const QString &rate);

    static QString message(Refusal refusal);

private:
    db::Connection &m_cnn;
};

} // namespace qeb::forms
