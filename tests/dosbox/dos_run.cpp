/*
 * Joins the words into a command tail, runs the program through exec, then asks DOS for the
 * child's status.
 */
#include "tests/dosbox/dos_run.h"

#include "platform/dos/calls.h"

using namespace dos_calls;

namespace {

char tail[128];

}  // namespace

int dos_run(const char* path, std::span<const char* const> words, std::uint16_t environment) {
    std::size_t n = 1;
    for (const char* word : words) {
        tail[n++] = ' ';
        for (const char* c = word; *c != '\0' && n < 126; ++c) tail[n++] = *c;
    }
    // Without words n stays 1: count 0, then the CR.
    tail[0] = static_cast<char>(n - 1);
    tail[n] = '\r';
    if (!exec(path, tail, environment)) return -1;
    Registers status{ax_for(kChildStatus), 0, 0, 0};
    dos(status);
    return status.ax & 0xFF;
}
