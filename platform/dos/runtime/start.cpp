// The DOS program's start-up after start.s: the heap, the image's dynamic
// initializers, the host's start, then main, whose result is the exit
// status. A freestanding program's main is an ordinary function.
#include "platform/dos/host.h"
#include "platform/dos/runtime/memory.h"
#include "platform/platform.h"

int main(int argc, char** argv);

// From the linker script: the image's dynamic initializers.
extern "C" {
extern void (*__init_array_start[])();
extern void (*__init_array_end[])();
}

extern "C" [[noreturn]] void dos_start() {
    memory_start();
    for (auto** init = __init_array_start; init != __init_array_end; ++init) (**init)();
    dos_host_start();
    platform_exit(main(0, nullptr));
}
