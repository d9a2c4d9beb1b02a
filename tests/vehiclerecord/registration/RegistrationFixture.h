// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "tests/app/AppDbFixture.h"
#include "tests/vehiclerecord/OutcomeAssertions.h"

#include "tests/support/QStringPrinter.h"
#include "vehiclerecord/RegistrationNumberGateway.h"
#include "vehiclerecord/clsRegistration.h"
#include "app/ValueText.h"

#include <QStringList>

#include <ostream>
#include <vector>

namespace qeb::test {

/// A fresh demo database and a registration class on cnnMain. The class's demo rows are the
/// series DR18, receipts RG1800nn, cashier REGCASH1 and books DR*.
class RegistrationFixture : public AppDbFixture
{
protected:
    vehiclerecord::clsRegistration &reg() { return m_reg; }

    using NumberedTable = vehiclerecord::RegistrationNumberGateway::NumberedTable;
    /// The tables that key a vehicle by its registration number: owner, then those the number
    /// move carries along. A vehicle given a new number moves in all of them.
    static const std::vector<NumberedTable> &numberedTables()
    {
        static const std::vector<NumberedTable> tables = [] {
            std::vector<NumberedTable> all{{"owner", "regn_no"}};
            const auto &moved = vehiclerecord::RegistrationNumberGateway::numberedTables();
            all.insert(all.end(), moved.begin(), moved.end());
            return all;
        }();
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

    /// The 51 particulars of a car as the record entry takes them (element 12 the registration
    /// type "N", 13 the class 3): seats "12.5" and standing "13.5" round to the even
    /// neighbour, the owner serial and floor area are 0, the sale amount is typed grouped.
    static QStringList owner(const QString &name = QStringLiteral("REC OWNER"))
    {
        return {name,      "FATHER", "ADD ONE", "ADD TWO", "KELMORE",    "781001", "P1",   "P2",     "PCITY",
                "781002",  "1",      "0",       "N",       "3",          "7",      "ABC ONE", "4",   "80",
                "12.5",    "13.5",   "900",     "1300",    "1",          "ECH1",   "EEN1", "SAL",    "RED",
                "3",       "2024",   "09/04/2039", "18",   "N",          "L",      "",     "P",      "0",
                "12,500",  "",       "7",       "01/04/2024", "2400",    "1197",   "0",    "1500",   "4000",
                "1700",    "Y",      "N",       "N",       "LMV",        "GARAGE"};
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
