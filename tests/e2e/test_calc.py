"""The program and LibreOffice Calc on one X display, both ways.

    tests/e2e/run.sh calc PROGRAM [SCREENSHOT_DIR] [LOCALE...]

For each Calc locale (a road each: pt-BR, en-US and de-DE), in a Calc with a profile of
its own: the program's copy (Ctrl+Shift+C) goes into Calc by a plain Ctrl+V,
in both display modes, Calc's "Import Options" accepted as it stands; the
cells are read back over UNO and must be numbers with the program's values,
whose sums Calc computes equal to the totals row. Then blocks of time cells
copied in Calc (two columns, and four as on a punch card) are pasted into
the program, whose table is read back over AT-SPI.

Needs what run.sh's calc suite sets up: DISPLAY with a window manager and an
accessibility-enabled D-Bus session; every soffice started goes with the
session. Needs soffice and the python3-uno bridge.
"""

import os
import shutil
import subprocess
import tempfile
import time

import uno  # from python3-uno, for the system python
from com.sun.star.connection import NoConnectException
from com.sun.star.lang import Locale
from com.sun.star.util.NumberFormat import TIME

from road_case import RoadCase
from window_driver import (
    DriveFailure, RunningProgram, activate, click_at, clipboard, expect, press, run_command, set_clipboard, wait_for, windows_named,
)

CALC_START_SECONDS = 60.0
HEADER = ["Inicio", "Fim", "Diurno", "Noturno", "Total"]

# A week of shifts as a punch-card export holds them: the total runs past 24
# hours, and one interval crosses midnight.
SHIFTS = (
    "Data\tEntrada\tSaída\tEntrada\tSaída\n"
    "seg 01/12/2026\t08:00\t12:00\t13:00\t17:00\n"
    "ter 02/12/2026\t08:00\t12:00\t13:00\t17:00\n"
    "qua 03/12/2026\t07:45\t11:50\t13:10\t17:05\n"
    "qui 04/12/2026\t20:00\t23:30\n"
    "sex 05/12/2026\t22:00\t06:00\n"
)

# Times typed into Calc cells as day fractions: a block of two columns in the
# locale's standard time format, and one row of four in HH:MM.
TWO_COLUMNS = [("08:00", "12:00"), ("13:30", "17:45"), ("22:00", "06:00")]
PUNCH_CARD = [("07:00", "11:00", "12:00", "16:15")]


def minutes_of(text):
    """Minutes of a program text "HH:MM" (also "-01:-30")."""
    hours, _, rest = text.partition(":")
    return int(hours) * 60 + int(rest)


def hundredths_of(text):
    hours, _, rest = text.partition(".")
    return int(hours) * 100 + int(rest)


class Calc:
    """One LibreOffice Calc with a profile of its own in the given locale."""

    def __init__(self, locale):
        self.locale = locale
        self.profile = tempfile.mkdtemp(prefix="tarvell-calc-")
        self._write_profile()
        self.pipe = f"tarvell{os.getpid()}"
        self.process = subprocess.Popen(
            [
                "soffice",
                "--calc",
                "--norestore",
                "--nologo",
                "--nodefault",
                f"-env:UserInstallation=file://{self.profile}",
                f"--accept=pipe,name={self.pipe};urp;StarOffice.ComponentContext",
            ],
            stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
            start_new_session=False,
        )
        context = self._connect()
        manager = context.ServiceManager
        self.desktop = manager.createInstanceWithContext("com.sun.star.frame.Desktop", context)
        self.dispatcher = manager.createInstanceWithContext("com.sun.star.frame.DispatchHelper", context)
        self.system_clipboard = manager.createInstanceWithContext(
            "com.sun.star.datatransfer.clipboard.SystemClipboard", context)
        self.document = self.desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0, ())
        self.sheet = self.document.Sheets.getByIndex(0)
        language, _, country = locale.partition("-")
        self.uno_locale = Locale(language, country, "")

    def _write_profile(self):
        os.makedirs(os.path.join(self.profile, "user"))
        settings = [
            ("/org.openoffice.Setup/L10N", "ooSetupSystemLocale", self.locale),
            ("/org.openoffice.Office.Common/Misc", "ShowTipOfTheDay", "false"),
            ("/org.openoffice.Office.Common/Misc", "FirstRun", "false"),
        ]
        items = "".join(
            f'<item oor:path="{path}"><prop oor:name="{name}" oor:op="fuse"><value>{value}</value></prop></item>\n'
            for path, name, value in settings
        )
        with open(os.path.join(self.profile, "user", "registrymodifications.xcu"), "w", encoding="utf-8") as out:
            out.write(
                '<?xml version="1.0" encoding="UTF-8"?>\n'
                '<oor:items xmlns:oor="http://openoffice.org/2001/registry"'
                ' xmlns:xs="http://www.w3.org/2001/XMLSchema"'
                ' xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">\n'
                f"{items}</oor:items>\n"
            )

    def _connect(self):
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
        deadline = time.monotonic() + CALC_START_SECONDS
        while True:
            if self.process.poll() is not None:
                raise DriveFailure(f"soffice ended at start with code {self.process.returncode}")
            try:
                return resolver.resolve(f"uno:pipe,name={self.pipe};urp;StarOffice.ComponentContext")
            except NoConnectException:
                if time.monotonic() > deadline:
                    raise DriveFailure("soffice did not accept a connection") from None
                time.sleep(0.1)

    def activate(self):
        activate("LibreOffice Calc$", "the Calc window")

    def select(self, name):
        self.document.CurrentController.select(self.sheet.getCellRangeByName(name))

    def cell(self, col, row):
        return self.sheet.getCellByPosition(col, row)

    def clear(self):
        self.sheet.getCellRangeByName("A1:Z200").clearContents(0xFFFF)

    def clipboard_text(self):
        """The clipboard's plain text as this Calc sees it, None without one."""
        contents = self.system_clipboard.getContents()
        if contents is None:
            return None
        for flavor in contents.getTransferDataFlavors():
            if flavor.MimeType.startswith("text/plain;charset=utf-16"):
                return contents.getTransferData(flavor)
        return None

    def clipboard_types(self):
        contents = self.system_clipboard.getContents()
        return [] if contents is None else [flavor.MimeType for flavor in contents.getTransferDataFlavors()]

    def paste_with_keys(self):
        """A plain Ctrl+V into the Calc window, its Import Options accepted as they stand."""
        self.activate()
        press("ctrl+v")
        dialog = wait_for(
            "Calc's Import Options",
            lambda: (bool(windows_named("^Import Options$")), windows_named("^Text Import$") and "Text Import"),
            20.0,
        )
        del dialog
        run_command("xdotool", "windowactivate", "--sync", windows_named("^Import Options$")[0])
        press("Return")
        wait_for("Import Options closed", lambda: (not windows_named("^Import Options$"), None), 20.0)

    def time_format(self, code=None):
        formats = self.document.NumberFormats
        if code is None:
            return formats.getStandardFormat(TIME, self.uno_locale)
        key = formats.queryKey(code, self.uno_locale, False)
        return key if key >= 0 else formats.addNew(code, self.uno_locale)

    def copy_block(self, first, rows, number_format):
        """Writes rows of times from cell `first` on, formatted, selects them and copies them in Calc."""
        col0, row0 = first
        for r, times in enumerate(rows):
            for c, text in enumerate(times):
                cell = self.cell(col0 + c, row0 + r)
                cell.setValue(minutes_of(text) / 1440)
                cell.NumberFormat = number_format
        block = self.sheet.getCellRangeByPosition(col0, row0, col0 + len(rows[0]) - 1, row0 + len(rows) - 1)
        self.copy_range(block.AbsoluteName)

    def copy_range(self, name):
        """Selects the cells and copies them as Calc's own Copy does."""
        self.select(name)
        frame = self.document.CurrentController.Frame
        self.dispatcher.executeDispatch(frame, ".uno:Copy", "", 0, ())

    def close(self):
        try:
            self.document.close(True)
            self.desktop.terminate()
        except Exception:  # the bridge goes down with soffice
            pass
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


def check_cells_from_program(calc, rows, centesimal):
    """Calc's cells against the program's table as it showed it; sums by Calc."""
    what = "centesimal" if centesimal else "minutes"
    for col, header in enumerate(HEADER):
        cell = calc.cell(col, 0)
        expect(cell.Type.value == "TEXT" and cell.getString() == header, f"{what}: header {col} {cell.getString()!r}")
    intervals = rows[:-1]
    for r, row in enumerate(intervals, start=1):
        for col in range(5):
            cell = calc.cell(col, r)
            place = f"{what}: cell {col},{r} ({row[col]!r} in the program, {cell.getString()!r} in Calc)"
            expect(cell.Type.value == "VALUE", place + " is no number")
            value = cell.getValue()
            if col < 2 or not centesimal:
                expect(abs(value * 1440 - minutes_of(row[col])) < 1e-6, place + f" has the value {value}")
            else:
                expect(abs(value * 100 - hundredths_of(row[col])) < 1e-6, place + f" has the value {value}")
            if col < 2:
                expect(cell.getString() == row[col], place + " shows another time")
            elif not centesimal:
                expect(cell.getString() == row[col] + ":00", place + " shows another duration")
    totals = len(intervals) + 1
    expect(calc.cell(0, totals).Type.value == "EMPTY", f"{what}: the totals row's first cell is not empty")
    expect(calc.cell(1, totals).getString() == "Total", f"{what}: no Total label")
    for col in range(2, 5):
        letter = "ABCDE"[col]
        sum_cell = calc.cell(col, totals + 2)
        sum_cell.setFormula(f"=SUM({letter}2:{letter}{totals})")
        total = calc.cell(col, totals)
        expect(total.Type.value == "VALUE", f"{what}: total {col} is no number")
        # In centesimal mode each row is rounded to hundredths on its own,
        # the totals row once from the total minutes.
        tolerance = 0.005 * (len(intervals) + 1) if centesimal else 1e-9
        difference = abs(sum_cell.getValue() - total.getValue())
        expect(
            difference <= tolerance,
            f"{what}: Calc's sum of column {letter} is {sum_cell.getValue()}, the total {total.getValue()}",
        )
    print(f"  {what}: {len(intervals)} rows of numbers, sums equal to the totals; "
          f"total {calc.cell(4, totals).getString()!r}", flush=True)


def copy_into_calc(program_path, calc):
    program = RunningProgram(program_path)
    try:
        set_clipboard(SHIFTS)
        press("ctrl+shift+v")
        wait_for("the pasted week in the table", lambda: (len(program.rows()) == 9, program.rows()))
        for centesimal in (False, True):
            if centesimal:
                click_at(*program.centre_of(program.control("radio button", "Centesimal")))
            rows = [row[:5] for row in program.rows()]
            press("ctrl+shift+c")
            # The clipboard may still hold the other mode's copy, or Calc's
            # own copy of it: wait for this mode's text, then its HTML. The
            # totals row's first cell is empty; AT-SPI names it.
            shown = "".join("\t".join(row) + "\n" for row in [HEADER] + rows[:-1] + [[""] + rows[-1][1:]])
            wait_for("the program's copy", lambda: (clipboard() == shown, (clipboard(), shown)))
            html = clipboard("text/html") or ""
            expect("<title>Tarvell</title>" in html, f"the program's copy offers no HTML: {html[:80]!r}")
            # Calc learns of a new clipboard owner on its own time; a Ctrl+V
            # before that pastes what it last saw (under load, the week set
            # by xclip, through its Text Import).
            wait_for(
                "Calc seeing the program's copy",
                lambda: (calc.clipboard_text() == shown and any(t.startswith("text/html") for t in calc.clipboard_types()),
                         (calc.clipboard_text(), calc.clipboard_types())),
                20.0,
            )
            calc.clear()
            calc.select("A1")
            calc.paste_with_keys()
            wait_for("the cells in Calc", lambda: (calc.cell(1, len(rows)).getString() == "Total", None), 20.0)
            check_cells_from_program(calc, rows, centesimal)
            if not centesimal:
                paste_back_from_calc(program, calc, rows)
            activate("^Tarvell$", "the program's window")
        program.close()
    finally:
        program.kill()


def paste_back_from_calc(program, calc, rows):
    """The pasted table copied in Calc, header and totals row included, pastes
    back its intervals into the program, and one undo takes them all out."""
    calc.activate()
    calc.copy_range(f"A1:E{len(rows) + 1}")
    print(f"  Calc copied the table back as {clipboard()[:60]!r}...", flush=True)
    activate("^Tarvell$", "the program's window")
    press("ctrl+shift+v")
    doubled = sorted(rows[:-1] * 2)
    wait_for(
        "Calc's copy of the table pasted back",
        lambda: (sorted(row[:2] for row in program.rows()[:-1]) == [row[:2] for row in doubled], program.rows()),
    )
    press("ctrl+z")
    wait_for("that paste undone", lambda: ([row[:5] for row in program.rows()] == rows, program.rows()))


def copy_from_calc(program_path, calc):
    program = RunningProgram(program_path)
    try:
        calc.clear()
        calc.activate()
        calc.copy_block((0, 0), TWO_COLUMNS, calc.time_format())
        copied = clipboard()
        print(f"  Calc copied two columns as {copied!r}", flush=True)
        activate("^Tarvell$", "the program's window")
        # Start field, end field, Add, Clear, Close, table.
        press(*["Tab"] * 5)
        wait_for("the focus on the table", lambda: (program.focused().startswith("table"), program.focused()))
        press("ctrl+v")
        expected = [list(pair) for pair in sorted(TWO_COLUMNS)]
        wait_for(
            "the two columns in the table",
            lambda: ([row[:2] for row in program.rows()[:-1]] == expected, program.rows()),
        )

        calc.activate()
        calc.copy_block((0, 10), PUNCH_CARD, calc.time_format("HH:MM"))
        print(f"  Calc copied a punch card as {clipboard()!r}", flush=True)
        activate("^Tarvell$", "the program's window")
        press("ctrl+v")
        for start, end, start2, end2 in PUNCH_CARD:
            expected += [[start, end], [start2, end2]]
        expected.sort()
        wait_for(
            "the punch card in the table",
            lambda: ([row[:2] for row in program.rows()[:-1]] == expected, program.rows()),
        )
        rows = program.rows()
        expect(rows[-1][1] == "Total" and rows[-1][4] != "", f"the totals row {rows[-1]}")
        expect(program.alert() is None, "a message box after Calc's blocks")
        print(f"  the program took {len(expected)} intervals from Calc; totals {rows[-1][2:5]}", flush=True)
        program.close()
    finally:
        program.kill()


class CalcRoads(RoadCase):
    """A road for each Calc locale, in a Calc of its own."""

    def test_pt_BR(self):
        self.run_locale("pt-BR")

    def test_en_US(self):
        self.run_locale("en-US")

    def test_de_DE(self):
        self.run_locale("de-DE")

    def run_locale(self, locale):
        calc = None

        def drive():
            nonlocal calc
            started = time.monotonic()
            calc = Calc(locale)
            print(f"Calc {locale} up after {time.monotonic() - started:.1f} s", flush=True)
            copy_into_calc(self.program_path, calc)
            copy_from_calc(self.program_path, calc)

        try:
            self.drive(f"Calc road {locale}", f"calc-{locale}", drive)
        finally:
            if calc is not None:
                calc.close()
