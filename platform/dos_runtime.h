// What the DOS runtime (dos_runtime.cpp: start-up, the functions the
// compiler calls, faults, the heap) and the DOS host services
// (platform_dos.cpp) ask of each other. Nothing outside these two files
// includes it.
#pragma once

// The host's part of start-up, called once the image's data is ready and
// the heap can be used: it notes what standard output is and copies the
// environment.
void dos_host_start();

// Writes out what standard output holds, so that a fault's line follows it.
void dos_host_flush();

// Around an exec. Lending gives DOS back the program's block above the
// heap's last block in use (image, data, stack and the blocks in use stay),
// so that the interpreter can be loaded there; reclaiming takes back as much
// of the 64 KB segment as DOS has free, and the heap may grow into it again.
void dos_lend_memory();
void dos_reclaim_memory();
