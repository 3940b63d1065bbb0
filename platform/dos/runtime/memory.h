// The DOS program's memory: the heap from the stack's top to the end of its
// 64 KB segment, which operator new and delete take from and give back to,
// and the block that DOS gave the program, cut back around an exec.
#pragma once

// Sets the heap over the segment above the stack, none of it in use. Called
// once by start-up, before anything is allocated.
void memory_start();

// Around an exec. Lending gives DOS back the program's block above the
// heap's last block in use (image, data, stack and the blocks in use stay),
// so that the interpreter can be loaded there; reclaiming takes back as much
// of the 64 KB segment as DOS has free, and the heap may grow into it again.
void memory_lend();
void memory_reclaim();
