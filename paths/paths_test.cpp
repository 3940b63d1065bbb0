/*
 * Checks the merge of path parts and the two ways of cutting a path against results written out in
 * full. The merge cases go through one helper, which hands back a string to compare. The cuts are
 * compared part by part, first for ordinary and odd paths, then for paths longer than the DOS
 * limits. The last test shows that the uncut variant keeps what the limited one would drop.
 */
#include "paths/paths.h"

#include <gtest/gtest.h>

namespace {

// The text starts with other content, so that a merge which appended to it without emptying it
// first would show in every case. The result is copied into a string because the view would not
// outlive `path`.
std::string merged(std::string_view drive, std::string_view directory, std::string_view name,
                   std::string_view extension) {
    Text path;
    path.assign("left over");
    EXPECT_TRUE(path_merge(path, drive, directory, name, extension));
    return std::string(path.view());
}

struct MergeCase {
    const char* drive;
    const char* directory;
    const char* name;
    const char* extension;
    const char* expected;
};

TEST(PathMerge, JoinsThePartsThatAreGiven) {
    const MergeCase cases[] = {
        {"", "C:\\X\\HELP", "INDEX", "EN", "C:\\X\\HELP\\INDEX.EN"},
        {"C:", "\\VELT\\BIN\\", "..\\HELP\\", "", "C:\\VELT\\BIN\\..\\HELP\\"},
        {"", "D:\\NLS\\", "help", ".EN", "D:\\NLS\\help.EN"},
        {"C", "DIR", "NAME", "EXT", "C:DIR\\NAME.EXT"},
        {"CDE", "", "NAME", "", "C:NAME"},              // only the drive's first character
        {"", "A/", "B", "", "A/B"},                     // a "/" ends a directory too
        {"", "A\\\\", "B", "", "A\\\\B"},               // doubled separators pass through
        {"", ".", "..", "..", ".\\...."},             // dots are plain text
        {"", "", "", "", ""},
        {"", "", "", "EN", ".EN"},
        {"", "dir", "", "", "dir\\"},
        {"", "", "Topic", "", "Topic"},                 // no change of case
    };
    for (const auto& c : cases) {
        // The parts joined by "|" tell which row failed, since the loop gives each the same line.
        EXPECT_EQ(merged(c.drive, c.directory, c.name, c.extension), c.expected)
            << c.drive << "|" << c.directory << "|" << c.name << "|" << c.extension;
    }
}

// 300 + 1 + 200 + 1 + 2 = 504 characters, with both separators added by the merge.
TEST(PathMerge, NeverShortensALongPart) {
    std::string directory(300, 'd');
    std::string name(200, 'n');
    EXPECT_EQ(merged("", directory, name, "EN"), directory + "\\" + name + ".EN");
}

// The expected parts are views of string literals, which last as long as the program.
struct SplitCase {
    const char* path;
    PathParts expected;
};

TEST(PathSplit, CutsAPathIntoItsFourParts) {
    const SplitCase cases[] = {
        {"C:\\VELT\\BIN\\HELP.EXE", {"C:", "\\VELT\\BIN\\", "HELP", ".EXE"}},
        {"HELP.EXE", {"", "", "HELP", ".EXE"}},
        {"C:HELP.EXE", {"C:", "", "HELP", ".EXE"}},
        {"C:\\A.B\\LONGFILENAME.HTML", {"C:", "\\A.B\\", "LONGFILE", ".HTM"}},
        {"C:\\A\\.", {"C:", "\\A\\.", "", ""}},
        {"C:\\A\\..", {"C:", "\\A\\..", "", ""}},
        {"..", {"", "..", "", ""}},
        {"C:\\A\\...", {"C:", "\\A\\", "..", "."}},
        {"   C:\\X\\Y.Z", {"C:", "\\X\\", "Y", ".Z"}},     // leading spaces are skipped
        {"\tC:\\X", {"", "\tC:\\", "X", ""}},            // a tab is not
        {"A:B:C", {"A:", "", "B:C", ""}},                // a later ":" is ordinary
        {"/usr/bin/help", {"", "/usr/bin/", "help", ""}},
        {"a\\b/c.d.e", {"", "a\\b/", "c.d", ".e"}},      // the last separator and dot
        {"dir.x\\name", {"", "dir.x\\", "name", ""}},     // a dot in the directory is no extension
        {".profile", {"", "", "", ".pro"}},
        {"", {"", "", "", ""}},
    };
    // The parts are views of the literal in the table, so nothing has to be kept alive for them.
    for (const auto& c : cases) {
        PathParts parts = path_split(c.path);
        EXPECT_EQ(parts.drive, c.expected.drive) << c.path;
        EXPECT_EQ(parts.directory, c.expected.directory) << c.path;
        EXPECT_EQ(parts.name, c.expected.name) << c.path;
        EXPECT_EQ(parts.extension, c.expected.extension) << c.path;
    }
}

// The directory has 72 characters and the path 2 + 72 + 3 = 77. That is within the 80 looked at,
// so the name and extension are still found while the directory alone is cut to 65.
TEST(PathSplit, KeepsWithinTheDosLimits) {
    std::string directory = "\\" + std::string(70, 'D') + "\\";
    std::string path = "C:" + directory + "N.E";
    PathParts parts = path_split(path);
    EXPECT_EQ(parts.drive, "C:");
    EXPECT_EQ(parts.directory, directory.substr(0, 65));
    EXPECT_EQ(parts.name, "N");
    EXPECT_EQ(parts.extension, ".E");

    // Only 80 characters after the leading spaces are looked at, so a name
    // beyond them is not seen.
    std::string long_path = "  \\" + std::string(79, 'x') + "\\NAME.EXT";
    // After the two spaces the 80 characters are "\" and the 79 x's, ending just before the second
    // "\". The x's are therefore taken for the name and cut to 8.
    parts = path_split(long_path);
    EXPECT_EQ(parts.directory, "\\");
    EXPECT_EQ(parts.name, "xxxxxxxx");
    EXPECT_EQ(parts.extension, "");
}

// The directory has 208 characters, and its two leading spaces stay: they are neither skipped nor
// taken for a drive. Of the two dots only the last one cuts.
TEST(PathComponents, KeepsEveryPartWhole) {
    std::string directory = "/" + std::string(200, 'd') + "/bin/";
    std::string path = "  " + directory + "program.name.longext";
    PathParts parts = path_components(path);
    EXPECT_EQ(parts.drive, "");
    EXPECT_EQ(parts.directory, "  " + directory);
    EXPECT_EQ(parts.name, "program.name");
    EXPECT_EQ(parts.extension, ".longext");
}

}  // namespace
