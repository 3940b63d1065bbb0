#include "launcher/help.h"

#include <optional>

#include "catalog/catalog.h"
#include "paths/paths.h"
#include "platform/platform.h"

namespace {

// A line of the usage screen: its format is `before` "%s" `after`, and the
// catalog text only ever fills the "%s", so a "%" in it prints as it is.
struct UsageLine {
    std::string_view before;
    int number;
    std::string_view default_text;
    std::string_view after;
};

constexpr UsageLine kUsage[] = {
    {"HELP: ", 0, "Display a help topic", "\n"},
    {"", 1, "Usage:", "\n"},
    {"  HELP [ ", 2, "topic", " ]\n"},
    {"", 3, "Environment:", "\n"},
    {"  PAGER: ", 4, "Pager program to display a text file", "\n"},
    {"  HELPPATH: ", 5, "Directory that contains your help files", "\n"},
    {"  LANG: ", 6, "Preferred language for your help files", "\n"},
};

bool asks_for_usage(std::string_view arg) { return arg.substr(0, 2) == "/?"; }

// No topic names the index; a topic holding a "\" is a path of its own;
// any other is a file of the help directory with the language as extension.
std::string help_file_path(std::optional<std::string_view> topic, std::string_view directory,
                           std::string_view language) {
    if (!topic) return path_merge("", directory, "INDEX", language);
    if (topic->find('\\') != std::string_view::npos) return std::string(*topic);
    return path_merge("", directory, *topic, language);
}

void show_topic(int catalog_id, std::string_view program, std::optional<std::string_view> topic) {
    std::string pager = platform_getenv("PAGER").value_or("MORE");
    std::optional<std::string> directory = platform_getenv("HELPPATH");
    if (!directory) directory = help_default_dir(program);
    std::string language = platform_getenv("LANG").value_or("EN");

    std::string path = help_file_path(topic, *directory, language);
    // The interpreter reports a missing or failing pager itself; only an
    // interpreter that could not be started is ours to report.
    if (platform_run_command(pager, path) != 0) {
        std::string line = "HELP: " + pager + ": ";
        line += catalog_get(catalog_id, 1, 0, "Cannot execute pager program.");
        line += '\n';
        platform_write(Stream::Output, line);
    }
}

int run(int catalog_id, std::span<const std::string_view> args) {
    std::string_view program = args.empty() ? std::string_view() : args[0];
    std::span<const std::string_view> words = args.empty() ? args : args.subspan(1);
    for (std::string_view word : words) {
        if (asks_for_usage(word)) {
            help_usage(catalog_id);
            return 0;
        }
    }
    if (words.size() > 1) {
        help_usage(catalog_id);
        return 1;
    }
    std::optional<std::string_view> topic;
    if (!words.empty()) topic = words[0];
    show_topic(catalog_id, program, topic);
    return 2;
}

}  // namespace

int help_run(std::span<const std::string_view> args) {
    // Opened before anything is printed, so that every text is localized.
    int catalog_id = catalog_open("help");
    int status = run(catalog_id, args);
    catalog_close(catalog_id);
    return status;
}

void help_usage(int catalog_id) {
    for (const UsageLine& usage : kUsage) {
        std::string line(usage.before);
        line += catalog_get(catalog_id, 0, usage.number, usage.default_text);
        line += usage.after;
        platform_write(Stream::Error, line);
    }
}

std::string help_default_dir(std::string_view program_path) {
    if (program_path.empty()) return "C:\\VELT\\HELP";
    // The directory is taken whole: cut to DOS's 65 characters it could
    // name another directory on a host that allows longer paths.
    PathParts program = path_components(program_path);
    return path_merge(program.drive, program.directory, "..\\HELP\\", "");
}
