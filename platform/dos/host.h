// What the DOS program's start-up (start.cpp) and its fault handler
// (runtime.cpp) ask of the host services (platform_dos.cpp) beyond
// platform.h. Nothing outside platform/dos/ includes it.
#pragma once

// The host's part of start-up, called once the image's data is ready and
// the heap can be used: it notes what standard output is and copies the
// environment.
void dos_host_start();

// Writes out what standard output holds, so that a fault's line follows it.
void dos_host_flush();
