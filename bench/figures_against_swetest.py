#!/usr/bin/env python3
"""The figures astrologers read, measured against the Swiss Ephemeris's own test
program (Debian's swetest): for 100 births spread over 1900 to 2000, each body's
degree, minute and second within its sign, its daily motion and the major aspects
with the program's orbs, applying or separating; then the retrograde flag's changes
at Mercury's stations in 1999, for both skies.

    python3 bench/figures_against_swetest.py build/app/zenithgram

The true sky is the same library: its figures must agree within the printed
precision (the second of arc swetest prints; its speed's seven decimals).  The
classic sky is the program's own theory; its differences are shown as measured.
"""
import csv
import datetime
import io
import re
import subprocess
import sys

BODIES = ["Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"]
SIGNS = ["ar", "ta", "ge", "cn", "le", "vi", "li", "sc", "sa", "cp", "aq", "pi"]
ORBS = {"conjunction": (0, 8, 10), "sextile": (60, 4, 6), "square": (90, 7, 9), "trine": (120, 7, 9),
        "opposition": (180, 8, 10)}
SPEED_PRECISION = 5e-8  # half the last of swetest's seven decimals
ROW = re.compile(r"^(\w+)\s+(-?[\d.]+)\s+(-?[\d.]+)\s+(\d+) (\w\w)\s*(\d+)'\s*(\d+)\.\d+")


def births():
    """100 instants: a date every 367 days from 1900, at hours and minutes that vary."""
    start = datetime.datetime(1900, 1, 3)
    return [start + datetime.timedelta(days=367 * k, minutes=(k * 461) % 1440) for k in range(100)]


def swetest(instant, midnight=False):
    """Each body's longitude, speed and (sign, degree, minute, whole second) by swetest."""
    when = ["-b%d.%d.%d" % (instant.day, instant.month, instant.year),
            "-ut%s" % ("0:00" if midnight else instant.strftime("%H:%M"))]
    out = subprocess.run(["swetest", *when, "-p0123456789", "-fPlsZ", "-head", "-eswe"],
                         capture_output=True, check=True, text=True).stdout
    found = {}
    for line in out.splitlines():
        match = ROW.match(line.strip())
        if match and match.group(1) in BODIES:
            name, lon, speed, deg, sign, minute, second = match.groups()
            found[name] = (float(lon), float(speed), (SIGNS.index(sign) + 1, int(deg), int(minute), int(second)))
    return found


def program(binary, rows, sky, report):
    text = "date,time,name,report\n" + "".join("%s,%s,x,%s\n" % (d, t, report) for d, t in rows)
    arguments = [binary, "--sky", sky, "--batch", "-", "-q"]
    if sky == "classic":
        text = "date,name,report\n" + "".join("%s,x,%s\n" % (d, report) for d, _ in rows)
    out = subprocess.run(arguments, input=text, capture_output=True, check=True, text=True).stdout
    return list(csv.DictReader(io.StringIO(out)))


def aspects_of(bodies):
    """The aspects the program's orb table gives for swetest's places and speeds."""
    found = []
    for i, first in enumerate(BODIES):
        for second in BODIES[i + 1:]:
            (a, va, _), (b, vb, _) = bodies[first], bodies[second]
            step = (b - a + 180) % 360 - 180
            separation = abs(step)
            luminary = first in ("Sun", "Moon") or second in ("Sun", "Moon")
            for kind, (angle, orb, wide) in ORBS.items():
                if abs(separation - angle) <= (wide if luminary else orb):
                    offset = separation - angle
                    widening = (1 if step >= 0 else -1) * (vb - va)
                    applying = offset != 0 and (widening < 0 if offset > 0 else widening > 0)
                    found.append((first, second, kind, "applying" if applying else "separating"))
    return found


def sign_of(row):
    return (SIGNS.index({"Aries": "ar", "Taurus": "ta", "Gemini": "ge", "Cancer": "cn", "Leo": "le",
                         "Virgo": "vi", "Libra": "li", "Scorpio": "sc", "Sagittarius": "sa",
                         "Capricorn": "cp", "Aquarius": "aq", "Pisces": "pi"}[row["sign_position"].split()[-1]]) + 1,
            int(row["sign_degree"]), int(row["sign_minute"]), int(row["sign_second"]))


def compare(binary, sky):
    instants = births()
    rows = [(i.strftime("%Y-%m-%d"), i.strftime("%H:%M")) for i in instants]
    positions = program(binary, rows, sky, "positions")
    aspects = program(binary, rows, sky, "aspects")
    same_second = same_minute = bodies = 0
    worst_speed = worst_arc = 0.0
    aspect_same = aspect_total = 0
    for k, instant in enumerate(instants):
        reference = swetest(instant, midnight=(sky == "classic"))
        date = rows[k][0]
        for row in (r for r in positions if r["date"] == date):
            lon, speed, within = reference[row["body"]]
            ours = sign_of(row)
            bodies += 1
            same_second += ours == within
            same_minute += ours[:3] == within[:3]
            worst_speed = max(worst_speed, abs(float(row["daily_motion"]) - speed))
            arc = lambda s: (s[0] - 1) * 108000 + s[1] * 3600 + s[2] * 60 + s[3]
            worst_arc = max(worst_arc, abs((arc(ours) - arc(within) + 648000) % 1296000 - 648000))
        expected = set(aspects_of(reference))
        got = {(r["body"], r["other"], r["aspect"], r["motion"]) for r in aspects if r["date"] == date}
        aspect_same += len(expected & got)
        aspect_total += len(expected | got)
    print("%s sky, %d births, %d bodies:" % (sky, len(instants), bodies))
    print("  degree/minute/second within the sign the same as swetest's: %d of %d (to the minute: %d)"
          % (same_second, bodies, same_minute))
    print("  largest difference of that arc: %d\" ; of the daily motion: %.2g degree a day%s"
          % (worst_arc, worst_speed, " (within swetest's 7 decimals)" if worst_speed <= SPEED_PRECISION else ""))
    print("  aspects (pair, kind, applying or separating) the same: %d of %d" % (aspect_same, aspect_total))


def stations(binary, sky):
    day = datetime.date(1999, 1, 1)
    rows = []
    while day.year == 1999:
        rows.append((day.isoformat(), "00:00"))
        day += datetime.timedelta(days=1)
    changes = []
    previous = None
    for row in program(binary, rows, sky, "positions"):
        if row["body"] != "Mercury":
            continue
        if previous is not None and row["retrograde"] != previous:
            changes.append("%s %s" % (row["date"], "retrograde" if row["retrograde"] == "true" else "direct"))
        previous = row["retrograde"]
    return changes


def swetest_stations():
    out = subprocess.run(["swetest", "-b1.1.1999", "-ut0:00", "-p2", "-fTs", "-n365", "-s1", "-head", "-eswe"],
                         capture_output=True, check=True, text=True).stdout
    changes, previous = [], None
    for line in out.splitlines():
        date, speed = line.split()[0], float(line.split()[-1])
        if previous is not None and (speed < 0) != (previous < 0):
            d, m, y = date.split(".")
            changes.append("%s-%s-%s %s" % (y, m, d, "retrograde" if speed < 0 else "direct"))
        previous = speed
    return changes


def main():
    binary = sys.argv[1]
    for sky in ("true", "classic"):
        compare(binary, sky)
    print("Mercury's retrograde flag in 1999, the first day of each direction at 0 h UT:")
    print("  swetest:       " + ", ".join(swetest_stations()))
    for sky in ("true", "classic"):
        print("  %-7s sky:   " % sky + ", ".join(stations(binary, sky)))


if __name__ == "__main__":
    main()
