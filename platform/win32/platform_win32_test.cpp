#include <gtest/gtest.h>
#include <windows.h>

#include "platform/platform.h"
#include "tests/shared/test_files.h"

namespace {

std::string program_path() { return platform_arguments(0, nullptr)[0]; }

std::string program_directory() {
    std::string self = program_path();
    return self.substr(0, self.find_last_of('\\') + 1);
}

TEST(WindowsEnvironment, IgnoresCaseAsWindowsDoes) {
    ScopedEnv mixed("HelpTestMixed", "value");
    ScopedEnv equals("HELP_TEST_EQUALS", "a=b");
    std::string long_value(1000, 'v');
    ScopedEnv long_one("HELP_TEST_LONG", long_value.c_str());
    EXPECT_EQ(platform_getenv("HELPTESTMIXED"), "value");
    EXPECT_EQ(platform_getenv("helptestmixed"), "value");
    EXPECT_EQ(platform_getenv("HELP_TEST_EQUALS"), "a=b");
    EXPECT_EQ(platform_getenv("HELP_TEST_LONG"), long_value);
    EXPECT_EQ(platform_getenv("HELP_TEST_LON"), std::nullopt);
    EXPECT_EQ(platform_getenv("HELP_TEST_ABSENT"), std::nullopt);
    EXPECT_NE(platform_getenv("COMSPEC"), std::nullopt);  // kept as ComSpec
}

TEST(WindowsProgramPath, IsTheLoadersRecord) {
    std::string self = program_path();
    ASSERT_GT(self.size(), 3u);
    EXPECT_EQ(self[1], ':');
    EXPECT_EQ(CharUpperA(self.data() + self.size() - 14), std::string("UNIT_TESTS.EXE")) << self;
}

TEST(WindowsTextFile, DropsCarriageReturnsItselfAndEndsAtCtrlZ) {
    TempDir dir;
    std::string file = dir.write("t", std::string("a\r\nb\rc\0\x80\r\n\x1a" "after\n", 14)).string();
    EXPECT_EQ(read_text(file), std::string("a\nbc\0\x80\n", 7));
    TextFile missing;
    EXPECT_FALSE(platform_text_open(missing, dir.str() + "\\missing"));
    EXPECT_FALSE(platform_text_open(missing, dir.str()));
    // Devices open like files, but are none to read: a catalog named so
    // would wait for the keyboard or read forever.
    for (const char* device : {"CON", "NUL", "COM1", "\\\\.\\NUL", "C:\\NUL"}) {
        EXPECT_FALSE(platform_text_open(missing, device)) << device;
    }
}

class WindowsCommand : public ::testing::Test {
protected:
    TempDir dir;
    std::string log = dir.str() + "\\argv.log";
    ScopedEnv log_env{"HELP_ARGV_LOG", log.c_str()};
    ScopedEnv comspec{"COMSPEC", "C:\\windows\\system32\\cmd.exe"};
    // A copy near the root, so that the command texts stay within 123
    // characters however deep the build tree lies.
    std::string pager = copy_logger(dir);

    static std::string copy_logger(const TempDir& dir) {
        std::filesystem::copy_file(program_directory() + "argv_logger.exe", dir.path() / "log.exe");
        return (dir.path() / "log.exe").string();
    }
};

TEST_F(WindowsCommand, HandsThePathToThePagerAsOneLiteralWord) {
    const std::string paths[] = {
        "C:\\HELP\\INDEX.EN", "C:\\Program Files\\HELP\\copy.EN", "a&echo pwned", "x|y",
        "(p)", "^caret", "semi;colon", "com,ma", "eq=ual", "bang!", "it's", "a b\\",
    };
    for (const std::string& path : paths) {
        std::filesystem::remove(log);
        ASSERT_EQ(platform_run_command(pager, path), 0) << path;
        EXPECT_EQ(read_file(log), "1\n" + path + "\n") << path;
    }
}

TEST_F(WindowsCommand, KeepsThePathOneWordWhateverThePager) {
    // An empty or blank pager makes the path the command, and a pager may
    // itself begin with a blank and a quote: cmd.exe then strips quotes of
    // its own unless the command line is wrapped for it.
    std::string mark = dir.str() + "\\pwned.txt";
    std::string hostile = "a&echo PWNED>" + mark;
    for (const std::string pager_text : {"", " ", "\t", "  "}) {
        EXPECT_EQ(platform_run_command(pager_text, hostile), 0);
        EXPECT_EQ(platform_run_command(pager_text, "C:\\x&echo PWNED>" + mark + "&"), 0);
    }
    EXPECT_FALSE(std::filesystem::exists(mark));
    const std::string quoted_pagers[] = {"\"" + pager + "\"", " \"" + pager + "\"", "\t\"" + pager + "\" "};
    for (const std::string& quoted : quoted_pagers) {
        std::filesystem::remove(log);
        ASSERT_EQ(platform_run_command(quoted, hostile), 0) << quoted;
        EXPECT_EQ(read_file(log), "1\n" + hostile + "\n") << quoted;
    }
    EXPECT_FALSE(std::filesystem::exists(mark));
}

// A pager whose double quote cmd.exe reads as left open would have the
// quotes around the path close it: the path would stand outside quotes, and
// its "&" would start a command. Refused; a quote that "^" makes ordinary
// opens nothing.
TEST_F(WindowsCommand, RunsNoPathAsCodeWhenThePagersQuotesDoNotClose) {
    std::string mark = dir.str() + "\\pwned.txt";
    std::string hostile = "a&echo PWNED>" + mark + "&";
    const std::string open_pagers[] = {"\"" + pager, pager + " \"x", pager + " \"a\" \"", pager + " ^\"\"",
                                       "\"" + pager + "\" \"-P"};
    for (const std::string& open : open_pagers) {
        EXPECT_EQ(platform_run_command(open, hostile), -1) << open;
    }
    EXPECT_FALSE(std::filesystem::exists(log));
    for (const std::string& closed : {pager + " ^\"", pager + " \"^\"", pager + " ^^"}) {
        EXPECT_EQ(platform_run_command(closed, hostile), 0) << closed;
    }
    EXPECT_FALSE(std::filesystem::exists(mark));
}

TEST_F(WindowsCommand, RefusesWhatCmdCannotTakeLiterally) {
    for (const std::string path : {"say \"hi\"", "100%", "%PATH%", "two\nlines", "cr\rhere"}) {
        EXPECT_EQ(platform_run_command(pager, path), -1) << path;
    }
    EXPECT_FALSE(std::filesystem::exists(log));
}

TEST_F(WindowsCommand, RefusesAnInterpreterNamedWithoutItsFolder) {
    // The logger planted as cmd.exe in the current folder: Windows would
    // start it for a COMSPEC without a folder. It must not run.
    std::filesystem::copy_file(pager, dir.path() / "cmd.exe");
    std::filesystem::create_directory(dir.path() / "system32");
    std::filesystem::copy_file(pager, dir.path() / "system32" / "cmd.exe");
    char previous[MAX_PATH];
    ASSERT_NE(GetCurrentDirectoryA(MAX_PATH, previous), 0u);
    ASSERT_TRUE(SetCurrentDirectoryA(dir.str().c_str()));
    for (const char* value : {"cmd.exe", "cmd", "system32\\cmd.exe", ".\\cmd.exe", "C:cmd.exe"}) {
        ScopedEnv other("COMSPEC", value);
        EXPECT_EQ(platform_run_command("ECHO", "x"), -1) << value;
    }
    SetCurrentDirectoryA(previous);
    EXPECT_FALSE(std::filesystem::exists(log));
}

TEST_F(WindowsCommand, ReportsOnlyAnInterpreterThatCannotStart) {
    EXPECT_EQ(platform_run_command("EXIT", "7"), 0);  // ran, whatever its status
    EXPECT_EQ(platform_run_command("REM", std::string(119, 'p')), 0);  // 123 characters
    EXPECT_EQ(platform_run_command("REM", std::string(120, 'p')), -1);
    for (const char* value : {static_cast<const char*>(nullptr), "", "C:\\nonexistent\\cmd.exe"}) {
        ScopedEnv other("COMSPEC", value);
        EXPECT_EQ(platform_run_command("EXIT", "0"), -1) << (value ? value : "(unset)");
    }
}

}  // namespace
