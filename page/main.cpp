// PAGE shows a text file a screen at a time, and its exit status is 0 after
// it, or 1 when the file cannot be opened (a help file that is not there
// shows its folder's index first).
#include "page/page.h"
#include "platform/platform.h"

int main(int argc, char** argv) { platform_exit(page_run(platform_arguments(argc, argv))); }
