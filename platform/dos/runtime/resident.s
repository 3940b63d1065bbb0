# The resident part: what is left of HELP while the pager runs, at the
# image's start so that HELP's block can be cut to it. Entered by a jump
# from platform_dos.cpp (end_in_resident_part), with SI at its data on the
# heap, CX the data's size and BX the paragraphs to keep: the prefix, this
# code, the data and a stack. The data is copied behind this code, over the
# rest of the image, which is not run again; the layout is its
# ResidentHeader: the exec's parameter block (14 bytes), the failure line's
# offset and length, the exit status, then the interpreter's path.
# Assembled by GNU as, as start.s is, for the 386 that start.s has made sure of.
    .code16
    .arch i386
    .section .resident, "ax"
    .globl resident_exec, resident_fcb, resident_data
resident_exec:
    pushw %ds
    popw %es
    cld
    movw $resident_data, %di
    rep movsb
    movw %bx, %ax               # the stack at the kept block's end
    shlw $4, %ax
    movw %ax, %sp
    movb $0x4a, %ah             # cut the block at ES, the prefix, to BX paragraphs
    int $0x21
    movw $resident_data + 19, %dx
    movw $resident_data, %bx
    movw $0x4b00, %ax           # load and run
    movw %sp, %cs:resident_sp
    int $0x21
    cli                         # DOS before 3.0 keeps no register but CS:IP
    movw %cs, %bx
    movw %bx, %ss
    movw %cs:resident_sp, %sp
    sti
    movw %bx, %ds
    jnc resident_end
    movb $0x40, %ah             # the failure line, to standard output
    movw $1, %bx
    movw resident_data + 16, %cx
    movw resident_data + 14, %dx
    int $0x21
resident_end:
    movb resident_data + 18, %al
    movb $0x4c, %ah
    int $0x21
resident_sp:
    .word 0
resident_fcb:
    .byte 0
    .ascii "           "
    .byte 0, 0, 0, 0
resident_data:
