// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "tests/app/AppDbFixture.h"

#include "vehiclerecord/tax/ClsTaxSlab.h"

#include <QVariantMap>

namespace qeb::test {

/// A fresh demo database and an engine on cnnMain, with helpers that write small rate
/// fixtures. The fixture's classes (31 to 33) and families (T...) are none of the demo's.
class TaxEngineFixture : public AppDbFixture
{
protected:
    void SetUp() override
    {
        AppDbFixture::SetUp();
        m_engine = std::make_unique<vehiclerecord::ClsTaxSlab>(cnn());
    }
    void TearDown() override
    {
        m_engine.reset();
        AppDbFixture::TearDown();
    }

    vehiclerecord::ClsTaxSlab &engine() { return *m_engine; }

    /// A slab of @p family for classes 31 to 33 over 2000-2099, tax type 58, every number 0 and
    /// both surcharge types "Rs." unless @p values says otherwise.
    void slab(const QString &family, int code, const QVariantMap &values)
    {
        QVariantMap row{{"vch_type", family},        {"slab_code", code},
                        {"tax_type", 58},            {"tax_mode", "Y"},
                        {"other_criteria", 0},       {"seat_deduct", 0},
                        {"sale_percent", 0},         {"percent_upto", 0},
                        {"flat_rate", 0},            {"unit_on", 0},
                        {"unit_no", 0},              {"min_tax", 0},
                        {"max_tax", 0},              {"surcharge1", 0},
                        {"sur_type1", "Rs."},        {"surcharge2", 0},
                        {"sur_type2", "Rs."},        {"rebate", 0},
                        {"tax_on_vch", ",31,32,33,"}, {"date_from", QDate(2000, 4, 1)},
                        {"date_to", QDate(2099, 3, 31)}};
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            row.insert(it.key(), it.value());
        insert(QStringLiteral("tax_slab"), row);
    }

    /// A component of a slab: every number 0 unless @p values says otherwise.
    void component(const QString &family, int slabCode, int addCode, const QVariantMap &values)
    {
        QVariantMap row{{"vch_type", family}, {"slab_code", slabCode}, {"add_code", addCode},
                        {"tax_on", 0},        {"l_range", 0},          {"u_range", 0},
                        {"no_of_unit", 0},    {"sale_percent", 0},     {"flat_rate", 0},
                        {"unit_on", 0},       {"unit_no", 0},          {"min_tax", 0},
                        {"max_tax", 0}};
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            row.insert(it.key(), it.value());
        insert(QStringLiteral("tax_slab_add"), row);
    }

    /// Parameter rows of the fixture's classes: 31 plain, 32 in calendar quarters, 33 in
    /// calendar months.
    void classParameters()
    {
        for (const auto &[cls, quarter, month] : {std::tuple{31, "N", "N"}, std::tuple{32, "Y", "N"},
                                                  std::tuple{33, "N", "Y"}})
            insert(QStringLiteral("tax_slab_vch_parm"),
                   {{"vch_class", cls},
                    {"eff_fm", QDate(2000, 4, 1)},
                    {"eff_upto", QDate(2099, 3, 31)},
                    {"chkcalendarqtr", QString::fromLatin1(quarter)},
                    {"chkcalendarmonth", QString::fromLatin1(month)}});
    }

    static vehiclerecord::TaxVehicle vehicle(const QString &family, int vchClass = 31)
    {
        vehiclerecord::TaxVehicle v;
        v.slabFamily = family;
        v.vchClass = vchClass;
        return v;
    }

    std::unique_ptr<vehiclerecord::ClsTaxSlab> m_engine;
};

} // namespace qeb::test
