"""What every road suite shares: a unittest.TestCase whose test methods are roads.

run.sh runs a suite's roads on a desktop of its own and names the program
and the output folder in the environment:

    TARVELL_E2E_PROGRAM   the program the roads start
    TARVELL_E2E_OUTPUT    where a failed road leaves its screenshot (and logs)

A road is a test method `test_<name>`; its screenshot on failure is
`<prefix>-<name>.png`, with the name's underscores as dashes.
"""

import functools
import os
import time
import unittest

from window_driver import DriveFailure, screenshot_of_road


def road_name(test_name):
    """The road's name as its reports and screenshots spell it: test_tab_round -> tab-round."""
    return test_name.removeprefix("test_").replace("_", "-")


def road(body):
    """Makes body(self, subject) a road: the suite's run_road(name, body) runs it
    with the subject it drives (the running program, or the program with Orca)."""

    @functools.wraps(body)
    def test(self):
        self.run_road(road_name(body.__name__), functools.partial(body, self))

    return test


class RoadCase(unittest.TestCase):
    """A suite of roads through the real program on a real desktop."""

    @classmethod
    def setUpClass(cls):
        missing = [name for name in ("TARVELL_E2E_PROGRAM", "TARVELL_E2E_OUTPUT") if not os.environ.get(name)]
        if missing:
            raise RuntimeError(f"{', '.join(missing)} not set: run the roads through tests/e2e/run.sh")
        cls.program_path = os.environ["TARVELL_E2E_PROGRAM"]
        cls.output_dir = os.environ["TARVELL_E2E_OUTPUT"]

    def drive(self, label, screenshot_name, body, details=lambda: ""):
        """Runs body() and prints "passed LABEL (N s)"; on any failure leaves a
        screenshot of the screen as the failure left it and fails the road with
        what was read and details(). A failure that is not a DriveFailure keeps
        its traceback."""
        started = time.monotonic()
        try:
            body()
        except Exception as failure:  # every failure of a road is reported the same way
            path = screenshot_of_road(self.output_dir, screenshot_name)
            message = f"{label}: {failure}{details()}\n       screenshot: {path}"
            if isinstance(failure, DriveFailure):
                raise self.failureException(message) from None
            raise self.failureException(message) from failure
        print(f"passed {label} ({time.monotonic() - started:.1f} s)", flush=True)
