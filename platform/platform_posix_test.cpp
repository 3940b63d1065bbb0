/*
 * Runs the POSIX host layer against real files, environment entries and child processes. The path
 * and reading tests build a small tree, then compare the host path or the bytes that come back.
 * The command tests set COMSPEC to a real shell or to a script that logs its arguments, so the log
 * shows what crossed the process boundary and the return value shows only whether the interpreter
 * started. The environment belongs to the whole process, so these tests cannot share it with
 * others running at the same time.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/platform.h"
#include "tests/test_files.h"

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
    // "PAGER=first" has "R", not "=", after the four letters of PAGE, so a prefix does not match.
    auto partial = platform_getenv("PAGE");
    auto absent = platform_getenv("ABSENT");
    // The results are views into e1 to e6, not into the table, so they outlive this. Restoring
    // first lets the checks run with the real environment.
    environ = saved;

    EXPECT_EQ(pager, "first");
    EXPECT_EQ(empty, "");  // set to the empty value is set
    EXPECT_EQ(equals, "a=b");
    EXPECT_EQ(partial, std::nullopt);
    EXPECT_EQ(absent, std::nullopt);
}

TEST(PosixTextFile, DropsCarriageReturnsAndEndsAtCtrlZ) {
    TempDir dir;
    // The length is given because the text holds a NUL. The literal is split after \x1a since the
    // "a" and "f" of "after" would otherwise be read as more hex digits.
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
        // Steps of 7 and 101 coincide only every 707 letters, so the text has lone carriage
        // returns, lone line feeds and a few CR LF pairs, at shifting places in the buffer.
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
    // A directory can be opened read-only, so it is the check for a regular file that refuses it.
    EXPECT_FALSE(platform_text_open(file, dir.str() + "/sub"));
    EXPECT_EQ(file.handle, -1);
    Text line;
    EXPECT_FALSE(platform_text_read_line(file, line));
}

// Needs a file system that tells case apart, or both/a.txt and both/A.TXT would be one file. For
// "A.txt" both match but for case, and "A" (0x41) sorts before "a" (0x61), so A.TXT wins. Under
// "nope", which matches nothing, the rest keeps its spelling and only the separators change.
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

// A single quote cannot stand inside single quotes, so each one closes them, follows escaped, and
// opens them again: it's becomes 'it'\''s'.
TEST(PosixQuoting, QuotesEveryWordSoTheShellTakesItLiterally) {
    struct Case {
        std::string word;
        std::string quoted;
    } cases[] = {
        {"/usr/share/HELP/INDEX.EN", "'/usr/share/HELP/INDEX.EN'"},
        // Words the shell would read as an assignment, a keyword or (zsh)
        // a command lookup when they stand first.
        {"X=1", "'X=1'"},
        {"if", "'if'"},
        {"done", "'done'"},
        {"=ls", "'=ls'"},
        {"", "''"},
        {"a b", "'a b'"},
        {"it's", "'it'\\''s'"},
        {"$(reboot)", "'$(reboot)'"},
        {"`id`", "'`id`'"},
        {"a;b|c&d", "'a;b|c&d'"},
        {"line\nbreak", "'line\nbreak'"},
        {"\"q\"", "'\"q\"'"},
        {"~root", "'~root'"},
        {"#comment", "'#comment'"},
        {"*?[x]", "'*?[x]'"},
        {"back\\slash", "'back\\slash'"},
        {"caf\xc3\xa9", "'caf\xc3\xa9'"},
    };
    for (const auto& c : cases) {
        Text quoted;
        ASSERT_TRUE(platform_quote_word(quoted, c.word));
        EXPECT_EQ(quoted.view(), c.quoted) << c.word;
    }
}

// An interpreter that records its arguments, one a line, then exits 7.
struct RecordingShell {
    // Declared before the script's path, whose initializer uses it.
    TempDir dir;
    std::filesystem::path shell =
        dir.script("shell", "for a; do printf '%s\\n' \"$a\"; done > \"$0.log\"\nexit 7\n");
    std::string log() const { return read_file(shell.string() + ".log"); }
};

TEST(PosixCommand, StartsComspecWithDashCAndTheCommandText) {
    RecordingShell sh;
    ScopedEnv comspec("COMSPEC", sh.shell.c_str());
    EXPECT_EQ(platform_run_command("MORE /E", "C:\\HELP\\INDEX.EN"), 0);  // whatever its status
    // Two lines mean two arguments: the command and the quoted path travel as one text. The
    // command stays unquoted so that the shell still splits off /E.
    EXPECT_EQ(sh.log(), "-c\nMORE /E 'C:/HELP/INDEX.EN'\n");
}

// Quotes alone would not help, since the shell removes them before the pager sees the word; the
// leading "./" is what stops it from being read as an option.
TEST(PosixCommand, GivesAPathThatLooksLikeAnOptionAsAFile) {
    RecordingShell sh;
    ScopedEnv comspec("COMSPEC", sh.shell.c_str());
    EXPECT_EQ(platform_run_command("MORE", "-ofile.EN"), 0);
    EXPECT_EQ(sh.log(), "-c\nMORE './-ofile.EN'\n");
}

TEST(PosixCommand, HandsThePathToThePagerAsOneLiteralWord) {
    TempDir dir;
    // The pager logs its argument count before the first argument, so a path split into several
    // words shows up as a count other than 1. Its own path goes into the command unquoted and must
    // hold nothing special to the shell.
    std::filesystem::path pager =
        dir.script("pager", "printf '%s\\n' \"$#\" \"$1\" > \"$0.log\"\n");
    ScopedEnv comspec("COMSPEC", "/bin/sh");
    const std::string paths[] = {
        "a b",  "x;touch " + dir.str() + "/pwned", "$(touch " + dir.str() + "/pwned)",
        "`touch pwned`", "it's \"here\"", "a|b&c>d", "two\nlines", "*", "~",
    };
    for (const std::string& path : paths) {
        ASSERT_EQ(platform_run_command(pager.string(), path), 0) << path;
        EXPECT_EQ(read_file(pager.string() + ".log"), "1\n" + path + "\n") << path;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));
}

// Relies on posix_spawn returning the failure to execute; a C library that reported it as exit
// status 127 of the child would give 0 here.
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
    // The text counts as composed, before the path is quoted.
    std::string path_121 = std::string(119, 'p') + " q";
    // "M", a space and 121 characters make exactly 123. The two quotes added later bring it to
    // 125, and it still runs.
    EXPECT_EQ(platform_run_command("M", path_121), 0);
    EXPECT_EQ(sh.log(), "-c\nM '" + path_121 + "'\n");
    EXPECT_EQ(platform_run_command("M", path_121 + "x"), -1);
    // The separating space counts too: 123 letters and the space are already 124.
    EXPECT_EQ(platform_run_command(std::string(123, 'M'), ""), -1);
}

}  // namespace
