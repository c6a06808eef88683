#!/usr/bin/env python3
"""Draws the player's mouse pointers, which every compiled test carries.

The pictures are the character grids below, one character a pixel:
"." transparent, "X" black, "o" white, "g" green, "b" blue, "r" red. Run it
in this folder after changing a grid; the files it writes are kept in the
repository, so a build needs no Python.

  Hand.cur     plain answers and buttons: a pointing hand, hot spot at the
               finger tip
  Checked.cur  check-box answers: an arrow with a check mark
  Number.cur   numbered answers: an arrow with numbers
  Pointer.bmp  pointer pages: a cross hair; the bottom-left pixel's colour is
               the transparent one and the centre points
"""

import struct
from pathlib import Path

SIZE = 32

COLOURS = {
    "X": (0, 0, 0),
    "o": (255, 255, 255),
    "g": (0, 150, 0),
    "b": (0, 60, 200),
    "r": (220, 0, 0),
}

ARROW = [
    "X...........",
    "XX..........",
    "XoX.........",
    "XooX........",
    "XoooX.......",
    "XooooX......",
    "XoooooX.....",
    "XooooooX....",
    "XoooooooX...",
    "XooooooooX..",
    "XoooooooooX.",
    "XooooooXXXXX",
    "XoooXooX....",
    "XooXXooX....",
    "XoX..XooX...",
    "XX...XooX...",
    "X.....XooX..",
    "......XooX..",
    ".......XX...",
]

HAND = [
    ".....XX..........",
    "....XooX.........",
    "....XooX.........",
    "....XooX.........",
    "....XooX.........",
    "....XooXXX.......",
    "....XooXooXXX....",
    "....XooXooXooXX..",
    "....XooXooXooXoX.",
    "XXX.XooooooooXooX",
    "XooXXoooooooooooX",
    "XoooXoooooooooooX",
    ".XooXoooooooooooX",
    "..XoooooooooooooX",
    "..XooooooooooooX.",
    "...XoooooooooooX.",
    "...XooooooooooX..",
    "....XoooooooooX..",
    "....XooooooooX...",
    ".....XoooooooX...",
    ".....XoooooooX...",
    ".....XXXXXXXXX...",
]

CHECK_MARK = [
    "...........XX.",
    "..........XggX",
    ".........XgggX",
    "........XgggX.",
    ".XX....XgggX..",
    "XggX..XgggX...",
    "XgggXXgggX....",
    ".XgggggggX....",
    "..XgggggX.....",
    "...XgggX......",
    "....XXX.......",
]

NUMBERS = [
    "XXXXXXXXXXXXXXX",
    "XoooooooooooooX",
    "XooboobbbobbboX",
    "XobbooooboooboX",
    "XooboobbbobbboX",
    "XoobooboooooboX",
    "XobbbobbbobbboX",
    "XoooooooooooooX",
    "XXXXXXXXXXXXXXX",
]

CROSS_HAIR = [
    "..............XrX..............",
    "..............XrX..............",
    "..............XrX..............",
    "..............XrX..............",
    "..............XrX..............",
    "..............XrX..............",
    "..............XrX..............",
    "..............XrX..............",
    "..............XrX..............",
    "..............XrX..............",
    "..............XrX..............",
    "..............XrX..............",
    "..............XXX..............",
    "...............................",
    "XXXXXXXXXXXX.......XXXXXXXXXXXX",
    "rrrrrrrrrrrX...r...Xrrrrrrrrrrr",
    "XXXXXXXXXXXX.......XXXXXXXXXXXX",
    "...............................",
    "..............XXX..............",
    "..............XrX..............",
    "..............XrX..............",
    "..............XrX..............",
    "..............XrX..............",
    "..............XrX..............",
    "..............XrX..............",
    "..............XrX..............",
    "..............XrX..............",
    "..............XrX..............",
    "..............XrX..............",
    "..............XrX..............",
    "..............XrX..............",
]


def canvas():
    return [["."] * SIZE for _ in range(SIZE)]


def paint(picture, grid, left, top):
    for y, row in enumerate(grid):
        for x, pixel in enumerate(row):
            if pixel != ".":
                picture[top + y][left + x] = pixel
    return picture


def cursor_file(picture, hot_x, hot_y):
    """A Windows cursor file: one 32-bit image with its AND mask."""
    colours = bytearray()
    mask = bytearray()
    for row in reversed(picture):  # bottom-up
        bits = 0
        for x, pixel in enumerate(row):
            if pixel == ".":
                colours += bytes((0, 0, 0, 0))
                bits |= 1 << (SIZE - 1 - x)
            else:
                red, green, blue = COLOURS[pixel]
                colours += bytes((blue, green, red, 255))
        mask += struct.pack(">I", bits)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 32, 0,
                         len(colours) + len(mask), 0, 0, 0, 0)
    image = header + colours + mask
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, hot_x, hot_y,
                        len(image), len(directory) + 16)
    return directory + entry + image


def bitmap_file(grid, transparent):
    """A 24-bit bitmap; "." pixels get the transparent colour."""
    height = len(grid)
    width = len(grid[0])
    stride = (3 * width + 3) // 4 * 4
    pixels = bytearray()
    for row in reversed(grid):
        line = bytearray()
        for pixel in row:
            red, green, blue = transparent if pixel == "." else COLOURS[pixel]
            line += bytes((blue, green, red))
        pixels += line + bytes(stride - len(line))
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0,
                       len(pixels), 2835, 2835, 0, 0)
    offset = 14 + len(info)
    head = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return head + info + pixels


def main():
    folder = Path(__file__).resolve().parent
    (folder / "Hand.cur").write_bytes(
        cursor_file(paint(canvas(), HAND, 0, 0), 5, 0))
    (folder / "Checked.cur").write_bytes(cursor_file(
        paint(paint(canvas(), ARROW, 0, 0), CHECK_MARK, 15, 17), 0, 0))
    (folder / "Number.cur").write_bytes(cursor_file(
        paint(paint(canvas(), ARROW, 0, 0), NUMBERS, 14, 20), 0, 0))
    (folder / "Pointer.bmp").write_bytes(bitmap_file(CROSS_HAIR, (0, 128, 128)))


if __name__ == "__main__":
    main()
