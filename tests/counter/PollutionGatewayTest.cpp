// SPDX-License-Identifier: LicenseRef-QEB
#include "counter/CounterPollutionGateway.h"
#include "platform/db/DbError.h"
#include "tests/counter/CounterFixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace qeb::counter::test::pollution {
namespace {

using Gateway = CounterPollutionGateway;

/// Writes @p text as the file @p name in a temporary folder.
class ListFile
{
public:
    // The file lives as long as this object, because QTemporaryDir removes the folder when it is
    // destroyed. A caller must finish reading before the ListFile goes out of scope.
    ListFile(const QString &name, const QByteArray &text)
        : m_path(m_dir.filePath(name))
    {
        // The local QFile closes at the end of the constructor and flushes its buffer, so a reader
        // that opens the path afterwards finds the whole text.
        QFile file(m_path);
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // open is only recorded here.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QString path() const { return m_path; }

private:
    // Must stay declared before m_path: members are initialised in the order of their declaration,
    // and the path is built from this folder.
    QTemporaryDir m_dir;
    QString m_path;
};

// A blank in a folder name is accepted, one in the last part of the path is not. Both the slash
// and the backslash end a folder, so "C:\\march lists\\pollution.csv" passes.
TEST(PollutionFile, OnlyTheFileNameMayNotHoldABlank)
{
    EXPECT_TRUE(Gateway::nameHasBlank(QStringLiteral("/data/pollution list.csv")));
    EXPECT_FALSE(Gateway::nameHasBlank(QStringLiteral("/data/march lists/pollution.csv")));
    EXPECT_TRUE(Gateway::nameHasBlank(QStringLiteral("C:\\march lists\\pollution list.csv")));
    EXPECT_FALSE(Gateway::nameHasBlank(QStringLiteral("C:\\march lists\\pollution.csv")));
}

struct ReadCase
{
    const char *name;
    // The whole text of the file, header line included.
    const char *csv;
    QStringList plates;     ///< the rows read, as "plate|yyyy-MM-dd"
    const char *error;      ///< part of the error, or nullptr
};

class PollutionFileRead : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(PollutionFileRead, ReadsTheVehiclesAndTheirTestDates)
{
    const ReadCase &c = GetParam();
    ListFile file(QStringLiteral("list.csv"), QByteArray(c.csv));
    // A case with an error text expects the read to throw, and its plates are not looked at.
    if (c.error) {
        // The exception is caught by hand because its message is checked as well as its type. An
        // exception not derived from std::runtime_error leaves the test body and fails it.
        try {
            Gateway::readFile(file.path());
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error &e) {
            // A part of the message is enough, so a case may name just the line or the missing
            // column.
            EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QString::fromLatin1(c.error)), -1)
                << e.what();
        }
        return;
    }
    QStringList read;
    for (const Gateway::Row &row : Gateway::readFile(file.path()).rows)
        read << row.plate + QLatin1Char('|') + row.testDate.toString(Qt::ISODate);
    // Comparing the joined texts also checks the order of the rows and the blanks around a plate.
    EXPECT_EQ(read, c.plates);
}

INSTANTIATE_TEST_SUITE_P(
    Counter, PollutionFileRead,
    ::testing::Values(
        ReadCase{"Plain", "V_Plate,TestDate\r\nDK000 0001,05/03/2026\r\nDK000 0002,2026-03-06\r\n",
                 {"DK000 0001|2026-03-05", "DK000 0002|2026-03-06"}, nullptr},
        ReadCase{"QuotedFieldsInAnotherOrder",
                 "Station,TestDate,V_Plate\n\"Kelmore, North\",\"07-Mar-2026\",\"DK000 0003\"\n",
                 {"DK000 0003|2026-03-07"}, nullptr},
        ReadCase{"TimeAfterTheDate", "v_plate,testdate\nDK000 0004,08/03/2026 00:00:00\n",
                 {"DK000 0004|2026-03-08"}, nullptr},
        ReadCase{"EmptyPlateSkipped", "V_Plate,TestDate\n,\n  ,05/03/2026\nDK000 0005,09/03/2026\n",
                 {"DK000 0005|2026-03-09"}, nullptr},
        ReadCase{"PlateKeptAsRead", "V_Plate,TestDate\n DK000 0006 ,10/03/2026\n",
                 {" DK000 0006 |2026-03-10"}, nullptr},
        ReadCase{"OnlyTheHeader", "V_Plate,TestDate\n", {}, nullptr},
        ReadCase{"UndatedRow", "V_Plate,TestDate\nDK000 0001,05/03/2026\n\nDK000 0002,\n", {},
                 "Line 4: the test date of DK000 0002 is empty or not a date."},
        ReadCase{"InvalidDate", "V_Plate,TestDate\nDK000 0001,31/02/2026\n", {}, "Line 2"},
        ReadCase{"NoDateColumn", "V_Plate,Tested\nDK000 0001,05/03/2026\n", {}, "TestDate"}),
    [](const auto &info) { return std::string(info.param.name); });

class PollutionGateway : public CounterFixture
{
protected:
    QVector<Gateway::Row> rows(const QStringList &lines)
    {
        // The header is added here, so callers pass only vehicle lines. The rows are read before
        // the temporary file goes away on return.
        ListFile file(QStringLiteral("list.csv"),
                      (QStringLiteral("V_Plate,TestDate\n") + lines.join(QLatin1Char('\n')))
                          .toUtf8());
        return Gateway::readFile(file.path()).rows;
    }
    qint64 complaints()
    {
        // The tests compare this count before and after an upload, so complaints already in the
        // table do not matter.
        return count(QStringLiteral("SELECT count(*) FROM veh_black_list WHERE complain_type = 9"));
    }

    Gateway m_gateway{cnn()};
};

TEST_F(PollutionGateway, ListsAndUploadsWhatIsNotRecorded)
{
    // Worked out from the current date because row 0 must meet a complaint already recorded ten
    // days back; a fixed date would stop matching the next day.
    const QString recorded = QDate::currentDate().addDays(-10).toString(QStringLiteral("dd/MM/yyyy"));
    const QVector<Gateway::Row> list = rows({
        QStringLiteral("DK000 0001,") + recorded,        // 0 recorded already
        QStringLiteral("DK000 0001,01/03/2026"),         // 1 another test date
        QStringLiteral("DK000 0002,01/03/2026"),         // 2
        QStringLiteral("DK000 0002,01/03/2026"),         // 3 repeated
        QStringLiteral("ZZ    9999,01/03/2026"),         // 4 not registered
        QStringLiteral(" DK000 0003,01/03/2026"),        // 5 blank in front: not found as read
        QStringLiteral("DK000 0003,01/03/2026"),         // 6
    });
    // The result holds positions in the list, not rows. Only the recorded row 0 is left out; the
    // repeated row 3 and the unregistered row 4 still count as unrecorded at this point.
    EXPECT_EQ(m_gateway.unrecorded(list), (QVector<int>{1, 2, 3, 4, 5, 6}));

    const qint64 before = complaints();
    const Gateway::UploadResult uploaded =
        m_gateway.upload(list, 7, QStringLiteral("CLERK1"), false);
    EXPECT_EQ(uploaded.outcome, Gateway::Upload::Uploaded);
    // Of the six unrecorded rows, 1, 2 and 6 are inserted: 3 repeats 2, 4 has no registered
    // vehicle, and 5 is not found with its leading blank.
    EXPECT_EQ(uploaded.inserted, 3);
    EXPECT_EQ(complaints(), before + 3);
    // The complaint carries the test date from the list, not the day of the upload, together with
    // the office code 7 and the user passed to upload. No action is recorded yet, which coalesce
    // shows as '-'.
    EXPECT_EQ(scalarText(QStringLiteral("SELECT concat_ws('|', state_cd, rto_cd, complain,"
                                  " to_char(complain_dt, 'DD-MM-YYYY'), deal_cd,"
                                  " coalesce(action_taken, '-')) FROM veh_black_list"
                                  " WHERE regn_no = 'DK000 0002' AND complain_type = 9")),
              QStringLiteral("DV|7|EMITTED EXCESSIVE PL|01-03-2026|CLERK1|-"));

    // Listed again, only the unregistered vehicle remains (the blank in front of row 5 is
    // trimmed for the test); uploading writes nothing.
    EXPECT_EQ(m_gateway.unrecorded(list), (QVector<int>{4}));
    EXPECT_EQ(m_gateway.upload(list, 7, QStringLiteral("CLERK1"), false).outcome,
              Gateway::Upload::NothingToUpload);
    // An empty list has the same outcome as a list with nothing left to write.
    EXPECT_EQ(m_gateway.upload({}, 7, QStringLiteral("CLERK1"), false).outcome,
              Gateway::Upload::NothingToUpload);
    EXPECT_EQ(complaints(), before + 3);
}

TEST_F(PollutionGateway, TheSpecialUsersDealCodeIsNeededOnlyForAWrite)
{
    const QVector<Gateway::Row> list = rows({QStringLiteral("DK000 0002,01/03/2026")});
    const qint64 before = complaints();
    // With the last argument true, an empty deal code stops the upload as soon as there is a row
    // to write.
    EXPECT_EQ(m_gateway.upload(list, 7, QString(), true).outcome,
              Gateway::Upload::DealCodeMissing);
    EXPECT_EQ(complaints(), before);
    // The vehicle is not registered, so nothing would be inserted and the missing deal code is not
    // reported. The search for rows to write therefore decides first.
    EXPECT_EQ(m_gateway.upload(rows({QStringLiteral("ZZ    9999,01/03/2026")}), 7, QString(), true)
                  .outcome,
              Gateway::Upload::NothingToUpload);
    // Blanks pass the test and leave the deal code empty.
    EXPECT_EQ(m_gateway.upload(list, 7, QStringLiteral("   "), true).inserted, 1);
    // The blanks are stored as NULL, not as an empty string or as three blanks.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM veh_black_list WHERE complain_type = 9"
                                   " AND regn_no = 'DK000 0002' AND deal_cd IS NULL")),
              1);
}

// An upload is all or nothing: a row that went in before the failure must not remain.
TEST_F(PollutionGateway, AFailedUploadWritesNothing)
{
    const QStringList before = snapshot(QStringLiteral("veh_black_list"));
    // The second row's insert fails after the first went in.
    m_db.adminExec(QStringLiteral(
        "CREATE FUNCTION test_refuse_second() RETURNS trigger LANGUAGE plpgsql AS"
        " $$ BEGIN IF NEW.regn_no = 'DK000 0003' THEN RAISE EXCEPTION 'refused'; END IF;"
        " RETURN NEW; END $$;"
        " CREATE TRIGGER test_refuse_second BEFORE INSERT ON veh_black_list FOR EACH ROW"
        " EXECUTE FUNCTION test_refuse_second()"));
    // The order matters: DK000 0002 has to be inserted before the trigger refuses DK000 0003, or
    // there would be no earlier row to roll back.
    const QVector<Gateway::Row> list = rows({QStringLiteral("DK000 0002,01/03/2026"),
                                             QStringLiteral("DK000 0003,01/03/2026")});
    EXPECT_THROW(m_gateway.upload(list, 7, QStringLiteral("CLERK1"), false), db::DbError);
    EXPECT_EQ(snapshot(QStringLiteral("veh_black_list")), before);
}

} // namespace
} // namespace qeb::counter::test::pollution
