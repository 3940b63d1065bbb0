// The HELP command on a DOS host: the program at C:\VELT\BIN\HELP.EXE, the
// fake host layer recording what the command interpreter was asked to run.
#include "launcher/help.h"

#include <gtest/gtest.h>

#include <vector>

#include "catalog/catalog.h"
#include "platform/platform_fake.h"
#include "tests/expected_texts.h"

namespace {

using Commands = std::vector<std::string>;

const char kProgram[] = "C:\\VELT\\BIN\\HELP.EXE";

int run(std::vector<const char*> args) { return help_run(args); }

class HelpCommand : public ::testing::Test {
protected:
    void SetUp() override {
        fake_reset();
        fake_setenv("COMSPEC", "C:\\COMMAND.COM");
    }
};

struct PagerCase {
    std::vector<std::pair<std::string, std::string>> settings;
    std::vector<const char*> args;
    std::string command;
};

TEST_F(HelpCommand, RunsThePagerOnTheHelpFile) {
    const PagerCase cases[] = {
        {{}, {kProgram}, "MORE C:\\VELT\\BIN\\..\\HELP\\INDEX.EN"},
        {{}, {kProgram, "copy"}, "MORE C:\\VELT\\BIN\\..\\HELP\\copy.EN"},
        {{}, {kProgram, "D:\\DOCS\\NOTES.TXT"}, "MORE D:\\DOCS\\NOTES.TXT"},
        {{{"HELPPATH", "C:\\H"}, {"LANG", "DE"}}, {kProgram, "copy"}, "MORE C:\\H\\copy.DE"},
        {{{"HELPPATH", "C:\\H\\"}}, {kProgram, "Copy"}, "MORE C:\\H\\Copy.EN"},
        {{{"PAGER", "LIST /S"}}, {kProgram}, "LIST /S C:\\VELT\\BIN\\..\\HELP\\INDEX.EN"},
        // Set to the empty text is set.
        {{{"PAGER", ""}}, {kProgram}, " C:\\VELT\\BIN\\..\\HELP\\INDEX.EN"},
        {{{"HELPPATH", ""}}, {kProgram}, "MORE INDEX.EN"},
        {{{"HELPPATH", ""}}, {kProgram, "copy"}, "MORE copy.EN"},
        {{{"LANG", ""}}, {kProgram}, "MORE C:\\VELT\\BIN\\..\\HELP\\INDEX"},
        // Only a backslash makes a topic a path of its own.
        {{}, {kProgram, "-?"}, "MORE C:\\VELT\\BIN\\..\\HELP\\-?.EN"},
        {{}, {kProgram, "/h"}, "MORE C:\\VELT\\BIN\\..\\HELP\\/h.EN"},
        {{}, {kProgram, "/"}, "MORE C:\\VELT\\BIN\\..\\HELP\\/.EN"},
        {{}, {kProgram, "A:NOTES"}, "MORE C:\\VELT\\BIN\\..\\HELP\\A:NOTES.EN"},
        {{{"LANG", "DE"}}, {kProgram, "..\\x"}, "MORE ..\\x"},
        // The default help directory follows the program's own path.
        {{}, {""}, "MORE C:\\VELT\\HELP\\INDEX.EN"},
        {{}, {}, "MORE C:\\VELT\\HELP\\INDEX.EN"},
        {{}, {"HELP.EXE"}, "MORE ..\\HELP\\INDEX.EN"},
        {{}, {"C:HELP.EXE"}, "MORE C:..\\HELP\\INDEX.EN"},
    };
    for (const PagerCase& c : cases) {
        fake_reset();
        fake_setenv("COMSPEC", "C:\\COMMAND.COM");
        for (const auto& [name, value] : c.settings) fake_setenv(name, value);
        EXPECT_EQ(run(c.args), 2) << c.command;
        EXPECT_EQ(fake_commands(), Commands{c.command});
        EXPECT_EQ(fake_written(Stream::Output), "") << c.command;
        EXPECT_EQ(fake_written(Stream::Error), "") << c.command;
    }
}

TEST_F(HelpCommand, KeepsALongProgramDirectoryWhole) {
    std::string directory = "C:\\" + std::string(100, 'D') + "\\BIN\\";
    std::string program = directory + "HELP.EXE";
    EXPECT_EQ(help_default_dir(program), directory + "..\\HELP\\");
}

TEST_F(HelpCommand, ShowsTheUsageScreenForSlashQuestionMark) {
    const std::vector<const char*> asks[] = {
        {kProgram, "/?"}, {kProgram, "/?x", "y", "z"}, {kProgram, "a", "/?"}, {kProgram, "a", "b", "/??"},
    };
    for (const auto& args : asks) {
        fake_reset();
        EXPECT_EQ(run(args), 0) << args[1];
        EXPECT_EQ(fake_written(Stream::Error), kUsageScreen);
        EXPECT_EQ(fake_written(Stream::Output), "");
        EXPECT_TRUE(fake_commands().empty());
    }
}

TEST_F(HelpCommand, ShowsTheUsageScreenForTooManyArguments) {
    EXPECT_EQ(run({kProgram, "a", "b"}), 1);
    EXPECT_EQ(fake_written(Stream::Error), kUsageScreen);
    EXPECT_EQ(fake_written(Stream::Output), "");
    EXPECT_TRUE(fake_commands().empty());
}

TEST_F(HelpCommand, RefusesACommandTextOver123Characters) {
    // "MORE ", "C:\", n times H and "\INDEX.EN": 5 + 3 + n + 9 characters.
    for (std::size_t length : {123u, 124u}) {
        fake_reset();
        fake_setenv("COMSPEC", "C:\\COMMAND.COM");
        std::string helppath = "C:\\" + std::string(length - 17, 'H');
        fake_setenv("HELPPATH", helppath);
        EXPECT_EQ(run({kProgram}), 2);
        std::string command = "MORE " + helppath + "\\INDEX.EN";
        ASSERT_EQ(command.size(), length);
        if (length == 123) {
            EXPECT_EQ(fake_commands(), Commands{command});
            EXPECT_EQ(fake_written(Stream::Output), "");
        } else {
            EXPECT_TRUE(fake_commands().empty());
            EXPECT_EQ(fake_written(Stream::Output), failure_line("MORE"));
        }
    }
}

TEST_F(HelpCommand, ReportsAnInterpreterThatCannotStart) {
    fake_reset();  // no COMSPEC
    fake_setenv("PAGER", "LIST");
    EXPECT_EQ(run({kProgram, "copy"}), 2);
    EXPECT_EQ(fake_written(Stream::Output), failure_line("LIST"));
    EXPECT_EQ(fake_written(Stream::Error), "");

    fake_reset();
    fake_setenv("COMSPEC", "C:\\COMMAND.COM");
    fake_interpreter_starts(false);
    EXPECT_EQ(run({kProgram}), 2);
    EXPECT_EQ(fake_written(Stream::Output), failure_line("MORE"));
}

// The texts every test expects are read by the build from this program's
// sources and catalogs, apart from the program: what it prints with its
// built-in texts, and with each shipped catalog read by the catalog itself,
// is what they say.
TEST_F(HelpCommand, PrintsTheTextsThatTheTestsExpect) {
    struct Language {
        std::string name;
        std::string file;  // none: the built-in texts
        std::string_view usage_screen;
        std::string_view failure_text;
    };
    std::vector<Language> languages = {{"EN", "", kUsageScreen, kFailureText}};
    for (const ShippedCatalog& catalog : kShippedCatalogs) {
        languages.push_back({std::string(catalog.language), std::string(catalog.file), catalog.usage_screen,
                             catalog.failure_text});
        EXPECT_NE(catalog.usage_screen, kUsageScreen) << catalog.language;
        EXPECT_NE(catalog.failure_text, kFailureText) << catalog.language;
    }
    EXPECT_GE(languages.size(), 2u) << "no shipped catalog";
    for (const Language& language : languages) {
        SCOPED_TRACE(language.name);
        // The usage screen, then the failure line for want of a COMSPEC.
        for (bool usage : {true, false}) {
            fake_reset();
            fake_setenv("LANG", language.name);
            fake_setenv("NLSPATH", "C:\\NLS");
            if (!language.file.empty()) fake_add_file("C:\\NLS\\help." + language.name, language.file);
            if (usage) {
                EXPECT_EQ(run({kProgram, "/?"}), 0);
                EXPECT_EQ(fake_written(Stream::Error), language.usage_screen);
            } else {
                EXPECT_EQ(run({kProgram}), 2);
                EXPECT_EQ(fake_written(Stream::Output), failure_line("MORE", language.failure_text));
            }
        }
    }
}

class LocalizedHelp : public HelpCommand {
protected:
    void SetUp() override {
        HelpCommand::SetUp();
        fake_setenv("LANG", "DE");
        fake_setenv("NLSPATH", "C:\\NLS");
        fake_add_file("C:\\NLS\\help.DE",
                      "0.0:Hilfe zu einem Thema\n"
                      "0.1:Aufruf:\n"
                      "0.2:Thema\n"
                      "0.3:Umgebung:\n"
                      "0.4:Anzeigeprogramm (%s)\n"
                      "0.5:Verzeichnis der Hilfedateien\n"
                      "0.6:\n"
                      "1.0:Kann %s%d nicht starten.\n");
    }

    // A catalog can be opened again only once the run has closed it.
    static bool catalog_was_closed() {
        int id = catalog_open("help");
        catalog_close(id);
        return id != -1;
    }
};

TEST_F(LocalizedHelp, ShowsTheCatalogsTexts) {
    EXPECT_EQ(run({kProgram, "/?"}), 0);
    EXPECT_EQ(fake_written(Stream::Error),
              usage_screen_with({"Hilfe zu einem Thema", "Aufruf:", "Thema", "Umgebung:", "Anzeigeprogramm (%s)",
                                 "Verzeichnis der Hilfedateien", ""}));
    EXPECT_TRUE(catalog_was_closed());

    fake_setenv("PAGER", "%s");
    fake_interpreter_starts(false);
    EXPECT_EQ(run({kProgram}), 2);
    EXPECT_EQ(fake_written(Stream::Output), failure_line("%s", "Kann %s%d nicht starten."));
    EXPECT_TRUE(catalog_was_closed());
}

TEST_F(LocalizedHelp, ClosesTheCatalogOnEveryPath) {
    EXPECT_EQ(run({kProgram, "a", "b"}), 1);
    EXPECT_TRUE(catalog_was_closed());
    EXPECT_EQ(run({kProgram, "copy"}), 2);
    EXPECT_EQ(fake_commands(), Commands{"MORE C:\\VELT\\BIN\\..\\HELP\\copy.DE"});
    EXPECT_TRUE(catalog_was_closed());
}

}  // namespace
