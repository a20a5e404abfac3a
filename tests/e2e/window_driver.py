#!/usr/bin/python3
"""The real program on a real desktop, driven and read back from outside.

Input goes in as the desktop's own input: on X11 real X input (XTEST, through
xdotool), on Wayland a virtual keyboard (wtype) and a virtual pointer
(wayland_pointer.py). The window is read back the way a screen reader reads
it, over AT-SPI: field texts and selections, the focused control, the table's
cells and the message boxes. Nothing here looks inside the program. Used by
the road suites (test_*.py) and by scripts/screenshot.sh; needs a D-Bus
session with accessibility on and either DISPLAY with a window manager
(desktop-session.sh) or WAYLAND_DISPLAY of a sway compositor
(wayland-session.sh).
"""

import json
import os
import subprocess
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

import pyatspi  # noqa: E402

WAIT_SECONDS = 5.0
POLL_SECONDS = 0.05
KEY_DELAY_MS = "15"

# Accessible names of the window's controls.
START_FIELD = "Início"
END_FIELD = "Fim"
NIGHT_START_FIELD = "Início do período noturno"
NIGHT_END_FIELD = "Fim do período noturno"
WEIGHT_FIELD = "Número do peso noturno"
ADD_BUTTON = "Adicionar"
CLEAR_BUTTON = "Limpar"
CLOSE_BUTTON = "Fechar"
# The table's name goes on to say how many intervals it holds ("Horas, 2 intervalos").
TABLE = "Horas"


class DriveFailure(Exception):
    """The window did not reach what was expected; the message says what was read."""


def wait_for(what, probe, seconds=WAIT_SECONDS):
    """Polls probe() until it returns (True, reading); fails with the last reading."""
    deadline = time.monotonic() + seconds
    while True:
        done, reading = probe()
        if done:
            return reading
        if time.monotonic() > deadline:
            raise DriveFailure(f"{what}: read {reading!r}")
        time.sleep(POLL_SECONDS)


def holds_within(condition, seconds):
    """Whether condition() becomes true within the time given."""
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(POLL_SECONDS)
    return True


# A Wayland session without X: the program runs natively on Wayland.
ON_WAYLAND = bool(os.environ.get("WAYLAND_DISPLAY")) and not os.environ.get("DISPLAY")


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def wtype(*arguments):
    subprocess.run(["wtype", *arguments], check=True)


def swaymsg(*arguments):
    done = subprocess.run(["swaymsg", "--raw", *arguments], capture_output=True, check=True)
    return json.loads(done.stdout)


def type_text(text):
    if ON_WAYLAND:
        wtype("-d", KEY_DELAY_MS, text)
    else:
        xdotool("type", "--delay", KEY_DELAY_MS, text)


def wtype_key(key):
    """wtype's words for one xdotool key: 'ctrl+shift+z' holds ctrl and shift around z."""
    *modifiers, name = key.split("+")
    words = [word for modifier in modifiers for word in ("-M", modifier)]
    words += ["-k", name]
    words += [word for modifier in reversed(modifiers) for word in ("-m", modifier)]
    return words


def press(*keys):
    """Presses keys one after the other, in xdotool's names ('Return', 'ctrl+z')."""
    if ON_WAYLAND:
        words = []
        for key in keys:
            words += (["-s", KEY_DELAY_MS] if words else []) + wtype_key(key)
        wtype(*words)
    else:
        xdotool("key", "--delay", KEY_DELAY_MS, *keys)


_wayland_pointer = None


def wayland_pointer():
    """The run's one virtual pointer, made at the first click."""
    global _wayland_pointer  # one pointer for the whole process, like one mouse
    if _wayland_pointer is None:
        from wayland_pointer import VirtualPointer  # only on Wayland

        layout = swaymsg("-t", "get_tree")["rect"]
        _wayland_pointer = VirtualPointer(layout["width"], layout["height"])
    return _wayland_pointer


def move_pointer_to(x, y):
    if ON_WAYLAND:
        wayland_pointer().move_to(x, y)
    else:
        # Waiting for the move with --sync hangs when no move is needed.
        xdotool("mousemove", str(x), str(y))


def move_pointer_away():
    """To the screen's corner, so that no tooltip opens over the window."""
    move_pointer_to(0, 0)


def click_at(x, y):
    """A left click at a point of the screen."""
    if ON_WAYLAND:
        move_pointer_to(x, y)
        wayland_pointer().click()
    else:
        # The server handles fake input in order: the press lands where the move went.
        xdotool("mousemove", str(x), str(y), "click", "1")
    move_pointer_away()


def screenshot(path):
    """The whole screen into a PNG file; a failed capture is reported, not raised."""
    command = ["grim", path] if ON_WAYLAND else ["import", "-window", "root", path]
    subprocess.run(command, check=False)


def screenshot_of_road(directory, name):
    """The whole screen into `name`.png in `directory`, for a failed road; its path."""
    path = os.path.join(directory, f"{name}.png")
    screenshot(path)
    return path


def clipboard(target=None):
    """The clipboard's text as the given type (default plain text), None when there is none."""
    if ON_WAYLAND:
        arguments = ["wl-paste", "--no-newline"] + (["--type", target] if target else [])
    else:
        arguments = ["xclip", "-o", "-selection", "clipboard"] + (["-t", target] if target else [])
    done = subprocess.run(arguments, capture_output=True, timeout=WAIT_SECONDS, check=False)
    return done.stdout.decode("utf-8", "replace") if done.returncode == 0 else None


def expect(condition, what):
    """Fails the road with `what` unless `condition` holds."""
    if not condition:
        raise DriveFailure(what)


def run_command(*command, **options):
    """Runs a command that must succeed and gives its standard output."""
    return subprocess.run(list(command), check=True, capture_output=True, text=True, **options).stdout


def set_clipboard(text):
    """Puts `text` on the X clipboard. xclip serves the selection from the
    background until another program takes it; it belongs to this session
    and goes with it."""
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode(), check=True)


def windows_named(pattern):
    """The visible X windows whose names match `pattern`."""
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern], capture_output=True, text=True)
    return result.stdout.split()


def activate(pattern, what, seconds=30.0):
    """Waits for a window named `pattern` (another program's, or the
    program's own) and gives it the input focus."""
    window = wait_for(what, lambda: (bool(windows_named(pattern)), windows_named(pattern)), seconds)[0]
    run_command("xdotool", "windowactivate", "--sync", window)
    run_command("xdotool", "windowfocus", "--sync", window)
    return window


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def sway_windows(pid):
    """The (x, y, width, height) of the client areas of process pid's windows, as sway places them."""
    found = []
    nodes = [swaymsg("-t", "get_tree")]
    while nodes:
        node = nodes.pop()
        nodes += node.get("nodes", []) + node.get("floating_nodes", [])
        if node.get("pid") == pid:
            if node.get("shell") != "xdg_shell":
                raise DriveFailure(f"the program's window is no Wayland client's: shell {node.get('shell')!r}")
            outer, inner = node["rect"], node["window_rect"]
            found.append((outer["x"] + inner["x"], outer["y"] + inner["y"], inner["width"], inner["height"]))
    return found


def descendants(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is None or child.getRoleName() == "table cell":
            continue
        yield child
        yield from descendants(child)


class RunningProgram:
    """One instance of the program and what AT-SPI shows of it."""

    def __init__(self, program):
        self._controls = {}
        self._screen_offset = None
        move_pointer_away()
        # What the program writes to stderr is kept: a warning there fails the road.
        self._stderr = tempfile.TemporaryFile()
        self.process = subprocess.Popen([program], stdin=subprocess.DEVNULL, stderr=self._stderr)
        try:
            self.application = wait_for("the program on the accessibility bus", self._find_application, 15.0)
            # Read every property afresh: the polls below must see the window as it is now.
            self.application.set_cache_mask(Atspi.Cache.NONE)
            wait_for("the window active with the focus in the start field", self._ready)
        except DriveFailure as failure:
            self.kill()
            written = self.stderr()
            raise DriveFailure(f"{failure}; the program's stderr: {written!r}" if written else str(failure)) from failure

    def _find_application(self):
        if self.process.poll() is not None:
            raise DriveFailure(f"the program ended at start with code {self.process.returncode}")
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.get_process_id() == self.process.pid:
                return True, application
        return False, "no application with the program's process id"

    def _ready(self):
        window = self.main_window()
        if window is None or not window.getState().contains(pyatspi.STATE_ACTIVE):
            return False, "window not active"
        return self.focused() == f"text {START_FIELD!r}", self.focused()

    def top_levels(self):
        return [self.application.getChildAtIndex(i) for i in range(self.application.childCount)]

    def main_window(self):
        for window in self.top_levels():
            if window is not None and window.getRoleName() != "alert" and window.name == "Tarvell":
                return window
        return None

    def control(self, role, name, named_first=False):
        """The one control of that role and name; named_first: whose name begins with `name,`."""
        key = (role, name)
        if key not in self._controls:
            found = [
                a
                for a in descendants(self.main_window())
                if a.getRoleName() == role and (a.name == name or (named_first and a.name.startswith(f"{name},")))
            ]
            if len(found) != 1:
                raise DriveFailure(f"expected one {role} named {name!r}, found {len(found)}")
            self._controls[key] = found[0]
        return self._controls[key]

    def focused(self):
        """The focused control as 'role name', or what holds the focus instead."""
        for window in self.top_levels():
            if window is None:
                continue
            if window.getRoleName() == "alert" and window.getState().contains(pyatspi.STATE_ACTIVE):
                return "the message box"
            for accessible in descendants(window):
                if accessible.getState().contains(pyatspi.STATE_FOCUSED):
                    return f"{accessible.getRoleName()} {accessible.name!r}"
        return "nothing"

    # Fields.

    def field_text(self, name):
        return self.control("text", name).queryText().getText(0, -1)

    def field_selection(self, name):
        text = self.control("text", name).queryText()
        return [tuple(text.getSelection(i)) for i in range(text.getNSelections())]

    def field_caret(self, name):
        return self.control("text", name).queryText().caretOffset

    def field_reading(self, name):
        return {
            "text": self.field_text(name),
            "selection": self.field_selection(name),
            "caret": self.field_caret(name),
            "focus": self.focused(),
        }

    # Table.

    def table(self):
        return self.control("table", TABLE, named_first=True).queryTable()

    def header(self):
        table = self.table()
        return [table.getColumnHeader(col).name for col in range(table.nColumns)]

    def rows(self):
        """The cells' texts, row by row. A table that changes while it is read
        (a cell gone between the count of rows and its reading) is read again."""

        def reading():
            table = self.table()
            rows = []
            for row in range(table.nRows):
                cells = [table.getAccessibleAt(row, col) for col in range(table.nColumns)]
                if None in cells:
                    return False, "a cell went away while the table was read"
                rows.append([cell.name for cell in cells])
            # The totals row's sums are named with their column ("Diurno
            # 02:00") for a screen reader; a road compares what the cells show.
            if rows:
                header = [table.getColumnHeader(col).name for col in range(table.nColumns)]
                rows[-1] = [name.removeprefix(f"{header[col]} ") if col >= 2 else name for col, name in enumerate(rows[-1])]
            return True, rows

        return wait_for("a whole reading of the table", reading)

    def row_centre(self, row):
        return self.centre_of(self.table().getAccessibleAt(row, 0))

    # Places on the screen.

    def centre_of(self, accessible):
        """The centre of a control of the main window, in screen pixels."""
        x, y, width, height = extents(accessible)
        offset_x, offset_y = self.screen_offset()
        return offset_x + x + width // 2, offset_y + y + height // 2

    def screen_offset(self):
        """What to add to AT-SPI's coordinates to reach the screen's.

        On X11 they are the screen's. A Wayland client does not know where its
        window is (sway places it, the program's own move() does nothing), so
        there the main window's client area is looked up in sway's tree, told
        apart from a message box by its size.
        """
        if not ON_WAYLAND:
            return 0, 0
        if self._screen_offset is None:
            x, y, width, height = extents(self.main_window())
            placed = [(left, top) for left, top, w, h in sway_windows(self.process.pid) if (w, h) == (width, height)]
            if len(placed) != 1:
                raise DriveFailure(f"the window ({width}x{height}) among sway's windows: {sway_windows(self.process.pid)}")
            self._screen_offset = (placed[0][0] - x, placed[0][1] - y)
        return self._screen_offset

    # Clicks.

    def click_button(self, name):
        click_at(*self.centre_of(self.control("push button", name)))

    def click_field(self, name):
        click_at(*self.centre_of(self.control("text", name)))

    # Message boxes.

    def alert(self):
        for window in self.top_levels():
            if window is not None and window.getRoleName() == "alert":
                return window
        return None

    def alert_reading(self):
        box = self.alert()
        if box is None:
            return None
        labels = [a.name for a in descendants(box) if a.getRoleName() == "label"]
        buttons = [a.name for a in descendants(box) if a.getRoleName() == "push button"]
        return {"title": box.name, "labels": labels, "buttons": buttons}

    def close(self):
        """Closes the window with its Close button and checks the exit code."""
        self.click_button(CLOSE_BUTTON)
        try:
            code = self.process.wait(timeout=WAIT_SECONDS)
        except subprocess.TimeoutExpired as timeout:
            raise DriveFailure("the window did not close on the Close button") from timeout
        if code != 0:
            raise DriveFailure(f"the program ended with code {code}")
        if self.stderr():
            raise DriveFailure("the program wrote to stderr")

    def stderr(self):
        self._stderr.seek(0)
        return self._stderr.read().decode("utf-8", "replace")

    def kill(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=2)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def add_by_keys(start, end):
    """The keyboard road of one interval: start, Enter, end, Enter, Enter."""
    type_text(start)
    press("Return")
    type_text(end)
    press("Return", "Return")
