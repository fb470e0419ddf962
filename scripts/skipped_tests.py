#!/usr/bin/env python3
"""Prints one line that says how many tests ctest skipped and why, from the JUnit
file of its run (ctest --output-junit FILE); nothing when it skipped none.  The
reasons are the tests' own: a GoogleTest skip's message (the line after
"FILE:LINE: Skipped") and an end-to-end suite's "skipped TEST: REASON" lines.

    python3 scripts/skipped_tests.py BUILD/ctest.xml
"""
import collections
import os
import re
import sys
import xml.etree.ElementTree

GTEST_SKIP = re.compile(r"^.*:\d+: Skipped\n(.+)$", re.MULTILINE)
# "skipped ID: REASON", the id followed by a subtest's parameters when it has any.
SUITE_SKIP = re.compile(r"^skipped \S+(?: \(.*?\))?: (.+)$", re.MULTILINE)


def reasons(output):
    """The distinct reasons a test's output gives for its skips."""
    found = GTEST_SKIP.findall(output) + SUITE_SKIP.findall(output)
    return sorted(set(found)) or ["no reason given"]


def main():
    junit = sys.argv[1]
    skipped = [case for case in xml.etree.ElementTree.parse(junit).getroot().iter("testcase")
               if case.find("skipped") is not None]
    if not skipped:
        return 0
    counts = collections.Counter(reason for case in skipped
                                 for reason in reasons(case.findtext("system-out") or ""))
    why = "; ".join("%s (%d)" % (reason, count) for reason, count in counts.most_common())
    print("test.sh: %d test%s skipped in %s, as %s cannot run here: %s" % (
        len(skipped), "" if len(skipped) == 1 else "s", os.path.dirname(os.path.abspath(junit)),
        "it" if len(skipped) == 1 else "they", why))
    return 0


if __name__ == "__main__":
    sys.exit(main())
