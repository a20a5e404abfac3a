#!/usr/bin/python3
"""The README's picture of the window: the real program with a few intervals.

    readme_screenshot.py PROGRAM OUTPUT.png

Types the intervals in by keys, waits until the table shows them and the
focus is back in the start field, and captures just the window once two
captures in a row agree (so nothing is still being painted). Needs the
desktop of scripts/screenshot.sh.
"""

import subprocess
import sys
import time

from window_driver import POLL_SECONDS, START_FIELD, DriveFailure, RunningProgram, add_by_keys, wait_for

INTERVALS = [("0800", "1200"), ("1300", "1730"), ("2000", "2330"), ("2200", "0600")]


def capture(window_id):
    """The window's pixels, with its frame, as a PPM image."""
    return subprocess.run(["import", "-frame", "-window", window_id, "ppm:-"], capture_output=True, check=True).stdout


def settled_capture(window_id):
    """Captures until two captures in a row agree."""
    previous = capture(window_id)
    for _ in range(100):
        time.sleep(POLL_SECONDS)
        current = capture(window_id)
        if current == previous:
            return current
        previous = current
    raise DriveFailure("the window kept changing")


def main(arguments):
    if len(arguments) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    program_path, output = arguments
    program = RunningProgram(program_path)
    try:
        for start, end in INTERVALS:
            add_by_keys(start, end)
        wait_for("the intervals and the totals row", lambda: (len(program.rows()) == len(INTERVALS) + 1, program.rows()))
        wait_for(
            "the start field focused and selected",
            lambda: (program.field_selection(START_FIELD) == [(0, 5)], program.field_reading(START_FIELD)),
        )
        window_id = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True, check=True).stdout.strip()
        # -strip: no time stamps in the file, so an unchanged window gives an unchanged file.
        subprocess.run(["convert", "ppm:-", "-strip", output], input=settled_capture(window_id), check=True)
    finally:
        program.kill()
    print(f"wrote {output}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
