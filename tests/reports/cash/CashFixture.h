// SPDX-License-Identifier: LicenseRef-QEB
#pragma once

#include "app/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/Connections.h"
#include "reports/cash/CashWindows.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace qeb::cash::test {

/// The past day of the report tests' collections.
inline const QDate kDay(2020, 3, 10);

/// The day on which each money desk of the program took one receipt (writeMoneyDay).
inline const QDate kMoneyDay(2021, 6, 15);
/// What the desks the cash reports cover took on kMoneyDay: every amount of every receipt
/// of the day but the two card fees.
inline constexpr double kMoneyDayTaken = 1090     // arrear tax: tax, penalty, service fee
                                         + 1615   // lifetime difference
                                         + 775    // additional-tax arrear
                                         + 250    // miscellaneous head: fee, fine, service fee
                                         + 50     // miscellaneous postal fee
                                         + 1920   // enforcement case with tax
                                         + 410    // enforcement case without tax
                                         + 15;    // form sale

/// The window fixture with the database as the program's connect leaves it (master data and
/// the program's own tables) and the cash windows registered.
class CashFixture : public qeb::test::WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        runConnectUpkeep();
        app::globals().strDlSchema = qeb::test::TestDatabase::dlSchema().toUpper();
        registerCashReportWindows();
    }

    QPushButton *button(const char *name) const { return child<QPushButton>(name); }
    void setDate(const char *name, const QDate &day) { child<QDateEdit>(name)->setDate(day); }
    void choose(const char *name, const QString &text)
    {
        child<QComboBox>(name)->setEditText(text);
    }
    /// Runs the statements of @p sql, separated by ";", one after the other.
    void execScript(const QString &sql)
    {
        for (const QString &statement : sql.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            exec(statement);
    }

    QDate today() { return db::cnnMain().serverToday(); }

    /// One receipt of every money desk on kMoneyDay, each with every kind of money its desk
    /// takes, as the desks write them; nothing else of the demo falls on that day.
    void writeMoneyDay()
    {
        execScript(
            QStringLiteral(
                "INSERT INTO tpx_tax_arrear (reg_no, receipt_no, receipt_dt, usr_cd, amount,"
                " penelty, service_fee, switch)"
                " VALUES ('MD01  0001', 'MD000001', %1, 'CASHIER1', 1000, 50, 40, 'P');"
                "INSERT INTO tpx_misc_account (receipt_no, usr_cd, reg_no, receipt_dt, amnt,"
                " pnlty, service_fee, tax_mode) VALUES"
                " ('MD000002', 'CASHIER1', 'MD01  0002', %1, 1500, 75, 40, 'L'),"
                " ('MD000003', 'CASHIER1', 'MD01  0003', %1, 700, 35, 40, 'A');"
                "INSERT INTO tpx_arrear_tax_collection (arrear_rcpt_no, arrear_regn_no, arrear_dt,"
                " arrear_user_cd, headno, head, dept_cd, arrear_amount, feeamount, fineamount,"
                " sfeeamount, pfeeamount) VALUES"
                " ('MD000004', 'MD01  0004', %1, 'CASHIER1', 5, 'Security Deposit', 'FEES',"
                "  250, 200, 10, 40, 0),"
                " ('MD000005', 'MD01  0005', %1, 'CASHIER1', 49, 'Postal Fee', 'FEES',"
                "  50, 0, 0, 0, 50);"
                "INSERT INTO tpx_enforcement_trans (enf_no, regn_no, receipt_no, receipt_dt,"
                " cashier_cd, tax_amnt, penalty, fee_amnt, fine, service_fee, transaction_fee,"
                " payment_stat, approved) VALUES"
                " ('MD06', 'MD01  0006', 'MD000006', %1, 'CASHIER1', 1200, 60, 500, 100, 40, 20,"
                "  'Y', 'Y'),"
                " ('MD07', 'MD01  0007', 'MD000007', %1, 'CASHIER1', NULL, NULL, 300, 50, 40, 20,"
                "  'Y', 'Y');"
                "INSERT INTO tpx_sale_form (deal_cd, form_no, form_desc, cnt, rate, amnt, status,"
                " receipt_dt, receipt_no) VALUES ('CASHIER1', 'F20', 'FORM 20', 3, 5, 15, 'A', %1,"
                " 'MD000008');"
                // The card fees: the vendor's print fees of a smart card, which these reports
                // do not count.
                "INSERT INTO tpx_cardowner (card_rcpt_no, govt_rcpt_no, regn_no, usr, amt,"
                " card_fees_dt) VALUES ('MD000009', 'D00000001', 'MD01  0009', 'CASHIER1', 50, %1);"
                "INSERT INTO %2.tpx_40 (acc_no, fromwhom, totalcard, totalfees, user_id, user_dt,"
                " app_no) VALUES ('MD000010', 'HOLDER', 1, 50, 'CASHIER1', %1, '5001');"
                "INSERT INTO %2.tpx_pelorin_acc (acc_no, fromwhom, totalcard, totalfees, user_id,"
                " user_dt) VALUES ('MD000010', 'HOLDER', 1, 50, 'CASHIER1', %1)")
                .arg(QStringLiteral("date '%1'").arg(kMoneyDay.toString(Qt::ISODate)),
                     qeb::test::TestDatabase::dlSchema()));
    }
};

} // namespace qeb::cash::test
