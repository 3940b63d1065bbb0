# The DOS program's start-up, assembled by GNU as; start.cpp goes on from it. DOS enters at _start
# with CS = DS = ES = SS = the program segment prefix and SP from the MZ header. The resident part
# that runs the pager at the end (resident.s) lies before it, at 100h.
#
# The first part runs on every PC that runs DOS and is assembled under the
# 8086's rules, so that no instruction an 8086 lacks can be written there: it
# tells a 386 from what came before by the FLAGS test (bits 12-15 of FLAGS
# cannot be cleared on an 8086 or 80186 and cannot be set on an 80286 in real
# mode; a 386 in real or virtual-8086 mode gives neither answer) and ends an
# older processor with a line on standard error and status 255, before any
# of the program's own code, which is for a 386, runs.
    .code16
    .arch i8086
    .section .startup, "ax"
    .globl _start
_start:
    pushf                       # the flags as DOS left them, for the 386
    pushf
    popw %ax
    andw $0x0fff, %ax
    pushw %ax
    popf
    pushf
    popw %ax
    movw %ax, %bx
    andw $0xf000, %bx
    cmpw $0xf000, %bx
    je before_386               # 8086, 80186: the bits stay set
    orw $0xf000, %ax
    pushw %ax
    popf
    pushf
    popw %ax
    testw $0xf000, %ax
    jz before_386               # 80286: they stay clear
    popf
    jmp start_386

# The line names the program: each program's own (program_name.cpp.in).
before_386:
    movb $0x40, %ah             # write to a handle
    movw $2, %bx
    movw dos_needs_386_size, %cx
    movw $dos_needs_386, %dx
    int $0x21
    movw $0x4cff, %ax           # end with status 255
    int $0x21

# From here on a 386. The code addresses the stack through ESP, so its upper
# half is cleared before the first call. DOS does not clear memory: the
# zero-initialized data is cleared here, four bytes at a time (the linker
# script aligns it so); the buffers of .noinit, written before they are
# read, are not.
    .arch i386
start_386:
    movzwl %sp, %esp
    cld
    movw $__bss_start, %di
    movw $__bss_end, %cx
    subw %di, %cx
    shrw $2, %cx
    xorl %eax, %eax
    rep stosl
    calll dos_start
