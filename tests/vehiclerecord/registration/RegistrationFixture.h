// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "tests/app/AppDbFixture.h"
#include "tests/vehiclerecord/OutcomeAssertions.h"

#include "tests/support/QStringPrinter.h"
#include "vehiclerecord/clsRegistration.h"
#include "app/ValueText.h"

#include <QStringList>

#include <ostream>
#include <utility>
#include <vector>

namespace qeb::test {

/// A fresh demo database and a registration class on cnnMain. The class's demo rows are the
/// series DR18, receipts RG1800nn, cashier REGCASH1 and books DR*.
class RegistrationFixture : public AppDbFixture
{
protected:
    vehiclerecord::clsRegistration &reg() { return m_reg; }

    /// The tables that key a vehicle by its registration number (owner first), each with its
    /// number column: a vehicle given a new number moves in all of them.
    static const std::vector<std::pair<const char *, const char *>> &numberedTables()
    {
        static const std::vector<std::pair<const char *, const char *>> tables = {
            {"owner", "regn_no"},
            {"account", "a_reg_no"},
            {"account_fee_period", "regn_no"},
            {"hypth", "h_reg_no"},
            {"hypth_past", "h_reg_no"},
            {"hypth_cont", "h_reg_no"},
            {"fitness_info", "f_reg_no"},
            {"fitness_past", "f_reg_no"},
            {"comveh", "regn_no"},
            {"ex_army_veh", "regn_no"},
            {"audit_recovery", "regn_no"},
            {"axle", "regn_no"},
            {"trailer", "regn_no"},
            {"side_trailer", "regn_no"},
            {"other_stat_veh", "new_regn_no"},
            {"vehins", "regn_no"},
            {"vehins_hist", "regn_no"},
            {"pucc_veh", "regn_no"},
            {"pvt_re_regn", "regn_no"},
            {"p_owner", "regn_no"},
            {"owner_admin", "regn_no"},
            {"noc_cancel", "regn_no"},
            {"import_veh", "regn_no"},
            {"rd_tax", "r_reg_no"},
            {"ard_tax", "r_reg_no"},
            {"tax_clear", "regn_no"},
            {"atax_clear", "regn_no"},
            {"tmp_regn_dtl", "regn_no"},
            {"tax_exem", "regn_no"},
            {"fitness_fee", "f_reg_no"},
            {"pmtfee", "veh_no"},
            {"veh_conversion", "new_regn_no"},
            {"verify_owner", "regn_no"},
            {"verify_dtls", "regn_no"},
            {"verify_fitness_info", "f_reg_no"},
            {"reg_draft", "veh_no"},
            {"oth_off_payment", "veh_no"},
            {"pvt_mvi_chk", "regn_no"}};
        return tables;
    }

    /// One row keyed by @p number in each of numberedTables() (the owner row bare but its number).
    void placeEverywhere(const QString &number)
    {
        for (const auto &[table, column] : numberedTables())
            cnn().exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(QLatin1String(table), QLatin1String(column)),
                       {number});
    }

    /// The tables of numberedTables() holding a row keyed by @p number.
    QStringList tablesHolding(const QString &number)
    {
        QStringList found;
        for (const auto &[table, column] : numberedTables())
            if (count(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(QLatin1String(table), QLatin1String(column)),
                      {number})
                > 0)
                found << QLatin1String(table);
        return found;
    }

    /// A vehicle record's satellite particulars, every group present and empty (@p otherState
    /// other-state elements: 8, or 16 for a backlog record).
    static vehiclerecord::OwnerSatellites emptySatellites(int otherState = 8)
    {
        vehiclerecord::OwnerSatellites s;
        const auto empties = [](int n) { return QStringList(n, QString()); };
        s.insData = empties(5);
        s.exArmyData = empties(3);
        s.impVehData = empties(5);
        s.tmpRgnData = empties(12);
        s.otherStateData = empties(otherState);
        s.axleTyre = empties(4);
        s.axleWt = empties(4);
        s.retrofittingDtl = empties(10);
        s.comVehOtherData = empties(6);
        s.rplData = empties(5);
        return s;
    }

    /// One field of every row, as list cells show it.
    static QStringList column(const db::Recordset &rs, const QString &field)
    {
        QStringList out;
        const int index = rs.fieldIndex(field);
        for (const db::Recordset::Row &row : rs.rows())
            out << app::valueText(row.value(index));
        return out;
    }


    vehiclerecord::clsRegistration m_reg;
};

} // namespace qeb::test
