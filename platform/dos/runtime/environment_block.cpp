/*
 * Finds where a DOS environment block ends in one pass, keeping its place in the caller's
 * EnvironmentScan between bytes.
 */
#include "platform/dos/runtime/environment_block.h"

bool environment_scan(EnvironmentScan& scan, unsigned char byte) {
    std::size_t at = scan.read++;
    if (scan.entries == 0) {
        bool follows_nul = at > 0 && scan.previous == 0;
        scan.previous = byte;
        if (follows_nul && byte == 0) {
            scan.entries = at + 1;
        } else if (follows_nul && at == 1) {
            scan.entries = 1;  // a lone NUL: this byte begins the word
        } else {
            return true;
        }
        scan.size = scan.entries;
        if (!scan.with_path) return false;
        scan.path = scan.entries + 2;
        return true;
    }
    // The word before the path may hold zero bytes, so a NUL counts as the end only from path on.
    if (at < scan.path || byte != 0) return true;
    scan.size = at;
    return false;
}
