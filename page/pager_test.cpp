// The pager on the fake console (platform/console_fake.h): its screens after
// each key, on a small screen, for the moves that read back through the
// text, the search, the links and the way back from them.
#include "page/pager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console_fake.h"
#include "tests/shared/failing_allocator.h"

namespace {

using Keys = std::vector<std::uint16_t>;

constexpr std::uint16_t kSpace = 0x3920, kEnter = 0x1C0D, kDown = 0x5000, kUp = 0x4800, kPageUp = 0x4900,
                        kHome = 0x4700, kEnd = 0x4F00, kTab = 0x0F09, kShiftTab = 0x0F00, kBackspace = 0x0E08,
                        kSlash = 0x352F, kN = 0x316E, kB = 0x3062;

constexpr int kRows = 5;  // four rows of text and the prompt
constexpr int kColumns = 20;

const PagerTexts kTexts = {{"keys", "End", "Not found:", "No help for"}};

std::string numbered(int from, int to) {
    std::string text;
    for (int i = from; i <= to; ++i) text += "line " + std::to_string(i) + "\r\n";
    return text;
}

std::uint16_t key_of(char c) { return static_cast<std::uint16_t>(static_cast<unsigned char>(c)); }

// The first row of each screen PAGE waited on.
std::vector<std::string> tops() {
    std::vector<std::string> rows;
    for (const std::string& screen : fake_console_screens()) rows.push_back(screen.substr(0, screen.find('\n')));
    return rows;
}

// Row `row` of screen `n`.
std::string row_of(std::size_t n, int row) {
    std::string screen = fake_console_screens().at(n);
    std::size_t at = 0;
    for (int i = 0; i < row; ++i) at = screen.find('\n', at) + 1;
    return screen.substr(at, screen.find('\n', at) - at);
}

void page(const std::string& text, const Keys& keys, InputKind kind = InputKind::File) {
    fake_console_reset(kRows, kColumns);
    fake_console_input(0, text, kind);
    fake_console_keys(keys);
    ASSERT_TRUE(pager_run(0, "", kTexts));
}

TEST(Pager, BackAScreenRetracesTheScreensOnAndHomeAndEndReachBothEnds) {
    page(numbered(1, 20), {kSpace, kSpace, kPageUp, kB, kEnd, kHome});
    EXPECT_EQ(tops(), (std::vector<std::string>{"line 1", "line 5", "line 9", "line 5", "line 1", "line 17", "line 1"}));
    EXPECT_EQ(row_of(5, kRows - 1), "-- End -- keys");
}

TEST(Pager, TheLastScreenIsFullAndWaits) {
    page(numbered(1, 6), {kSpace, kDown, kSpace, kDown});
    // Space shows the last full screen, not the two lines left; Down there
    // moves nothing, and Space there ends.
    EXPECT_EQ(tops(), (std::vector<std::string>{"line 1", "line 3", "line 3"}));
}

TEST(Pager, AShortTextWaitsAtItsEnd) {
    // A row as wide as the screen takes the line end after it.
    std::string wide(kColumns, 'w');
    page("one\r\n" + wide + "\r\ntwo\r\n", {});
    ASSERT_EQ(fake_console_screens().size(), 1u);
    EXPECT_EQ(fake_console_screens()[0], "one\n" + wide + "\ntwo\n\n-- End -- keys\n");
}

// Up after Down, and a screen back after a screen on, come back row for row
// through what makes rows hard to find backwards: wrapped lines, rows as
// wide as the screen followed by their line end, tabs, carriage returns
// alone, a last line without a line end, and lines across the pager's
// blocks of 2 KB.
TEST(Pager, UpRetracesDownAndPgUpRetracesSpaceOverHardRows) {
    std::string wide(kColumns, 'w');
    std::string hard = "a\tb\tc\r\n" + wide + "\r\n" + wide + wide + "x\r\n\r\nbare\rreturn\n" + std::string(45, 'l') +
                       "\n";
    std::string text;
    while (text.size() < 5000) text += hard + numbered(1, 3);
    text += "no line end";
    std::string hard_text;
    for (int i = 0; i < 8; ++i) hard_text += hard;
    // Down and Up from the start, and from past the first block's end.
    for (int screens : {0, 30}) {
        Keys keys(static_cast<std::size_t>(screens), kSpace);
        keys.insert(keys.end(), 60, kDown);
        keys.insert(keys.end(), 60, kUp);
        page(screens == 0 ? hard_text : text, keys);
        std::vector<std::string> rows = tops();
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(screens) + 121);
        rows.erase(rows.begin(), rows.begin() + screens);
        for (std::size_t i = 0; i <= 60; ++i) EXPECT_EQ(rows[i], rows[120 - i]) << "row " << i;
    }
    Keys keys(50, kSpace);
    keys.insert(keys.end(), 50, kPageUp);
    page(text, keys);
    std::vector<std::string> screens = fake_console_screens();
    ASSERT_EQ(screens.size(), 101u);
    for (std::size_t i = 0; i <= 50; ++i) EXPECT_EQ(screens[i].substr(0, 60), screens[100 - i].substr(0, 60));
}

TEST(Pager, EndOnATextWithoutALastLineEndAndACtrlZInItsLastBlock) {
    page(numbered(1, 9) + "last", {kEnd});
    EXPECT_EQ(tops(), (std::vector<std::string>{"line 1", "line 7"}));
    page(numbered(1, 9) + "\x1a" + numbered(10, 12), {kEnd});
    EXPECT_EQ(tops(), (std::vector<std::string>{"line 1", "line 6"}));
}

TEST(Pager, ASearchFindsTheNextLineWithoutRegardToCaseAndSaysWhenThereIsNone) {
    std::string text = numbered(1, 4) + "the Fox\r\n" + numbered(6, 9) + "FOX again\r\n" + numbered(11, 20);
    Keys keys{kSlash, key_of('f'), key_of('o'), key_of('x'), kEnter, kN, kN};
    page(text, keys);
    std::vector<std::string> rows = tops();
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[5], "the {Fox}");
    EXPECT_EQ(rows[6], "{FOX} again");
    EXPECT_EQ(rows[7], "{FOX} again");  // the screen stays as it was
    EXPECT_EQ(row_of(7, kRows - 1), "Not found: fox");
}

TEST(Pager, ADeviceGoesForwardOnly) {
    page(numbered(1, 20), {kSpace, kPageUp, kB, kHome, kEnd, kUp, kDown}, InputKind::Device);
    EXPECT_EQ(tops(), (std::vector<std::string>{"line 1", "line 5", "line 5", "line 5", "line 5", "line 5", "line 5",
                                                "line 6"}));
}

TEST(Pager, ADeviceThatGivesALineAtATimeIsPagedWhole) {
    // A screen of 24 rows shown again, after Down or a key that does
    // nothing, needs more bytes than the pager's blocks hold when each
    // keeps only one read of 9 bytes.
    fake_console_reset(25, kColumns);
    fake_console_read_limit(9);
    fake_console_input(0, numbered(1, 2000), InputKind::Device);
    Keys keys;
    for (int i = 0; i < 40; ++i) keys.insert(keys.end(), {kSpace, kDown, key_of('a')});
    fake_console_keys(keys);
    ASSERT_TRUE(pager_run(0, "", kTexts));
    std::vector<std::string> rows = tops();
    ASSERT_EQ(rows.size(), 121u);
    for (int i = 0; i < 40; ++i) {
        std::size_t n = static_cast<std::size_t>(3 * i);
        EXPECT_EQ(rows[n], "line " + std::to_string(25 * i + 1));
        EXPECT_EQ(rows[n + 1], "line " + std::to_string(25 * i + 25));
        EXPECT_EQ(rows[n + 2], "line " + std::to_string(25 * i + 26));
        EXPECT_EQ(row_of(n + 2, 23), "line " + std::to_string(25 * i + 49));
    }
}

TEST(Pager, TheNullDeviceEndsAtOnce) {
    page(std::string(100, '\0'), {}, InputKind::Null);
    EXPECT_TRUE(fake_console_screens().empty());
}

// A help folder of topics that name each other after "See also:".
void help_folder(int topics) {
    for (int i = 1; i <= topics; ++i) {
        std::string text = "TOPIC" + std::to_string(i) + " - a topic.\r\n" + numbered(1, 6) + "See also: NONE, TOPIC" +
                           std::to_string(i + 1) + ", TOPIC1\r\n";
        fake_console_add("C:\\HELP\\TOPIC" + std::to_string(i) + ".EN", text);
    }
}

void page_file(const std::string& path, const Keys& keys) {
    fake_console_keys(keys);
    int handle = console_open(path.c_str());
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(pager_run(handle, path, kTexts));
    console_close(handle);
    EXPECT_EQ(fake_console_open_files(), 0);
}

TEST(Pager, TabMarksTheNamesThatHaveAFileAndShiftTabGoesBack) {
    fake_console_reset(kRows, 40);
    help_folder(2);
    page_file("C:\\HELP\\TOPIC1.EN", {kTab, kTab, kTab, kShiftTab});
    ASSERT_EQ(fake_console_screens().size(), 5u);
    // NONE has no file: no link. The link off the screen is scrolled to.
    EXPECT_EQ(row_of(1, kRows - 2), "See also: NONE, {TOPIC2}, TOPIC1");
    EXPECT_EQ(row_of(2, kRows - 2), "See also: NONE, TOPIC2, {TOPIC1}");
    EXPECT_EQ(row_of(3, kRows - 2), "See also: NONE, TOPIC2, {TOPIC1}");
    EXPECT_EQ(row_of(4, kRows - 2), "See also: NONE, {TOPIC2}, TOPIC1");
}

// Each language's heading in its code page's bytes, as the DOS tree holds
// it; a heading in the wrong letters (UTF-8's, or a plain z) links nothing.
TEST(Pager, TheNamesAfterEachLanguagesHeadingAreLinks) {
    struct Case {
        std::string heading;
        bool links;
    };
    const Case cases[] = {
        {"Vedi anche:", true},         {"Zie ook:", true},       {"Veja tamb\x82m:", true},
        {"Zobacz te\xBE:", true},      {"Zobacz tez:", false},   {"Zobacz te\xC5\xBC:", false},
        {"Veja tamb\xC3\xA9m:", false}, {"Zie ook :", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        fake_console_reset(kRows, 40);
        help_folder(1);
        fake_console_add("C:\\HELP\\TOPIC2.EN", "TOPIC2 - x\r\n" + c.heading + " NONE, TOPIC1\r\n");
        page_file("C:\\HELP\\TOPIC2.EN", {kTab});
        ASSERT_EQ(fake_console_screens().size(), 2u);
        EXPECT_EQ(row_of(1, 1), c.heading + (c.links ? " NONE, {TOPIC1}" : " NONE, TOPIC1"));
    }
}

TEST(Pager, EnterFollowsALinkAndBackspaceComesBackTenStepsDeep) {
    fake_console_reset(kRows, 40);
    help_folder(12);
    Keys keys;
    for (int i = 0; i < 11; ++i) keys.insert(keys.end(), {kTab, kEnter});
    keys.insert(keys.end(), 11, kBackspace);
    page_file("C:\\HELP\\TOPIC1.EN", keys);
    std::vector<std::string> rows = tops();
    ASSERT_EQ(rows.size(), 34u);
    EXPECT_EQ(rows[22], "TOPIC12 - a topic.");
    // Back at the screen and the link where each was left, the last ten
    // steps; the eleventh is forgotten and Backspace does nothing more.
    for (int step = 1; step <= 10; ++step) {
        std::size_t n = 22 + static_cast<std::size_t>(step);
        EXPECT_EQ(row_of(n, kRows - 2), "See also: NONE, {TOPIC" + std::to_string(13 - step) + "}, TOPIC1");
        EXPECT_EQ(row_of(n, 0), "line 4");
    }
    EXPECT_EQ(row_of(33, kRows - 2), row_of(32, kRows - 2));
}

TEST(Pager, TheTopicsOfAnIndexAreLinks) {
    fake_console_reset(kRows, 40);
    help_folder(1);
    fake_console_add("C:\\HELP\\INDEX.EN", "HELP INDEX\r\n  TOPIC1    a topic\r\n  lower     no topic\r\n");
    page_file("C:\\HELP\\INDEX.EN", {kTab, kTab, kEnter});
    EXPECT_EQ(row_of(1, 1), "  {TOPIC1}    a topic");
    EXPECT_EQ(row_of(2, 1), "  {TOPIC1}    a topic");
    EXPECT_EQ(tops().at(3), "TOPIC1 - a topic.");
}

TEST(Pager, AMissingTopicShowsItsFoldersIndexUnderALineThatNamesIt) {
    fake_console_reset(kRows, 40);
    fake_console_add("C:\\HELP\\INDEX.EN", "HELP INDEX\r\n");
    fake_console_keys({kDown});
    EXPECT_FALSE(pager_run_index("C:\\HELP\\NOSUCH.DE", kTexts));
    EXPECT_TRUE(fake_console_screens().empty());
    EXPECT_TRUE(pager_run_index("C:\\HELP\\NOSUCH.EN", kTexts));
    ASSERT_EQ(fake_console_screens().size(), 2u);
    EXPECT_EQ(row_of(0, 0), "HELP INDEX");
    EXPECT_EQ(row_of(0, kRows - 1), "No help for NOSUCH");
    EXPECT_EQ(row_of(1, kRows - 1), "-- End -- keys");
    EXPECT_EQ(fake_console_open_files(), 0);
}

// Each block the pager asks for refused in turn: it shows nothing and says
// so, until it is given all it asks for; nothing it took stays taken.
TEST(Pager, MemoryThatRunsOutShowsNothing) {
    long live = failing_allocator_live();
    for (long granted = 0;; ++granted) {
        fake_console_reset(kRows, 40);
        help_folder(2);
        int handle = console_open("C:\\HELP\\TOPIC1.EN");
        fake_console_keys({kTab, kEnter, kBackspace});
        failing_allocator_arm(granted);
        bool shown = pager_run(handle, "C:\\HELP\\TOPIC1.EN", kTexts);
        long refused = failing_allocator_refused();
        failing_allocator_disarm();
        console_close(handle);
        EXPECT_EQ(fake_console_open_files(), 0);
        if (refused == 0) {
            EXPECT_TRUE(shown);
            EXPECT_EQ(fake_console_screens().size(), 4u);
            break;
        }
        EXPECT_FALSE(shown) << granted;
        EXPECT_TRUE(fake_console_screens().empty()) << granted;
    }
    EXPECT_EQ(failing_allocator_live(), live);
}

}  // namespace
