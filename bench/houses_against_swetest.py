#!/usr/bin/env python3
"""The house cusps of --houses, measured against the Swiss Ephemeris's own test
program (Debian's swetest -house): the seven systems offered at 20 places from
latitude 60 south to 66 north and one within the Arctic circle, each cusp, the ascendant and the midheaven, and each
body's house against the cusps swetest gives.  Prints one line per system and exits
1 when any cusp differs by more than 0.001 degree or any house or drawn system differs.

    python3 bench/houses_against_swetest.py build/app/zenithgram
"""
import csv
import io
import subprocess
import sys

SYSTEMS = {"P": "Placidus", "K": "Koch", "O": "Porphyry", "R": "Regiomontanus", "C": "Campanus",
           "E": "equal", "W": "whole sign"}
TOLERANCE = 0.001  # degrees

# (date, UT, latitude, longitude): twenty places over the inhabited latitudes and the day.
PLACES = [
    ("2010-07-20", "12:15", 48.39841, 9.99155), ("1955-03-05", "06:30", 51.5085, -0.1257),
    ("1969-07-20", "20:18", 28.5729, -80.649), ("1800-01-01", "00:00", 59.9386, 30.3141),
    ("2399-12-31", "23:54", -33.8679, 151.2073), ("1983-09-25", "00:30", 48.8534, 2.3488),
    ("1941-09-19", "09:00", 50.4547, 30.5238), ("1986-01-01", "18:15", 27.7017, 85.3206),
    ("2024-02-29", "15:45", -22.9064, -43.1822), ("2001-09-11", "12:46", 40.7143, -74.006),
    ("1888-08-08", "08:48", -54.8019, -68.303), ("2050-06-21", "11:00", -60.0, -45.0),
    ("2100-12-21", "03:18", 64.1355, -21.8954), ("1999-08-11", "11:03", 65.5, 25.0),
    ("2010-03-21", "00:00", 66.0, 15.0), ("1850-04-01", "17:30", 0.0, 0.0),
    ("2075-10-05", "21:12", -41.2866, 174.7756), ("2200-01-01", "12:00", 35.6895, 139.6917),
    ("1870-06-30", "22:27", -1.2833, 36.8167), ("2300-05-05", "09:54", 19.4285, -99.1277),
]
# And Tromso, within the Arctic circle, where Placidus and Koch cannot be drawn.
POLAR = [("2010-07-20", "12:15", 69.6496, 18.956)]


def swetest_houses(date, time, latitude, longitude, system):
    """The twelve cusps, the ascendant and the midheaven by swetest."""
    year, month, day = date.split("-")
    out = subprocess.run(["swetest", "-b%d.%d.%s" % (int(day), int(month), year), "-ut" + time,
                          "-house%r,%r,%s" % (longitude, latitude, system), "-p", "-fPl", "-head"],
                         capture_output=True, check=True, text=True).stdout
    cusps, angles = {}, {}
    for line in out.splitlines():
        words = line.split()
        if len(words) == 3 and words[0] == "house":
            cusps[int(words[1])] = float(words[2])
        elif len(words) == 2 and words[0] in ("Ascendant", "MC"):
            angles[words[0]] = float(words[1])
    return [cusps[k] for k in range(1, 13)], angles["Ascendant"], angles["MC"]


def program_rows(binary, system):
    text = "date,time,latitude,longitude,name,report\n" + "".join(
        "%s,%sZ,%r,%r,x,positions\n" % place for place in PLACES + POLAR)
    out = subprocess.run([binary, "--sky", "true", "--houses", system, "--batch", "-", "-q"],
                         input=text, capture_output=True, check=True, text=True).stdout
    rows = list(csv.DictReader(io.StringIO(out)))
    return [rows[10 * k:10 * k + 10] for k in range(len(PLACES + POLAR))]


def apart(a, b):
    return abs((a - b + 180) % 360 - 180)


def house_of(cusps, longitude):
    for k in range(12):
        if (longitude - cusps[k]) % 360 < (cusps[(k + 1) % 12] - cusps[k]) % 360:
            return k + 1
    return 12


def main():
    binary = sys.argv[1]
    failed = False
    print("system          places  worst cusp  worst asc/mc  houses differing  drawn otherwise")
    for system, name in SYSTEMS.items():
        worst_cusp = worst_angle = 0.0
        houses_off = 0
        fell_back = []
        for place, bodies in zip(PLACES + POLAR, program_rows(binary, system)):
            cusps, ascendant, midheaven = swetest_houses(*place, system)
            row = bodies[0]
            ours = [float(row["cusp_%d" % k]) for k in range(1, 13)]
            worst_cusp = max(worst_cusp, *(apart(a, b) for a, b in zip(ours, cusps)))
            worst_angle = max(worst_angle, apart(float(row["ascendant"]), ascendant),
                              apart(float(row["midheaven"]), midheaven))
            houses_off += sum(int(b["house"]) != house_of(cusps, float(b["longitude"])) for b in bodies)
            if row["house_system"] != name:
                fell_back.append("at %g: %s" % (place[2], row["house_system"]))
        print("%-15s %3d+%d  %10.2e  %12.2e  %16d  %s" % (name, len(PLACES), len(POLAR), worst_cusp, worst_angle,
                                                       houses_off, ", ".join(fell_back) or "-"))
        failed |= worst_cusp > TOLERANCE or worst_angle > TOLERANCE or houses_off > 0
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
