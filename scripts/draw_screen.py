#!/usr/bin/env python3
"""Draws a screen of the dialogue as a PNG: the program runs in an 80 x 25
pseudo-terminal read through pyte, the keys are typed, and once the text is on the
screen every cell is drawn in the PC's colours with DejaVu Sans Mono.

    /usr/bin/python3 scripts/draw_screen.py PROGRAM KEYS TEXT OUT.png
"""
import os
import sys
import tempfile

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "tests", "e2e"))
from pty_driver import Terminal  # noqa: E402 (found beside the end-to-end tests)

COLUMNS, ROWS = 80, 25
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
FONT_SIZE = 16
CELL_WIDTH, CELL_HEIGHT = 10, 20
# The sixteen colours of the PC's text mode, by the names pyte gives them.
PALETTE = {
    "black": (0, 0, 0), "blue": (0, 0, 170), "green": (0, 170, 0), "cyan": (0, 170, 170),
    "red": (170, 0, 0), "magenta": (170, 0, 170), "brown": (170, 85, 0), "white": (170, 170, 170),
    "brightblack": (85, 85, 85), "brightblue": (85, 85, 255), "brightgreen": (85, 255, 85),
    "brightcyan": (85, 255, 255), "brightred": (255, 85, 85), "brightmagenta": (255, 85, 255),
    "brightbrown": (255, 255, 85), "brightwhite": (255, 255, 255),
}
DEFAULT_FOREGROUND, DEFAULT_BACKGROUND = "white", "black"
# The block characters fill their part of the cell exactly, as the PC's font
# does, so that the logo's letters have no seams: (left, top, right, bottom) in
# shares of the cell.
BLOCKS = {"\u2588": (0, 0, 1, 1), "\u2580": (0, 0, 1, 0.5), "\u2584": (0, 0.5, 1, 1),
          "\u258c": (0, 0, 0.5, 1), "\u2590": (0.5, 0, 1, 1)}


def colour(name, default):
    if name == "default":
        name = default
    if name in PALETTE:
        return PALETTE[name]
    return tuple(int(name[at:at + 2], 16) for at in (0, 2, 4))  # a 256-colour value as hex


def draw(screen, out):
    font = ImageFont.truetype(FONT, FONT_SIZE)
    image = Image.new("RGB", (COLUMNS * CELL_WIDTH, ROWS * CELL_HEIGHT))
    pen = ImageDraw.Draw(image)
    for row in range(ROWS):
        for column in range(COLUMNS):
            cell = screen.buffer[row][column]
            foreground = colour(cell.fg, DEFAULT_FOREGROUND)
            background = colour(cell.bg, DEFAULT_BACKGROUND)
            if cell.reverse:
                foreground, background = background, foreground
            left, top = column * CELL_WIDTH, row * CELL_HEIGHT
            pen.rectangle((left, top, left + CELL_WIDTH - 1, top + CELL_HEIGHT - 1), fill=background)
            if cell.data in BLOCKS:
                x0, y0, x1, y1 = BLOCKS[cell.data]
                pen.rectangle((left + x0 * CELL_WIDTH, top + y0 * CELL_HEIGHT,
                               left + x1 * CELL_WIDTH - 1, top + y1 * CELL_HEIGHT - 1), fill=foreground)
            elif cell.data.strip():
                pen.text((left, top + 1), cell.data, font=font, fill=foreground)
    image.save(out, optimize=True)


def main():
    program, keys, text, out = os.path.abspath(sys.argv[1]), *sys.argv[2:5]
    with tempfile.TemporaryDirectory() as folder:
        terminal = Terminal(program, ["--printer", os.path.join(folder, "printout.txt")], COLUMNS, ROWS,
                            cwd=folder)
        try:
            terminal.type(keys.encode("latin-1").decode("unicode_escape"))
            terminal.wait_for(text)
            draw(terminal.screen, out)
        finally:
            terminal.close()


if __name__ == "__main__":
    main()
