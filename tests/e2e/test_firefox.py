#!/usr/bin/python3
"""A timesheet table copied from a page in the real Firefox ESR, pasted into
the program.

    tests/e2e/run.sh firefox PROGRAM [SCREENSHOT_DIR]

Firefox, with a profile of its own, shows a local page with a time-clock
report's table (a header naming the entry and exit columns, columns of
durations, a day off over merged cells, 07h58); the whole page is selected
and copied (a selected table copies as tab-separated text), pasted into the
program with Ctrl+Shift+V, and the table is read back over AT-SPI: exactly
the punches, at once, with no message.

Needs what run.sh's firefox suite sets up: DISPLAY with a window manager and
an accessibility-enabled D-Bus session; firefox-esr and xclip.
"""

import os
import shutil
import subprocess
import tempfile

from road_case import RoadCase
from window_driver import RunningProgram, activate, clipboard, expect, press, wait_for

FIREFOX_START_SECONDS = 90.0
PAGE = """<!DOCTYPE html>
<html lang="pt-BR"><head><meta charset="utf-8"><title>Espelho de ponto</title></head>
<body><table border="1">
<tr><th>Data</th><th>Dia</th><th>Entrada</th><th>Saída</th><th>Entrada</th><th>Saída</th><th>Normais</th><th>Extras</th></tr>
<tr><td>01/12/2026</td><td>Seg</td><td>07:58</td><td>12:01</td><td>13:02</td><td>17:05</td><td>08:00</td><td>00:06</td></tr>
<tr><td>02/12/2026</td><td>Ter</td><td>07h55</td><td>12:00</td><td>13:00</td><td>17h00</td><td>08:05</td><td>00:00</td></tr>
<tr><td>03/12/2026</td><td>Qua</td><td colspan="4">FOLGA</td><td>00:00</td><td>00:00</td></tr>
<tr><td>04/12/2026</td><td>Qui</td><td>22:00</td><td>02:10</td><td>--:--</td><td>--:--</td><td>04:10</td><td>00:00</td></tr>
</table></body></html>
"""
PREFERENCES = """user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("browser.aboutwelcome.enabled", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("app.update.enabled", false);
"""
PUNCHES = [["07:55", "12:00"], ["07:58", "12:01"], ["13:00", "17:00"], ["13:02", "17:05"], ["22:00", "02:10"]]


class Firefox:
    """One Firefox ESR with a profile of its own, showing the report page."""

    def __init__(self):
        self.home = tempfile.mkdtemp(prefix="tarvell-firefox-")
        profile = os.path.join(self.home, "profile")
        os.makedirs(profile)
        with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as out:
            out.write(PREFERENCES)
        page = os.path.join(self.home, "espelho.html")
        with open(page, "w", encoding="utf-8") as out:
            out.write(PAGE)
        environment = dict(os.environ, HOME=self.home)
        self.process = subprocess.Popen(
            ["firefox-esr", "--no-remote", "--profile", profile, f"file://{page}"],
            env=environment, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        )
        activate("Espelho de ponto", "Firefox with the report page", FIREFOX_START_SECONDS)

    def close(self):
        self.process.kill()
        self.process.wait()
        shutil.rmtree(self.home, ignore_errors=True)


def paste_from_firefox(program_path):
    firefox = Firefox()
    try:
        press("ctrl+a")
        press("ctrl+c")
        wait_for("Firefox's copy of the table", lambda: ("Entrada\t" in (clipboard() or ""), clipboard()), 20.0)
        print(f"  Firefox copied {clipboard()[:70]!r}...", flush=True)
        program = RunningProgram(program_path)
        try:
            press("ctrl+shift+v")
            wait_for("the report's punches in the table",
                     lambda: ([row[:2] for row in program.rows()[:-1]] == PUNCHES, program.rows()))
            expect(program.alert() is None, "a message box after the report's table")
            expect([w.name for w in program.top_levels() if w is not None and w.name == "Colar intervalos"] == [],
                   "a confirmation for a certain paste")
            program.close()
        finally:
            program.kill()
    finally:
        firefox.close()


class FirefoxRoads(RoadCase):
    """The report table from a page in a Firefox of its own."""

    def test_report_table(self):
        self.drive("Firefox report table", "firefox-report-table", lambda: paste_from_firefox(self.program_path))
