// SPDX-License-Identifier: LicenseRef-QEB
// The shared helpers every window uses: error text and guard, print results, the main
// window's status text, day and value texts, the licence schema guard.
#include "app/DayText.h"
#include "app/Guarded.h"
#include "app/LicenceSchema.h"
#include "app/MainStatus.h"
#include "app/PrintOutcome.h"
#include "app/ValueText.h"
#include "platform/db/DbError.h"
#include "platform/print/PrintResult.h"
#include "platform/ui/MessageRecorder.h"
#include "tests/support/MainWindowStandIn.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace qeb::app {
namespace {

using ui::MessageKind;

// Text beyond ASCII, as a name or an address may hold.
const QString kAccented = QStringLiteral("Ren\u00e9e \u00d8stby");

// The message of each error type must come out as UTF-8. A std::runtime_error holds the raw bytes
// of toStdString(), so a helper reading them as Latin-1 would turn each accented letter into two
// characters and miss kAccented.
TEST(ErrorText, ReadsEveryErrorAsUtf8)
{
    // The statement passed as second argument stays out of the text: the message alone is
    // expected.
    EXPECT_EQ(errorText(db::DbError(kAccented, QStringLiteral("SELECT 1"))), kAccented);
    EXPECT_EQ(errorText(std::runtime_error(kAccented.toStdString())), kAccented);
    EXPECT_EQ(errorText(PrintFailed(kAccented)), kAccented);
}

// A window's own label before an error that carries one of its own: the label shows once.
TEST(ErrorText, ALabelBeforeAnErrorWithTheSameLabelShowsOnce)
{
    // The error's label is matched without regard to letter case or to blanks around its colon,
    // and the window's spelling wins: "Error:" before "ERROR : disk full" gives "Error:disk full",
    // the second label gone together with the blank behind it. "FATAL:" is a different label and
    // stays, as does "Error:" behind "Print failed: ". With an empty prefix nothing is doubled, so
    // "ERROR: x" comes through whole.
    const struct
    {
        const char *prefix;
        const char *error;
        const char *shown;
    } cases[] = {
        {"ERROR : ", "ERROR:  relation x does not exist", "ERROR : relation x does not exist"},
        {"ERROR : ", "Error: NoBook", "ERROR : NoBook"},
        {"Error:", "ERROR : disk full", "Error:disk full"},
        {"ERROR : ", "disk full", "ERROR : disk full"},
        {"ERROR : ", "FATAL: no more connections", "ERROR : FATAL: no more connections"},
        {"Print failed: ", "Error: paper out", "Print failed: Error: paper out"},
        {"", "ERROR: x", "ERROR: x"},
    };
    for (const auto &c : cases) {
        // Names the row in a failure report, since the whole table goes through one check.
        SCOPED_TRACE(c.error);
        EXPECT_EQ(errorText(QString::fromLatin1(c.prefix), std::runtime_error(c.error)),
                  QString::fromLatin1(c.shown));
    }
}

TEST(Guarded, ShowsTheErrorOfAHandlerAndStopsIt)
{
    // Collects the boxes the guards show, so they can be counted and compared without a user
    // closing them.
    ui::MessageRecorder messages;
    bool after = false;
    // Given just a handler, guarded() shows a Critical box under the application's title with the
    // bare error text, and returns false to tell its caller that the handler did not finish.
    EXPECT_FALSE(guarded([&] {
        throw db::DbError(kAccented);
        after = true;
    }));
    EXPECT_FALSE(after);
    // ASSERT ends the test here on a wrong count, so last() is not asked of an empty recorder.
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last(), (ui::MessageRecorder::Message{MessageKind::Critical,
                                                             QString(ui::kApplicationTitle),
                                                             kAccented}));

    // Kind, title and label follow the handler in that order. The label is joined to the error
    // without an added space: "ERROR :" and "disk full" make "ERROR :disk full".
    EXPECT_FALSE(guarded([] { throw std::runtime_error("disk full"); }, MessageKind::Plain,
                         QStringLiteral("QEB"), QStringLiteral("ERROR :")));
    EXPECT_EQ(messages.last(), (ui::MessageRecorder::Message{MessageKind::Plain,
                                                             QStringLiteral("QEB"),
                                                             QStringLiteral("ERROR :disk full")}));

    // A handler that reaches its end gives true and shows no box, so the count below stays at the
    // two failures above.
    EXPECT_TRUE(guarded([&] { after = true; }));
    EXPECT_TRUE(after);
    EXPECT_EQ(messages.count(), 2);
}

// What the guards that show no error text write to standard error.
QStringList g_warnings;

// qInstallMessageHandler() takes a plain function pointer, so this function cannot capture a local
// list and fills g_warnings instead. Messages of other types than QtWarningMsg are dropped while
// it is installed.
void keepWarning(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg)
        g_warnings << text;
}

TEST(Guarded, AFixedTextOrNoBoxStillWritesTheReason)
{
    ui::MessageRecorder messages;
    // The list outlives a test, so warnings kept from an earlier run in the same process would
    // spoil the comparison at the end.
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    const QString fixed = QStringLiteral(" Just Click To Overcome System Message  !!!");

    // The box holds the fixed text in place of the error. The reason goes out as a warning made of
    // the label, " failed: " and the error's text.
    EXPECT_FALSE(guardedAs([] { throw db::DbError(kAccented); }, "Saving the owner", fixed));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last(), (ui::MessageRecorder::Message{MessageKind::Critical,
                                                             QString(ui::kApplicationTitle),
                                                             fixed}));
    // The quiet guard writes the same kind of warning but shows no box, so the count does not
    // move.
    EXPECT_FALSE(guardedQuietly([] { throw std::runtime_error("no picture"); }, "Showing"));
    EXPECT_EQ(messages.count(), 1);

    bool ran = false;
    EXPECT_TRUE(guardedQuietly([&] { ran = true; }, "Showing"));
    EXPECT_TRUE(guardedAs([] {}, "Saving", fixed));
    // The handler is process-wide: the former one goes back before the last checks, so that later
    // messages take their usual way again.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(ran);
    EXPECT_EQ(messages.count(), 1);
    // Two warnings in the order of the failures; the two guards whose handlers succeeded added
    // none.
    EXPECT_EQ(g_warnings, (QStringList{QStringLiteral("Saving the owner failed: ") + kAccented,
                                       QStringLiteral("Showing failed: no picture")}));
}

TEST(PrintOutcome, SaysWhereAFileWentAndThrowsAFailure)
{
    ui::MessageRecorder messages;
    showPrintResult(print::PrintResult::printed());
    EXPECT_EQ(messages.count(), 0);

    showPrintResult(print::PrintResult::savedAs(QStringLiteral("/tmp/r.pdf")));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.last().kind, MessageKind::Information);
    EXPECT_EQ(messages.last().text, "The printout was saved as /tmp/r.pdf.");

    // A failed print is reported by throwing, which leaves the box to the guard around the
    // handler. Inside guarded() the same result ends as a Critical box holding the bare reason.
    EXPECT_THROW(showPrintResult(print::PrintResult::failed(QStringLiteral("Out of paper"))),
                 PrintFailed);
    EXPECT_FALSE(guarded([] { showPrintResult(print::PrintResult::failed("Out of paper")); }));
    EXPECT_EQ(messages.last().kind, MessageKind::Critical);
    EXPECT_EQ(messages.last().text, "Out of paper");
}

TEST(MainStatus, ReachesTheRegisteredMainWindowOnly)
{
    // Held by pointer so that the window can be destroyed halfway through the test.
    auto mainWindow = std::make_unique<test::MainWindowStandIn>();
    // A panel of the old name elsewhere is not looked for.
    QWidget other;
    auto *panel = new QLabel(QStringLiteral("kept"), &other);
    panel->setObjectName(QStringLiteral("MainStatusBarPanel1"));

    setMainStatusText(QString::fromLatin1(kMainMenuStatusText));
    EXPECT_EQ(mainWindow->statusText(), "Main Menu Of Regional Dorum");
    EXPECT_EQ(panel->text(), "kept");

    // Neither its name nor its being a top-level window is how it is found.
    mainWindow->setObjectName(QStringLiteral("somethingElse"));
    // The unique_ptr still owns the window although it now has a parent. It must be reset before
    // "other" is destroyed, because a QObject deletes its children and the window would be deleted
    // twice.
    mainWindow->setParent(&other);
    setMainStatusText(QStringLiteral("RC Card Receipt - Day Wise Report"));
    EXPECT_EQ(mainWindow->statusText(), "RC Card Receipt - Day Wise Report");

    // A window that is gone is never called (its setter captured it); a later one takes over.
    mainWindow.reset();
    // No window is registered now, so the text has to go nowhere. Calling the old setter would
    // write through a captured pointer to a destroyed object.
    setMainStatusText(QStringLiteral("Gone"));
    test::MainWindowStandIn later;
    setMainStatusText(QStringLiteral("Later"));
    EXPECT_EQ(later.statusText(), "Later");
    // A setter registered with a null owner counts as one whose window is gone: the next call must
    // skip it, or FAIL() reports the test as failed.
    registerMainStatusSetter(nullptr, [](const QString &) { FAIL() << "no owner, no call"; });
    setMainStatusText(QStringLiteral("Nobody"));
}

TEST(DayText, IsEnglishWhateverTheLocale)
{
    // A default-constructed QLocale is a copy of the current default, kept to be restored at the
    // end because the default applies to the whole process.
    const QLocale before;
    // German has other short names for March and December, so a format that followed the locale
    // would fail the next two checks.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(toDayText(QDate(2024, 3, 5)), "05-Mar-2024");
    EXPECT_EQ(toDayText(QDate(2023, 12, 31)), "31-Dec-2023");
    EXPECT_EQ(toDayText(QDate()), "");
    // The year is filled up to four digits, 999 becoming 0999.
    EXPECT_EQ(toDayText(QDate(999, 1, 2)), "02-Jan-0999");
    EXPECT_EQ(toDottedDayText(QDate(2024, 3, 5)), "05.03.2024");
    EXPECT_EQ(toDottedDayText(QDate()), "");
    // Hour 0 is written as 12 AM and hour 12 as 12 PM. Seconds are cut off, not rounded: 23:59:59
    // stays 11:59 PM.
    EXPECT_EQ(toClockText(QTime(0, 5)), "12:05 AM");
    EXPECT_EQ(toClockText(QTime(12, 0)), "12:00 PM");
    EXPECT_EQ(toClockText(QTime(23, 59, 59)), "11:59 PM");
    EXPECT_EQ(toClockText(QTime(9, 7)), "09:07 AM");
    EXPECT_EQ(toClockText(QTime()), "");
    QLocale::setDefault(before);
}

struct ValueCase
{
    // Also becomes the last part of the test's name, so it has to be unique and made of letters
    // and digits.
    const char *name;
    QVariant value;
    // Whether a stamp shows its time of day; it changes nothing for a plain date.
    TimeOfDay time;
    const char *text;
};

// GoogleTest finds this by the argument's namespace; without it a failure would print the bytes of
// the struct.
void PrintTo(const ValueCase &c, std::ostream *os)
{
    *os << c.name;
}

class ValueTexts : public ::testing::TestWithParam<ValueCase>
{
};

TEST_P(ValueTexts, ReadAsAListShowsThem)
{
    EXPECT_EQ(valueText(GetParam().value, GetParam().time), QString::fromUtf8(GetParam().text));
}

const QDateTime kStamp(QDate(2024, 1, 5), QTime(15, 4, 9));

// Text is trimmed, and a stamp at midnight shows no time even with ShownWhenSet. Doubles are
// rounded to six decimals, lose their trailing zeros and never turn to an exponent. 0.0078125 is
// exact in binary, so it is a true tie at the sixth decimal: half away from zero gives 0.007813,
// where half to even would give 0.007812. A value that rounds to zero loses its minus sign, so
// -0.0000001 shows as 0.
INSTANTIATE_TEST_SUITE_P(
    Values, ValueTexts,
    ::testing::Values(
        ValueCase{"Null", QVariant(), TimeOfDay::Dropped, ""},
        ValueCase{"NullText", QVariant(QMetaType::fromType<QString>()), TimeOfDay::Dropped, ""},
        ValueCase{"Text", QVariant(QStringLiteral(" KL01 ")), TimeOfDay::Dropped, "KL01"},
        ValueCase{"Date", QVariant(QDate(2024, 1, 5)), TimeOfDay::ShownWhenSet, "05.01.2024"},
        ValueCase{"StampDropped", QVariant(kStamp), TimeOfDay::Dropped, "05.01.2024"},
        ValueCase{"StampShown", QVariant(kStamp), TimeOfDay::ShownWhenSet, "05.01.2024 15:04:09"},
        ValueCase{"Midnight", QVariant(QDateTime(QDate(2024, 1, 5), QTime(0, 0))),
                  TimeOfDay::ShownWhenSet, "05.01.2024"},
        ValueCase{"Whole", QVariant(350.0), TimeOfDay::Dropped, "350"},
        ValueCase{"Half", QVariant(362.5), TimeOfDay::Dropped, "362.5"},
        ValueCase{"Large", QVariant(12345678.0), TimeOfDay::Dropped, "12345678"},
        ValueCase{"WholeNegative", QVariant(-350.0), TimeOfDay::Dropped, "-350"},
        ValueCase{"WholeZeroBelow", QVariant(-0.0), TimeOfDay::Dropped, "0"},
        ValueCase{"WholeBeyondFifteenDigits", QVariant(1e16), TimeOfDay::Dropped,
                  "10000000000000000"},
        ValueCase{"NegativeZero", QVariant(-0.0000001), TimeOfDay::Dropped, "0"},
        ValueCase{"RoundedAtSixDecimals", QVariant(1.2345678), TimeOfDay::Dropped, "1.234568"},
        ValueCase{"HalfGoesAwayFromZero", QVariant(0.0078125), TimeOfDay::Dropped, "0.007813"},
        ValueCase{"NegativeHalfGoesAwayFromZero", QVariant(-2.0078125), TimeOfDay::Dropped,
                  "-2.007813"},
        ValueCase{"NoExponent", QVariant(1e20), TimeOfDay::Dropped, "100000000000000000000"},
        ValueCase{"Negative", QVariant(-12.05), TimeOfDay::Dropped, "-12.05"},
        ValueCase{"YearOfThreeDigits", QVariant(QDate(999, 12, 31)), TimeOfDay::Dropped,
                  "31.12.0999"},
        ValueCase{"Integer", QVariant(qlonglong(42)), TimeOfDay::Dropped, "42"}),
    [](const auto &info) { return std::string(info.param.name); });

struct SchemaCase
{
    const char *schema;
    const char *table; ///< nullptr: refused
};

class LicenceTables : public ::testing::TestWithParam<SchemaCase>
{
};

// The three functions have to agree on each schema: where one accepts it, the others may not
// refuse it.
TEST_P(LicenceTables, NameOnlyAPlainSchemaThatIsSet)
{
    const QString schema = QString::fromLatin1(GetParam().schema);
    if (GetParam().table) {
        // The schema is trimmed and joined to the table with a dot, its letter case kept: "
        // PELORIN " and "usr" give "PELORIN.usr".
        EXPECT_EQ(licenceTable(schema, QStringLiteral("usr")), GetParam().table);
        EXPECT_TRUE(isUsableSchema(schema));
        EXPECT_NO_THROW(requireLicenceSchema(schema));
    } else {
        // An empty schema would name a table of the program's own schema.
        EXPECT_THROW(licenceTable(schema, QStringLiteral("usr")), db::DbError);
        EXPECT_FALSE(isUsableSchema(schema));
        EXPECT_THROW(requireLicenceSchema(schema), db::DbError);
    }
}

TEST_P(LicenceTables, TheSettingsSchemaIsRefusedWithOneText)
{
    const QString schema = QString::fromLatin1(GetParam().schema);
    // licenceSchemaRefusal() takes no argument and reads the global setting. The old value goes
    // back before the first check, so that the early return below cannot leave the test's schema
    // behind.
    const QString saved = globals().strDlSchema;
    globals().strDlSchema = schema;
    const QString refusal = licenceSchemaRefusal();
    globals().strDlSchema = saved;
    if (GetParam().table) {
        EXPECT_TRUE(refusal.isEmpty());
        return;
    }
    EXPECT_EQ(refusal,
              QStringLiteral("There is no oracle user for DL. Contact system administrator."));
    // Caught by hand because the text matters as well as the type: the thrown error must read the
    // same as the refusal.
    try {
        licenceTable(schema, QStringLiteral("usr"));
        ADD_FAILURE() << "no error";
    } catch (const db::DbError &e) {
        EXPECT_EQ(app::errorText(e), refusal);
    }
}

// Both tests run on each row. The schema becomes part of a table name as plain text, so a dot, a
// semicolon or a blank inside it is refused, while blanks around it are trimmed; "   " has nothing
// left after that and counts as not set.
INSTANTIATE_TEST_SUITE_P(Schemas, LicenceTables,
                         ::testing::Values(SchemaCase{"pelorin", "pelorin.usr"},
                                           SchemaCase{" PELORIN ", "PELORIN.usr"},
                                           SchemaCase{"", nullptr}, SchemaCase{"   ", nullptr},
                                           SchemaCase{"x; DROP TABLE y", nullptr},
                                           SchemaCase{"a.b", nullptr}));

} // namespace
} // namespace qeb::app
