// The command driver, the whole of HELP as the user sees it: arguments,
// settings, the help file's path, the pager run, the usage screen and the
// failure line. main.cpp only hands it the arguments.
#include "launcher/help.h"

#include "catalog/catalog.h"
#include "catalog/texts.h"
#include "catalog/usage.h"
#include "launcher/help_texts.h"
#include "paths/paths.h"
#include "platform/platform.h"
#include "text/text.h"

namespace {

constexpr int kStatusAfterPager = 2;

// Lives for the whole run: the help directory of a run is a view of it.
Text default_dir;

// No topic names the index; a topic holding a "\" is a path of its own;
// any other is a file of the help directory with the language as extension.
bool help_file_path(Text& path, std::optional<std::string_view> topic, std::string_view directory,
                    std::string_view language) {
    if (!topic) return path_merge(path, "", directory, "INDEX", language);
    if (topic->find('\\') != std::string_view::npos) return path.assign(*topic);
    return path_merge(path, "", directory, *topic, language);
}

// The failure line, in pieces that need no memory and always appear whole.
// It goes to standard output, where the pager's text would have gone: the
// usage screen alone is HELP's own reply on standard error, and a batch file
// that sends HELP's output to a file finds the failure there.
struct FailureLine {
    std::string_view pieces[5];
};

FailureLine failure_line(int catalog_id, std::string_view pager) {
    const NameLine& line = help_texts::failure;
    return {{line.before, pager, line.middle, catalog_text(catalog_id, line.text), line.after}};
}

void show_topic(int catalog_id, std::string_view program, std::optional<std::string_view> topic) {
    std::string_view pager = platform_getenv("PAGER").value_or("MORE");
    std::optional<std::string_view> directory = platform_getenv("HELPPATH");
    if (!directory) directory = help_default_dir(program);
    std::string_view language = platform_getenv("LANG").value_or("EN");

    // The interpreter reports a missing or failing pager itself; only an
    // interpreter that could not be started is ours to report, and a pager
    // that no memory is left to name cannot be started either. The pager run
    // is the last thing HELP does, and the host may end HELP there.
    FailureLine failure = failure_line(catalog_id, pager);
    Text path;
    if (!directory || !help_file_path(path, topic, *directory, language)) {
        for (std::string_view piece : failure.pieces) platform_write(Stream::Output, piece);
        return;
    }
    platform_run_last_command(pager, path.view(), failure.pieces, kStatusAfterPager);
}

int run(int catalog_id, std::span<const char* const> args) {
    std::string_view program = args.empty() ? std::string_view() : args[0];
    std::span<const char* const> words = args.empty() ? args : args.subspan(1);
    if (std::optional<int> status = usage_if_asked(catalog_id, help_texts::usage, words)) return *status;
    std::optional<std::string_view> topic;
    if (!words.empty()) topic = words[0];
    show_topic(catalog_id, program, topic);
    return kStatusAfterPager;
}

}  // namespace

int help_run(std::span<const char* const> args) {
    // Opened before anything is printed, so that every text is localized.
    int catalog_id = catalog_open("help");
    int status = run(catalog_id, args);
    catalog_close(catalog_id);
    return status;
}

std::optional<std::string_view> help_default_dir(std::string_view program_path) {
    if (program_path.empty()) return "C:\\VELT\\HELP";
    // The directory is taken whole: cut to DOS's 65 characters it could
    // name another directory on a host that allows longer paths.
    PathParts program = path_components(program_path);
    if (!path_merge(default_dir, program.drive, program.directory, "..\\HELP\\", "")) return std::nullopt;
    return default_dir.view();
}
