// The DOS program's fault handler, for what only a broken invariant of the
// program can reach (a throwing allocation that fails, a library check).
#pragma once

// Says "HELP: internal error" (with the program's own name) on standard
// error, after what standard output holds, and ends the program with status
// 255, which tells it from the program's own statuses.
[[noreturn]] void dos_fault();
