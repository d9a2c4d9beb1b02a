// SPDX-License-Identifier: LicenseRef-QEB
// Several workstations drawing receipt numbers and allotting registration numbers at once.
#include "tests/support/WindowFixture.h"
#include "tests/support/HeldLock.h"
#include "tests/vehiclerecord/OutcomeAssertions.h"

#include "vehiclerecord/RegistrationVerificationGateway.h"
#include "vehiclerecord/clsRegistration.h"
#include "vehiclerecord/tax/ClsTaxSlab.h"
#include "vehiclerecord/tax/TaxSlabReceiptGateway.h"
#include "app/ReceiptLock.h"
#include "platform/db/Connections.h"
#include "platform/db/KeyLock.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"

#include <QDate>
#include <QList>
#include <QSet>

#include <functional>
#include <mutex>

using namespace qeb;
using namespace qeb::vehiclerecord;
using Outcome = qeb::vehiclerecord::Outcome;

namespace {

using RegistrationAtOnce = test::WindowFixture;

constexpr int kDesks = 4;
constexpr int kEach = 6;

/// Every registration book expired but a common one of @p prefix, at @p current of 1..999.
void onlyCommonBook(const QString &prefix, int current)
{
    db::cnnMain().exec(QStringLiteral("UPDATE rcptno_mast SET expired = 'Y'"));
    db::cnnMain().exec(QStringLiteral("INSERT INTO rcptno_mast (prefix, number_no, current_no, u_no, user_id, issue_dt)"
                                      " VALUES (?, 1, ?, 999, '-All-', current_date)"),
                       {prefix, current});
}

} // namespace

TEST_F(RegistrationAtOnce, DrawsAllotmentsCertificateTemporaryAndApplicationNumbersAreUnique)
{
    // One common book, and a series whose first numbers are taken here and there.
    onlyCommonBook(QStringLiteral("CC"), 101);
    exec(QStringLiteral("INSERT INTO up_mast (cat, seri, alpha, num) VALUES ('CX', 'CX18', 'Q', 1)"));
    exec(QStringLiteral("INSERT INTO owner (regn_no) VALUES ('CX18Q 0002'), ('CX18Q 0005')"));
    exec(QStringLiteral("INSERT INTO fancy_register (regn_no) VALUES ('CX18Q 0003')"));

    std::mutex guard;
    QStringList receipts;
    QStringList numbers;
    QStringList certificates;
    QStringList temporaries;
    QStringList applications;
    QStringList failures;
    atOnce(kDesks, [&](db::Connection &cnn, int desk) {
        clsRegistration reg(cnn);
        for (int i = 0; i < kEach; ++i) {
            try {
                const QString certificate = reg.getNewTradeCertNo().value_or(QString());
                const QString temporary = reg.getTempVehNo(desk % 2 == 0).value_or(QString());
                const QString application = reg.getNewApplNo(QStringLiteral("A")).value_or(QString());
                // A fee receipt: the number drawn and its line written in one transaction.
                db::Transaction receipt(cnn);
                const QString number = reg.getNewMloRcpt(QStringLiteral("DESK%1").arg(desk)).value_or(QString());
                cnn.exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd, fees) VALUES (?, 'CX', 99, 40)"),
                         {number});
                receipt.commit();
                // An approval: the number allotted and the vehicle written under it.
                db::Transaction approval(cnn);
                const QString vehicle = reg.getVehicleNumber(QStringLiteral("CX")).value_or(QString());
                cnn.exec(QStringLiteral("INSERT INTO owner (regn_no, o_name) VALUES (?, ?)"),
                         {vehicle, QStringLiteral("DESK%1").arg(desk)});
                approval.commit();
                std::lock_guard<std::mutex> lock(guard);
                receipts << number;
                numbers << vehicle;
                certificates << certificate;
                temporaries << temporary;
                applications << application;
            } catch (const db::DbError &e) {
                std::lock_guard<std::mutex> lock(guard);
                failures << e.message() + QStringLiteral(" in ") + e.statement();
            } catch (const std::exception &e) {
                std::lock_guard<std::mutex> lock(guard);
                failures << QString::fromUtf8(e.what());
            }
        }
    });
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(receipts.size(), kDesks * kEach);
    EXPECT_EQ(QSet<QString>(receipts.cbegin(), receipts.cend()).size(), kDesks * kEach);
    EXPECT_EQ(count(QStringLiteral("SELECT current_no FROM rcptno_mast WHERE prefix = 'CC'")), 101 + kDesks * kEach);
    ASSERT_EQ(numbers.size(), kDesks * kEach);
    EXPECT_EQ(QSet<QString>(numbers.cbegin(), numbers.cend()).size(), kDesks * kEach);
    EXPECT_FALSE(numbers.contains(QStringLiteral("CX18Q 0002")));
    EXPECT_FALSE(numbers.contains(QStringLiteral("CX18Q 0003")));
    EXPECT_EQ(QSet<QString>(certificates.cbegin(), certificates.cend()).size(), kDesks * kEach);
    EXPECT_EQ(count(QStringLiteral("SELECT run_no FROM trade_cert_mast")), 41 + kDesks * kEach);
    EXPECT_EQ(QSet<QString>(temporaries.cbegin(), temporaries.cend()).size(), kDesks * kEach);
    EXPECT_EQ(QSet<QString>(applications.cbegin(), applications.cend()).size(), kDesks * kEach);
    EXPECT_EQ(count(QStringLiteral("SELECT running_num FROM running_no_mast WHERE catg = 'A'")), 41 + kDesks * kEach);
    // The numbers are the first free ones, without a gap: 1, 4, 6, 7, ...
    EXPECT_EQ(count(QStringLiteral("SELECT max(substr(regn_no, 7)::int) FROM owner WHERE regn_no LIKE 'CX18Q%'")),
              kDesks * kEach + 3);
}

TEST_F(RegistrationAtOnce, OneStepDecidedFromSeveralDesksIsAppliedOnce)
{
    // Pending changes of address of one vehicle, entered by CLERK1.
    constexpr int kSteps = 6;
    for (int i = 0; i < kSteps; ++i) {
        const QString receipt = QStringLiteral("RG1832%1").arg(i, 2, 10, QLatin1Char('0'));
        exec(QStringLiteral("INSERT INTO temp_aprove (recp_no, pur_cd, deal_cd) VALUES (?, 54, 'CLERK1')"), {receipt});
        exec(QStringLiteral("INSERT INTO verify_dtls (rcpt_no, regn_no, pur_cd) VALUES (?, 'DR18S 0002', 54)"), {receipt});
    }
    const QStringList address{"SECOND ROAD", "WARD 2", "DARANG", "781005", "01/11/2010", "10/01/1997", "SHED 3"};
    std::mutex guard;
    QStringList results;
    atOnce(kDesks, [&](db::Connection &cnn, int desk) {
        clsRegistration reg(cnn);
        for (int i = 0; i < kSteps; ++i) {
            const QString receipt = QStringLiteral("RG1832%1").arg(i, 2, 10, QLatin1Char('0'));
            // A refusal recorded alone first: written while the step waits, refused once another
            // desk's approval applied the change, which would otherwise be approved again.
            const Outcome recorded = reg.updtTransVerifyDet(receipt, QStringLiteral("DR18S 0002"), QStringLiteral("54"),
                                                            QStringLiteral("DESK%1").arg(desk), QStringLiteral("19/11/2010"),
                                                            QStringLiteral("N"), {});
            const Outcome result = reg.UpdateChangeOfAddress(receipt, QStringLiteral("DR18S 0002"), address,
                                                             QStringLiteral("DESK%1").arg(desk), QStringLiteral("19/11/2010"),
                                                             true, QStringLiteral("Y"), {}, false);
            std::lock_guard<std::mutex> lock(guard);
            if (!recorded.done() && !recorded.detail.endsWith(QLatin1String("is already approved.")))
                results << recorded.detail;
            results << (result.done() ? QStringLiteral("approved") : result.detail);
        }
    });
    EXPECT_EQ(results.count(QStringLiteral("approved")), kSteps) << results.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(results.filter(QStringLiteral("is already approved.")).size(), (kDesks - 1) * kSteps) << results.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM add_hist WHERE rcpt_no LIKE 'RG1832%'")), kSteps);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM verify_dtls WHERE rcpt_no LIKE 'RG1832%' AND verified_flag = 'Y'")),
              kSteps);
}

TEST_F(RegistrationAtOnce, BatchApprovalsAllotUniqueNumbers)
{
    // Each desk approves its own batches of new registrations, plus one vehicle all of them list.
    constexpr int kBatches = 3;
    constexpr int kPerBatch = 4;
    const auto provisional = [](int desk, int batch, int i) {
        return QStringLiteral("P%1%2%3").arg(desk).arg(batch).arg(i, 2, 10, QLatin1Char('0'));
    };
    const QString shared = QStringLiteral("PSHARED");
    QStringList all{shared};
    for (int desk = 0; desk < kDesks; ++desk)
        for (int batch = 0; batch < kBatches; ++batch)
            for (int i = 0; i < kPerBatch; ++i)
                all << provisional(desk, batch, i);
    for (const QString &number : all) {
        exec(QStringLiteral("INSERT INTO owner (regn_no, o_name, deal_cd) VALUES (?, 'NEW', 'CLERK1')"), {number});
        const QString receipt = QStringLiteral("Z31") + number;
        exec(QStringLiteral("INSERT INTO verify_dtls (rcpt_no, regn_no, pur_cd) VALUES (?, ?, 19)"), {receipt, number});
        exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd, fees) VALUES (?, ?, 19, 600)"), {receipt, number});
    }
    std::mutex guard;
    QStringList results;
    atOnce(kDesks, [&](db::Connection &cnn, int desk) {
        clsRegistration reg(cnn);
        for (int batch = 0; batch < kBatches; ++batch) {
            QStringList numbers{QString(), shared};
            for (int i = 0; i < kPerBatch; ++i)
                numbers << provisional(desk, batch, i);
            const Outcome result = reg.ApproveManyTrans(true, false, false, numbers, numbers, {},
                                                        QStringLiteral("DESK%1").arg(desk), {}, 0, 0,
                                                        int(numbers.size() - 1));
            std::lock_guard<std::mutex> lock(guard);
            results << result.detail;
        }
    });
    // The shared vehicle is approved by the first batch to reach it; later ones no longer find
    // it under its provisional number.
    EXPECT_EQ(results, QStringList(kDesks * kBatches, QString())) << results.join(QLatin1Char('\n')).toStdString();
    const QStringList numbers = [&] {
        QStringList out;
        const db::Recordset rs = query(QStringLiteral("SELECT regn_no FROM verify_dtls WHERE pur_cd = 19 AND verified_flag = 'Y'"
                                                      " AND rcpt_no LIKE 'Z31%'"));
        for (const db::Recordset::Row &row : rs.rows())
            out << row.value(0).toString();
        return out;
    }();
    ASSERT_EQ(numbers.size(), all.size());
    EXPECT_EQ(QSet<QString>(numbers.cbegin(), numbers.cend()).size(), all.size());
    for (const QString &number : numbers)
        EXPECT_TRUE(number.startsWith(QLatin1String("DR18A "))) << number.toStdString();
    // Each vehicle moved with its fee line, and none is left under a provisional number.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM owner WHERE regn_no LIKE 'P%' AND o_name = 'NEW'")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM account a JOIN owner o ON o.regn_no = a.a_reg_no"
                                   " WHERE a.recp_no LIKE 'Z31%'")),
              all.size());
}

// Registrations without a number at once: each takes the second of the workstation's clock,
// so those of one second meet on one number; the owner row's key lets one of them through and
// fails the others whole, so no two vehicles ever share a number.
TEST_F(RegistrationAtOnce, NewRegistrationsWithoutANumberNeverShareOne)
{
    // No fee is due, so the desks only meet over the provisional number.
    std::mutex guard;
    QStringList numbers;
    QStringList failures;
    atOnce(kDesks, [&](db::Connection &cnn, int desk) {
        clsRegistration reg(cnn);
        for (int i = 0; i < 2; ++i) {
            NewVehicle v;
            v.userName = QStringLiteral("DESK%1").arg(desk);
            v.oName = v.userName;
            v.chasiNo = QStringLiteral("PCH%1%2").arg(desk).arg(i);
            v.taxMode = QStringLiteral("L");
            v.otherOffDtls = {QString(), QString(), QString(), QString()};
            v.draftDtls = {QString()};
            v.roadTaxVals = QList<double>(11, 0.0);
            const NewVehicleOutcome out = reg.updateNewVehicle(v);
            std::lock_guard<std::mutex> lock(guard);
            if (out.result.done())
                numbers << out.vehNo;
            else
                failures << out.result.detail;
        }
    });
    EXPECT_FALSE(numbers.isEmpty());
    EXPECT_EQ(numbers.size() + failures.size(), kDesks * 2);
    EXPECT_EQ(QSet<QString>(numbers.cbegin(), numbers.cend()).size(), numbers.size());
    for (const QString &failure : failures)
        EXPECT_TRUE(failure.startsWith(QStringLiteral("Error:"))) << failure.toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM owner WHERE chasi_no LIKE 'PCH%' AND regn_no ~ '^[0-9]{10}$'")),
              numbers.size());
}

TEST_F(RegistrationAtOnce, OneRecordApprovedFromTwoDesksIsNumberedOnce)
{
    exec(QStringLiteral("INSERT INTO tax_slab_vch_parm (vch_class, eff_fm, eff_upto, vch_series) VALUES"
                        " (61, DATE '2000-04-01', DATE '2099-03-31', 'VC18')"));
    exec(QStringLiteral("INSERT INTO up_mast (cat, seri, alpha, num) VALUES ('VC18', 'VC18', 'Q', 1)"));
    exec(QStringLiteral("INSERT INTO owner (regn_no, vh_class, regn_type, deal_cd) VALUES ('0124101099', '61', 'N', 'REGCLERK')"));
    exec(QStringLiteral("INSERT INTO verify_dtls (regn_no, rcpt_no, pur_cd) VALUES ('0124101099', 'RG180999', 19)"));

    std::mutex guard;
    QStringList results;
    atOnce(2, [&](db::Connection &cnn, int desk) {
        clsRegistration reg(cnn);
        const Outcome result = reg.updateOwnerDetVerify(QStringLiteral("0124101099"), QStringLiteral("RG180999"), true,
                                                        {}, QStringLiteral("CLERK%1").arg(desk), QStringLiteral("05/02/2024"));
        std::lock_guard<std::mutex> lock(guard);
        results << (result.done() ? QStringLiteral("VerifySuccess-") + result.value : result.detail);
    });
    results.sort();
    // The second decision waits for the first, then finds no step under the old number.
    EXPECT_EQ(results, (QStringList{"Error: No verification step for receipt RG180999, vehicle 0124101099, purpose 19.",
                                    "VerifySuccess-VC18Q 0001"}));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM owner WHERE regn_no IN ('0124101099', 'VC18Q 0001', 'VC18Q 0002')")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM verify_dtls WHERE rcpt_no = 'RG180999' AND verified_flag = 'Y'")), 1);
}

TEST_F(RegistrationAtOnce, ASecondDeskCancellingOneReceiptWaitsThenFindsItCancelled)
{
    // A fee line of RGX00001 not yet used, and its road tax of the day.
    exec(QStringLiteral("INSERT INTO account (recp_no, recp_dt, a_reg_no, pur_cd, deal_cd, fees, fine) VALUES"
                        " ('RGX00001', DATE '2024-06-10', 'RX01  0001', 20, 'REGCASH1', 200, 0)"));
    exec(QStringLiteral("INSERT INTO rd_tax (recp_no, recp_dt, pur_cd, tax_amt, fine, deal_cd, r_reg_no, tax_mode, draft_cash)"
                        " VALUES ('RGX00001', DATE '2024-06-10', 58, 1200, 0, 'REGCASH1', 'RX01  0001', 'Y', 'C')"));
    // The first desk holds the receipt and cancels it meanwhile; the second desk's cancel
    // waits for it, then finds nothing left to cancel.
    const Outcome second = test::whileHeld<Outcome>(
        m_db, db::cnnMain(), [](db::Connection &cnn) { app::lockReceipts(cnn, {QStringLiteral("RGX00001")}); },
        [](db::Connection &cnn) {
            cnn.exec(QStringLiteral("INSERT INTO account_cancel (recp_no, a_reg_no, pur_cd, fees, fine, reason)"
                                    " SELECT recp_no, a_reg_no, pur_cd, fees, fine, 'FIRST' FROM account WHERE recp_no = 'RGX00001'"));
            cnn.exec(QStringLiteral("DELETE FROM account WHERE recp_no = 'RGX00001'"));
            cnn.exec(QStringLiteral("INSERT INTO rd_tax_cancel (recp_no, r_reg_no, tax_amt, reason) SELECT recp_no, r_reg_no,"
                                    " tax_amt, 'FIRST' FROM rd_tax WHERE recp_no = 'RGX00001'"));
            cnn.exec(QStringLiteral("DELETE FROM rd_tax WHERE recp_no = 'RGX00001'"));
        },
        [](db::Connection &cnn) {
            return clsRegistration(cnn).cancelReceipt(QStringLiteral("RGX00001"), QStringLiteral("RX01  0001"),
                                                      QStringLiteral("SECOND"), false, false, QStringLiteral("10-Jun-2024"),
                                                      QStringLiteral("CANC2"));
        });
    EXPECT_TRUE(test::refusedAs(second, Refusal::AlreadyCancelled, QStringLiteral("The receipt RGX00001 is cancelled already.")));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM account_cancel WHERE recp_no = 'RGX00001'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM rd_tax_cancel WHERE recp_no = 'RGX00001'")), 1);
}

TEST_F(RegistrationAtOnce, TwoFirstEntriesOfATemporaryRegistrationOpenOneStep)
{
    exec(QStringLiteral("INSERT INTO temp_owner (tmp_regn_no, chasi_no, o_name) VALUES ('DR18T 0019', 'TCH19', 'TEMP')"));
    exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd, fees) VALUES ('RGT00015', 'DR18T 0019', 15, 100)"));
    // The first desk's entry has opened the step, not yet committed, when the second desk
    // saves the same receipt's entry as a first one.
    const Outcome second = test::whileHeld<Outcome>(
        m_db, db::cnnMain(),
        [](db::Connection &cnn) { db::lockKey(cnn, RegistrationVerificationGateway::serviceKey(QStringLiteral("RGT00015"), 15)); },
        [](db::Connection &cnn) {
            cnn.exec(QStringLiteral("INSERT INTO verify_dtls (rcpt_no, regn_no, pur_cd) VALUES ('RGT00015', 'DR18T 0019', 15)"));
        },
        [&](db::Connection &cnn) {
            return clsRegistration(cnn).updateTempRegn(
                QStringLiteral("DR18T 0019"), QStringLiteral("RGT00015"), QStringLiteral("TEMP OWNER"), 3,
                QStringLiteral("MILL ROAD"), {}, QStringLiteral("KELMORE"), 7, QStringLiteral("ABC ONE"), 18,
                QStringLiteral("TCH19"), QStringLiteral("TEN19"), QStringLiteral("DV"), QStringLiteral("KL"),
                QStringLiteral("TO KELMARK"), 2024, 5, QStringLiteral("01/05/2024"), QStringLiteral("31/05/2024"), {},
                QStringLiteral("DESK2"), QStringLiteral("02/05/2024"), false);
        });
    EXPECT_TRUE(test::doneWith(second));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM verify_dtls WHERE rcpt_no = 'RGT00015'")), 1);
}

TEST_F(RegistrationAtOnce, TwoFirstEntriesOfOneServiceOpenOneStep)
{
    exec(QStringLiteral("INSERT INTO account (recp_no, a_reg_no, pur_cd, fees) VALUES ('RGX00054', 'DR18S 0002', 54, 100)"));
    const QStringList address{"SECOND ROAD", "WARD 2", "DARANG", "781005", "01/11/2010", "10/01/1997", "SHED 3"};
    // The first desk's entry is under way (its pending row and step written, not yet
    // committed) when the second desk enters the same receipt's service as a first entry.
    const Outcome second = test::whileHeld<Outcome>(
        m_db, db::cnnMain(),
        [](db::Connection &cnn) { db::lockKey(cnn, RegistrationVerificationGateway::serviceKey(QStringLiteral("RGX00054"), 54)); },
        [](db::Connection &cnn) {
            cnn.exec(QStringLiteral("INSERT INTO temp_aprove (recp_no, pur_cd, desp, deal_cd) VALUES ('RGX00054', 54, 'FIRST', 'DESK1')"));
            cnn.exec(QStringLiteral("INSERT INTO verify_dtls (rcpt_no, regn_no, pur_cd) VALUES ('RGX00054', 'DR18S 0002', 54)"));
        },
        [&](db::Connection &cnn) {
            return clsRegistration(cnn).UpdateChangeOfAddress(QStringLiteral("RGX00054"), QStringLiteral("DR18S 0002"), address,
                                                              QStringLiteral("DESK2"), QStringLiteral("18/11/2010"), false,
                                                              {}, {}, true);
        });
    EXPECT_TRUE(test::doneWith(second));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM temp_aprove WHERE recp_no = 'RGX00054'")), 1);
    EXPECT_EQ(scalarText(QStringLiteral("SELECT deal_cd FROM temp_aprove WHERE recp_no = 'RGX00054'")), QStringLiteral("DESK2"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM verify_dtls WHERE rcpt_no = 'RGX00054'")), 1);
}

// A new registration paying its road tax, and a road-tax posting of the same vehicle, each
// drawing from the one common book. The posting holds the vehicle while it waits for another
// vehicle of its collection; the registration is started meanwhile. Each takes the vehicle
// before a book's row, so the registration waits for the posting, which then draws and ends:
// neither holds what the other waits for, and both are written.
TEST_F(RegistrationAtOnce, ANewRegistrationAndARoadTaxPostingOfOneVehicleBothGoThrough)
{
    onlyCommonBook(QStringLiteral("LK"), 1);
    exec(QStringLiteral("DELETE FROM action_head WHERE pur_cd = '19'"));
    exec(QStringLiteral("INSERT INTO action_head (pur_cd, acct_type) VALUES ('19', 'R')"));
    const QString vehicle = QStringLiteral("LK01  0001");
    const QString later = QStringLiteral("LK99  0001"); // locked after the vehicle
    const auto quarter = [](const QString &number) {
        return number + QStringLiteral("=>58=>Q=>01-Jan-2023=>31-Mar-2023=>0=>300=>0=>0=>0=>0=>False=>0=>0=>0");
    };

    TaxPosting posting;
    NewVehicleOutcome registration;
    {
        test::Desks desks(m_db);
        db::Transaction held(db::cnnMain());
        TaxSlabReceiptGateway::lockVehicles(db::cnnMain(), {later});
        desks.start([&](db::Connection &cnn, int) {
            QString day = QStringLiteral("10-Apr-2024");
            posting = ClsTaxSlab(cnn).UpdateRoadTax({quarter(vehicle), quarter(later)}, day, QStringLiteral("LKCASH1"),
                                                    QStringLiteral("C"), {}, {});
        });
        ASSERT_TRUE(desks.waitForLock(db::cnnMain(), 0, test::Desks::Blocker::Watcher));
        desks.start([&](db::Connection &cnn, int) {
            NewVehicle v;
            v.vehNo = vehicle;
            v.rcptDt = QDate(2024, 4, 10);
            v.regDate = QDate(2024, 4, 10);
            v.userName = QStringLiteral("LKCASH2");
            v.oName = QStringLiteral("NEW OWNER");
            v.chasiNo = QStringLiteral("LKCH1");
            v.payMode = QStringLiteral("C");
            v.taxMode = QStringLiteral("L");
            v.regnType = QStringLiteral("N");
            v.otherOffDtls = {QString(), QString(), QString(), QString()};
            v.draftDtls = {QString()};
            v.feeCodes = {19};
            v.fees = {300};
            v.fines = {0};
            v.feeFromDt = {QDate()};
            v.feeUptoDt = {QDate()};
            v.roadTaxVals = QList<double>(11, 0.0);
            v.roadTaxVals[0] = 5000;
            v.roadTaxVals[4] = 5000;
            v.rdTaxFrom = QDate(2024, 4, 10);
            v.rdTaxUpto = QDate(2039, 4, 9);
            registration = clsRegistration(cnn).updateNewVehicle(v);
        });
        // The registration waits for the vehicle the posting holds.
        ASSERT_TRUE(desks.waitForLock(db::cnnMain(), 1));
        held.commit();
        desks.join();
    }
    EXPECT_TRUE(posting.done()) << posting.text().toStdString();
    EXPECT_EQ(posting.receipts, (QStringList{QStringLiteral("LK1"), QStringLiteral("LK2")}));
    EXPECT_TRUE(test::doneWith(registration.result, QStringLiteral("LK3")));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM rd_tax WHERE r_reg_no = ?"), {vehicle}), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT current_no FROM rcptno_mast WHERE prefix = 'LK'")), 4);
}

// A road-tax posting of two vehicles draws the last number of one book, then the first of the
// next one; meanwhile the master changes both books at once: the expiry list naming the common
// book first, or the expiry of the first book, whose numbers and user the next book shares (the
// book's rows are found by those, then by their prefix). The master takes the rows in the order
// the draws take them: it waits for the book the posting holds before it holds the one the
// posting draws next, so neither holds what the other waits for, and both are written.
TEST_F(RegistrationAtOnce, AMasterChangingTwoBooksAndAPostingDrawingFromBothGoThrough)
{
    const QString cashier = QStringLiteral("LKCASH1");
    const struct
    {
        const char *name;
        const char *books; ///< the two books, the one drawn first last in the table's rows
        QStringList drawn;
        std::function<Outcome(db::Connection &)> master;
    } rows[] = {
        {"the_expiry_list_naming_the_common_book_first",
         "('LC', 1, 1, 999, '-All-', current_date), ('LA', 1, 1, 1, 'LKCASH1', current_date)",
         {QStringLiteral("LA1"), QStringLiteral("LC1")},
         [&](db::Connection &cnn) {
             return clsRegistration(cnn).updateReceiptMaster({QStringLiteral("LC"), QStringLiteral("LA")},
                                                             {QStringLiteral("-All-"), cashier}, {}, 0, {}, 0, true);
         }},
        {"the_expiry_of_the_first_book_sharing_its_numbers_with_the_next",
         "('LF', 1, 1, 1, 'LKCASH1', current_date), ('LE', 1, 1, 1, 'LKCASH1', current_date)",
         {QStringLiteral("LE1"), QStringLiteral("LF1")},
         [&](db::Connection &cnn) {
             return clsRegistration(cnn).updateBook(BookAction::Expire, QStringLiteral("LE"), 1, 1, cashier);
         }},
    };
    const QString first = QStringLiteral("LB01  0001");
    const QStringList lines{first + QStringLiteral("=>58=>B=>01-Jan-2023=>31-Mar-2023=>0=>100=>0=>0=>0=>0=>False=>0=>0=>0"),
                            QStringLiteral("LB02  0001=>58=>Q=>01-Jan-2023=>31-Mar-2023=>0=>300=>0=>0=>0=>0=>False=>0=>0=>0")};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        exec(QStringLiteral("DELETE FROM rcptno_mast WHERE prefix LIKE 'L_'"));
        exec(QStringLiteral("DELETE FROM rd_tax WHERE r_reg_no LIKE 'LB0%'"));
        exec(QStringLiteral("DELETE FROM rd_taxpaid WHERE regn_no LIKE 'LB0%'"));
        exec(QStringLiteral("DELETE FROM tax_clear WHERE regn_no LIKE 'LB0%'"));
        exec(QStringLiteral("DELETE FROM tax_balance WHERE regn_no = ?"), {first});
        exec(QStringLiteral("UPDATE rcptno_mast SET expired = 'Y'"));
        // Packed, the table keeps the two books in the order they are written, so a master that
        // took rows as the table keeps them would take the book drawn second first.
        exec(QStringLiteral("VACUUM FULL rcptno_mast"));
        exec(QStringLiteral("INSERT INTO rcptno_mast (prefix, number_no, current_no, u_no, user_id, issue_dt) VALUES %1")
                 .arg(QLatin1String(row.books)));
        ASSERT_EQ(count(QStringLiteral("SELECT count(*) FROM rcptno_mast a JOIN rcptno_mast b ON a.ctid < b.ctid"
                                       " WHERE a.prefix = ? AND b.prefix = ?"),
                        {row.drawn.at(1).left(2), row.drawn.at(0).left(2)}),
                  1);
        // The first vehicle's line pays an open balance: the posting waits there, holding its draw.
        exec(QStringLiteral("INSERT INTO tax_balance (regn_no, pur_cd, bal_tax, bal_fine) VALUES (?, 58, 100, 0)"), {first});

        TaxPosting posting;
        Outcome changed;
        {
            test::Desks desks(m_db);
            db::Transaction held(db::cnnMain());
            db::cnnMain().query(QStringLiteral("SELECT 1 FROM tax_balance WHERE regn_no = ? FOR UPDATE"), {first});
            desks.start([&](db::Connection &cnn, int) {
                QString day = QStringLiteral("10-Apr-2024");
                posting = ClsTaxSlab(cnn).UpdateRoadTax(lines, day, cashier, QStringLiteral("C"), {}, {});
            });
            ASSERT_TRUE(desks.waitForLock(db::cnnMain(), 0, test::Desks::Blocker::Watcher));
            desks.start([&](db::Connection &cnn, int) { changed = row.master(cnn); });
            // The master waits for the book the posting drew from.
            ASSERT_TRUE(desks.waitForLock(db::cnnMain(), 1));
            held.commit();
            desks.join();
        }
        EXPECT_TRUE(posting.done()) << posting.text().toStdString();
        EXPECT_EQ(posting.receipts, row.drawn);
        EXPECT_TRUE(changed.done()) << changed.detail.toStdString();
        EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM rcptno_mast WHERE prefix = ? AND expired = 'Y'"),
                        {row.drawn.at(0).left(2)}),
                  1);
    }
}
