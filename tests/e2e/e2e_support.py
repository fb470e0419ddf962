"""What the end-to-end tests share: the program under test and the key scripts."""
import os
import sys

# The path of the built program: the first argument, else ZENITHGRAM_BINARY.
BINARY = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.environ["ZENITHGRAM_BINARY"])

# Title key, 5 March 1955, the name ann, then the option.
HOROSCOPE_START = "x55\r3\r5\rYann\rY"
# Option 5, the reading on the screen: two pages, no to another horoscope, and the
# key on the end-of-session screen.
ON_SCREEN_SESSION = HOROSCOPE_START + "5  Nk"
# Option 2, the star chart: the key that says the printer is ready, then no more.
PRINTED_SESSION = HOROSCOPE_START + "2 Nk"
FAREWELL = "Thank You for Using Zenithgram"
FAREWELL_COLUMN = 24  # counted from 0: the line is centred on 80 columns


def one_line(text):
    """A message as one line: the program breaks long ones at blanks."""
    return " ".join(text.split())
