#!/usr/bin/python3
"""Whether a program that pack made unpacks to the image it was made of.

The packed program is a 32-byte MZ header, the unpacker STUB as it was
given (its last word set by pack) and the packed image, in blocks of a
control byte and eight items, its bits from the lowest: 1, a byte as it
is; 0, a copy of a little-endian word, 13 bits of distance less 1 and 3
bits of length less 3, from as far back in what is already unpacked.
Read here from that description, apart from pack's own unpacking.

Usage: unpack_check.py STUB PACKED IMAGE; status 0 when PACKED unpacks
to IMAGE after its 32-byte header, 1 otherwise.
"""
import sys

HEADER = 32


def unpack(packed):
    out = bytearray()
    at = 0
    while at < len(packed):
        control = packed[at]
        at += 1
        for bit in range(8):
            if at >= len(packed):
                break
            if control >> bit & 1:
                out.append(packed[at])
                at += 1
                continue
            if at + 1 >= len(packed):
                return None
            word = packed[at] | packed[at + 1] << 8
            at += 2
            distance, length = (word & 0x1FFF) + 1, (word >> 13) + 3
            if distance > len(out):
                return None
            for _ in range(length):
                out.append(out[-distance])
    return bytes(out)


def main():
    with open(sys.argv[1], "rb") as f:
        stub = f.read()
    with open(sys.argv[2], "rb") as f:
        packed = f.read()
    with open(sys.argv[3], "rb") as f:
        image = f.read()
    if packed[HEADER:HEADER + len(stub) - 2] != stub[:-2]:
        print("the unpacker is not the stub as it was given")
        return 1
    if unpack(packed[HEADER + len(stub):]) != image[HEADER:]:
        print("the packed image does not unpack to the image")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
