# The start of a packed DOS program (pack.cpp), assembled by GNU as under
# the 8086's rules, since it runs before the processor check: DOS loads
# this code and the packed image behind it at 100h of the program's
# segment (CS = DS = ES = SS, SP from the MZ header). It copies both to
# C000h, above everything the image and its stack take, unpacks the image
# from there to 100h, where the linker laid it out, and jumps to it with
# the registers and stack as DOS left them. The packer fills in `total`.
#
# The packed image: a control byte, then for each of its bits, from the
# lowest, a byte as it is (1) or a word (0): the distance back less 1 in
# its low 13 bits and the length less 3 in its top 3, copied from what is
# unpacked already.
    .code16
    .arch i8086
    .text
    .set high, 0xC000
unpack:
    cld
    movw $0x100, %si
    movw $high, %di
    movw %cs:0x100 + total - unpack, %cx
    incw %cx
    shrw $1, %cx                # words, the last perhaps with a byte after it
    rep movsw
    movw $high + unpack_high - unpack, %ax
    jmp *%ax
unpack_high:
    pushw %bp
    movw $high + packed - unpack, %si
    movw %cs:high + total - unpack, %bp
    addw $high, %bp             # the end of the packed bytes
    movw $0x100, %di
# A byte as it is needs no test of the end: the bits of a control byte
# after the last of the image are 0, copies, and a copy looks for the end.
next_control:
    cmpw %bp, %si
    jae unpacked
    lodsb
    movb %al, %dl
    movb $8, %dh
next_bit:
    shrb $1, %dl
    jnc copy
    movsb
    decb %dh
    jnz next_bit
    jmp next_control
copy:
    cmpw %bp, %si
    jae unpacked
    lodsw
    pushw %si
    movw %ax, %bx
    andw $0x1fff, %bx           # the distance less 1
    notw %bx
    leaw (%bx,%di), %si         # where the bytes copied start
    movb $13, %cl
    shrw %cl, %ax
    addw $3, %ax
    xchgw %ax, %cx              # the length
    rep movsb
    popw %si
    decb %dh
    jnz next_bit
    jmp next_control
unpacked:
    popw %bp
    movw $0x100, %ax
    jmp *%ax
total:
    .word 0                     # this code and the packed image, in bytes
packed:
