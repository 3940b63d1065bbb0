# MARK.EXE, a program for the DOS tests: an EXE image that asks DOS for 64 KB
# and leaves a mark that it ran, the file C:\RAN.TXT, then ends with status
# 0. As COMSPEC or as the pager it shows whether HELP started it, and its
# size whether DOS could load it. Under any name DOS starts it as what it is.
# Assembled by GNU as and cut to the bare image by objcopy:
#   as --32 -o mark.o dos_mark.s && objcopy -O binary -j .text mark.o MARK.EXE
    .code16
    .arch i8086
    .text
header:                               # the MZ header, two paragraphs
    .ascii "MZ"
    .word (file_end - header) % 512   # bytes in the last page
    .word (file_end - header + 511) / 512  # pages
    .word 0                           # relocations
    .word (code - header) / 16        # header paragraphs
    .word 0x0fee                      # paragraphs needed beyond the image:
    .word 0x0fee                      #   64 KB in all, and no more
    .word 0                           # SS, from the image's start
    .word 0xfe00                      # SP
    .word 0                           # checksum
    .word 0                           # IP
    .word 0                           # CS, from the image's start
    .word 0x1c                        # the relocation table's offset
    .word 0                           # overlay
    .balign 16, 0
code:
    pushw %cs                         # the image, with its file name, at offset 0
    popw %ds
    movb $0x3c, %ah                   # create a file
    xorw %cx, %cx                     #   with no attributes
    movw $(name - code), %dx
    int $0x21
    jc done
    movw %ax, %bx                     # close it
    movb $0x3e, %ah
    int $0x21
done:
    movw $0x4c00, %ax                 # end with status 0
    int $0x21
name:
    .asciz "C:\\RAN.TXT"
file_end:
