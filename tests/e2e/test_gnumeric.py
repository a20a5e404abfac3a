#!/usr/bin/python3
"""The program and Gnumeric on one X display, both ways.

    tests/e2e/run.sh gnumeric PROGRAM [SCREENSHOT_DIR] [ROAD...]

For each locale (a road each: pt_BR and en_US), a Gnumeric started in
that locale: the program's copy (Ctrl+Shift+C) goes into Gnumeric by Ctrl+V,
in both display modes; the pasted cells, copied in Gnumeric, are read from
Gnumeric's own clipboard format and must be numbers with the program's
values, and Gnumeric's SUM over each duration column must show the totals
row. Then a block of times typed into Gnumeric and copied there is pasted
into the program, whose table is read back over AT-SPI.

Needs what run.sh's gnumeric suite sets up: DISPLAY with a window manager and
an accessibility-enabled D-Bus session; gnumeric and xclip.
"""

import os
import shutil
import subprocess
import tempfile
import xml.etree.ElementTree as ElementTree

from road_case import RoadCase
from window_driver import RunningProgram, activate, click_at, clipboard, expect, press, run_command, set_clipboard, type_text, wait_for

GNUMERIC_START_SECONDS = 60.0
HEADER = ["Inicio", "Fim", "Diurno", "Noturno", "Total"]
GNUMERIC_NAMESPACE = "{http://www.gnumeric.org/v10.dtd}"
NUMBER = "40"
TEXT = "60"

# Three shifts under an entry/exit header, one past midnight.
SHIFTS = "Data\tEntrada\tSaída\nseg 01/12/2026\t08:00\t12:00\nter 02/12/2026\t13:00\t17:30\nqua 03/12/2026\t22:00\t02:10\n"


def minutes_of(text):
    """Minutes of a time or a duration as the program or Gnumeric shows it."""
    hours, _, rest = text.partition(":")
    return int(hours) * 60 + int(rest[:2])


def hundredths_of(text):
    hours, _, rest = text.replace(",", ".").partition(".")
    return int(hours) * 100 + int(rest)


def locale_dir(locale, work):
    """A folder with the locale, generated when the machine lacks it, or None."""
    available = run_command("locale", "-a").lower().replace("utf8", "utf-8").split()
    if locale.lower() in available:
        return None
    target = os.path.join(work, "locale")
    os.makedirs(target, exist_ok=True)
    language = locale.split(".")[0]
    subprocess.run(["localedef", "-i", language, "-f", "UTF-8", os.path.join(target, locale)], check=True,
                   capture_output=True)
    return target


class Gnumeric:
    """One Gnumeric with a home of its own, in the given locale."""

    def __init__(self, locale):
        self.home = tempfile.mkdtemp(prefix="tarvell-gnumeric-")
        environment = dict(os.environ, HOME=self.home, LANG=locale, LC_ALL=locale, LANGUAGE=locale.split(".")[0],
                           XDG_CONFIG_HOME=os.path.join(self.home, "config"))
        locales = locale_dir(locale, self.home)
        if locales:
            environment["LOCPATH"] = locales
        environment.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        self.process = subprocess.Popen(["gnumeric", "--no-splash"], env=environment, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.activate()

    def activate(self):
        activate("Gnumeric$", "Gnumeric's window")

    def select(self, columns, rows):
        press("ctrl+Home")
        for _ in range(columns - 1):
            press("shift+Right")
        for _ in range(rows - 1):
            press("shift+Down")

    def clear(self):
        press("ctrl+a")
        press("Delete")
        press("ctrl+Home")

    def cells(self, columns, rows):
        """The cells of the top-left block as Gnumeric copies them: {(row, col): (type, text)}."""
        self.select(columns, rows)
        press("ctrl+c")

        def copied():
            text = clipboard("application/x-gnumeric") or ""
            return f'Rows="{rows}"' in text and f'Cols="{columns}"' in text, text

        root = ElementTree.fromstring(wait_for("Gnumeric's copy", copied).encode())
        return {
            (int(cell.get("Row")), int(cell.get("Col"))): (cell.get("ValueType"), cell.text or "")
            for cell in root.iter(GNUMERIC_NAMESPACE + "Cell")
        }

    def sums(self, row, rows):
        """Gnumeric's SUM of columns C to E over rows 2..rows, typed into `row`, as it shows them."""
        press("ctrl+Home")
        for _ in range(row - 1):
            press("Down")
        press("Right", "Right")
        for letter in "CDE":
            type_text(f"=SUM({letter}2:{letter}{rows})")
            press("Tab")
        press("Return")
        press("ctrl+Home")
        for _ in range(row - 1):
            press("Down")
        press("Right", "Right", "shift+Right", "shift+Right", "ctrl+c")
        # Gnumeric offers UTF8_STRING, not text/plain, for its own copies.
        return wait_for("Gnumeric's sums", lambda: (len((clipboard("UTF8_STRING") or "").split("\t")) == 3,
                                                    (clipboard("UTF8_STRING") or "").strip().split("\t")))

    def close(self):
        self.process.kill()
        self.process.wait()
        shutil.rmtree(self.home, ignore_errors=True)


def check_cells(cells, rows, centesimal):
    what = "centesimal" if centesimal else "minutes"
    for col, header in enumerate(HEADER):
        expect(cells.get((0, col)) == (TEXT, header), f"{what}: header {col} is {cells.get((0, col))}")
    for r, row in enumerate(rows, start=1):
        for col in range(5):
            if row[col] == "":
                expect((r, col) not in cells, f"{what}: cell {col},{r} is not empty")
                continue
            kind, value = cells.get((r, col), (None, ""))
            place = f"{what}: cell {col},{r} ({row[col]!r} in the program, {value!r} in Gnumeric)"
            if row[col] == "Total":
                expect(kind == TEXT and value == "Total", place)
                continue
            expect(kind == NUMBER, place + " is no number")
            if col < 2 or not centesimal:
                expect(abs(float(value) * 1440 - minutes_of(row[col])) < 1e-6, place + " has another value")
            else:
                expect(abs(float(value) * 100 - hundredths_of(row[col])) < 1e-6, place + " has another value")


def copy_into_gnumeric(program_path, gnumeric):
    program = RunningProgram(program_path)
    try:
        set_clipboard(SHIFTS)
        press("ctrl+shift+v")
        wait_for("the pasted shifts in the table", lambda: (len(program.rows()) == 4, program.rows()))
        for centesimal in (False, True):
            if centesimal:
                click_at(*program.centre_of(program.control("radio button", "Centesimal")))
            rows = [row[:5] for row in program.rows()]
            # The totals row's empty start cell is named for a screen reader.
            rows[-1][0] = ""
            press("ctrl+shift+c")
            wait_for("the program's copy", lambda: ((clipboard("application/x-gnumeric") or "").startswith("<?xml"), None))
            gnumeric.activate()
            gnumeric.clear()
            press("ctrl+v")
            check_cells(gnumeric.cells(5, len(rows) + 1), rows, centesimal)
            # A row of its own for each mode: clearing leaves the cells' formats,
            # and a SUM keeps the format it first took.
            sums = gnumeric.sums(len(rows) + (5 if centesimal else 3), len(rows))
            totals = rows[-1][2:5]
            read = hundredths_of if centesimal else minutes_of
            expect([read(s) for s in sums] == [read(t) for t in totals],
                   f"Gnumeric's sums {sums} against the totals {totals}")
            print(f"  {'centesimal' if centesimal else 'minutes'}: numbers in Gnumeric, its sums {sums}", flush=True)
            activate("^Tarvell$", "the program's window")
        program.close()
    finally:
        program.kill()


def copy_from_gnumeric(program_path, gnumeric):
    """A block of times typed into Gnumeric, copied there, pasted into the program."""
    gnumeric.activate()
    gnumeric.clear()
    for column in (["8:00", "13:30", "22:00"], ["12:00", "17:45", "6:00"]):
        for time in column:
            type_text(time)
            press("Return")
        press("ctrl+Home", "Right")
    gnumeric.select(2, 3)
    press("ctrl+c")
    wait_for("Gnumeric's copy of the block", lambda: ((clipboard("UTF8_STRING") or "").count("\n") >= 2,
                                                      clipboard("UTF8_STRING")))
    print(f"  Gnumeric copied {clipboard('UTF8_STRING')!r}", flush=True)
    program = RunningProgram(program_path)
    try:
        press("ctrl+shift+v")
        expected = [["08:00", "12:00"], ["13:30", "17:45"], ["22:00", "06:00"]]
        wait_for("Gnumeric's block in the table", lambda: ([row[:2] for row in program.rows()[:-1]] == expected,
                                                           program.rows()))
        expect(program.alert() is None, "a message box after Gnumeric's block")
        program.close()
    finally:
        program.kill()


class GnumericRoads(RoadCase):
    """A road for each locale, in a Gnumeric of its own."""

    def test_pt_BR(self):
        self.run_locale("pt_BR.UTF-8")

    def test_en_US(self):
        self.run_locale("en_US.UTF-8")

    def run_locale(self, locale):
        gnumeric = None

        def drive():
            nonlocal gnumeric
            gnumeric = Gnumeric(locale)
            copy_into_gnumeric(self.program_path, gnumeric)
            copy_from_gnumeric(self.program_path, gnumeric)

        try:
            self.drive(f"Gnumeric road {locale}", f"gnumeric-{locale}", drive)
        finally:
            if gnumeric is not None:
                gnumeric.close()
