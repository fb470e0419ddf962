"""The drawn wheel: its geometry read back from the SVG (each body's tick at its
longitude, no two glyphs' boxes overlapping, for crowded charts too), the SVG as a
browser and a second renderer show it against the program's own PNG, and a batch's
wheels one file per row."""
import csv
import io
import json
import math
import os
import re
import shutil
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

from PIL import Image, ImageChops

from e2e_support import BINARY, FolderTest, main

TIMEOUT = 60
SVG = "{http://www.w3.org/2000/svg}"
XLINK = "{http://www.w3.org/1999/xlink}href"
# The wheel's measures (the program's WheelLayout): its centre, and where a body's
# tick runs from and to.
CENTRE = (440.0, 360.0)
TICK_OUTER, TICK_INNER = 285.0, 271.0
BODY_TICK_WIDTH = "stroke-width:1.6;"
TICK_TOLERANCE = 0.1  # degrees
ANGLE_LINE_OUTER = 342.0  # the ascendant's and the midheaven's lines end past the signs' ring
# Crowded skies: seven bodies within 10 degrees; six; the seven in Aquarius of
# February 1962; two bodies either side of 0 Aries; and the true sky's crowd in
# Taurus of May 2000.
CROWDED = [
    ["--birth", "1994-01-12"],
    ["--birth", "1941-05-12"],
    ["--birth", "1962-02-05"],
    ["--birth", "1933-03-26"],
    ["--birth", "1917-03-26"],
    ["--sky", "true", "--birth", "2000-05-05", "--time", "08:00"],
]


def run(arguments, cwd=None):
    return subprocess.run([BINARY, *arguments], cwd=cwd, capture_output=True, timeout=TIMEOUT)


def numbers(d):
    """The coordinates of a path's data, as pairs."""
    values = [float(v) for v in d.replace(",", " ").split() if v[0].isdigit() or v[0] in "-."]
    return list(zip(values[0::2], values[1::2]))


def svg_geometry(path):
    """The body ticks as pairs of end points, and the box of each text (the union of
    its glyphs' outlines, each at the place its use puts it)."""
    root = ElementTree.parse(path).getroot()
    glyphs = {}
    for symbol in root.iter(SVG + "symbol"):
        points = [p for shape in symbol.iter(SVG + "path") for p in numbers(shape.get("d"))]
        if points:
            xs, ys = [x for x, _ in points], [y for _, y in points]
            glyphs[symbol.get("id")] = (min(xs), min(ys), max(xs), max(ys))
    surface = next(g for g in root.iter(SVG + "g") if g.get("id") == "surface1")
    ticks, boxes = [], []
    for element in surface:
        if element.tag == SVG + "path" and BODY_TICK_WIDTH in element.get("style", ""):
            ends = numbers(element.get("d"))
            radii = sorted(math.dist(CENTRE, p) for p in ends)
            if abs(radii[0] - TICK_INNER) < 0.5 and abs(radii[1] - TICK_OUTER) < 0.5:
                ticks.append(ends)
        elif element.tag == SVG + "g":
            parts = []
            for use in element.iter(SVG + "use"):
                box = glyphs.get(use.get(XLINK)[1:])
                if box:
                    x, y = float(use.get("x")), float(use.get("y"))
                    parts.append((x + box[0], y + box[1], x + box[2], y + box[3]))
            if parts:
                boxes.append((min(p[0] for p in parts), min(p[1] for p in parts),
                              max(p[2] for p in parts), max(p[3] for p in parts)))
    return ticks, boxes


def svg_lines(path):
    """The end points of every straight line of the drawing."""
    root = ElementTree.parse(path).getroot()
    surface = next(g for g in root.iter(SVG + "g") if g.get("id") == "surface1")
    return [ends for element in surface if element.tag == SVG + "path"
            for ends in [numbers(element.get("d"))] if len(ends) == 2]


def longitude_of(point):
    """The longitude a point of the wheel stands for, with 0 Aries on the left."""
    angle = math.degrees(math.atan2(CENTRE[1] - point[1], point[0] - CENTRE[0]))
    return (angle - 180) % 360


def apart(a, b):
    return abs((a - b + 180) % 360 - 180)


def overlapping(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def browser():
    return shutil.which("chromium") or shutil.which("chromium-browser")


class WheelCase(FolderTest):
    def wheel(self, sky, name, format_):
        path = os.path.join(self.path, name)
        drawn = run([*sky, "--name", "Crowd", "--report", "wheel", "--format", format_, "--output", path])
        self.assertEqual(drawn.returncode, 0, drawn.stderr)
        return path

    def longitudes(self, sky):
        figures = run([*sky, "--name", "Crowd", "--report", "positions"])
        self.assertEqual(figures.returncode, 0, figures.stderr)
        return [float(row["longitude"]) for row in csv.DictReader(io.StringIO(figures.stdout.decode()))]


class GeometryTest(WheelCase):
    def test_each_tick_is_at_its_body_and_no_glyphs_overlap_in_crowded_charts(self):
        for sky in CROWDED:
            with self.subTest(sky=sky):
                ticks, boxes = svg_geometry(self.wheel(sky, "wheel.svg", "svg"))
                drawn = sorted(longitude_of(max(ends, key=lambda p: math.dist(CENTRE, p))) for ends in ticks)
                expected = sorted(self.longitudes(sky))
                self.assertEqual(len(drawn), 10)
                for tick, longitude in zip(drawn, expected):
                    self.assertLess(apart(tick, longitude), TICK_TOLERANCE, (drawn, expected))
                # The signs, the bodies, their degrees and the corner: 12 + 10 + 10 + 3 at least.
                self.assertGreaterEqual(len(boxes), 35)
                for i, a in enumerate(boxes):
                    for b in boxes[i + 1:]:
                        self.assertFalse(overlapping(a, b), (a, b))

    def test_with_a_place_the_ascendant_is_on_the_left_and_the_houses_are_drawn(self):
        # Ulm at noon, and Tromso within the Arctic circle, where the library draws Porphyry houses.
        for place in ("48.39841,9.99155", "69.6496,18.956"):
            sky = ["--sky", "true", "--birth", "2010-07-20", "--time", "12:15Z", "--place", place]
            with self.subTest(place=place):
                path = self.wheel(sky, "wheel.svg", "svg")
                figures = run([*sky, "--name", "Crowd", "--report", "positions"])
                rows = list(csv.DictReader(io.StringIO(figures.stdout.decode())))
                ascendant, midheaven = float(rows[0]["ascendant"]), float(rows[0]["midheaven"])
                ticks, boxes = svg_geometry(path)
                # Longitudes read back with the ascendant, not 0 Aries, on the left.
                drawn = sorted((longitude_of(max(ends, key=lambda p: math.dist(CENTRE, p))) + ascendant) % 360
                               for ends in ticks)
                expected = sorted(float(row["longitude"]) for row in rows)
                self.assertEqual(len(drawn), 10)
                for tick, longitude in zip(drawn, expected):
                    self.assertLess(apart(tick, longitude), TICK_TOLERANCE, (drawn, expected))
                # The angles' lines reach past the signs' ring: the ascendant's points left.
                angles = [max(ends, key=lambda p: math.dist(CENTRE, p)) for ends in svg_lines(path)
                          if max(math.dist(CENTRE, p) for p in ends) > ANGLE_LINE_OUTER - 0.5]
                self.assertEqual(len(angles), 2, angles)
                leftmost = min(angles, key=lambda p: p[0])
                self.assertLess(apart(longitude_of(leftmost), 0), TICK_TOLERANCE, leftmost)
                other = max(angles, key=lambda p: p[0])
                self.assertLess(apart(longitude_of(other) + ascendant, midheaven), TICK_TOLERANCE)
                # The twelve house numbers are drawn among the rest, and nothing overlaps.
                self.assertGreaterEqual(len(boxes), 35 + 12 + 2)
                for i, a in enumerate(boxes):
                    for b in boxes[i + 1:]:
                        self.assertFalse(overlapping(a, b), (a, b))

    def test_the_svg_is_self_contained(self):
        with open(self.wheel(CROWDED[0], "wheel.svg", "svg"), encoding="utf-8") as drawn:
            svg = drawn.read()
        for outside in ("var(", "@import", "url(", "<image", "font-family", "<text", "<style"):
            self.assertNotIn(outside, svg)
        self.assertTrue(svg.lstrip().startswith("<?xml"))
        self.assertIn('width="800px" height="720px"', svg)


def pixel_difference(first, second):
    """The share of pixels that differ by more than a quarter of the scale in any
    colour, and the mean difference, 0..255."""
    a = Image.open(first).convert("RGB")
    b = Image.open(second).convert("RGB")
    if a.size != b.size:
        return 1.0, 255.0
    difference = ImageChops.difference(a, b)
    histogram = difference.convert("L").histogram()
    pixels = a.size[0] * a.size[1]
    differing = sum(histogram[64:]) / pixels
    mean = sum(value * count for value, count in enumerate(histogram)) / pixels
    return differing, mean


# Edges of lines and glyphs are smoothed differently by each renderer; the
# pictures are the same when few pixels differ much and the mean is small.
MOST_DIFFERING = 0.01
MOST_MEAN = 2.0


class RenderersTest(WheelCase):
    def setUp(self):
        super().setUp()
        self.svg = self.wheel(CROWDED[5], "wheel.svg", "svg")
        self.png = self.wheel(CROWDED[5], "wheel.png", "png")

    @unittest.skipUnless(shutil.which("rsvg-convert"), "needs rsvg-convert (librsvg2-bin)")
    def test_a_second_renderer_draws_the_svg_as_the_png(self):
        shown = os.path.join(self.path, "rsvg.png")
        subprocess.run(["rsvg-convert", "-o", shown, self.svg], check=True, timeout=TIMEOUT)
        differing, mean = pixel_difference(self.png, shown)
        self.assertLess(differing, MOST_DIFFERING)
        self.assertLess(mean, MOST_MEAN)

    @unittest.skipUnless(browser(), "needs chromium")
    def test_a_browser_shows_the_svg_as_the_png(self):
        shown = os.path.join(self.path, "browser.png")
        with tempfile.TemporaryDirectory() as profile:
            command = [browser(), "--headless", "--disable-gpu", "--no-first-run",
                       "--disable-background-networking", "--disable-component-update", "--disable-sync",
                       "--user-data-dir=" + profile, "--hide-scrollbars", "--force-device-scale-factor=1",
                       "--window-size=800,720", "--screenshot=" + shown, "file://" + self.svg]
            if hasattr(os, "geteuid") and os.geteuid() == 0:
                command.insert(1, "--no-sandbox")
            subprocess.run(command, capture_output=True, timeout=TIMEOUT, check=True)
        differing, mean = pixel_difference(self.png, shown)
        self.assertLess(differing, MOST_DIFFERING)
        self.assertLess(mean, MOST_MEAN)


def batch_file(folder, rows):
    path = os.path.join(folder, "people.csv")
    with open(path, "w", encoding="utf-8") as out:
        out.write("date,name,report\n" + "".join("%s,%s,%s\n" % row for row in rows))
    return path


class BatchWheelsTest(WheelCase):
    def test_one_file_per_row_named_from_name_and_date_none_taking_anothers(self):
        rows = [("1955-03-05", "Ada Byron", "wheel"), ("1955-03-05", "Ada Byron", "wheel"),
                ("1900-01-01", "", "wheel"), ("1994-01-12", "Zo\u00eb O'Neill", "wheel")]
        folder = os.path.join(self.path, "wheels")
        drawn = run(["--batch", batch_file(self.path, rows), "--format", "png", "--output", folder])
        self.assertEqual(drawn.returncode, 0, drawn.stderr)
        self.assertEqual(sorted(os.listdir(folder)), ["1900-01-01.png", "ada-byron_1955-03-05-2.png",
                                                      "ada-byron_1955-03-05.png", "zoe-oneill_1994-01-12.png"])
        for name in os.listdir(folder):
            with Image.open(os.path.join(folder, name)) as picture:
                self.assertEqual(picture.size, (800, 720), name)
        # A file where the folder should be is no folder.
        taken = os.path.join(self.path, "taken")
        open(taken, "w").close()
        refused = run(["--batch", batch_file(self.path, rows), "--output", taken])
        self.assertEqual(refused.returncode, 1)
        self.assertIn(b"it is not a folder", refused.stderr)

    def test_wheels_without_a_place_for_them_are_usage_errors(self):
        one = ["--birth", "1955-03-05", "--name", "Ada", "--report", "wheel"]
        cases = [
            (one, "the wheel is drawn into a file: give --output FILE"),
            (one + ["--output", "w.svg", "--format", "csv"], "--format csv: the wheel is drawn as svg, png or pdf"),
            (["--birth", "1955-03-05", "--name", "Ada", "--report", "positions", "--format", "png"],
             "--format png is for the wheel; positions and aspects are written as csv or json"),
        ]
        for arguments, message in cases:
            with self.subTest(arguments=arguments):
                refused = run(arguments, cwd=self.path)
                self.assertEqual(refused.returncode, 2, refused.stderr)
                self.assertIn(message, refused.stderr.decode())
        mixed = [("1955-03-05", "a", "wheel"), ("1955-03-06", "b", "aspects")]
        refused = run(["--batch", batch_file(self.path, mixed), "--output", "out"], cwd=self.path)
        self.assertEqual(refused.returncode, 2)
        self.assertIn("ask for wheels and for data", refused.stderr.decode())
        self.assertEqual(sorted(os.listdir(self.path)), ["people.csv"])


def outline_pages(pdf):
    """The page each bookmark leads to, counted from 1."""
    outline = subprocess.run(["qpdf", "--json", "--json-key=outlines", pdf], capture_output=True, check=True)
    return [entry["destpageposfrom1"] for entry in json.loads(outline.stdout)["outlines"]]


def page_count(pdf):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, check=True).stdout.decode()
    return int(next(line.split()[1] for line in info.splitlines() if line.startswith("Pages:")))


class PrintoutWheelTest(WheelCase):
    def test_each_report_starts_with_its_wheel_and_its_bookmark_leads_there(self):
        rows = [("1955-03-05", "Ada Byron", "full"), ("1994-01-12", "Crowd", "chart")]
        plain = os.path.join(self.path, "plain.pdf")
        drawn = os.path.join(self.path, "drawn.pdf")
        self.assertEqual(run(["--batch", batch_file(self.path, rows), "--printer", plain]).returncode, 0)
        result = run(["--batch", batch_file(self.path, rows), "--printer", drawn, "--wheel"])
        self.assertEqual(result.returncode, 0, result.stderr)
        first = outline_pages(plain)
        self.assertEqual(page_count(drawn), page_count(plain) + 2)
        self.assertEqual(outline_pages(drawn), [1, first[1] + 1])
        # The wheel's page is drawn, its glyphs as outlines: no text, and the
        # report's own first page follows it.
        for page, text in ((1, ""), (2, "ADA BYRON")):
            shown = subprocess.run(["pdftotext", "-f", str(page), "-l", str(page), drawn, "-"],
                                   capture_output=True, check=True).stdout.decode()
            self.assertEqual(shown.strip(), "") if not text else self.assertIn(text, shown)
        picture = os.path.join(self.path, "page")
        subprocess.run(["pdftoppm", "-f", "1", "-l", "1", "-r", "50", "-png", drawn, picture], check=True)
        with Image.open(picture + "-1.png") as page:
            colours = page.convert("RGB").getcolors(1 << 20)
        self.assertGreater(len([c for _, c in colours if max(c) - min(c) > 100]), 10, "coloured aspect lines")

    def test_only_a_run_that_draws_maps_cairo(self):
        def mapped(*extra):
            result = subprocess.run([BINARY, "--birth", "1955-03-05", "--name", "Ada", "--report", "full",
                                     "--printer", os.path.join(self.path, "out.pdf"), *extra],
                                    capture_output=True, timeout=TIMEOUT, env=dict(os.environ, LD_DEBUG="files"))
            self.assertEqual(result.returncode, 0, result.stderr[-2000:])
            self.assertIn(b"file=libc.so", result.stderr, "the loader's account is read")
            return re.search(rb"file=\S*(libcairo|zenithgram-drawing)", result.stderr) is not None
        self.assertFalse(mapped())
        self.assertTrue(mapped("--wheel"))

    def test_wheel_pages_need_a_pdf(self):
        one = ["--birth", "1955-03-05", "--name", "Ada", "--report", "full", "--wheel"]
        for printer in ([], ["--printer", "out.txt"], ["--printer", "|cat"], ["--printer", "cups"], ["--printer", "-"]):
            with self.subTest(printer=printer):
                refused = run(one + printer, cwd=self.path)
                self.assertEqual(refused.returncode, 2)
                self.assertIn("takes the printer's text only; print to --printer FILE.pdf", refused.stderr.decode())
        dialogue = run(["--wheel", "--printer", "x.pdf"], cwd=self.path)
        self.assertEqual(dialogue.returncode, 2)
        self.assertIn("--wheel goes with --birth or --batch", dialogue.stderr.decode())
        self.assertEqual(os.listdir(self.path), [])


if __name__ == "__main__":
    main()
