/* A DOS program (HELP.EXE, PAGE.EXE's image before it is packed, the test
   programs): a tiny-model image. The MZ header is written here, and
   the image after it is linked at 100h, where DOS places it behind the
   program segment prefix when CS and SS are FFF0h relative to the load
   segment. The header asks for just what fills one 64 KB segment, so that
   the rest of memory stays free for the command interpreter: image, data,
   stack, then the heap. Linked as ELF, of which objcopy keeps the loaded
   sections, from the header on, as the file. */
OUTPUT_FORMAT(elf32-i386)
ENTRY(_start)
EXTERN(_start)  /* from the runtime in the host library, which nothing calls */
SECTIONS {
  .header 0 : AT(0) {
    SHORT(0x5A4D)                            /* MZ */
    SHORT((32 + image_size) % 512)           /* bytes in the last page */
    SHORT((32 + image_size + 511) / 512)     /* pages of the file */
    SHORT(0)                                 /* relocations: none */
    SHORT(2)                                 /* header paragraphs */
    SHORT(extra_paragraphs)                  /* least memory beyond the image */
    SHORT(extra_paragraphs)                  /* and most */
    SHORT(0xFFF0)                            /* SS: the prefix's segment */
    SHORT(__stack_top)                       /* SP */
    SHORT(0)                                 /* checksum */
    SHORT(_start)                            /* IP */
    SHORT(0xFFF0)                            /* CS: the prefix's segment */
    SHORT(0x1C)                              /* relocation table offset */
    SHORT(0)                                 /* overlay */
    LONG(0)
  }
  /* The resident part first, so that the block can be cut to it. */
  .text 0x100 : AT(32) { *(.resident) *(.startup) *(.text .text.*) }
  .rodata : { *(.rodata .rodata.*) }
  .data : {
    __init_array_start = .;
    KEEP(*(SORT(.init_array.*))) KEEP(*(.init_array))
    __init_array_end = .;
    *(.data .data.*)
  }
  image_end = .;
  .bss (NOLOAD) : ALIGN(4) { __bss_start = .; *(.bss .bss.*) *(COMMON) . = ALIGN(4); __bss_end = .; }
  /* Buffers that are written before they are read: not cleared. */
  .noinit (NOLOAD) : { *(.noinit .noinit.*) }
  /* The stack lies below the heap, which grows up to the segment's end, so
     that before exec the block can be cut back to the heap's last block in
     use with the stack kept. Loading a catalog is the deepest the program
     goes (a file buffer of 4 KB). */
  .stack (NOLOAD) : { . = ALIGN(16); . += 8192; __stack_top = .; }
  __heap_start = __stack_top;
  image_size = image_end - 0x100;
  extra_paragraphs = 0x1000 - 0x10 - (image_size + 15) / 16;
  /* Also where a packed program's unpacker copies itself (unpack.s). */
  ASSERT(__stack_top <= 0xC000, "the program leaves too little of its segment for the heap")
  /DISCARD/ : { *(.comment) *(.note*) *(.eh_frame*) *(.debug*) *(.ARM*) *(.fini_array*) }
}
