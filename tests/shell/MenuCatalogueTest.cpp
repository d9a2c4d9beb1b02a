// SPDX-License-Identifier: LicenseRef-QEB
#include "shell/MenuCatalogue.h"

#include <QSet>
#include <gtest/gtest.h>

using qeb::shell::Action;
using qeb::shell::EntryKind;
using qeb::shell::MenuCatalogue;
using qeb::shell::MenuEntry;

namespace {

// Checks how the menu catalogue ties grant serials to menu entries. Some tests walk all entries
// for duplicate serials, duplicate keys and window names, while the parameterised suites look up
// chosen serials with entryForSerial and compare the entry's key, or expect a null pointer. The
// tests read one shared instance through a const reference, so their order does not matter.
const MenuCatalogue &catalogue()
{
    return MenuCatalogue::instance();
}

TEST(MenuCatalogue, GrantPairingCountsMatchTheRightsTable)
{
    int sameIndex = 0, otherIndex = 0, plain = 0;
    QSet<int> serials;
    for (const MenuEntry &e : catalogue().entries()) {
        // Entries with a serial of zero or less stay out of both the duplicate check and the three
        // counts.
        if (e.serial <= 0)
            continue;
        EXPECT_FALSE(serials.contains(e.serial)) << "serial twice: " << e.serial;
        serials.insert(e.serial);
        if (!e.hasIndex())
            ++plain;
        else if (e.index == e.serial)
            ++sameIndex;
        else
            ++otherIndex;
    }
    // The totals add up to 151 serials, so adding an entry with a serial changes one of them. For
    // example, nusr(1) with serial 1 counts as sameIndex, twcv(186) with serial 217 as otherIndex
    // and rncase, which has no index, as plain.
    EXPECT_EQ(sameIndex, 112);
    EXPECT_EQ(otherIndex, 35);
    EXPECT_EQ(plain, 4);
}

TEST(MenuCatalogue, NamedEntriesAreUnique)
{
    QSet<QString> keys;
    for (const MenuEntry &e : catalogue().entries()) {
        if (e.kind == EntryKind::Separator || e.control.isEmpty())
            continue;
        EXPECT_FALSE(keys.contains(e.key())) << e.key().toStdString();
        keys.insert(e.key());
    }
}

TEST(MenuCatalogue, EveryWindowItemNamesAWindow)
{
    for (const MenuEntry &e : catalogue().entries()) {
        if (e.action != Action::OpenWindow)
            continue;
        // An empty window name fails here too, since it lacks the prefix.
        EXPECT_TRUE(e.window.startsWith(QLatin1String("frm"), Qt::CaseInsensitive))
            << e.key().toStdString();
    }
}

struct Pairing
{
    int serial;
    const char *key;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Pairing's namespace;
// without it a failure would show the struct as raw bytes.
void PrintTo(const Pairing &p, std::ostream *out)
{
    *out << p.serial << " -> " << p.key;
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique
// within a suite. The serial serves, while a key such as scstat(77) would be refused, and listing
// a serial twice in one suite would clash.
std::string pairingName(const testing::TestParamInfo<Pairing> &info)
{
    return "Serial" + std::to_string(info.param.serial);
}

class SerialPairing : public testing::TestWithParam<Pairing>
{
};

TEST_P(SerialPairing, GrantShowsThisItem)
{
    const MenuEntry *e = catalogue().entryForSerial(GetParam().serial);
    // A fatal check, so that a missing entry ends the test before the pointer is used.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->key().toStdString(), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    OtherIndex, SerialPairing,
    testing::Values(Pairing{167, "scstat(77)"}, Pairing{158, "croaot(27)"},
                    Pairing{157, "mnuInd(33)"}, Pairing{161, "mnuInd(34)"},
                    Pairing{217, "twcv(186)"}, Pairing{139, "tveh(138)"},
                    Pairing{147, "tveh(139)"}, Pairing{149, "tveh(140)"},
                    Pairing{140, "rcactst(19)"}, Pairing{174, "frfc(101)"},
                    Pairing{142, "mnuUserAccess(128)"}, Pairing{145, "mnuUserAccess(131)"},
                    Pairing{160, "mnuCollectAddTax(41)"}, Pairing{155, "mnuDailyRptAddTax(42)"},
                    Pairing{141, "roaotc(56)"}, Pairing{148, "rassdtls(127)"},
                    Pairing{146, "rassdtls(128)"}, Pairing{202, "rassdtls(129)"},
                    Pairing{204, "rassdtls(130)"}, Pairing{150, "enfdtls(89)"},
                    Pairing{156, "ropc(58)"}, Pairing{178, "ropc(59)"},
                    Pairing{138, "dlquery(96)"}, Pairing{154, "rpdl(98)"},
                    Pairing{216, "rpdl(108)"}, Pairing{162, "rncase"}, Pairing{163, "aCase"},
                    Pairing{164, "naCase"}, Pairing{166, "mnuRcCancel"}),
    pairingName);

INSTANTIATE_TEST_SUITE_P(
    SameIndex, SerialPairing,
    testing::Values(Pairing{1, "nusr(1)"}, Pairing{4, "rccash(4)"},
                    Pairing{33, "mnuDuplicate(33)"}, Pairing{75, "chrgn(75)"},
                    Pairing{125, "bkdtls(125)"}, Pairing{86, "mnuUserWiseStock(86)"},
                    Pairing{400, "updl(400)"}, Pairing{228, "mnuHwar(228)"}),
    pairingName);

class UnpairedSerial : public testing::TestWithParam<int>
{
};

TEST_P(UnpairedSerial, ShowsNothing)
{
    EXPECT_EQ(catalogue().entryForSerial(GetParam()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(CatalogueRowsWithoutItem, UnpairedSerial,
                         testing::Values(2, 42, 71, 84, 85, 97, 98, 120, 124, 151, 169, 181,
                                         192, 200, 201, 205, 215));

TEST(MenuCatalogue, OnlyNewUserKeepsItsCaption)
{
    EXPECT_FALSE(MenuCatalogue::grantSetsCaption(1));
    EXPECT_TRUE(MenuCatalogue::grantSetsCaption(4));
}

} // namespace
