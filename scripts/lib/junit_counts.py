#!/usr/bin/env python3
"""Reads the JUnit file that ctest writes (the test presets' outputJUnitFile,
or --output-junit) and prints its counts for scripts/lib/ctest.sh, one entry
a line, fields separated by tabs:

    passed  N
    skipped NAME REASON     a skipped or disabled test
    failed  NAME HOW        a failed test, or one that could not run
    shown   LINE            a line of the end of the failed test's output

Only the first five failed tests get their output's end, at most 40 lines
each, without the lines that GoogleTest prints around every run."""
import re
import sys
import xml.etree.ElementTree as ElementTree

SHOWN_TESTS = 5
SHOWN_LINES = 40
SHOWN_WIDTH = 200
# The lines that a GoogleTest program prints around every run.
GTEST_FRAME = re.compile(
    r"^(Running main\(\) from |Note: Google Test filter = |\[==========\]|\[----------\]"
    r"|\[  PASSED  \] 0 tests|\[  FAILED  \] [0-9]+ tests?, listed below| *[0-9]+ FAILED TESTS?$|$)")


def entry(*fields):
    print("\t".join(field.replace("\t", " ").replace("\n", " ") for field in fields))


def skip_reason(output):
    """GoogleTest's message after "Skipped", else the test's last line."""
    lines = output.splitlines()
    for at, line in enumerate(lines):
        if line.endswith(": Skipped"):
            message = []
            for following in lines[at + 1:]:
                if following.startswith("[  SKIPPED ]"):
                    break
                if following.strip():
                    message.append(following.strip())
            if message:
                return " ".join(message)
    printed = [line for line in lines if line.strip()]
    return printed[-1] if printed else "(no reason printed)"


def shown(output):
    lines = [line for line in output.splitlines() if not GTEST_FRAME.match(line)] or ["(no output)"]
    for line in lines[-SHOWN_LINES:]:
        entry("shown", line if len(line) <= SHOWN_WIDTH else line[:SHOWN_WIDTH] + " ...")


def main(path):
    tests = list(ElementTree.parse(path).getroot().iter("testcase"))
    passed = failures = 0
    for test in tests:
        name, status = test.get("name", "?"), test.get("status")
        output = test.findtext("system-out") or ""
        skip = test.find("skipped")
        if status == "run":
            passed += 1
        elif status == "disabled":
            entry("skipped", name, "disabled")
        elif status == "notrun" and skip is not None and skip.get("message", "").startswith("SKIP_"):
            entry("skipped", name, skip_reason(output))
        else:
            # A test that failed, or did not run because a test it needs
            # (its fixture's setup) failed or its program is missing.
            if status == "fail":
                how = f"after {float(test.get('time', 0)):.0f} s"
            else:
                how = "not run: " + (output.strip() or (skip.get("message") if skip is not None else status))
            entry("failed", name, how)
            failures += 1
            if failures <= SHOWN_TESTS and status == "fail":
                shown(output)
    if not tests:
        entry("failed", "ctest", "ran no tests")
    entry("passed", str(passed))


if __name__ == "__main__":
    main(sys.argv[1])
