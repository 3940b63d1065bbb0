// The catalog when memory runs out. This program replaces the global
// allocator with one that can be told to fail.
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog.h"
#include "catalog/catalog_file.h"
#include "catalog/message_table.h"
#include "launcher/help.h"
#include "platform/platform_fake.h"
#include "tests/expected_texts.h"
#include "tests/shared/failing_allocator.h"

namespace {

// HELP takes all its memory through the nothrow allocator, which this
// program makes fail: while armed, once `allocations` allocations have been
// made, and at once for any of more than `bytes` bytes.
void arm(long allocations, std::size_t bytes = kAnySize) { failing_allocator_arm(allocations, bytes); }
void disarm() { failing_allocator_disarm(); }

class OutOfMemory : public ::testing::Test {
protected:
    void SetUp() override { fake_reset(); }
    void TearDown() override {
        disarm();
        catalog_close(0);
    }
};

TEST_F(OutOfMemory, AnEntryThatCannotBeStoredShowsItsDefault) {
    // The node, the copy of the key and the copy of the text each take an
    // allocation of their own.
    const std::string key = "100000000.200000000";
    const std::string text(100, 't');
    MessageNode* node = nullptr;
    int failures = 0;
    for (long allowed_now = 0; node == nullptr; ++allowed_now) {
        ASSERT_LT(allowed_now, 10);
        arm(allowed_now);
        node = message_insert(key, text);
        disarm();
        if (node == nullptr) {
            ++failures;
            const MessageNode* left = message_lookup(key);
            EXPECT_TRUE(left == nullptr || !left->text) << allowed_now;
            EXPECT_EQ(catalog_get(0, 100000000, 200000000, "default"), "default");
        }
    }
    EXPECT_EQ(failures, 3);  // the node, the key copy, the text copy
    EXPECT_EQ(catalog_get(0, 100000000, 200000000, "default"), text);

    // A replacement whose text cannot be copied leaves the entry without
    // text, and its default shows.
    const std::string longer(200, 'n');
    arm(0);
    MessageNode* replaced = message_insert(key, longer);
    disarm();
    EXPECT_EQ(replaced, nullptr);
    EXPECT_EQ(message_lookup(key), node);
    EXPECT_EQ(catalog_get(0, 100000000, 200000000, "default"), "default");
}

TEST_F(OutOfMemory, ALineThatCannotGrowEndsTheRead) {
    fake_setenv("LANG", "EN");
    fake_setenv("NLSPATH", "C:\\NLS");
    fake_add_file("C:\\NLS\\help.EN",
                  "0.0:before\n0.1:" + std::string(5000, 'x') + "\n0.2:after\n");
    arm(1000000, 1000);
    EXPECT_EQ(catalog_open("help"), 1);
    disarm();
    EXPECT_EQ(catalog_get(1, 0, 0, "d"), "before");
    EXPECT_EQ(catalog_get(1, 0, 1, "d"), "d");  // no part of the long line
    EXPECT_EQ(catalog_get(1, 0, 2, "d"), "d");  // the read ended there
}

TEST_F(OutOfMemory, NoMemoryAtAllMeansNoCatalog) {
    fake_setenv("LANG", "EN");
    fake_setenv("NLSPATH", std::string(100, 'N'));
    fake_add_file(std::string(100, 'N') + "\\help.EN", "0.0:unreachable\n");
    arm(0);
    int id = catalog_open("help");
    std::string_view text = catalog_get(id, 0, 0, "d");
    disarm();
    EXPECT_EQ(id, 0);
    EXPECT_EQ(text, "d");
}

// One run of HELP on a DOS host with a German catalog, made again with the
// allocator failing at its first allocation, then its second, and so on,
// until a run needs no more than it is given.
struct HelpRun {
    std::vector<const char*> args;
    std::vector<std::pair<std::string, std::string>> settings;
    int status;
    std::string command;  // what the pager is run on, when memory suffices
};

void prepare(const HelpRun& run) {
    fake_reset();
    fake_setenv("COMSPEC", "C:\\COMMAND.COM");
    fake_setenv("LANG", "DE");
    fake_setenv("NLSPATH", "C:\\LEER;C:\\NLS");
    fake_add_file("C:\\NLS\\help.DE",
                  "# Deutsch\n0.0:Hilfe\\x21\n0.1:Aufruf:\n0.2:Thema\n0.3:Umgebung:\n"
                  "0.4:Anzeigeprogramm\n0.5:Hilfeverzeichnis\n0.6:Sprache\n"
                  "1.0:Kann das Anzeigeprogramm nicht starten.\n");
    for (const auto& [name, value] : run.settings) fake_setenv(name, value);
}

// The texts of the usage screen in the German catalog above.
constexpr std::string_view kGermanTexts[] = {
    "Hilfe!", "Aufruf:", "Thema", "Umgebung:", "Anzeigeprogramm", "Hilfeverzeichnis", "Sprache",
};
static_assert(std::size(kGermanTexts) == std::size(kUsageLines));

std::string usage_line(const ExpectedUsageLine& line, std::string_view text) {
    return std::string(line.before) + std::string(text) + std::string(line.after);
}

// Each line of the usage screen in English or in German: a text of the
// catalog that could not be stored shows its default.
bool whole_usage_screen(std::string_view written) {
    for (std::size_t i = 0; i < std::size(kUsageLines); ++i) {
        std::string english = usage_line(kUsageLines[i], kUsageLines[i].default_text);
        std::string german = usage_line(kUsageLines[i], kGermanTexts[i]);
        if (written.substr(0, english.size()) == english) {
            written.remove_prefix(english.size());
        } else if (written.substr(0, german.size()) == german) {
            written.remove_prefix(german.size());
        } else {
            return false;
        }
    }
    return written.empty();
}

TEST(OutOfMemoryRun, EveryAllocationOfARunFailsInTurn) {
    const char* program = "C:\\VELT\\BIN\\HELP.EXE";
    const std::string failure_en = failure_line("MORE");
    const std::string failure_de = failure_line("MORE", "Kann das Anzeigeprogramm nicht starten.");
    const HelpRun runs[] = {
        {{program, "/?"}, {}, 0, ""},
        {{program, "a", "b"}, {}, 1, ""},
        {{program}, {}, 2, "MORE C:\\VELT\\BIN\\..\\HELP\\INDEX.DE"},
        {{program, "copy"}, {{"HELPPATH", "C:\\H"}}, 2, "MORE C:\\H\\copy.DE"},
        {{program, "D:\\DOCS\\NOTES.TXT"}, {}, 2, "MORE D:\\DOCS\\NOTES.TXT"},
    };
    for (const HelpRun& run : runs) {
        // A first run takes what stays for the whole program (the default
        // help directory's buffer); what is counted is what a run leaves.
        prepare(run);
        help_run(run.args);
        long before = failing_allocator_live();
        bool completed = false;
        long allowed_now = 0;
        for (; !completed; ++allowed_now) {
            ASSERT_LT(allowed_now, 100) << run.command;
            prepare(run);
            arm(allowed_now);
            int status = help_run(run.args);
            completed = failing_allocator_refused() == 0;
            disarm();
            SCOPED_TRACE(run.args.size() > 1 ? run.args[1] : "(index)");
            SCOPED_TRACE("allocations allowed: " + std::to_string(allowed_now));
            EXPECT_EQ(status, run.status);
            EXPECT_EQ(failing_allocator_live(), before) << "memory left behind";
            const std::string& out = fake_written(Stream::Output);
            const std::string& err = fake_written(Stream::Error);
            if (run.status != 2) {
                EXPECT_TRUE(whole_usage_screen(err)) << err;
                EXPECT_EQ(out, "");
                EXPECT_TRUE(fake_commands().empty());
            } else if (fake_commands().empty()) {
                EXPECT_FALSE(completed);
                EXPECT_TRUE(out == failure_en || out == failure_de) << out;
                EXPECT_EQ(err, "");
            } else {
                EXPECT_EQ(fake_commands(), std::vector<std::string>{run.command});
                EXPECT_EQ(out, "");
            }
            if (completed) {
                // With all it asked for, the run is the ordinary one.
                if (run.status == 2) {
                    EXPECT_EQ(fake_commands().size(), 1u);
                } else {
                    std::string first = usage_line(kUsageLines[0], kGermanTexts[0]);
                    EXPECT_EQ(err.substr(0, first.size()), first);
                }
            }
        }
        // The catalog alone takes a line buffer and three blocks an entry.
        EXPECT_GT(allowed_now, 24) << "the runs did not fail where they allocate";
    }
}

}  // namespace
