# FONT.COM FILE, a program for the DOS tests: writes the screen's font of
# 8x16 cells, as the video BIOS hands it (int 10h, function 1130h), into
# FILE: 256 characters of 16 bytes, one a row of 8 dots. Then ends with
# status 0, or 1 when FILE could not be written. It shows which code
# page's letters the screen draws after the code page was changed.
# Assembled by GNU as and cut to the bare image by objcopy:
#   as --32 -o font.o dos_font.s && objcopy -O binary -j .text font.o FONT.COM
    .code16
    .arch i8086
    .text
    cld
    movw $0x81, %si                   # the command tail
skip:
    lodsb                             # blanks before the name
    cmpb $0x20, %al
    je skip
    decw %si
    movw %si, %dx                     # the name, up to a blank or the CR
name_end:
    lodsb
    cmpb $0x0d, %al
    je named
    cmpb $0x20, %al
    jne name_end
named:
    movb $0, -1(%si)
    movb $0x3c, %ah                   # create the file
    xorw %cx, %cx
    int $0x21
    jc failed
    pushw %ax                         # its handle
    movw $0x1130, %ax                 # the font of 8x16 cells: ES:BP
    movb $6, %bh
    int $0x10
    popw %bx
    pushw %ds
    pushw %es
    popw %ds
    movw %bp, %dx
    movw $4096, %cx
    movb $0x40, %ah                   # write it
    int $0x21
    popw %ds
    jc failed
    cmpw $4096, %ax
    jne failed
    movb $0x3e, %ah                   # close the file
    int $0x21
    jc failed
    movw $0x4c00, %ax
    int $0x21
failed:
    movw $0x4c01, %ax
    int $0x21
