/*
 * Checks the text rules for the three command interpreters on any host, by comparing built strings
 * and yes-or-no answers with tables of cases; no shell is started. Each test walks its own table
 * and names the failing input in its message. The functions that build into a Text are mostly
 * handed one that already holds something, which shows that they replace it. The DOS tail is
 * checked as raw bytes, because its length byte and closing CR are part of what COMMAND.COM reads.
 */
#include "platform/command_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

namespace {

TEST(CommandText, GivesAPosixPagerThePathAsAFileAndNoOption) {
    struct Case {
        std::string path, word;
    } cases[] = {
        {"/velt/HELP/INDEX.EN", "/velt/HELP/INDEX.EN"},
        // A relative path, whatever it begins with, is neither an option
        // nor a command of the pager's, nor one looked up on PATH.
        {"C:/HELP/INDEX.EN", "./C:/HELP/INDEX.EN"},
        {"-ofile.EN", "./-ofile.EN"},
        {"-", "./-"},
        {"--help", "./--help"},
        {"+!id >x", "./+!id >x"},
        {"a-b", "./a-b"},
        {"ls", "./ls"},
        {"./-x", "./-x"},
        {"../HELP/x", "./../HELP/x"},
        {"-it's", "./-it's"},
        {"a b\nc", "./a b\nc"},
        {"", ""},
    };
    for (const auto& c : cases) {
        Text word;
        // Old content would show up in front of the word if the function only appended. ASSERT
        // rather than EXPECT, as a Text that could not be filled makes the comparisons below
        // meaningless.
        ASSERT_TRUE(word.assign("left over"));
        ASSERT_TRUE(posix_pager_word(word, c.path));
        EXPECT_EQ(word.view(), c.word) << c.path;
        // Ties the predicate to the builder: it must be true for exactly those paths that the
        // builder changed. The empty path and "./-x" come out unchanged, so it must be false for
        // them.
        EXPECT_EQ(posix_needs_dot_slash(c.path), c.word != c.path) << c.path;
    }
}

TEST(CommandText, GivesAPosixShellTheCommandAndTheFirstParameterInQuotes) {
    struct Case {
        std::string command, script;
    } cases[] = {
        {"MORE /E", "MORE /E \"$1\""},
        {"less -R", "less -R \"$1\""},
        // An empty pager makes the parameter, the file, the command itself.
        {"", " \"$1\""},
        {" ", "  \"$1\""},
        // The command as it stands, whatever its quotes: the shell reads and
        // refuses it.
        {"less -P'Page", "less -P'Page \"$1\""},
        {"cat \"", "cat \" \"$1\""},
    };
    for (const auto& c : cases) {
        Text script;
        // As the script is built by appending, leftovers would end up in front of the command and
        // be run as part of it.
        ASSERT_TRUE(script.assign("left over"));
        ASSERT_TRUE(posix_command_script(script, c.command));
        EXPECT_EQ(script.view(), c.script) << c.command;
    }
}

TEST(CommandText, TellsAnAbsoluteInterpreterPathFromOneLookedUp) {
    struct Case {
        std::string path;
        // The two answers are kept apart because the rules differ: "/bin/sh" is absolute for
        // POSIX, but its single leading separator names no drive and no network path on Windows.
        // "C:cmd.exe" fails for want of a separator after the colon, and "1:\cmd.exe" because a
        // digit is no drive letter.
        bool posix, windows;
    } cases[] = {
        {"/bin/sh", true, false},
        {"C:\\WINDOWS\\system32\\cmd.exe", false, true},
        {"c:/windows/cmd.exe", false, true},
        {"\\\\server\\share\\cmd.exe", false, true},
        {"sh", false, false},
        {"cmd.exe", false, false},
        {"bin/sh", false, false},
        {"./sh", false, false},
        {"C:cmd.exe", false, false},
        {"\\windows\\cmd.exe", false, false},
        {"1:\\cmd.exe", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(posix_absolute_path(c.path), c.posix) << c.path;
        EXPECT_EQ(windows_absolute_path(c.path), c.windows) << c.path;
    }
}

TEST(CommandText, QuotesAWordForCmdAndTheCRuntime) {
    struct Case {
        std::string word;
        bool quotable;
        // Left empty, and not compared, where the word is not quotable.
        std::string quoted;
    } cases[] = {
        {"C:\\VELT\\HELP\\copy.EN", true, "\"C:\\VELT\\HELP\\copy.EN\""},
        {"", true, "\"\""},
        {"a&b|c<d>e(f)^g", true, "\"a&b|c<d>e(f)^g\""},
        {"bang!", true, "\"bang!\""},
        {"C:\\Program Files\\HELP\\INDEX.EN", true, "\"C:\\Program Files\\HELP\\INDEX.EN\""},
        {"a;b,c=d", true, "\"a;b,c=d\""},
        {"a b\\", true, "\"a b\\\\\""},
        // The backslashes before the closing quote are doubled, those inside
        // stay as they are.
        {"C:\\H\\", true, "\"C:\\H\\\\\""},
        {"a\\\\\\", true, "\"a\\\\\\\\\\\\\""},
        {"\\", true, "\"\\\\\""},
        {"a\\b", true, "\"a\\b\""},
        // What cmd.exe cannot take in quotes.
        {"say \"hi\"", false, ""},
        {"100%", false, ""},
        {"two\nlines", false, ""},
        {"cr\rhere", false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cmd_quotable(c.word), c.quotable) << c.word;
        // cmd_quote_word does not look for quotes, "%" or line breaks itself. Its callers must ask
        // cmd_quotable first, and the test keeps to that order.
        if (!c.quotable) continue;
        Text quoted;
        ASSERT_TRUE(cmd_quote_word(quoted, c.word));
        // For "a" and three backslashes the result holds six of them before the closing quote,
        // while the one inside "a\b" stays single.
        EXPECT_EQ(quoted.view(), c.quoted) << c.word;
    }
}

TEST(CommandText, TellsACommandWhoseQuotesCmdReadsAsLeftOpen) {
    struct Case {
        std::string command;
        // Whether the quoting state is closed at the end of the command. In "more ^^"" the first
        // "^" uses up the second, so the quote after them counts and stays open; an apostrophe
        // does not count at all.
        bool closes;
    } cases[] = {
        {"MORE", true},
        {"", true},
        {"\"C:\\Program Files\\less.exe\" -R", true},
        {"\"C:\\Program Files\\less.exe -R", false},
        {"more \"x", false},
        {"more \"a\" \"", false},
        {"more ^\"", true},      // an ordinary quote
        {"more ^\"\"", false},
        {"more \"^\"", true},    // in quotes "^" is ordinary
        {"more \"^\"\"", false},
        {"more ^^\"", false},    // an ordinary "^", then a quote
        {"more ^", true},
        {"it's", true},
    };
    for (const auto& c : cases) EXPECT_EQ(cmd_closes_quotes(c.command), c.closes) << c.command;
}

TEST(CommandText, WrapsCmdsCommandTextInAPairForItToStrip) {
    struct Case {
        // The expected line shows the nesting. With the word "x\" the line ends in two backslashes
        // and two quotes: the doubled backslash, the quote that closes the word, and the outer
        // one. With an empty command the blank still stands between the outer quote and the word.
        std::string interpreter, command, word, line;
    } cases[] = {
        {"C:\\WINDOWS\\SYSTEM32\\CMD.EXE", "MORE", "C:\\HELP\\INDEX.EN",
         "\"C:\\WINDOWS\\SYSTEM32\\CMD.EXE\" /c \"MORE \"C:\\HELP\\INDEX.EN\"\""},
        {"cmd", "", "a&b", "\"cmd\" /c \" \"a&b\"\""},
        {"cmd", "\"C:\\Program Files\\less.exe\" -R", "x\\",
         "\"cmd\" /c \"\"C:\\Program Files\\less.exe\" -R \"x\\\\\"\""},
    };
    for (const auto& c : cases) {
        Text line;
        ASSERT_TRUE(line.assign("left over"));
        ASSERT_TRUE(cmd_interpreter_line(line, c.interpreter, c.command, c.word));
        EXPECT_EQ(line.view(), c.line) << c.command << " | " << c.word;
    }
}

TEST(CommandText, RefusesWhatCommandComCannotHandOnAsOneWord) {
    struct Case {
        std::string path;
        // False for a single forbidden character anywhere in the path; the third case gathers
        // punctuation that must still pass, so that the list of refused characters does not grow
        // unnoticed.
        bool passable;
    } cases[] = {
        {"C:\\VELT\\HELP\\COPY.EN", true},
        {"", true},
        {"A;B,C=D!&^()'", true},
        {"a|b", false},
        {"a<b", false},
        {"a>b", false},
        {"%PATH%", false},
        {"\"q\"", false},
        {"a b", false},
        {"a\tb", false},
        {"a\rb", false},
        {"a\nb", false},
    };
    for (const auto& c : cases) EXPECT_EQ(dos_passable(c.path), c.passable) << c.path;
}

TEST(CommandText, BuildsCommandComsTailOfAtMost123Characters) {
    struct Case {
        char switch_character;
        std::string command, argument;
        // No value means that the tail must be refused. The limit covers command, blank and
        // argument together: "M", a blank and 121 characters make 123 and fit, one more does not.
        // An empty argument still costs its blank, so a command of 122 characters is the longest
        // that goes with it.
        std::optional<std::string> text;  // after the length byte, up to the CR
    } cases[] = {
        {'/', "MORE", "C:\\HELP\\INDEX.EN", "/c MORE C:\\HELP\\INDEX.EN"},
        {'-', "TYPE", "X", "-c TYPE X"},
        {'/', "", "C:\\X.EN", "/c  C:\\X.EN"},
        {'/', "M", std::string(121, 'p'), "/c M " + std::string(121, 'p')},
        {'/', std::string(122, 'M'), "", "/c " + std::string(122, 'M') + " "},
        {'/', "M", std::string(122, 'p'), std::nullopt},
        {'/', std::string(123, 'M'), "", std::nullopt},
        {'/', std::string(200, 'M'), "p", std::nullopt},
    };
    for (const auto& c : cases) {
        char tail[kDosTailSize];
        // Fills the buffer with a known byte, so that a refused call can be shown to have written
        // nothing, not even the length.
        std::memset(tail, 'x', sizeof tail);
        bool built = dos_command_tail(tail, c.switch_character, c.command, c.argument);
        // Stops the test on a mismatch, so that the text is not read below from a case that has
        // none.
        ASSERT_EQ(built, c.text.has_value()) << c.command << " | " << c.argument;
        if (!built) {
            EXPECT_EQ(std::string(tail, sizeof tail), std::string(sizeof tail, 'x'));
            continue;
        }
        // Where char is signed, a length byte of 0xFF would turn into the largest size, and adding
        // 1 would wrap to 0 and pass the bound below. Read as unsigned it is 255 and fails there.
        std::size_t length = static_cast<unsigned char>(tail[0]);
        // Guards the two reads that follow. The longest tail has length 126, which puts its CR at
        // index 127, the last byte of the buffer.
        ASSERT_LT(length + 1, sizeof tail);
        EXPECT_EQ(std::string(tail + 1, length), *c.text);
        // The CR stands right after the counted text and is not in the length.
        EXPECT_EQ(tail[length + 1], '\r');
    }
}

}  // namespace
