// The built help program, run as a user runs it: with its own environment,
// the real /bin/sh as command interpreter and a pager that records the
// arguments it received.
#include <fcntl.h>
#include <sys/stat.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <vector>

#include "tests/shared/test_files.h"
#include "tests/expected_texts.h"

namespace {

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs `program` with exactly `env` as its environment, the standard
// streams going to files of `dir`, the standard input from /dev/null, and
// in a process group of its own, as a shell would start it; in the folder
// `cwd` when one is given.
Result run(const TempDir& dir, const std::string& program, const std::vector<std::string>& args,
           const std::vector<std::string>& env, const std::string& cwd = "") {
    std::string out = dir.str() + "/stdout", err = dir.str() + "/stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    pid_t pid;
    Result result;
    if (posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    result.out = read_file(out);
    result.err = read_file(err);
    return result;
}

// `word` as one literal word for a POSIX shell: a command text that names
// a file of a temporary folder, whose path may hold blanks and quotes.
std::string shell_word(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Why a command text of `command`, a blank and `path` cannot be run where
// the temporary folder lies: HELP runs none over 123 characters. Empty when
// it fits.
std::string too_long(const std::string& command, const std::string& path) {
    if (command.size() + 1 + path.size() <= 123) return "";
    return "the temporary folder lies too deep for a command text of 123 characters: " + command + " " + path;
}

class HelpProgram : public ::testing::Test {
protected:
    // In a folder of its own, where a command that ran by mistake would
    // leave its files.
    Result help(const std::vector<std::string>& args, std::vector<std::string> env) {
        env.insert(env.end(), {"PATH=/usr/bin:/bin", pager_var});
        return run(dir, HELP_BINARY, args, env, dir.str());
    }

    // The pager's record: its argument count, then each argument on a line.
    std::string pager_log() const { return read_file(pager.string() + ".log"); }
    bool pager_ran() const { return std::filesystem::exists(pager.string() + ".log"); }

    TempDir dir;
    std::filesystem::path pager =
        dir.script("pager", "printf '%s\\n' \"$#\" \"$@\" > \"$0.log\"\n");
    std::string comspec = "COMSPEC=/bin/sh";
    // The pager named by a variable, so that the command text is one word
    // for the shell and as long wherever the temporary folder lies.
    std::string pager_text = "\"$HELP_TEST_PAGER\"";
    std::string pager_env = "PAGER=" + pager_text;
    std::string pager_var = "HELP_TEST_PAGER=" + pager.string();
};

TEST_F(HelpProgram, PrintsTheUsageScreenOnStandardError) {
    struct Case {
        std::vector<std::string> args;
        int status;
    } cases[] = {{{"/?"}, 0}, {{"a", "/?"}, 0}, {{"/?x", "y", "z"}, 0}, {{"a", "b"}, 1}};
    for (const auto& c : cases) {
        Result r = help(c.args, {comspec, pager_env});
        EXPECT_EQ(r.status, c.status) << c.args[0];
        EXPECT_EQ(r.err, kUsageScreen);
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(pager_ran());
    }
}

TEST_F(HelpProgram, HandsTheHelpFileToThePager) {
    dir.write("HELP/COPY.EN", "");
    std::string helppath = "HELPPATH=" + dir.str() + "\\help";
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> env;
        std::string argument;
    } cases[] = {
        // Names are found whatever their case; a missing one stays as it is.
        {{"copy"}, {helppath}, dir.str() + "/HELP/COPY.EN"},
        {{}, {helppath}, dir.str() + "/HELP/INDEX.EN"},
        {{"copy"}, {helppath, "LANG=DE"}, dir.str() + "/HELP/copy.DE"},
        {{}, {helppath, "LANG="}, dir.str() + "/HELP/INDEX"},
        {{"-?"}, {"HELPPATH="}, "./-?.EN"},
        {{"\\etc\\motd"}, {helppath}, "/etc/motd"},
    };
    if (std::string why = too_long(pager_text, dir.str() + "\\help\\INDEX.EN"); !why.empty()) GTEST_SKIP() << why;
    for (const auto& c : cases) {
        std::vector<std::string> env = c.env;
        env.insert(env.end(), {comspec, pager_env});
        Result r = help(c.args, env);
        EXPECT_EQ(r.status, 2) << c.argument;
        EXPECT_EQ(pager_log(), "1\n" + c.argument + "\n");
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "");
    }
}

TEST_F(HelpProgram, EndsWithTwoWhateverThePagerDoes) {
    std::filesystem::path failing = dir.script("failing", "echo paged; exit 5\n");
    if (std::string why = too_long(shell_word(failing.string()), "/h\\INDEX.EN"); !why.empty()) GTEST_SKIP() << why;
    Result r = help({}, {comspec, "PAGER=" + shell_word(failing.string()), "HELPPATH=/h"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "paged\n");
    EXPECT_EQ(r.err, "");

    // The interpreter reports a missing pager in its own words.
    r = help({}, {comspec, "PAGER=/nonexistent/pager", "HELPPATH=/h"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("/nonexistent/pager"), std::string::npos) << r.err;
}

TEST_F(HelpProgram, OutlivesAPagerInterruptedFromTheKeyboard) {
    // Ctrl-C reaches the whole process group: HELP waits and ends as ever.
    std::filesystem::path interrupted = dir.script("interrupted", "kill -INT 0\nsleep 5\n");
    Result r = help({}, {comspec, "PAGER=\"$HELP_TEST_INTERRUPTED\"", "HELP_TEST_INTERRUPTED=" + interrupted.string(),
                         "HELPPATH=/h"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
}

TEST_F(HelpProgram, RunsTheHelpFileItselfWithAnEmptyPager) {
    std::filesystem::path index = dir.script("HELP/INDEX.EN", "echo the index ran\n");
    if (std::string why = too_long("", index.string()); !why.empty()) GTEST_SKIP() << why;
    Result r = help({}, {comspec, "PAGER=", "HELPPATH=" + dir.str() + "/HELP"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "the index ran\n");
}

TEST_F(HelpProgram, ReportsAnInterpreterThatCannotStart) {
    std::filesystem::path plain = dir.write("plain", "not a program\n");
    const std::string comspecs[] = {"", "COMSPEC=", "COMSPEC=/nonexistent/sh",
                                    "COMSPEC=" + plain.string(), "COMSPEC=" + dir.str()};
    for (const std::string& comspec_env : comspecs) {
        std::vector<std::string> env{pager_env, "HELPPATH=/h"};
        if (!comspec_env.empty()) env.push_back(comspec_env);
        Result r = help({"copy"}, env);
        EXPECT_EQ(r.status, 2) << comspec_env;
        EXPECT_EQ(r.out, failure_line(pager_text));
        EXPECT_EQ(r.err, "");
        EXPECT_FALSE(pager_ran());
    }
}

TEST_F(HelpProgram, RunsACommandTextOfAtMost123Characters) {
    // The pager, a blank, the help directory, "\" and INDEX.EN.
    std::size_t fixed = pager_text.size() + 1 + 1 + 8;
    ASSERT_LT(fixed, 100u) << "the temporary directory is too deep for this test";
    std::string at_limit = "/" + std::string(123 - fixed - 1, 'h');
    Result r = help({}, {comspec, pager_env, "HELPPATH=" + at_limit});
    EXPECT_EQ(pager_log(), "1\n" + at_limit + "/INDEX.EN\n");
    EXPECT_EQ(r.out, "");

    std::filesystem::remove(pager.string() + ".log");
    r = help({}, {comspec, pager_env, "HELPPATH=" + at_limit + "h"});
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(pager_ran());
    EXPECT_EQ(r.out, failure_line(pager_text));
}

TEST_F(HelpProgram, TakesTopicAndSettingsAsDataNeverAsCommands) {
    // Run in the test's folder: what ran would leave its mark there.
    std::string mark = dir.str() + "/pwned";
    const std::string attempts[] = {
        "a;touch pwned", "a|touch pwned", "a&&touch pwned", "$(touch pwned)", "`touch pwned`", "a\ntouch pwned",
        "'; touch pwned; '", "\"; touch pwned; \"", "a b", "*",
    };
    for (const std::string& attempt : attempts) {
        struct Way {
            std::vector<std::string> args;
            std::vector<std::string> env;
            std::string argument;
        } ways[] = {
            {{attempt}, {"HELPPATH=/h"}, "/h/" + attempt + ".EN"},
            {{}, {"HELPPATH=/h/" + attempt}, "/h/" + attempt + "/INDEX.EN"},
            {{}, {"HELPPATH=/h", "LANG=" + attempt}, "/h/INDEX." + attempt},
        };
        for (Way& way : ways) {
            way.env.insert(way.env.end(), {comspec, pager_env});
            Result r = help(way.args, way.env);
            EXPECT_EQ(r.status, 2);
            EXPECT_EQ(pager_log(), "1\n" + way.argument + "\n") << attempt;
            EXPECT_EQ(r.out, "");
            EXPECT_EQ(r.err, "");
        }
    }
    EXPECT_FALSE(std::filesystem::exists(mark));
}

// A PAGER whose quotes do not close would make the rest of a command text
// code: each topic closes the quote its row leaves open and creates a file.
// The shell is handed the path apart from the command text, never to read:
// it refuses such a PAGER in its own words.
TEST_F(HelpProgram, RunsNoTopicAsCodeWhenThePagersQuotesDoNotClose) {
    const std::string mark = dir.str() + "/pwned";
    struct Case {
        std::string pager, topic;
    } cases[] = {
        {"less -P'Page", ";touch pwned;'x"},
        {"echo it's", ";touch pwned;'x"},
        {"cat '", ";touch pwned;'x"},
        {"echo 'it'\\''s", ";touch pwned;'x"},
        {"cat \"", "\";touch pwned;'"},
        {"more \"x", "\";touch pwned;'"},
        {"cat 'a'\"", "\";touch pwned;'"},
        {"less -P\"Page", "\";touch pwned;'"},
    };
    for (const Case& c : cases) {
        Result r = run(dir, HELP_BINARY, {c.topic},
                       {comspec, "PAGER=" + c.pager, "HELPPATH=/h", "PATH=/usr/bin:/bin"}, dir.str());
        EXPECT_EQ(r.status, 2) << c.pager;
        EXPECT_FALSE(std::filesystem::exists(mark)) << c.pager << " ran " << c.topic;
        EXPECT_EQ(r.out, "") << c.pager;
        EXPECT_NE(r.err.find("/bin/sh"), std::string::npos) << c.pager << ": " << r.err;
        std::filesystem::remove(mark);
    }
}

TEST_F(HelpProgram, SpeaksTheLanguageOfTheCatalogAlongNlspath) {
    dir.write("nls/help.DE",
              "# HELP auf Deutsch\r\n"
              "0.0:Zeigt ein Hilfethema an\r\n"
              "0.1:Aufruf:\r\n"
              "0.2:Thema\r\n"
              "0.3:Umgebung:\r\n"
              "0.4:Anzeigeprogramm f\\x81r eine Textdatei\r\n"
              "0.5:Verzeichnis der Hilfedateien\r\n"
              "0.6:Bevorzugte Sprache der Hilfedateien\r\n"
              "1.0:Kann das Anzeigeprogramm nicht starten (100%).\r\n");
    std::vector<std::string> env{"LANG=DE", "NLSPATH=/nonexistent;" + dir.str() + "\\NLS"};
    Result r = help({"/?"}, env);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, usage_screen_with({"Zeigt ein Hilfethema an", "Aufruf:", "Thema", "Umgebung:",
                                        "Anzeigeprogramm f\x81r eine Textdatei", "Verzeichnis der Hilfedateien",
                                        "Bevorzugte Sprache der Hilfedateien"}));

    env.push_back("PAGER=LIST");
    r = help({}, env);  // no COMSPEC
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, failure_line("LIST", "Kann das Anzeigeprogramm nicht starten (100%)."));
}

TEST_F(HelpProgram, FindsTheHelpDirectoryBesideItsOwnFile) {
    // A short folder of its own: the program's real directory, wherever
    // the build tree lies, and also when started through a link.
    TempDir home;
    std::filesystem::path program = home.path() / "bin" / "help";
    std::filesystem::create_directories(program.parent_path());
    std::filesystem::copy_file(HELP_BINARY, program);
    std::filesystem::create_directories(home.path() / "links");
    std::filesystem::create_symlink(program, home.path() / "links" / "h");
    std::vector<std::string> env{comspec, pager_env, pager_var, "PATH=/usr/bin:/bin"};
    if (std::string why = too_long(pager_text, home.str() + "/bin/../HELP/copy.EN"); !why.empty()) GTEST_SKIP() << why;
    for (const std::filesystem::path& started : {program, home.path() / "links" / "h"}) {
        Result r = run(dir, started.string(), {"copy"}, env);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(pager_log(), "1\n" + home.str() + "/bin/../HELP/copy.EN\n") << started;
    }
}

TEST_F(HelpProgram, ShowsTheShippedHelpFromTheBuildTree) {
    // The build tree's program, help and catalogs, in a short folder of
    // their own: a deep checkout would make the command text too long.
    TempDir home;
    std::filesystem::create_directories(home.path() / "bin");
    std::filesystem::copy_file(std::string(HELP_BUILD_TREE) + "/bin/help", home.path() / "bin" / "help");
    for (const char* tree : {"HELP", "NLS"}) {
        std::filesystem::copy(std::string(HELP_BUILD_TREE) + "/" + tree, home.path() / tree);
    }
    std::string program = home.str() + "/bin/help";
    std::vector<std::string> env{comspec, "PAGER=cat", "PATH=/usr/bin:/bin"};
    if (std::string why = too_long("cat", home.str() + "/bin/../HELP/CONFIG.EN"); !why.empty()) GTEST_SKIP() << why;
    Result r = run(dir, program, {}, env);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, read_file(std::string(HELP_BUILD_TREE) + "/HELP/INDEX.EN"));
    EXPECT_NE(r.out.find("COPY"), std::string::npos);
    // A topic typed in small letters finds its file, named in capitals.
    r = run(dir, program, {"copy"}, env);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, read_file(std::string(HELP_BUILD_TREE) + "/HELP/COPY.EN"));
    EXPECT_EQ(r.out.rfind("COPY - ", 0), 0u) << r.out;
    r = run(dir, program, {"config"}, env);  // a CONFIG.SYS topic, two screens long
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, read_file(std::string(HELP_BUILD_TREE) + "/HELP/CONFIG.EN"));
    // A whole name longer than eight letters finds the topic that tells it.
    r = run(dir, program, {"devicehigh"}, env);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, read_file(std::string(HELP_BUILD_TREE) + "/HELP/DEVICE.EN"));
    EXPECT_EQ(r.out.rfind("DEVICE - ", 0), 0u) << r.out;

    for (const char* language : {"DE", "FR", "ES"}) {
        SCOPED_TRACE(language);
        std::vector<std::string> localized = env;
        localized.insert(localized.end(), {std::string("LANG=") + language, "NLSPATH=" + home.str() + "/NLS"});
        struct Shown {
            const char* topic;  // none: the index
            const char* file;
        };
        for (Shown shown : {Shown{nullptr, "INDEX"}, Shown{"help", "HELP"}, Shown{"copy", "COPY"},
                             Shown{"config", "CONFIG"}}) {
            std::vector<std::string> args;
            if (shown.topic) args.push_back(shown.topic);
            r = run(dir, program, args, localized);
            EXPECT_EQ(r.status, 2);
            std::string shipped =
                read_file(std::string(HELP_BUILD_TREE) + "/HELP/" + shown.file + "." + language);
            EXPECT_FALSE(shipped.empty()) << shown.file;
            EXPECT_EQ(r.out, shipped) << shown.file;
        }
        r = run(dir, program, {"/?"}, localized);
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.err, kUsageScreen) << "no catalog text was shown";
        const ShippedCatalog* catalog = shipped_catalog(language);
        ASSERT_NE(catalog, nullptr);
        EXPECT_EQ(r.err, catalog->usage_screen);
    }
}

TEST_F(HelpProgram, ShowsAShippedPolishTopicInItsOwnLetters) {
    // Polish, whose letters no code page of the western languages holds,
    // reaches the pager as the tree's UTF-8, the topic's file byte for byte.
    const std::string tree = HELP_BUILD_TREE;
    if (!std::filesystem::exists(tree + "/HELP/COPY.PL")) {
        GTEST_SKIP() << "the tree ships no Polish yet (HELP/COPY.PL is absent)";
    }
    TempDir home;
    std::filesystem::create_directories(home.path() / "bin");
    std::filesystem::copy_file(tree + "/bin/help", home.path() / "bin" / "help");
    for (const char* part : {"HELP", "NLS"}) std::filesystem::copy(tree + "/" + part, home.path() / part);
    std::string program = home.str() + "/bin/help";
    if (std::string why = too_long("cat", home.str() + "/bin/../HELP/copy.PL"); !why.empty()) GTEST_SKIP() << why;
    std::vector<std::string> env{comspec, "PAGER=cat", "PATH=/usr/bin:/bin", "LANG=PL",
                                 "NLSPATH=" + home.str() + "/NLS"};
    Result r = run(dir, program, {"copy"}, env);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, read_file(tree + "/HELP/COPY.PL"));
    EXPECT_EQ(r.out.rfind("COPY - ", 0), 0u) << r.out;
    bool polish_letter = false;
    for (const char* letter :
         {"ą", "ć", "ę", "ł", "ń", "ś", "ź", "ż", "Ą", "Ć", "Ę", "Ł", "Ń", "Ś", "Ź", "Ż"}) {
        polish_letter = polish_letter || r.out.find(letter) != std::string::npos;
    }
    EXPECT_TRUE(polish_letter) << "COPY.PL shows none of the letters of Polish: " << r.out;
    if (const ShippedCatalog* catalog = shipped_catalog("PL")) {
        r = run(dir, program, {"/?"}, env);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, catalog->usage_screen);
    }
}

TEST_F(HelpProgram, TakesOnlyARegularFileAsACatalogAndNeverWaits) {
    // Each stands where the search looks first; the catalog after it is read.
    dir.write("real/help.EN", "0.0:the next candidate\n");
    std::filesystem::create_directories(dir.path() / "fifo");
    ASSERT_EQ(::mkfifo((dir.str() + "/fifo/help.EN").c_str(), 0600), 0);
    std::filesystem::create_directories(dir.path() / "zero");
    std::filesystem::create_symlink("/dev/zero", dir.path() / "zero" / "help.EN");
    std::filesystem::create_directories(dir.path() / "stdin" / "EN");
    std::filesystem::create_symlink("/dev/stdin", dir.path() / "stdin" / "EN" / "help");
    std::filesystem::create_directories(dir.path() / "dir" / "help.EN");
    for (const char* odd : {"fifo", "zero", "stdin", "dir"}) {
        std::string nlspath = "NLSPATH=" + dir.str() + "/" + odd + ";" + dir.str() + "/real";
        Result r = help({"/?"}, {"LANG=EN", nlspath});
        EXPECT_EQ(r.status, 0) << odd;
        EXPECT_EQ(r.err, usage_screen_with({"the next candidate"})) << odd;
    }
}

TEST_F(HelpProgram, RunsTheHelpFileItselfWhenThePagerIsEmpty) {
    // With no pager the path is the command: the help file of the current
    // folder, as one literal word, never a program of that name on PATH.
    // Unquoted, a shell would read these as an assignment, keywords or (zsh)
    // a command lookup.
    std::string ran = dir.str() + "/ran";
    const char* names[] = {"X=1", "if", "done", "=ls", "{", "!", "ls"};
    for (const char* name : names) {
        dir.script(name, "echo \"$0\" >> " + shell_word(ran) + "\n");
        dir.script(std::string("bin/") + name, "echo PATH \"$0\" >> " + shell_word(ran) + "\n");
    }
    for (const char* blank : {"PAGER=", "PAGER= ", "PAGER=\t"}) {
        for (const char* name : names) {
            std::filesystem::remove(ran);
            Result r = run(dir, HELP_BINARY, {name},
                           {comspec, blank, "HELPPATH=", "LANG=", "PATH=" + dir.str() + "/bin:/usr/bin:/bin"},
                           dir.str());
            EXPECT_EQ(r.status, 2) << name;
            EXPECT_EQ(read_file(ran), std::string("./") + name + "\n") << name << " " << r.err;
        }
    }
}

TEST_F(HelpProgram, RefusesAnInterpreterNamedWithoutItsFolder) {
    // A shell planted in the current folder, or one of its folders, must not
    // run: COMSPEC names the interpreter by its absolute path or not at all.
    std::string mark = dir.str() + "/planted-ran";
    dir.script("sh", "touch " + shell_word(mark) + "\n");
    dir.script("bin/sh", "touch " + shell_word(mark) + "\n");
    for (const char* value : {"COMSPEC=sh", "COMSPEC=bin/sh", "COMSPEC=./sh"}) {
        Result r = run(dir, HELP_BINARY, {"copy"},
                       {value, pager_env, pager_var, "HELPPATH=/h", "PATH=" + dir.str() + ":/usr/bin:/bin"}, dir.str());
        EXPECT_EQ(r.status, 2) << value;
        EXPECT_EQ(r.out, "HELP: " + pager_text + ": Cannot execute pager program.\n") << value;
        EXPECT_FALSE(std::filesystem::exists(mark)) << value;
        EXPECT_FALSE(pager_ran()) << value;
    }
}

// The smallest address space, in steps of 100 kB, in which HELP starts with
// `env` and shows its usage screen: the program and its environment need
// some to be loaded at all.
long smallest_address_space(TempDir& dir, const std::vector<std::string>& env) {
    for (long limit = 1000000; limit < 8000000; limit += 100000) {
        Result r = run(dir, "/usr/bin/prlimit", {"--as=" + std::to_string(limit), HELP_BINARY, "/?"}, env);
        if (r.status == 0 && r.err == kUsageScreen) return limit;
    }
    return 0;
}

TEST_F(HelpProgram, EndsAsUsualWhenMemoryRunsOut) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit here";
#endif
    // Settings too long for the memory or the command text: the pager
    // cannot be run, and HELP says so.
    const std::string huge(130000, 'h');
    for (const std::string& setting : {"HELPPATH=" + huge, "LANG=" + huge, "PAGER=" + huge}) {
        bool is_pager = setting.rfind("PAGER=", 0) == 0;
        std::vector<std::string> env{comspec, setting, is_pager ? "HELPPATH=/h" : pager_env};
        long base = smallest_address_space(dir, env);
        ASSERT_GT(base, 0) << "HELP did not start under any limit";
        for (long limit : {base, base + 100000, base + 300000, base + 1000000}) {
            std::string as = "--as=" + std::to_string(limit);
            Result r = run(dir, "/usr/bin/prlimit", {as, HELP_BINARY, "copy"}, env);
            EXPECT_EQ(r.status, 2) << as << " " << setting.substr(0, 10);
            EXPECT_EQ(r.out, failure_line(is_pager ? huge : pager_text))
                << as << " " << setting.substr(0, 10);
            EXPECT_FALSE(pager_ran());
        }
    }

    // A catalog text too long for the memory shows its default.
    std::string text(300000, 'c');
    dir.write("nls/help.EN", "0.0:" + text + "\n");
    std::vector<std::string> env{"LANG=EN", "NLSPATH=" + dir.str() + "/nls"};
    long base = smallest_address_space(dir, {});
    ASSERT_GT(base, 0) << "HELP did not start under any limit";
    int shown_whole = 0;
    for (long limit : {base, base + 300000, base + 600000, base + 1000000, base + 3000000}) {
        std::string as = "--as=" + std::to_string(limit);
        Result r = run(dir, "/usr/bin/prlimit", {as, HELP_BINARY, "/?"}, env);
        EXPECT_EQ(r.status, 0) << as;
        bool whole = r.err == usage_screen_with({text});
        EXPECT_TRUE(whole || r.err == kUsageScreen) << as << " " << r.err.substr(0, 100);
        shown_whole += whole;
    }
    EXPECT_GT(shown_whole, 0) << "the catalog never fitted: the limits test nothing";
    EXPECT_LT(shown_whole, 5) << "the catalog always fitted: the limits test nothing";
}

}  // namespace
