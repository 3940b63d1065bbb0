// HELP shows a help text file through the pager: the help index with no
// argument, a topic's file with one, the usage screen for "/?". Its exit
// status is 0 after "/?", 1 after too many arguments and 2 after the pager.
#include "launcher/help.h"
#include "platform/platform.h"

int main(int argc, char** argv) { platform_exit(help_run(platform_arguments(argc, argv))); }
