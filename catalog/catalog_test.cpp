/*
 * Checks which file catalog_open picks from LANG and NLSPATH, using real files in a temporary
 * tree. Each search test sets both variables, writes catalogs whose message 0.0 tells them apart,
 * opens one and reads that message back, so the text shows which file was loaded. Loaded entries
 * are shared by the whole program, so they are released before the next open and after each test.
 * The last test needs no files and checks the extension made from a language.
 */
#include "catalog/catalog.h"

#include <gtest/gtest.h>

#include "tests/shared/test_files.h"

namespace {

// A catalog search along two directories of a temporary tree: one catalog
// file at a time, each marked with its own text under 0.0.
class CatalogSearch : public ::testing::Test {
protected:
    // Also runs after a test that has closed the catalog itself, so a second close has to be
    // harmless.
    void TearDown() override { catalog_close(1); }

    std::string marker() { return std::string(catalog_get(1, 0, 0, "(default)")); }

    // The candidates of LANG=en-US along NLSPATH=;;A;;B;, in search order.
    const std::vector<std::string> candidates = {
        "A/en-US/help", "A/help.en-U", "A/help.en", "B/en-US/help", "B/help.en-U", "B/help.en",
    };
    TempDir dir;
    // Built from `dir`, which must therefore be declared first. The empty entries at the start,
    // middle and end must not stop the search.
    std::string nlspath = ";;" + dir.str() + "\\A;;" + dir.str() + "\\B;";
};

TEST_F(CatalogSearch, ReadsTheCandidateThatExists) {
    ScopedEnv lang("LANG", "en-US");
    ScopedEnv search("NLSPATH", nlspath.c_str());
    for (const std::string& candidate : candidates) {
        std::filesystem::path file = dir.write(candidate, "0.0:" + candidate + "\n");
        EXPECT_EQ(catalog_open("help"), 1) << candidate;
        EXPECT_EQ(marker(), candidate);
        catalog_close(1);
        // Left in place, this file would win over every later candidate, and the final open would
        // not give 0.
        std::filesystem::remove(file);
    }
    EXPECT_EQ(catalog_open("help"), 0);
    EXPECT_EQ(marker(), "(default)");
}

TEST_F(CatalogSearch, LetsTheEarlierCandidateWin) {
    ScopedEnv lang("LANG", "en-US");
    ScopedEnv search("NLSPATH", nlspath.c_str());
    for (const std::string& candidate : candidates) dir.write(candidate, "0.0:" + candidate + "\n");
    // Files go in search order: once A/en-US/help is removed, A/help.en-U must win over the four
    // still there.
    for (const std::string& candidate : candidates) {
        EXPECT_EQ(catalog_open("help"), 1);
        EXPECT_EQ(marker(), candidate);
        catalog_close(1);
        std::filesystem::remove(dir.path() / candidate);
    }
}

TEST_F(CatalogSearch, StopsAtACatalogWithoutEntries) {
    ScopedEnv lang("LANG", "en-US");
    ScopedEnv search("NLSPATH", nlspath.c_str());
    dir.write("A/help.en", "# nothing yet\n");
    dir.write("B/en-US/help", "0.0:B\n");
    // A file with only a comment still counts as found, so B is never reached and 0.0 shows its
    // default.
    EXPECT_EQ(catalog_open("help"), 1);
    EXPECT_EQ(marker(), "(default)");
}

TEST_F(CatalogSearch, FindsDosNamesWhateverTheirCase) {
    ScopedEnv lang("LANG", "de");
    std::string upper = dir.str() + "\\nls";
    ScopedEnv search("NLSPATH", upper.c_str());
    dir.write("NLS/HELP.DE", "0.0:gefunden\n");
    EXPECT_EQ(catalog_open("help"), 1);
    EXPECT_EQ(marker(), "gefunden");
}

TEST_F(CatalogSearch, LoadsANameWithABackslashAsItsOwnPath) {
    ScopedEnv lang("LANG", nullptr);
    ScopedEnv search("NLSPATH", nullptr);
    dir.write("own/cat", "0.0:own\n");
    EXPECT_EQ(catalog_open(dir.str() + "\\own\\cat"), 1);
    EXPECT_EQ(marker(), "own");
    catalog_close(1);
    EXPECT_EQ(catalog_open(dir.str() + "\\own\\missing"), 0);
}

TEST_F(CatalogSearch, TakesAnyLengthOfSetting) {
    // Paths far beyond DOS's 80 characters are followed, not cut.
    std::string deep = std::string(150, 'd') + "/" + std::string(150, 'e');
    // Each name stays below the 255 bytes common file systems allow, while the whole path passes
    // 500.
    std::string language(200, 'L');
    dir.write(deep + "/" + language + "/help", "0.0:deep\n");
    std::string path = dir.str() + "\\" + deep;
    ScopedEnv lang("LANG", language.c_str());
    ScopedEnv search("NLSPATH", path.c_str());
    EXPECT_EQ(catalog_open("help"), 1);
    EXPECT_EQ(marker(), "deep");
}

// The added dot is not counted: "GERMAN" gives ".GERM". A language that begins with a dot is kept
// whole, and an empty one gives no extension.
TEST(CatalogLangExtension, TakesAtMostFourCharacters) {
    struct Case {
        const char* language;
        const char* extension;
    } cases[] = {
        {"EN", ".EN"},  {"en-US", ".en-U"}, {"en", ".en"},         {"GERMAN", ".GERM"},
        {"", ""},       {".XY", ".XY"},     {".LONGER", ".LONGER"}, {"a", ".a"},
    };
    for (const auto& c : cases) EXPECT_EQ(catalog_lang_extension(c.language), c.extension);
}

}  // namespace
