#!/usr/bin/env python3
"""Shows which reading texts, ascendant texts and kinds of aspect line the golden
printouts hold, and picks birth dates whose reports hold the rest.

    golden_coverage.py                the coverage of tests/golden/*.printout
    golden_coverage.py --check        the same, failing when a text or kind that
                                      some date prints is in no golden printout
    golden_coverage.py --pick BINARY  and the dates that cover what is missing, with
                                      the key script of one session for them

A text is covered when a golden printout prints it: the reading names the body and
its sign above each text, and each row of the ascendant table names its sign before
the text.  The picker prints a full report for every date from 1900 to 2000 with the
built program (without the dialogue), reads the same things from those pages and
chooses dates greedily, each one the date that adds the most of what is still
missing.  A text that no date prints cannot be in a golden printout; it is listed.
"""
import datetime
import os
import re
import subprocess
import sys
import tempfile

GOLDEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "golden")
SIGNS = ["Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio",
         "Sagittarius", "Capricorn", "Aquarius", "Pisces"]
PLANETS = ["Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"]
BODIES = PLANETS + ["Sun", "Moon"]
ASCENDANT = "Ascendant"
ASPECT = "Aspect"
# The kinds of line, and of list, that the ascendant page's second half prints.
ASPECT_KINDS = ["opposition line", "conjunction line", "conjunction across 0 degrees",
                "no pair at all", "oppositions only", "conjunctions only",
                "oppositions and conjunctions"]
# No date from 1900 to 2000 puts Neptune or Pluto in these signs (--pick shows it),
# so the picker, which prints the classic century, cannot cover them; the true
# sky's later dates print them, and a golden case of the true sky holds them.
NEVER_PRINTED = {("Neptune", "Aries"), ("Neptune", "Taurus"), ("Neptune", "Pisces"),
                 ("Pluto", "Aries"), ("Pluto", "Taurus"), ("Pluto", "Capricorn"),
                 ("Pluto", "Aquarius"), ("Pluto", "Pisces")}
FIRST_DATE = datetime.date(1900, 1, 1)
LAST_DATE = datetime.date(2000, 12, 31)
DATES_PER_RUN = 2000
TIMEOUT_SECONDS = 300

SIGN = "|".join(SIGNS)
BODY = "|".join(BODIES)
SUN_OR_MOON_HEADING = re.compile(r"^ *Your (Sun|Moon) Sign is (%s)$" % SIGN)
PLANET_HEADING = re.compile(r"^ *The Planet (%s) was in the Constellation (%s)$"
                            % ("|".join(PLANETS), SIGN))
ASCENDANT_ROW = re.compile(r"^ *\d+ ?: \d\d TO +\d+ : \d\d +(%s) " % SIGN)
LONGITUDE_ROW = re.compile(r"^    (%s) +([-+.0-9E]+) " % BODY)
PAIR_LINE = re.compile(r"^ {19}(%s) (?:and|And) (%s) Are in (Opposition|Conjunction\.)$"
                       % (BODY, BODY))
ASPECT_LIST_START = "Given below are any oppositions or conjuctions"
ASPECT_LIST_END = "* * * *  N O T E   * * * *"


def every_item():
    """Every text and kind of line a golden printout should hold, in table order."""
    items = [(body, sign) for body in BODIES[-2:] + PLANETS for sign in SIGNS]
    items += [(ASCENDANT, sign) for sign in SIGNS]
    return items + [(ASPECT, kind) for kind in ASPECT_KINDS]


def aspect_kinds(pairs, longitudes):
    """The kinds of line one list of pairs shows, with the longitudes of its report."""
    oppositions = [pair for pair in pairs if pair[2] == "Opposition"]
    conjunctions = [pair for pair in pairs if pair[2] != "Opposition"]
    kinds = {(True, True): "oppositions and conjunctions", (True, False): "oppositions only",
             (False, True): "conjunctions only", (False, False): "no pair at all"}
    found = {kinds[(bool(oppositions), bool(conjunctions))]}
    if oppositions:
        found.add("opposition line")
    if conjunctions:
        found.add("conjunction line")
    for first, second, _ in conjunctions:
        if abs(longitudes[first] - longitudes[second]) > 180:
            found.add("conjunction across 0 degrees")
    return {(ASPECT, kind) for kind in found}


def printed_items(text):
    """The texts and kinds of aspect line that printed pages hold."""
    items = set()
    longitudes = {}
    pairs = None
    for line in text.replace("\f", "").replace("\r", "").split("\n"):
        for pattern in (SUN_OR_MOON_HEADING, PLANET_HEADING):
            match = pattern.match(line)
            if match:
                items.add((match.group(1), match.group(2)))
        match = ASCENDANT_ROW.match(line)
        if match:
            items.add((ASCENDANT, match.group(1)))
        match = LONGITUDE_ROW.match(line)
        if match:
            longitudes[match.group(1)] = float(match.group(2))
        if line.startswith(ASPECT_LIST_START):
            pairs = []
        elif pairs is not None and ASPECT_LIST_END in line:
            items |= aspect_kinds(pairs, longitudes)
            pairs = None
        elif pairs is not None:
            match = PAIR_LINE.match(line)
            if match:
                pairs.append((match.group(1), match.group(2), match.group(3)))
    return items


def golden_items():
    """What each golden printout holds, by case name."""
    covered = {}
    for name in sorted(os.listdir(GOLDEN)):
        if name.endswith(".printout"):
            with open(os.path.join(GOLDEN, name), "rb") as printout:
                covered[name[:-len(".printout")]] = printed_items(printout.read().decode("latin-1"))
    return covered


def show_coverage(covered):
    """A table of the texts: x covered, . missing; then the kinds of aspect line."""
    print("%-10s %s" % ("", " ".join(sign[:3] for sign in SIGNS)))
    for body in BODIES[-2:] + PLANETS + [ASCENDANT]:
        marks = ["  x" if (body, sign) in covered else "  ." for sign in SIGNS]
        print("%-10s%s" % (body, " ".join(marks)))
    for kind in ASPECT_KINDS:
        print("%-10s %s %s" % (ASPECT, "x" if (ASPECT, kind) in covered else ".", kind))
    texts = [item for item in every_item() if item[0] != ASPECT]
    print("Covered: %d of %d texts (%d of 120 body-in-sign, %d of 12 ascendant), %d of %d kinds"
          " of aspect line" % (
              sum(item in covered for item in texts), len(texts),
              sum(item in covered for item in texts if item[0] != ASCENDANT),
              sum(item in covered for item in texts if item[0] == ASCENDANT),
              sum((ASPECT, kind) in covered for kind in ASPECT_KINDS), len(ASPECT_KINDS)))


def every_date():
    day = datetime.timedelta(days=1)
    date = FIRST_DATE
    while date <= LAST_DATE:
        yield date
        date += day


def full_reports(binary, dates):
    """The printed text of a full report for each date, from one run without the dialogue."""
    with tempfile.TemporaryDirectory() as scratch:
        batch = os.path.join(scratch, "dates.csv")
        with open(batch, "w") as rows:
            rows.write("date,name,report\n")
            rows.writelines("%s,,full\n" % date.isoformat() for date in dates)
        printout = os.path.join(scratch, "printout")
        subprocess.run([binary, "--batch", batch, "--printer", printout], check=True,
                       stdin=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=TIMEOUT_SECONDS)
        with open(printout, "rb") as pages:
            text = pages.read().decode("latin-1")
    # Every full report has one data page, before its reading and its ascendant page.
    reports = text.split("TABLE of PRECISION ASTRONOMICAL DATA")[1:]
    if len(reports) != len(dates):
        sys.exit("%d reports printed for %d dates" % (len(reports), len(dates)))
    return reports


def items_by_date(binary):
    """What a full report prints, for every date the entry takes."""
    dates = list(every_date())
    found = {}
    for start in range(0, len(dates), DATES_PER_RUN):
        chunk = dates[start:start + DATES_PER_RUN]
        for date, report in zip(chunk, full_reports(binary, chunk)):
            found[date] = printed_items(report)
    return found


def greedy_cover(missing, found):
    """Dates, each adding the most of what is still missing (the earliest on a tie)."""
    chosen = []
    missing = set(missing)
    while missing:
        best = max(found, key=lambda date: (len(found[date] & missing), -date.toordinal()))
        gain = found[best] & missing
        if not gain:
            break
        chosen.append((best, gain))
        missing -= gain
    return chosen, missing


def key_script(chosen):
    """One session: a horoscope per date, each answered Y to another but the last.

    A date whose new items are all reading texts gets the reading alone (choice 4);
    one that adds an ascendant text or a kind of aspect line gets the full report (1).
    """
    keys = ""
    for number, (date, gain) in enumerate(chosen, 1):
        choice = "1" if any(item[0] in (ASCENDANT, ASPECT) for item in gain) else "4"
        another = "N" if number == len(chosen) else "Y"
        keys += "x%04d%02d%02dYCover %d\nY%s %s" % (date.year, date.month, date.day, number,
                                                   choice, another)
    return keys + "k\n"


def main(mode, binary=None):
    by_case = golden_items()
    covered = set().union(*by_case.values())
    for case, items in by_case.items():
        print("%-40s %3d texts and kinds" % (case, len(items)))
    show_coverage(covered)
    if mode == "--check":
        missing = [item for item in every_item() if item not in covered]
        if missing:
            print("In no golden printout: %s" % ", ".join("%s %s" % item for item in missing))
            print("scripts/golden_coverage.py --pick BINARY gives the dates of a new case.")
            return 1
        return 0
    if mode != "--pick":
        return 0
    missing = [item for item in every_item() if item not in covered]
    chosen, left = greedy_cover(missing, items_by_date(binary))
    print("\nDates that cover what is missing:")
    for date, gain in chosen:
        print("  %s adds %2d: %s" % (date.isoformat(), len(gain),
                                     ", ".join("%s %s" % item for item in sorted(gain))))
    if left != NEVER_PRINTED:
        print("NEVER_PRINTED in this script should now be the list below.")
    if left:
        print("No date from %d to %d prints: %s" % (FIRST_DATE.year, LAST_DATE.year,
                                                     ", ".join("%s %s" % item for item in
                                                               sorted(left))))
    if chosen:
        print("\nKey script of one session for these dates:")
        sys.stdout.write(key_script(chosen))
    return 0


if __name__ == "__main__":
    arguments = sys.argv[1:]
    if arguments in ([], ["--check"]):
        sys.exit(main("".join(arguments)))
    if len(arguments) == 2 and arguments[0] == "--pick":
        sys.exit(main("--pick", os.path.abspath(arguments[1])))
    sys.exit(__doc__)
