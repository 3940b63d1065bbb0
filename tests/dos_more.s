# MORE.COM, a stand-in for a MORE that reads only its standard input, as
# DOSBox has none: it copies its standard input to its standard output and
# ends with status 0. A COM image, loaded at offset 100h.
# Assembled by GNU as and cut to the bare image by objcopy:
#   as --32 -o more.o dos_more.s && objcopy -O binary -j .text more.o MORE.COM
    .code16
    .arch i8086
    .text
start:
    movb $0x3f, %ah                   # read
    xorw %bx, %bx                     #   from standard input
    movw $128, %cx                    #   at most 128 bytes
    movw $(buffer - start + 0x100), %dx  # into the buffer after the code
    int $0x21
    jc done                           # an error or
    testw %ax, %ax
    jz done                           #   the end of the input ends it
    movw %ax, %cx                     # write what was read
    movb $0x40, %ah
    movw $1, %bx                      #   to standard output
    movw $(buffer - start + 0x100), %dx
    int $0x21
    jmp start
done:
    movw $0x4c00, %ax                 # end with status 0
    int $0x21
buffer:
