// The catalog search on a DOS host, with the files held by the fake host
// layer, which records every path that is tried.
#include <gtest/gtest.h>

#include "catalog/catalog.h"
#include "platform/platform_fake.h"

namespace {

using Paths = std::vector<std::string>;

// An open catalog makes the next open return -1, so the close after each test keeps one test from
// blocking the next. The reset before each test clears the settings, files and recorded paths of
// the fake host.
class DosCatalogSearch : public ::testing::Test {
protected:
    void SetUp() override { fake_reset(); }
    void TearDown() override { catalog_close(0); }
};

// For "en-US" the extension is first held to four characters, ".en-U", and then tried again cut
// before the "-", ".en", which gives a third candidate; "en_US" has no "-" and gets two. An empty
// LANG makes both candidates the same path, and it is tried twice. After a directory that ends in
// "\" or "/", the first candidate still adds its own "\", the second does not.
TEST_F(DosCatalogSearch, TriesTheCandidatesInTheirFixedOrder) {
    struct Case {
        const char* lang;
        const char* nlspath;
        Paths tried;
    } cases[] = {
        {"EN", "C:\\NLS;D:\\X",
         {"C:\\NLS\\EN\\help", "C:\\NLS\\help.EN", "D:\\X\\EN\\help", "D:\\X\\help.EN"}},
        {"en-US", "C:\\NLS", {"C:\\NLS\\en-US\\help", "C:\\NLS\\help.en-U", "C:\\NLS\\help.en"}},
        {"en_US", "C:\\NLS", {"C:\\NLS\\en_US\\help", "C:\\NLS\\help.en_U"}},
        {".XY", "C:\\NLS", {"C:\\NLS\\.XY\\help", "C:\\NLS\\help.XY"}},
        {"", "C:\\NLS", {"C:\\NLS\\help", "C:\\NLS\\help"}},
        {"EN", ";;C:\\NLS;", {"C:\\NLS\\EN\\help", "C:\\NLS\\help.EN"}},
        {"EN", "C:\\NLS\\", {"C:\\NLS\\\\EN\\help", "C:\\NLS\\help.EN"}},
        {"EN", "NLS/", {"NLS/\\EN\\help", "NLS/help.EN"}},
        {"EN", ";;;", {}},
        {"EN", "", {}},
    };
    // No file is added, so each search runs through all its candidates and gives 0.
    for (const auto& c : cases) {
        fake_reset();
        fake_setenv("LANG", c.lang);
        fake_setenv("NLSPATH", c.nlspath);
        EXPECT_EQ(catalog_open("help"), 0) << c.lang << " " << c.nlspath;
        EXPECT_EQ(fake_opened(), c.tried) << c.lang << " " << c.nlspath;
        catalog_close(0);
    }
}

TEST_F(DosCatalogSearch, StopsAtTheFirstFileThatOpens) {
    fake_setenv("LANG", "DE");
    fake_setenv("NLSPATH", "C:\\NLS;D:\\X");
    fake_add_file("C:\\NLS\\help.DE", "1.0:Kann das Anzeigeprogramm nicht starten.\n");
    fake_add_file("D:\\X\\DE\\help", "1.0:never read\n");
    EXPECT_EQ(catalog_open("help"), 1);
    // The file under D:\X exists too, but its path is missing from the record: the search ended at
    // the second candidate.
    EXPECT_EQ(fake_opened(), (Paths{"C:\\NLS\\DE\\help", "C:\\NLS\\help.DE"}));
    EXPECT_EQ(catalog_get(1, 1, 0, "d"), "Kann das Anzeigeprogramm nicht starten.");
    EXPECT_EQ(catalog_get(1, 1, 1, "d"), "d");  // no such entry
    EXPECT_EQ(catalog_get(0, 1, 0, "d"), "d");  // not the current catalog
    EXPECT_EQ(catalog_get(-1, 1, 0, "d"), "d");

    // A second open is refused and the first catalog stays current.
    EXPECT_EQ(catalog_open("help"), -1);
    EXPECT_EQ(catalog_get(1, 1, 0, "d"), "Kann das Anzeigeprogramm nicht starten.");

    catalog_close(1);
    EXPECT_EQ(catalog_get(1, 1, 0, "d"), "d");
    EXPECT_EQ(catalog_get(0, 1, 0, "d"), "d");
}

// A missing setting gives -1, unlike the 0 of a search that found nothing. The null name stands
// for the round with neither setting.
TEST_F(DosCatalogSearch, TouchesNoFileWithoutItsSettings) {
    const char* only[] = {"LANG", "NLSPATH", nullptr};
    for (const char* name : only) {
        fake_reset();
        if (name != nullptr) fake_setenv(name, "C:\\NLS");
        EXPECT_EQ(catalog_open("help"), -1);
        EXPECT_TRUE(fake_opened().empty());
        EXPECT_EQ(catalog_get(-1, 0, 0, "d"), "d");
        // Nothing became current, so a later open is not refused.
        fake_setenv("LANG", "EN");
        fake_setenv("NLSPATH", "C:\\NLS");
        EXPECT_EQ(catalog_open("help"), 0);
        catalog_close(0);
    }
}

// The "\" in the name makes it a path, so the NLSPATH candidates are not tried at all.
TEST_F(DosCatalogSearch, LoadsANamedPathWhateverTheSettingsSay) {
    fake_setenv("LANG", "EN");
    fake_setenv("NLSPATH", "C:\\NLS");
    fake_add_file("A:\\MY.CAT", "0.0:mine\n");
    EXPECT_EQ(catalog_open("A:\\MY.CAT"), 1);
    EXPECT_EQ(fake_opened(), (Paths{"A:\\MY.CAT"}));
    EXPECT_EQ(catalog_get(1, 0, 0, "d"), "mine");
}

TEST_F(DosCatalogSearch, BuildsKeysOfAnySize) {
    // Keys longer than DOS's nine characters are not cut, so they cannot
    // meet the entry of a shorter key.
    fake_setenv("LANG", "EN");
    fake_setenv("NLSPATH", "C:\\NLS");
    fake_add_file("C:\\NLS\\help.EN", "12345.678:cut\n12345.67890:whole\n-1.-2:negative\n");
    ASSERT_EQ(catalog_open("help"), 1);
    // Cut to nine characters, "12345.67890" would become "12345.678" and wrongly give "cut".
    EXPECT_EQ(catalog_get(1, 12345, 67890, "d"), "whole");
    EXPECT_EQ(catalog_get(1, 12345, 678, "d"), "cut");
    EXPECT_EQ(catalog_get(1, -1, -2, "d"), "negative");
    // The longest key two ints can make, 22 characters. The lowest int is written as a subtraction
    // because 2147483648 does not fit an int.
    EXPECT_EQ(catalog_get(1, 2147483647, -2147483647 - 1, "d"), "d");
}

}  // namespace
