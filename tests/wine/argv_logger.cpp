// A pager for the Windows tests: writes its argument count and arguments,
// one a line, to the file named by HELP_ARGV_LOG, as the C runtime parsed
// them from its command line.
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const char* log = std::getenv("HELP_ARGV_LOG");
    if (log == nullptr) return 2;
    std::FILE* out = std::fopen(log, "wb");
    if (out == nullptr) return 2;
    std::fprintf(out, "%d\n", argc - 1);
    for (int i = 1; i < argc; ++i) std::fprintf(out, "%s\n", argv[i]);
    std::fclose(out);
    return 0;
}
