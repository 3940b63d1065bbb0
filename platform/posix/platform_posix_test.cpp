#include <gtest/gtest.h>

#include <cstdio>

#include "platform/platform.h"
#include "platform/posix/listing_cache.h"
#include "tests/shared/test_files.h"

extern char** environ;

namespace {

TEST(PosixEnvironment, FindsTheExactNameAndTheFirstEntry) {
    char e1[] = "PAGERX=wrong";
    char e2[] = "pager=wrong";
    char e3[] = "PAGER=first";
    char e4[] = "PAGER=second";
    char e5[] = "EMPTY=";
    char e6[] = "EQUALS=a=b";
    char* table[] = {e1, e2, e3, e4, e5, e6, nullptr};
    char** saved = environ;
    environ = table;
    auto pager = platform_getenv("PAGER");
    auto empty = platform_getenv("EMPTY");
    auto equals = platform_getenv("EQUALS");
    auto partial = platform_getenv("PAGE");
    auto absent = platform_getenv("ABSENT");
    environ = saved;

    EXPECT_EQ(pager, "first");
    EXPECT_EQ(empty, "");  // set to the empty value is set
    EXPECT_EQ(equals, "a=b");
    EXPECT_EQ(partial, std::nullopt);
    EXPECT_EQ(absent, std::nullopt);
}

TEST(PosixTextFile, DropsCarriageReturnsAndEndsAtCtrlZ) {
    TempDir dir;
    std::string bytes("a\r\nb\rc\0\x80\xff\r\n\x1a" "after\n", 16);
    dir.write("t", bytes);
    EXPECT_EQ(read_text(dir.str() + "/t"), std::string("a\nbc\0\x80\xff\n", 8));
}

TEST(PosixTextFile, ReadsAcrossBufferRefills) {
    TempDir dir;
    std::string bytes, expected;
    for (int i = 0; i < 20000; ++i) {
        char c = static_cast<char>('a' + i % 26);
        bytes += c;
        expected += c;
        if (i % 7 == 0) bytes += '\r';
        if (i % 101 == 0) bytes += "\n", expected += "\n";
    }
    std::string tail = "z\x1a" "not read";
    dir.write("long", bytes + tail);
    EXPECT_EQ(read_text(dir.str() + "/long"), expected + "z");
}

TEST(PosixTextFile, RefusesWhatIsNoFile) {
    TempDir dir;
    dir.write("sub/f", "x");
    TextFile file;
    EXPECT_FALSE(platform_text_open(file, dir.str() + "/missing"));
    EXPECT_FALSE(platform_text_open(file, dir.str() + "/sub"));
    EXPECT_EQ(file.handle, -1);
    Text line;
    EXPECT_FALSE(platform_text_read_line(file, line));
}

TEST(PosixHostPath, TakesDosNamesAsADosFileSystemWould) {
    TempDir dir;
    dir.write("HELP/INDEX.EN", "");
    dir.write("NLS/help.DE", "");
    dir.write("both/a.txt", "");
    dir.write("both/A.TXT", "");
    std::string root = dir.str();
    struct Case {
        std::string dos;
        std::string host;
    } cases[] = {
        {root + "\\HELP\\INDEX.EN", root + "/HELP/INDEX.EN"},
        {root + "\\help\\index.en", root + "/HELP/INDEX.EN"},
        {root + "/Help\\Index.En", root + "/HELP/INDEX.EN"},
        {root + "\\nls\\HELP.de", root + "/NLS/help.DE"},
        {root + "\\HELP\\..\\nls\\HELP.DE", root + "/HELP/../NLS/help.DE"},
        {root + "\\both\\a.txt", root + "/both/a.txt"},  // the exact name first
        {root + "\\both\\A.TXT", root + "/both/A.TXT"},
        {root + "\\both\\A.txt", root + "/both/A.TXT"},  // else the least match
        {root + "\\nope\\help\\x", root + "/nope/help/x"},
        {root + "\\\\HELP\\\\index.EN", root + "//HELP//INDEX.EN"},
        {"", ""},
    };
    for (const auto& c : cases) {
        Text host;
        ASSERT_TRUE(platform_host_path(host, c.dos));
        EXPECT_EQ(host.view(), c.host) << c.dos;
    }

    EXPECT_EQ(read_text(root + "\\nls\\HELP.de"), "");
}

// The lookups of one catalog search, one after another: what each finds,
// and how many directories they read between them. The names are in mixed
// case, whose capitals do not exist: only they need a directory read.
TEST(PosixHostPath, ReadsEachDirectoryOnceForTheCandidatesOfASearch) {
    TempDir dir;
    dir.write("Help/Index.En", "");
    dir.write("Nls/help.DE", "");
    dir.write("Nls/de/help", "");
    dir.write("both/a.txt", "");
    dir.write("both/A.txt", "");
    dir.write("both/a.TXT", "");
    dir.write("Deep/Er/FILE", "");
    for (int i = 0; i < 50; ++i) dir.write("crowd/e" + std::to_string(i), "");
    std::filesystem::create_directory_symlink(dir.path() / "Nls", dir.path() / "link");
    std::string r = dir.str();
    struct Case {
        std::vector<std::string> dos;
        std::vector<std::string> host;
        std::size_t reads;
    } cases[] = {
        {{r + "\\Help\\Index.En"}, {r + "/Help/Index.En"}, 0},  // as written: nothing to read
        {{r + "\\help\\index.en", r + "\\HELP\\INDEX.en"}, {r + "/Help/Index.En", r + "/Help/Index.En"}, 2},
        // LANG=DE along NLSPATH=r\nls;r\nls: E\LANG\help and E\help.LANG, twice.
        {{r + "\\nls\\DE\\help", r + "\\nls\\help.DE", r + "\\nls\\DE\\help", r + "\\nls\\help.DE"},
         {r + "/Nls/de/help", r + "/Nls/help.DE", r + "/Nls/de/help", r + "/Nls/help.DE"},
         2},
        // Names missing from a crowded directory: it is read once, and
        // nothing below a missing name is (nor below a file).
        {{r + "\\crowd\\m1\\EN\\help", r + "\\crowd\\m1\\help.EN", r + "\\crowd\\m2\\EN\\help",
          r + "\\crowd\\E7\\x\\y"},
         {r + "/crowd/m1/EN/help", r + "/crowd/m1/help.EN", r + "/crowd/m2/EN/help", r + "/crowd/e7/x/y"},
         1},
        {{r + "\\nope\\help\\x\\y\\z"}, {r + "/nope/help/x/y/z"}, 1},
        // Back and forth between directories: each is still read once.
        {{r + "\\help\\x", r + "\\nls\\x", r + "\\help\\y", r + "\\nls\\y", r + "\\HELP\\index.EN"},
         {r + "/Help/x", r + "/Nls/x", r + "/Help/y", r + "/Nls/y", r + "/Help/Index.En"},
         3},
        // The least match in byte order, from a kept listing too.
        {{r + "\\both\\a.Txt", r + "\\both\\A.tXt", r + "\\both\\a.txt"},
         {r + "/both/A.txt", r + "/both/A.txt", r + "/both/a.txt"},
         1},
        {{r + "\\deep\\er\\file", r + "\\DEEP\\ER\\none"}, {r + "/Deep/Er/FILE", r + "/Deep/Er/none"}, 3},
        // One directory in other spellings and through a link: read once.
        {{r + "\\nls\\help.de", r + "\\.\\nls\\help.de", r + "\\NLS\\.\\help.de", r + "\\link\\help.de",
          r + "\\NLS\\..\\NLS\\help.de"},
         {r + "/Nls/help.DE", r + "/./Nls/help.DE", r + "/Nls/./help.DE", r + "/link/help.DE",
          r + "/Nls/../Nls/help.DE"},
         2},
        {{""}, {""}, 0},
    };
    for (const Case& c : cases) {
        listing_forget();
        std::size_t before = listing_directories_read();
        for (std::size_t i = 0; i < c.dos.size(); ++i) {
            Text host;
            ASSERT_TRUE(platform_host_path(host, c.dos[i]));
            EXPECT_EQ(host.view(), c.host[i]) << c.dos[i];
        }
        EXPECT_EQ(listing_directories_read() - before, c.reads) << c.dos[0];
    }
}

// A name is tried as typed, then in capitals, each by one status call; only
// then is its directory read. Whichever way it is found, it is the file a
// DOS file system here would give: the name as typed where it exists, else
// the least in byte order of those that match it (the model below).
TEST(PosixHostPath, TriesTheNameInCapitalsBeforeReadingTheDirectory) {
    TempDir dir;
    dir.write("both/COPY.EN", "");
    dir.write("both/copy.EN", "");
    dir.write("mixed/Copy.EN", "");
    dir.write("mixed/cOPY.EN", "");
    for (int i = 0; i < 50; ++i) dir.write("crowd/f" + std::to_string(i), "");
    dir.write("crowd/COPY.EN", "");
    dir.write("HELP/INDEX.EN", "");
    std::string r = dir.str();
    auto model = [](const std::filesystem::path& directory, const std::string& name) {
        auto fold = [](std::string s) {
            for (char& c : s) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
            return s;
        };
        std::string least;
        for (const auto& entry : std::filesystem::directory_iterator(directory)) {
            std::string found = entry.path().filename().string();
            if (found == name) return found;
            if (fold(found) == fold(name) && (least.empty() || found < least)) least = found;
        }
        return least;
    };
    struct Case {
        const char* directory;
        const char* name;
        std::size_t reads;
    } cases[] = {
        {"both", "copy.EN", 0},   // as typed, though COPY.EN sorts first
        {"both", "Copy.en", 0},   // in capitals
        {"both", "cOPY.EN", 0},
        {"crowd", "copy.en", 0},  // a crowded directory is never read
        {"mixed", "copy.en", 1},  // no capitals: the least of the listing
        {"mixed", "COPY.en", 0},  // the listing kept
        {"HELP", "index.en", 0},
        {"help", "index.en", 0},  // HELP in capitals, then the file too
    };
    listing_forget();
    std::size_t before = listing_directories_read();
    std::size_t reads = 0;
    for (const Case& c : cases) {
        Text host;
        ASSERT_TRUE(platform_host_path(host, r + "\\" + c.directory + "\\" + c.name));
        reads += c.reads;
        std::string directory = c.directory;
        for (char& ch : directory) ch = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - ('a' - 'A')) : ch;
        if (!std::filesystem::exists(dir.path() / directory)) directory = c.directory;
        EXPECT_EQ(host.view(), r + "/" + directory + "/" + model(dir.path() / directory, c.name)) << c.name;
        EXPECT_EQ(listing_directories_read() - before, reads) << c.directory << "\\" << c.name;
    }
}

// However many directories a search goes through, and in whatever order it
// comes back to them, each is read once: a search that cycles through more
// of them than any fixed number kept would read them all again each round.
TEST(PosixHostPath, KeepsTheListingOfEveryDirectoryOfASearch) {
    TempDir dir;
    std::string r = dir.str();
    constexpr std::size_t kDirectories = 40, kRounds = 3;
    auto name_of = [](std::size_t n) {
        std::string name = "d";
        return name += std::to_string(n);
    };
    // A name in mixed case, whose capitals do not exist: it needs a listing.
    auto find = [&](std::size_t n) {
        std::string name = name_of(n);
        Text host;
        EXPECT_TRUE(platform_host_path(host, r + "\\" + name + "\\fe"));
        EXPECT_EQ(host.view(), r + "/" + name + "/Fe");
    };
    for (std::size_t n = 0; n < kDirectories; ++n) dir.write(name_of(n) + "/Fe", "");
    listing_forget();
    std::size_t before = listing_directories_read();
    for (std::size_t round = 0; round < kRounds; ++round) {
        for (std::size_t n = 0; n < kDirectories; ++n) find(n);
        for (std::size_t n = kDirectories; n-- > 0;) find(n);
        for (std::size_t n = 0; n < kDirectories; n += 2) find(n);
    }
    EXPECT_EQ(listing_directories_read() - before, kDirectories);
    EXPECT_EQ(listing_directories_kept(), kDirectories);
    listing_forget();
    EXPECT_EQ(listing_directories_kept(), 0u);
    find(7);
    EXPECT_EQ(listing_directories_read() - before, kDirectories + 1);
}

// The help file is looked up on its own, just before the pager runs: its
// directory is read in one pass, and nothing of it is kept while the pager
// runs, what it finds the same as a search's lookup would.
TEST(PosixCommand, KeepsNoListingWhileThePagerRuns) {
    TempDir dir;
    for (int i = 0; i < 200; ++i) dir.write("help/e" + std::to_string(i), "");
    dir.write("help/Copy.EN", "");
    dir.write("help/cOPY.EN", "");
    std::filesystem::path log = dir.path() / "log";
    ScopedEnv named("HELP_TEST_LOG", log.c_str());
    ScopedEnv comspec("COMSPEC", "/bin/sh");
    struct Case {
        std::string name, found;
    } cases[] = {{"copy.en", "Copy.EN"}, {"xyzzy.EN", "xyzzy.EN"}, {"E7", "e7"}};
    // From the folder itself, so that the command text fits wherever the
    // temporary folder lies.
    std::filesystem::path was = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    for (const Case& c : cases) {
        std::size_t before = listing_directories_read();
        ASSERT_EQ(platform_run_command("printf '%s\\n' >\"$HELP_TEST_LOG\"", "help\\" + c.name), 0);
        EXPECT_EQ(read_file(log), "./help/" + c.found + "\n");
        EXPECT_EQ(listing_directories_read() - before, 1u) << c.name;
        EXPECT_EQ(listing_directories_kept(), 0u) << c.name;
        Text searched;
        ASSERT_TRUE(platform_host_path(searched, "help\\" + c.name));
        EXPECT_EQ(searched.view(), "help/" + c.found);
        listing_forget();
    }
    std::filesystem::current_path(was);
}

TEST(PosixHostPath, ReadsAgainWhatChangedOrAfterAFileOpened) {
    TempDir dir;
    dir.write("sub/y", "");
    dir.write("f", "");
    std::string r = dir.str();
    Text host;
    listing_forget();
    std::size_t before = listing_directories_read();
    ASSERT_TRUE(platform_host_path(host, r + "\\sub\\X"));
    EXPECT_EQ(host.view(), r + "/sub/X");

    // Another directory in its place: a kept listing would miss its entry.
    std::filesystem::rename(dir.path() / "sub", dir.path() / "old");
    dir.write("sub/x", "");
    ASSERT_TRUE(platform_host_path(host, r + "\\sub\\X"));
    EXPECT_EQ(host.view(), r + "/sub/x");
    EXPECT_EQ(listing_directories_read() - before, 2u);

    // A file that opens ends the search: the next lookup reads afresh.
    TextFile file;
    ASSERT_TRUE(platform_text_open(file, r + "\\F"));
    platform_text_close(file);
    ASSERT_TRUE(platform_host_path(host, r + "\\SUB\\X"));
    EXPECT_EQ(host.view(), r + "/sub/x");
    // The tree's directory for F, then again for SUB, and the new sub.
    EXPECT_EQ(listing_directories_read() - before, 5u);
}

// An interpreter that records its arguments, one a line, then exits 7.
struct RecordingShell {
    TempDir dir;
    std::filesystem::path shell =
        dir.script("shell", "for a; do printf '%s\\n' \"$a\"; done > \"$0.log\"\nexit 7\n");
    std::string log() const { return read_file(shell.string() + ".log"); }
};

// The command and "$1" as the script, the interpreter's name as $0 and the
// help file's path as $1.
TEST(PosixCommand, StartsComspecWithDashCTheCommandAndThePathApart) {
    RecordingShell sh;
    ScopedEnv comspec("COMSPEC", sh.shell.c_str());
    EXPECT_EQ(platform_run_command("MORE /E", "C:\\HELP\\INDEX.EN"), 0);  // whatever its status
    EXPECT_EQ(sh.log(), "-c\nMORE /E \"$1\"\n" + sh.shell.string() + "\n./C:/HELP/INDEX.EN\n");
    EXPECT_EQ(platform_run_command("", "/velt/HELP/ls"), 0);
    EXPECT_EQ(sh.log(), "-c\n \"$1\"\n" + sh.shell.string() + "\n/velt/HELP/ls\n");
}

TEST(PosixCommand, GivesAPathThatLooksLikeAnOptionAsAFile) {
    RecordingShell sh;
    ScopedEnv comspec("COMSPEC", sh.shell.c_str());
    EXPECT_EQ(platform_run_command("MORE", "-ofile.EN"), 0);
    EXPECT_EQ(sh.log(), "-c\nMORE \"$1\"\n" + sh.shell.string() + "\n./-ofile.EN\n");
}

TEST(PosixCommand, HandsThePathToThePagerAsOneLiteralWord) {
    TempDir dir;
    std::filesystem::path pager =
        dir.script("pager", "printf '%s\\n' \"$#\" \"$1\" > \"$0.log\"\n");
    // Both named by variables, wherever the temporary folder lies.
    ScopedEnv named_pager("HELP_TEST_PAGER", pager.c_str());
    std::filesystem::path mark = dir.path() / "pwned";
    ScopedEnv named_mark("HELP_TEST_MARK", mark.c_str());
    ScopedEnv comspec("COMSPEC", "/bin/sh");
    const std::string paths[] = {
        "a b",  "x;touch \"$HELP_TEST_MARK\"", "$(touch \"$HELP_TEST_MARK\")",
        "`touch \"$HELP_TEST_MARK\"`", "it's \"here\"", "a|b&c>d", "two\nlines", "*", "~",
    };
    for (const std::string& path : paths) {
        ASSERT_EQ(platform_run_command("\"$HELP_TEST_PAGER\"", path), 0) << path;
        EXPECT_EQ(read_file(pager.string() + ".log"), "1\n./" + path + "\n") << path;
    }
    EXPECT_FALSE(std::filesystem::exists(mark));
}

// Whatever quotes the command leaves open, the path is no part of what the
// shell reads: a path that would close them and run a command runs nothing,
// and the shell refuses the command in its own words.
TEST(PosixCommand, RunsNoPathAsCodeWhenTheCommandsQuotesDoNotClose) {
    TempDir dir;
    ScopedEnv comspec("COMSPEC", "/bin/sh");
    std::filesystem::path mark = dir.path() / "pwned";
    ScopedEnv named("HELP_TEST_MARK", mark.c_str());
    const std::string touch = "touch \"$HELP_TEST_MARK\"";
    struct Case {
        std::string command, path;
    } cases[] = {
        {"less -P'Page", "/h/;" + touch + ";'x"},
        {"echo it's", "/h/;" + touch + ";'x"},
        {"cat '", "/h/;" + touch + ";'x"},
        {"cat \"", "/h/\";" + touch + ";'"},
        {"more \"x", "/h/\";" + touch + ";'"},
        {"cat 'a'\"", "/h/\";" + touch + ";'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform_run_command(c.command, c.path), 0) << c.command;
        EXPECT_FALSE(std::filesystem::exists(mark)) << c.command << " ran " << c.path;
        std::filesystem::remove(mark);
    }
}

TEST(PosixCommand, ReportsAnInterpreterThatCannotStart) {
    TempDir dir;
    std::filesystem::path plain = dir.write("not-executable", "#!/bin/sh\n");
    std::string directory = dir.str();
    const char* comspecs[] = {nullptr, "", "/nonexistent/shell", plain.c_str(), directory.c_str()};
    for (const char* value : comspecs) {
        ScopedEnv comspec("COMSPEC", value);
        EXPECT_EQ(platform_run_command("MORE", "INDEX.EN"), -1) << (value ? value : "(unset)");
    }
}

TEST(PosixCommand, TakesACommandTextOfAtMost123Characters) {
    RecordingShell sh;
    ScopedEnv comspec("COMSPEC", sh.shell.c_str());
    // The text counts as composed, the command, a blank and the path, however
    // the shell is handed them.
    std::string path_121 = std::string(119, 'p') + " q";
    EXPECT_EQ(platform_run_command("M", path_121), 0);
    EXPECT_EQ(sh.log(), "-c\nM \"$1\"\n" + sh.shell.string() + "\n./" + path_121 + "\n");
    EXPECT_EQ(platform_run_command("M", path_121 + "x"), -1);
    EXPECT_EQ(platform_run_command(std::string(123, 'M'), ""), -1);
}

}  // namespace
