#!/usr/bin/python3
"""The Windows program under Wine on a display of its own, against the Linux
program on the same display.

    wine_roads.py WINDOWS_FOLDER LINUX_PROGRAM WINE_PREFIX SCREENSHOT_DIR [ROAD...]

WINDOWS_FOLDER is the program as it ships (packaging/windows/deploy.py). Keys
go in as X input through xdotool, which Wine turns into Windows keyboard
messages; the results come back through the program's own copy of the table
(Ctrl+C on the table reaches the X clipboard through Wine), the window titles,
and the texts of the message boxes (Ctrl+C on a Qt message box copies its
text). Nothing reads the Windows program over AT-SPI, which Wine does not
serve; the Linux program's controls, read over AT-SPI, say where each control
of the Windows one must stand. Needs DISPLAY with a window manager and an
accessibility bus (tests/wine/run-desktop.sh). It shares the end-to-end roads'
driver (tests/e2e/window_driver.py) for keys, the clipboard and AT-SPI.
"""

import contextlib
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "e2e"))

from window_driver import (  # noqa: E402
    DriveFailure,
    RunningProgram,
    add_by_keys,
    clipboard,
    descendants,
    extents,
    holds_within,
    press,
    screenshot_of_road,
    type_text,
    wait_for,
)

WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver"
START_SECONDS = 60.0

# The client area at 96 dots per inch, and the table's cells.
CLIENT = (379, 355)
TABLE_AT = (1, 1)
COLUMN_WIDTHS = [50, 50, 80, 90, 80, 20]
ROW_HEIGHT = 18
# The base style both programs draw with where their windows are compared
# control by control: Qt's own, the same code on both systems. Each system's
# native style (windowsvista under Wine, Fusion on Linux) draws its frames
# and bevels its own way, and each takes its colours from its own system, so
# the comparison is of where the edges are, not of colours.
COMMON_STYLE = ("-style", "windows")
# How far a control's edges are looked for around where the Linux program
# has them, in pixels. A text's edges moved by a pixel along its strokes still
# meet most of themselves, so another offset must fit better by more than
# TIE to count as the control's place. Where the two programs draw one
# control alike but for the rasteriser's grey pixels, at least SAME of their
# edges meet: a text in another font, or a control drawn otherwise, does not.
REACH = 2
TIE = 0.01
SAME = 0.85


def run(*arguments, **options):
    return subprocess.run(arguments, capture_output=True, text=True, check=False, **options)


def windows_named(title):
    done = run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$")
    return [int(line) for line in done.stdout.split()]


def window_size(window):
    done = run("xwininfo", "-id", str(window))
    fields = dict(line.strip().split(": ", 1) for line in done.stdout.splitlines() if ": " in line)
    return int(fields.get("Width", 0)), int(fields.get("Height", 0))


def capture(window, path):
    subprocess.run(["import", "-window", str(window), str(path)], check=True, capture_output=True)
    return path


def pixels(path):
    """The picture as rows of (r, g, b), read through ImageMagick's text format."""
    done = subprocess.run(["convert", str(path), "-depth", "8", "rgb:-"], check=True, capture_output=True)
    size = run("identify", "-format", "%w %h", str(path)).stdout.split()
    width, height = int(size[0]), int(size[1])
    data = done.stdout
    return [[tuple(data[(y * width + x) * 3:(y * width + x) * 3 + 3]) for x in range(width)] for y in range(height)]


class Program:
    """One program on the display: the Windows one under Wine, or the Linux one."""

    def __init__(self, command, environment):
        self.log = tempfile.TemporaryFile()
        self.process = subprocess.Popen(command, env=environment, stdout=self.log, stderr=self.log)
        self.window = None

    def wait_for_window(self, title="Tarvell"):
        self.window = wait_for("the window", lambda: self._single(title), START_SECONDS)
        return self.window

    def _single(self, title):
        if self.process.poll() is not None:
            raise DriveFailure(f"the program ended with status {self.process.returncode}: {self.output()}")
        found = windows_named(title)
        return bool(found), found[0] if found else found

    def output(self):
        self.log.seek(0)
        return self.log.read().decode("utf-8", "replace")[-2000:]

    def ended(self, seconds):
        return holds_within(lambda: self.process.poll() is not None, seconds)

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


class Wine:
    def __init__(self, folder, prefix):
        self.folder, self.prefix = folder, prefix
        self.environment = dict(os.environ, WINEPREFIX=str(prefix), WINEDEBUG="-all",
                                WINEDLLOVERRIDES="mscoree,mshtml=")

    def windows_path(self, path):
        return "Z:" + str(path).replace("/", "\\")

    def start(self, folder=None, debug="-all", arguments=()):
        environment = dict(self.environment, WINEDEBUG=debug)
        return Program([WINE, self.windows_path((folder or self.folder) / "Tarvell.exe"), *arguments],
                       environment)

    def set_log_pixels(self, dots):
        subprocess.run([WINE, "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                        "/d", str(dots), "/f"], env=self.environment, check=True, capture_output=True)
        subprocess.run([WINESERVER, "-w"], env=self.environment, check=False)


def linux_program(path, scale, arguments=()):
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
    if scale != 1:
        environment["QT_SCALE_FACTOR"] = str(scale)
    return Program([str(path), *arguments], environment)


def linux_controls(path):
    """Every control of the Linux program's window that AT-SPI shows, as
    (role, name, (x, y, width, height)) in its client area at 96 dots per inch."""
    program = RunningProgram(str(path))
    try:
        window_x, window_y, _, _ = extents(program.main_window())
        found = []
        for accessible in descendants(program.main_window()):
            x, y, width, height = extents(accessible)
            if width > 0 and height > 0:
                found.append((accessible.getRoleName(), accessible.name, (x - window_x, y - window_y, width, height)))
        return found
    finally:
        program.kill()


def cell_colours(rows, scale):
    """The most frequent colour of each table cell of the two first rows."""
    colours = {}
    top = round(TABLE_AT[1] * scale)
    for row in range(2):
        left = round(TABLE_AT[0] * scale)
        for column, width in enumerate(COLUMN_WIDTHS):
            x0, x1 = left, left + round(width * scale)
            y0, y1 = top + round(row * ROW_HEIGHT * scale), top + round((row + 1) * ROW_HEIGHT * scale)
            counts = {}
            for y in range(y0, y1):
                for x in range(x0, x1):
                    counts[rows[y][x]] = counts.get(rows[y][x], 0) + 1
            colours[(row, column)] = max(counts, key=counts.get)
            left = x1
    return colours


def edges(rows, rect):
    """The pixels of rect where the picture changes colour to the right or
    below: where lines, frames and glyph strokes are, whatever their colours."""
    x, y, width, height = rect
    bottom, right = len(rows) - 1, len(rows[0]) - 1
    return {(i, j) for j in range(height) for i in range(width)
            if 0 <= y + j <= bottom and 0 <= x + i <= right
            and ((x + i < right and rows[y + j][x + i] != rows[y + j][x + i + 1])
                 or (y + j < bottom and rows[y + j][x + i] != rows[y + j + 1][x + i]))}


def best_offset(reference, picture, rect, reach=REACH):
    """Where the reference's edges in rect fit the picture's best: the offset
    and how alike the two sets of edges are there (twice the shared edges over
    both sets' sizes), the offset (0, 0) kept unless another fits better by
    more than TIE."""
    wanted = edges(reference, rect)

    def share_at(dx, dy):
        found = {(i + dx, j + dy) for i, j in edges(picture, (rect[0] + dx, rect[1] + dy, rect[2], rect[3]))}
        both = len(wanted) + len(found)
        return 2 * len(wanted & found) / both if both else 1.0

    best = ((0, 0), share_at(0, 0))
    for dy in range(-reach, reach + 1):
        for dx in range(-reach, reach + 1):
            share = share_at(dx, dy)
            if share > best[1] + (TIE if best[0] == (0, 0) else 0):
                best = ((dx, dy), share)
    return best


def scaled(rect, scale):
    return tuple(round(v * scale) for v in rect)


class Roads:
    def __init__(self, folder, linux, prefix, screenshots):
        self.wine = Wine(folder, prefix)
        self.linux = linux
        self.screenshots = screenshots
        self.controls = None
        self.notes = []

    # -- the window against the Linux window, at 1x and at 1.5x

    def shots(self, scale, dots, arguments, name):
        """The Windows program's window and the Linux one's, each started with
        arguments: their client sizes and pictures."""
        self.wine.set_log_pixels(dots)
        windows = self.wine.start(arguments=arguments)
        try:
            window = windows.wait_for_window()
            # The first paint and the deferred icon and bold face.
            time.sleep(1.5)
            wine_size = window_size(window)
            wine_shot = capture(window, self.screenshots / f"wine-{name}.png")
        finally:
            windows.kill()
            # The roads after this one click at 96 dots per inch.
            self.wine.set_log_pixels(96)
        linux = linux_program(self.linux, scale, arguments)
        try:
            window = linux.wait_for_window()
            time.sleep(1.5)
            linux_size = window_size(window)
            linux_shot = capture(window, self.screenshots / f"linux-{name}.png")
        finally:
            linux.kill()
        # At 1.5x the client area is 568.5 x 532.5: Wine rounds the half pixel up, Qt on X11 down.
        expected = (CLIENT[0] * scale, CLIENT[1] * scale)
        if any(abs(size[i] - expected[i]) > 1 for size in (wine_size, linux_size) for i in range(2)):
            raise DriveFailure(f"client area at {scale}x: Wine {wine_size}, Linux {linux_size}, expected {expected}")
        return wine_size, pixels(wine_shot), pixels(linux_shot)

    def compare_at(self, scale, dots):
        if self.controls is None:
            self.controls = linux_controls(self.linux)
        # As the user sees it, each in its native style: the table, which the
        # program paints itself, cell by cell in colour.
        wine_size, wine_pixels, linux_pixels = self.shots(scale, dots, (), f"{scale}x")
        wine_cells, linux_cells = cell_colours(wine_pixels, scale), cell_colours(linux_pixels, scale)
        differing = {cell: (linux_cells[cell], wine_cells[cell]) for cell in linux_cells
                     if linux_cells[cell] != wine_cells[cell]}
        if differing:
            raise DriveFailure(f"table cells at {scale}x (Linux, Wine): {differing}")
        self.notes.append(f"{scale}x native styles: client area {wine_size}, the table's cells alike")
        # In one style, control by control: each control's edges where the Linux program has them.
        _, wine_pixels, linux_pixels = self.shots(scale, dots, COMMON_STYLE, f"{scale}x-common-style")
        misplaced, shares = [], []
        for role, name, rect in self.controls:
            offset, share = best_offset(linux_pixels, wine_pixels, scaled(rect, scale))
            shares.append(f"{role} {name!r} {share:.0%}")
            if offset != (0, 0) or share < SAME:
                misplaced.append(f"{role} {name!r} {offset} ({share:.0%} of its edges alike there)")
        self.notes.append(f"{scale}x one style, edges alike per control: " + "; ".join(shares))
        if misplaced:
            raise DriveFailure(f"controls at {scale}x not where or not as the Linux program has them: {misplaced}")

    # -- the roads, by keys, read back through the copy and the boxes

    @contextlib.contextmanager
    def started(self):
        """The program as it ships, with its window up; ended when the road is done."""
        program = self.wine.start()
        try:
            program.wait_for_window()
            time.sleep(0.5)
            yield program
        finally:
            program.kill()

    def copied_table(self):
        """The table as the program copies it (Ctrl+Shift+C, from any control), by rows."""
        subprocess.run(["xclip", "-selection", "clipboard", "-i", "/dev/null"], check=False)
        press("ctrl+shift+c")
        return wait_for("the copied table", lambda: (bool(clipboard(None)), (clipboard(None) or "").splitlines()))

    def box_text(self, program):
        """The text of the message box over the window, copied by Ctrl+C; the box is closed with Enter."""
        wait_for("a message box", lambda: (len(windows_named("Tarvell")) > 1, windows_named("Tarvell")))
        subprocess.run(["xclip", "-selection", "clipboard", "-i", "/dev/null"], check=False)
        time.sleep(0.3)
        press("ctrl+c")
        text = wait_for("the box's text", lambda: (bool(clipboard(None)), clipboard(None)))
        press("Return")
        wait_for("the box closed", lambda: (len(windows_named("Tarvell")) == 1, windows_named("Tarvell")))
        return text

    def road_one_interval(self):
        with self.started() as program:
            add_by_keys("2000", "2330")
            rows = self.copied_table()
            # From the start field: End field, Add, Clear, Close, and the table, where Esc is the window's.
            press(*["Tab"] * 5)
            expected = ["Inicio\tFim\tDiurno\tNoturno\tTotal", "20:00\t23:30\t02:00\t01:43\t03:43",
                        "\tTotal\t02:00\t01:43\t03:43"]
            if rows != expected:
                raise DriveFailure(f"the copied table: {rows!r}")
            press("Escape")
            if not program.ended(10):
                raise DriveFailure("Esc on the table did not close the window")
            if program.process.returncode != 0:
                raise DriveFailure(f"exit status {program.process.returncode}")

    def road_mistyped_start(self):
        with self.started() as program:
            type_text("25")
            press("Return", "Return", "Return")
            text = self.box_text(program)
            if "Horário inválido !" not in text:
                raise DriveFailure(f"the warning read {text!r}")

    def road_refused_night_field(self):
        with self.started() as program:
            add_by_keys("2000", "2330")
            # Start, End, Add, Clear, Close, table, Minutos, night start.
            press(*["Tab"] * 7)
            # The first digit replaces the selected text, leaving the hour units unfilled.
            type_text("2")
            press("Tab")
            text = self.box_text(program)
            if "Invalid input value.  Use escape key to abandon changes." not in text:
                raise DriveFailure(f"the refusal read {text!r}")
            press("Escape")
            subprocess.run(["xclip", "-selection", "clipboard", "-i", "/dev/null"], check=False)
            press("ctrl+a", "ctrl+c")
            field = wait_for("the night start's text", lambda: (bool(clipboard(None)), clipboard(None)))
            if field != "22:00":
                raise DriveFailure(f"the night start after Esc read {field!r}")
            rows = self.copied_table()
            if rows[1:2] != ["20:00\t23:30\t02:00\t01:43\t03:43"]:
                raise DriveFailure(f"the table after the refused move: {rows!r}")
            press("Tab")
            if holds_within(lambda: len(windows_named("Tarvell")) > 1, 1.0):
                raise DriveFailure("Tab after Esc brought another warning")

    def road_emptied_weight(self):
        with self.started() as program:
            add_by_keys("0100", "0200")
            # Start, End, Add, Clear, Close, table, Minutos, night start, night end, check box, weight.
            press(*["Tab"] * 10)
            press("ctrl+a", "BackSpace")
            text = self.box_text(program)
            if "'' is not a valid integer value." not in text:
                raise DriveFailure(f"the error box read {text!r}")

    def road_paste(self):
        with self.started():
            lines = "seg 02/03 08:00 12:00 13:00 17:45\n"
            subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=lines.encode(), check=True)
            press("ctrl+shift+v")
            time.sleep(0.5)
            rows = self.copied_table()
            if rows[1:3] != ["08:00\t12:00\t04:00\t00:00\t04:00", "13:00\t17:45\t04:45\t00:00\t04:45"]:
                raise DriveFailure(f"the table after the paste: {rows!r}")

    def road_pick_and_undo(self):
        with self.started() as program:
            add_by_keys("0800", "1200")
            # A click on the first interval row takes it out, into the fields.
            x, y = round(TABLE_AT[0] + COLUMN_WIDTHS[0] / 2), round(TABLE_AT[1] + ROW_HEIGHT * 1.5)
            # Wine takes the pointer's window from a motion before the press: a press
            # that comes with the move can reach the window before Wine knows it is there.
            subprocess.run(["xdotool", "mousemove", "--window", str(program.window), str(x), str(y)], check=True)
            time.sleep(0.3)
            subprocess.run(["xdotool", "click", "1"], check=True)
            time.sleep(0.3)
            after_pick = self.copied_table()
            press("ctrl+z")
            time.sleep(0.3)
            after_undo = self.copied_table()
            if any(line.startswith("08:00") for line in after_pick) or not any(
                    line.startswith("08:00\t12:00") for line in after_undo):
                raise DriveFailure(f"picked {after_pick!r}, undone {after_undo!r}")

    def road_without_plugin(self, broken):
        """The program with its platforms\\qwindows.dll taken away, or not a
        library at all: one box with one line, Enter, status 1."""
        copy = pathlib.Path(tempfile.mkdtemp(prefix="tarvell-no-plugin-"))
        try:
            shutil.copytree(self.wine.folder, copy / "Tarvell")
            plugin = copy / "Tarvell" / "platforms" / "qwindows.dll"
            plugin.unlink()
            if broken:
                plugin.write_bytes(b"MZ, but not a library")
            # Wine's message box keeps its text from the clipboard, but its
            # trace channel names it as the box opens.
            program = self.wine.start(copy / "Tarvell", debug="-all,trace+msgbox")
            try:
                box = program.wait_for_window("Tarvell")
                line = wait_for("the box's text in Wine's trace", lambda: (
                    "MSGBOX_OnInit" in program.output(), program.output()))
                # A box with no window behind it is not given the focus by
                # the window manager on its own.
                run("xdotool", "windowactivate", "--sync", str(box))
                press("Return")
                if not program.ended(20):
                    raise DriveFailure(f"the program did not end after its box: {program.output()}")
                if program.process.returncode != 1:
                    raise DriveFailure(f"exit status {program.process.returncode}")
                boxes = [text for text in program.output().splitlines() if "MSGBOX_OnInit" in text]
                text = line[line.index("MSGBOX_OnInit"):].splitlines()[0]
                expected = ("o plugin de plataforma platforms\\\\qwindows.dll ao lado de Tarvell.exe n\\00e3o carrega."
                            if broken else
                            "falta o plugin de plataforma platforms\\\\qwindows.dll ao lado de Tarvell.exe.")
                if len(boxes) != 1 or expected not in text:
                    raise DriveFailure(f"the boxes read {boxes!r}")
                self.notes.append(f"{'broken' if broken else 'missing'} plugin: one box titled Tarvell, {text}")
            finally:
                program.kill()
        finally:
            shutil.rmtree(copy)


def report_road(label, directory, screenshot_name, road):
    """Runs road() and prints "passed LABEL (N s)", or "FAILED LABEL: why" with a
    screenshot of the screen as the failure left it; whether it passed."""
    started = time.monotonic()
    try:
        road()
    except Exception as failure:  # noqa: BLE001 - every failure of a road is reported the same way
        if not isinstance(failure, DriveFailure):
            traceback.print_exc()
        path = screenshot_of_road(directory, screenshot_name)
        print(f"FAILED {label}: {failure}\n       screenshot: {path}", flush=True)
        return False
    print(f"passed {label} ({time.monotonic() - started:.1f} s)", flush=True)
    return True


def main(argv):
    folder, linux, prefix, screenshots = (pathlib.Path(arg).resolve() for arg in argv[1:5])
    screenshots.mkdir(parents=True, exist_ok=True)
    roads = Roads(folder, linux, prefix, screenshots)
    every = {
        "window at 1x": lambda: roads.compare_at(1, 96),
        "window at 1.5x": lambda: roads.compare_at(1.5, 144),
        "one interval by keys, Esc closes": roads.road_one_interval,
        "mistyped start": roads.road_mistyped_start,
        "refused night field, Esc puts it back": roads.road_refused_night_field,
        "emptied weight": roads.road_emptied_weight,
        "paste of punch-card lines": roads.road_paste,
        "pick and undo": roads.road_pick_and_undo,
        "missing platform plugin": lambda: roads.road_without_plugin(broken=False),
        "broken platform plugin": lambda: roads.road_without_plugin(broken=True),
    }
    chosen = argv[5:] or list(every)
    results = []
    try:
        for name in chosen:
            results.append(report_road(name, str(screenshots), "wine-" + name.replace(" ", "-"), every[name]))
    finally:
        roads.wine.set_log_pixels(96)
    for note in roads.notes:
        print("  " + note)
    passed = sum(results)
    print(f"{passed} passed, {len(results) - passed} failed")
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
