// platform_run_last_command for the hosts where the program stays loaded
// while the command runs: an ordinary run, then the failure line if need be.
// The DOS host has its own, which ends the program in a resident part.
#include "platform/platform.h"

int platform_run_last_command(std::string_view command, std::string_view argument,
                              std::span<const std::string_view> failure, int) {
    int ran = platform_run_command(command, argument);
    if (ran != 0) {
        for (std::string_view piece : failure) platform_write(Stream::Output, piece);
    }
    return ran;
}
