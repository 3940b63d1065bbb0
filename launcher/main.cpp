// HELP shows a help text file through the pager: the help index with no
// argument, a topic's file with one, the usage screen for "/?". Its exit
// status is 0 after "/?", 1 after too many arguments and 2 after the pager.
#include <string>
#include <string_view>
#include <vector>

#include "launcher/help.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv, argv + argc);
    std::string program = platform_program_path(argc > 0 ? argv[0] : "");
    if (args.empty()) args.emplace_back();
    args[0] = program;
    platform_exit(help_run(args));
}
