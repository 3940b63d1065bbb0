# CHAIN.COM, a memory-chain walker for the DOS tests: run as the pager, it
# writes how many paragraphs of DOS's memory the program two levels up holds
# (the parent of the interpreter that runs it: HELP), its blocks and their
# headers together, in decimal and a CR LF, on standard output, and ends
# with status 0. A COM image, loaded at offset 100h.
# Assembled by GNU as and cut to the bare image by objcopy:
#   as --32 -o chain.o dos_chain.s && objcopy -O binary -j .text chain.o CHAIN.COM
    .code16
    .arch i8086
    .text
start:
    cld
    movb $0x51, %ah                   # this program's segment prefix
    int $0x21
    movw %bx, %es
    movw %es:0x16, %es                # its parent's: the interpreter's
    movw %es:0x16, %dx                # and the interpreter's parent's
    movb $0x52, %ah                   # DOS's list of lists: the first block
    int $0x21                         #   header's segment is the word before it
    movw %es:-2(%bx), %ax
    xorw %cx, %cx                     # the paragraphs counted
next:
    movw %ax, %es
    movw %es:3, %bx                   # the block's paragraphs
    incw %bx                          #   and its header's
    cmpw %dx, %es:1                   # owned by that program?
    jne other
    addw %bx, %cx
other:
    cmpb $0x5a, %es:0                 # "Z": the last block
    je print
    addw %bx, %ax
    jmp next
print:
    movw %cx, %ax                     # the digits, last first, onto the stack
    movw $10, %bx
    xorw %cx, %cx
digit:
    xorw %dx, %dx
    divw %bx
    addb $0x30, %dl
    pushw %dx
    incw %cx
    testw %ax, %ax
    jnz digit
    movw $(line - start + 0x100), %di
    pushw %cs
    popw %es
store:
    popw %ax
    stosb
    loop store
    movw $0x0a0d, %ax                 # CR LF
    stosw
    movw %di, %cx
    movw $(line - start + 0x100), %dx
    subw %dx, %cx
    movb $0x40, %ah                   # write the line
    movw $1, %bx                      #   to standard output
    int $0x21
    movw $0x4c00, %ax                 # end with status 0
    int $0x21
line:
