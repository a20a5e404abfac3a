#!/usr/bin/python3
"""The real program on a real X display, driven and read back from outside.

Input goes in as real X input (XTEST, through xdotool); the window is read
back the way a screen reader reads it, over AT-SPI: field texts and
selections, the focused control, the table's cells and the message boxes.
Nothing here looks inside the program. Used by the desktop roads and by
scripts/screenshot.sh; needs DISPLAY, a window manager and a D-Bus session
with accessibility on (scripts/lib/desktop-session.sh).
"""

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


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def type_text(text):
    xdotool("type", "--delay", KEY_DELAY_MS, text)


def press(*keys):
    xdotool("key", "--delay", KEY_DELAY_MS, *keys)


def move_pointer_away():
    """To the screen's corner, so that no tooltip opens over the window."""
    xdotool("mousemove", "0", "0")


def click_at(x, y):
    # The server handles fake input in order: the press lands where the move
    # went. (Waiting for the move with --sync hangs when no move is needed.)
    xdotool("mousemove", str(x), str(y), "click", "1")
    move_pointer_away()


def centre_of(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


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
        move_pointer_away()
        # What the program writes to stderr is kept for the roads to read.
        self._stderr = tempfile.TemporaryFile()
        self.process = subprocess.Popen([program], stdin=subprocess.DEVNULL, stderr=self._stderr)
        self.application = wait_for("the program on the accessibility bus", self._find_application, 15.0)
        # Read every property afresh: the polls below must see the window as it is now.
        self.application.set_cache_mask(Atspi.Cache.NONE)
        wait_for("the window active with the focus in the start field", self._ready)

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
        table = self.table()
        return [[table.getAccessibleAt(row, col).name for col in range(table.nColumns)] for row in range(table.nRows)]

    def row_centre(self, row):
        return centre_of(self.table().getAccessibleAt(row, 0))

    # Buttons.

    def click_button(self, name):
        click_at(*centre_of(self.control("push button", name)))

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
