"""The true sky from outside: the notice when the library's files are missing, a
missing module named while a classic run needs none, a module file cut short,
the time of birth of a batch row, and the houses of --houses against swetest's."""
import csv
import io
import json
import os
import shutil
import subprocess
import unittest

from e2e_support import BINARY, main, FolderTest, one_line

TIMEOUT = 60
BIRTH = ["--birth", "1969-07-20", "--name", "ann", "--report", "full"]
MISSING_FILES = ("zenithgram: the Swiss Ephemeris files were not found in %s; the true sky "
                 "comes from the library's analytical theory (about 0.001 degree) instead; "
                 "install the files with: sudo apt install swe-basic-data")


SYSTEM_FILES = "/usr/share/libswe/ephe"
PLANETS, MOON = "sepl_18.se1", "semo_18.se1"
# The longest folder list the Swiss Ephemeris takes; a longer one it drops for its own.
LONGEST_PATH = 242


def run(binary, arguments, cwd, environment=None):
    return subprocess.run([binary, *arguments], cwd=cwd, capture_output=True, timeout=TIMEOUT,
                          env={**os.environ, **(environment or {})})


def printed(path):
    with open(path, "rb") as paper:
        return paper.read().decode("ascii").replace("\r", "")


class TrueSkyTest(FolderTest):
    def test_without_its_files_the_true_sky_says_so_once_and_the_page_tells_the_truth(self):
        empty = os.path.join(self.path, "no-files")
        os.mkdir(empty)
        out = os.path.join(self.path, "out.txt")
        result = run(BINARY, ["--sky", "true", *BIRTH, "--printer", out], self.path,
                     {"SE_EPHE_PATH": empty})
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = one_line(result.stderr.decode()).split("zenithgram: ")
        self.assertIn(one_line(MISSING_FILES % empty), one_line(result.stderr.decode()))
        self.assertEqual(len([line for line in lines if "Swiss Ephemeris" in line]), 1)
        page = printed(out)
        self.assertIn("from its analytical (Moshier) theory, as\nits files were not installed",
                      page)
        self.assertIn("Birthdate:  20 July  1969 at 00:00 UT, true sky", page)
        # Quiet means errors only: the page's note still tells, standard error does not.
        quiet = run(BINARY, ["--sky", "true", "-q", *BIRTH, "--printer", out], self.path,
                    {"SE_EPHE_PATH": empty})
        self.assertEqual((quiet.returncode, quiet.stderr), (0, b""))

    def ephemeris_folder(self, name, *files):
        """A folder holding links to the named files of the library's own."""
        path = os.path.join(self.path, name)
        os.makedirs(path, exist_ok=True)
        for file in files:
            os.symlink(os.path.join(SYSTEM_FILES, file), os.path.join(path, file))
        return path

    def test_each_ephemeris_folder_gives_its_files_or_the_analytical_theory_and_says_which(self):
        both, planets, moon = self.ephemeris_folder("both", PLANETS, MOON), self.ephemeris_folder("planets", PLANETS), \
            self.ephemeris_folder("moon", MOON)
        empty = self.ephemeris_folder("empty")
        # A list just short enough whose last folder holds the files, and one a byte longer.
        padding = "/" * (LONGEST_PATH - len(":" + both))
        longest, too_long = padding + ":" + both, "/" + padding + ":" + both
        files = PLANETS + " " + MOON
        not_found = "the Swiss Ephemeris files were not found in "
        cases = [
            # SE_EPHE_PATH, exit status, ephemeris field, what standard error says
            (both, 0, files, ""),
            (empty + ":" + planets + ":" + moon, 0, files, ""),
            (longest, 0, files, ""),
            (empty, 0, "analytical", not_found + empty),
            (moon, 0, "analytical", not_found + moon),
            (planets, 0, "analytical",
             "the Swiss Ephemeris file of the Moon was not found in %s (only the planets' %s "
             "was); the true sky comes from the library's analytical theory (about 0.001 degree) "
             "for every body instead" % (planets, PLANETS)),
            (too_long, 1, None,
             "SE_EPHE_PATH: a folder list of %d bytes, longer than the %d the Swiss Ephemeris "
             "takes (it would read its own folders instead); name fewer or shorter folders"
             % (LONGEST_PATH + 1, LONGEST_PATH)),
        ]
        positions = ["--sky", "true", "--birth", "1969-07-20", "--name", "ann", "--report",
                     "positions", "--format", "json"]
        for path, status, ephemeris, said in cases:
            with self.subTest(path=path[-40:]):
                result = run(BINARY, positions, self.path, {"SE_EPHE_PATH": path})
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertIn(said, one_line(result.stderr.decode()))
                if not said:
                    self.assertEqual(result.stderr, b"")
                if ephemeris is None:
                    self.assertEqual(result.stdout, b"")
                    continue
                figures = json.loads(result.stdout)
                self.assertEqual((figures["sky"], figures["ephemeris"]), ("true", ephemeris))
        # The data page's note names the files it was read from.
        out = os.path.join(self.path, "out.txt")
        self.assertEqual(run(BINARY, ["--sky", "true", *BIRTH, "--printer", out], self.path,
                             {"SE_EPHE_PATH": both}).returncode, 0)
        self.assertIn("Files read: %s for the Sun and the planets, %s for the Moon.\n"
                      % (PLANETS, MOON), printed(out))
        classic = run(BINARY, positions[2:], self.path)
        self.assertIsNone(json.loads(classic.stdout)["ephemeris"])

    def test_a_missing_sky_module_is_named_and_a_classic_run_loads_none(self):
        alone = os.path.join(self.path, "bin")
        os.mkdir(alone)
        program = shutil.copy(BINARY, alone)
        out = os.path.join(self.path, "out.txt")
        classic = run(program, [*BIRTH, "--printer", out], self.path)
        self.assertEqual(classic.returncode, 0, classic.stderr)
        true_sky = run(program, ["--sky", "true", *BIRTH, "--printer", out], self.path)
        self.assertEqual(true_sky.returncode, 1)
        self.assertIn('zenithgram: cannot load the sky module "%s' % self.path,
                      true_sky.stderr.decode())
        self.assertIn("zenithgram-sky.so", true_sky.stderr.decode())

    def test_a_module_file_cut_short_is_named_and_never_loaded(self):
        # The program and its modules copied with the build's layout.
        built = next(os.path.join(folder, "zenithgram-sky.so") for folder, _, names in
                     os.walk(os.path.join(os.path.dirname(os.path.dirname(BINARY)), "lib"))
                     if "zenithgram-sky.so" in names)
        relative = os.path.relpath(os.path.dirname(built), os.path.dirname(BINARY))
        program = shutil.copy(BINARY, self.ephemeris_folder("bin"))
        modules = os.path.normpath(os.path.join(self.path, "bin", relative))
        os.makedirs(modules)
        out = os.path.join(self.path, "out.txt")
        runs = {"zenithgram-sky.so": ["--sky", "true", *BIRTH, "--printer", out],
                "zenithgram-cups.so": [*BIRTH, "--printer", "cups:none"]}
        for module, arguments in runs.items():
            with open(os.path.join(os.path.dirname(built), module), "rb") as whole:
                image = whole.read()
            copy = os.path.join(modules, module)
            for size in (40, 2048, 8192, 16384, len(image) // 2, len(image) - 1):
                with self.subTest(module=module, size=size):
                    with open(copy, "wb") as cut:
                        cut.write(image[:size])
                    result = run(program, arguments, self.path)
                    self.assertEqual(result.returncode, 1, result.stderr)
                    self.assertIn('cannot load the %s module "%s": the file is damaged: its ELF '
                                  'headers need' % ("sky" if "sky" in module else "printer", copy),
                                  one_line(result.stderr.decode()))
                    self.assertIn("and it holds %d (a copy cut short?)" % size,
                                  one_line(result.stderr.decode()))
            os.remove(copy)
            shutil.copy(os.path.join(os.path.dirname(built), module), copy)
        self.assertEqual(run(program, runs["zenithgram-sky.so"], self.path).returncode, 0)

    def test_a_batch_row_gives_its_time_only_to_the_true_sky(self):
        rows = os.path.join(self.path, "rows.csv")
        with open(rows, "w", encoding="utf-8") as csv:
            csv.write("date,name,report,time\n1969-07-20,ann,full,21:17+01:00\n"
                      "1969-07-20,bob,full,\n")
        out = os.path.join(self.path, "out.txt")
        result = run(BINARY, ["--sky", "true", "--batch", rows, "--printer", out], self.path)
        self.assertEqual(result.returncode, 0, result.stderr)
        page = printed(out)
        self.assertIn("Day Number  2440423.345138889 On", page)
        self.assertIn("Birthdate:  20 July  1969 at 21:17 UT+01:00, true sky", page)
        self.assertIn("Day Number  2440422.5 On", page)
        # The classic sky refuses a row's time and prints nothing.
        os.remove(out)
        classic = run(BINARY, ["--batch", rows, "--printer", out], self.path)
        self.assertEqual(classic.returncode, 2)
        self.assertIn("rows.csv:2: time 21:17+01:00: a time of birth needs --sky true; the "
                      "classic theory is defined at 0 h UT of the date",
                      one_line(classic.stderr.decode()))
        self.assertFalse(os.path.exists(out))

    def test_the_same_instant_prints_the_same_bytes_from_both_forms(self):
        rows = os.path.join(self.path, "rows.csv")
        with open(rows, "w", encoding="utf-8") as csv:
            csv.write("time,date,name,report\n20:17Z,1969-07-20,ann,full\n")
        batch, one = os.path.join(self.path, "batch.txt"), os.path.join(self.path, "one.txt")
        self.assertEqual(run(BINARY, ["--sky=true", "--batch", rows, "--printer", batch],
                             self.path).returncode, 0)
        self.assertEqual(run(BINARY, ["--sky=true", *BIRTH, "--time", "20:17", "--printer", one],
                             self.path).returncode, 0)
        self.assertEqual(printed(batch), printed(one))
        self.assertIn("at 20:17 UT, true sky", printed(one))


# Ulm at noon, and Tromso within the Arctic circle, where Placidus and Koch fail.
ULM = ["--sky=true", "--birth=2010-07-20", "--time=12:15Z", "--place=48.39841,9.99155", "--name=x"]
TROMSO = ["--sky=true", "--birth=2010-07-20", "--time=12:15Z", "--place=69.6496,18.956", "--name=x"]


def swetest_cusps(longitude, latitude, system):
    out = subprocess.run(["swetest", "-b20.7.2010", "-ut12:15", "-house%s,%s,%s" % (longitude, latitude, system),
                          "-p", "-fPl", "-head"], capture_output=True, check=True, text=True).stdout
    return [float(words[2]) for words in map(str.split, out.splitlines())
            if len(words) == 3 and words[0] == "house"]


class HousesTest(FolderTest):
    def positions(self, arguments, data_format):
        result = run(BINARY, [*arguments, "--report=positions", "--format", data_format], self.path)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout.decode()

    @unittest.skipUnless(shutil.which("swetest"), "Debian's swetest is not installed")
    def test_each_system_gives_the_cusps_swetest_gives_and_each_body_its_house(self):
        for place, (latitude, longitude) in ((ULM, (48.39841, 9.99155)), (TROMSO, (69.6496, 18.956))):
            for system, drawn in (("p", "Placidus"), ("K", "Koch"), ("O", "Porphyry"), ("R", "Regiomontanus"),
                                  ("C", "Campanus"), ("E", "equal"), ("w", "whole sign")):
                if latitude > 66.56 and system.upper() in "PK":
                    drawn = "Porphyry"  # the library's fall-back, named
                with self.subTest(latitude=latitude, system=system):
                    rows = list(csv.DictReader(io.StringIO(self.positions([*place, "--houses", system], "csv"))))
                    horoscope = json.loads(self.positions([*place, "--houses=" + system], "json"))
                    cusps = [float(rows[0]["cusp_%d" % k]) for k in range(1, 13)]
                    self.assertEqual(horoscope["house_cusps"], cusps)
                    self.assertEqual({row["house_system"] for row in rows} | {horoscope["house_system"]}, {drawn})
                    expected = swetest_cusps(longitude, latitude, system.upper())
                    for ours, theirs in zip(cusps, expected, strict=True):
                        self.assertLess(abs((ours - theirs + 180) % 360 - 180), 0.001, (cusps, expected))
                    for row, body in zip(rows, horoscope["bodies"], strict=True):
                        into = [k for k in range(12)
                                if (float(row["longitude"]) - cusps[k]) % 360 < (cusps[(k + 1) % 12] - cusps[k]) % 360]
                        self.assertEqual((int(row["house"]), body["house"]), (into[0] + 1, into[0] + 1), row)

    def test_without_houses_the_fields_are_empty_and_the_page_names_the_system_that_failed(self):
        rows = list(csv.DictReader(io.StringIO(self.positions(ULM[:3] + ["--name=x"], "csv"))))
        self.assertEqual({row["house_system"] + row["cusp_1"] + row["house"] for row in rows}, {""})
        horoscope = json.loads(self.positions(ULM[:3] + ["--name=x"], "json"))
        self.assertEqual((horoscope["house_system"], horoscope["house_cusps"], horoscope["bodies"][0]["house"]),
                         (None, None, None))
        out = os.path.join(self.path, "page.txt")
        result = run(BINARY, [*TROMSO, "--houses=K", "--report=full", "--printer", out], self.path)
        self.assertEqual(result.returncode, 0, result.stderr)
        with open(out, encoding="latin-1") as page:
            self.assertIn("(no Koch houses at this latitude: the library drew Porphyry houses)", page.read())


if __name__ == "__main__":
    main()
