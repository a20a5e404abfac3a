"""Roads through the real program on a real desktop, X11 or Wayland.

Each road starts a fresh program, drives it with the desktop's own input and
reads the window back the way a screen reader does (window_driver.py).

    tests/e2e/run.sh desktop|wayland PROGRAM [SCREENSHOT_DIR] [ROAD...]

Needs an accessibility-enabled D-Bus session and either DISPLAY with a window
manager, as run.sh's desktop suite sets them up, or WAYLAND_DISPLAY of sway,
as its wayland suite does.
"""

from road_case import RoadCase, road
from window_driver import (
    ADD_BUTTON,
    CLEAR_BUTTON,
    END_FIELD,
    NIGHT_END_FIELD,
    NIGHT_START_FIELD,
    START_FIELD,
    WEIGHT_FIELD,
    DriveFailure,
    RunningProgram,
    add_by_keys,
    click_at,
    clipboard,
    holds_within,
    press,
    type_text,
    wait_for,
)

# The five named columns: the empty sixth is not shown to assistive technology.
HEADER = ["Inicio", "Fim", "Diurno", "Noturno", "Total"]
BLANK_ROW = [""] * 5
# The totals row's empty start cell names the row for a screen reader.
TOTALS = "Linha de totais"

# Expected rows, worked out by hand for the default night period 22:00 to
# 05:00 and weight 1428: 90 night minutes weigh 102.852, shown as 01:43.
ROW_EVENING = ["20:00", "23:30", "02:00", "01:43", "03:43"]
ROW_MORNING = ["08:00", "12:00", "04:00", "00:00", "04:00"]
ROW_MORNING_HALF = ["08:30", "12:00", "03:30", "00:00", "03:30"]
ROW_AFTERNOON = ["13:00", "17:45", "04:45", "00:00", "04:45"]
TOTAL_EVENING = [TOTALS, "Total", "02:00", "01:43", "03:43"]
TOTAL_MORNING_EVENING = [TOTALS, "Total", "06:00", "01:43", "07:43"]
TOTAL_THREE = [TOTALS, "Total", "10:45", "01:43", "12:28"]

INVALID_TIME = "Horário inválido !"
INVALID_INPUT = "Invalid input value.  Use escape key to abandon changes."
EMPTIED_WEIGHT = {"text": "", "selection": [], "caret": 0, "focus": f"text {WEIGHT_FIELD!r}"}


# Conditions to wait for.


def expect_table(program, rows, what):
    wait_for(what, lambda: (program.rows() == rows, program.rows()))


def expect_fields(program, start, end, focus, what):
    expected = (start, end, focus)

    def probe():
        reading = (program.field_text(START_FIELD), program.field_text(END_FIELD), program.focused())
        return reading == expected, reading

    wait_for(f"{what} (start, end, focus)", probe)


def expect_empty_entry(program, what):
    expect_fields(program, "00:00", "00:00", f"text {START_FIELD!r}", what)


def expect_alert(program, text):
    def probe():
        reading = program.alert_reading()
        expected = {"title": "Tarvell", "labels": [text], "buttons": ["OK"]}
        return reading == expected, reading

    wait_for(f"the message box {text!r}", probe)


def close_alert_with_return(program):
    press("Return")
    wait_for("the message box closed", lambda: (program.alert() is None, program.alert_reading()))


def expect_focus_with_whole_text(program, field, what):
    """Waits for the field to have the focus, then reads whether its text is wholly selected."""
    wait_for(f"{what}: the focus in {field!r}", lambda: (program.focused() == f"text {field!r}", program.focused()))
    holds_within(lambda: program.field_selection(field) == [(0, len(program.field_text(field)))], 1.0)
    return program.field_reading(field)


def add_intervals(program, intervals, rows):
    for start, end in intervals:
        add_by_keys(start, end)
        expect_empty_entry(program, f"after adding {start} to {end}")
    expect_table(program, rows, "the table after adding the intervals")


def retype_after_warning(program, field, retyped, shown):
    """After the warning has closed: the focus back in the field, its text selected; retyping replaces it."""
    before = expect_focus_with_whole_text(program, field, "after the warning")
    type_text(retyped)
    wait_for(
        f"{field!r} after typing {retyped} straight after the warning (the field then was {before})",
        lambda: (program.field_text(field) == shown, program.field_text(field)),
    )
    if before["selection"] != [(0, 5)]:
        raise DriveFailure(f"{field!r} after the warning had not its whole text selected: {before}")


def night_start_refused_then_put_back(program, try_to_leave):
    """An incomplete night start that try_to_leave() cannot leave: the warning, the press
    dropped, the focus back on the hour units; Esc then puts the text back."""
    add_intervals(program, [("2000", "2330")], [ROW_EVENING, TOTAL_EVENING])
    # Start field, end field, Add, Clear, Close, table, the checked radio button, night start.
    press(*["Tab"] * 7)
    wait_for("the focus in the night start field", lambda: (program.focused() == f"text {NIGHT_START_FIELD!r}", program.focused()))
    # The first digit replaces the selected text, leaving the hour units unfilled.
    type_text("2")
    wait_for("the night start after typing 2", lambda: (program.field_text(NIGHT_START_FIELD) == "2_:__", program.field_text(NIGHT_START_FIELD)))
    try_to_leave()
    expect_alert(program, INVALID_INPUT)
    close_alert_with_return(program)
    wait_for(
        "the focus back in the night start field, caret on the hour units",
        lambda: (
            (program.focused(), program.field_caret(NIGHT_START_FIELD)) == (f"text {NIGHT_START_FIELD!r}", 1),
            program.field_reading(NIGHT_START_FIELD),
        ),
    )
    expect_table(program, [ROW_EVENING, TOTAL_EVENING], "the table after the refused move")
    press("Escape")
    wait_for("the night start after Esc", lambda: (program.field_text(NIGHT_START_FIELD) == "22:00", program.field_text(NIGHT_START_FIELD)))


def expect_focus_left_without_warning(program, field, what):
    wait_for(what, lambda: (program.focused() == f"text {field!r}", program.focused()))
    if program.alert() is not None:
        raise DriveFailure(f"a message box after {what}: {program.alert_reading()}")
    expect_table(program, [ROW_EVENING, TOTAL_EVENING], "the table after leaving the night field")


# The roads.


class DesktopRoads(RoadCase):
    """The desktop roads, X11 or Wayland: each starts a fresh program."""

    @road
    def test_one_interval_by_keys(self, program):
        wait_for("the header", lambda: (program.header() == HEADER, program.header()))
        expect_table(program, [BLANK_ROW], "the table at start")
        add_by_keys("2000", "2330")
        expect_table(program, [ROW_EVENING, TOTAL_EVENING], "the table after the interval")
        expect_empty_entry(program, "after the interval")
        reading = program.field_reading(START_FIELD)
        if reading["selection"] != [(0, 5)]:
            raise DriveFailure(f"the start field after the interval had not its whole text selected: {reading}")

    @road
    def test_mistyped_start_retyped(self, program):
        type_text("8:30")
        wait_for("the start field after typing 8:30", lambda: (program.field_text(START_FIELD) == "80:30", program.field_text(START_FIELD)))
        press("Return", "Return", "Return")
        expect_alert(program, INVALID_TIME)
        close_alert_with_return(program)
        retype_after_warning(program, START_FIELD, "0830", "08:30")
        press("Return")
        type_text("1200")
        press("Return", "Return")
        expect_table(program, [ROW_MORNING_HALF, [TOTALS, "Total", "03:30", "00:00", "03:30"]], "the table after the corrected interval")
        expect_empty_entry(program, "after the corrected interval")

    @road
    def test_mistyped_end_retyped(self, program):
        add_by_keys("0800", "2500")
        expect_alert(program, INVALID_TIME)
        expect_table(program, [BLANK_ROW], "the table while the warning is open")
        close_alert_with_return(program)
        retype_after_warning(program, END_FIELD, "1200", "12:00")
        if program.field_text(START_FIELD) != "08:00":
            raise DriveFailure(f"the start field after the warning: read {program.field_text(START_FIELD)!r}")
        press("Return", "Return")
        expect_table(program, [ROW_MORNING, [TOTALS, "Total", "04:00", "00:00", "04:00"]], "the table after the corrected interval")
        expect_empty_entry(program, "after the corrected interval")

    @road
    def test_night_field_refused_then_put_back(self, program):
        night_start_refused_then_put_back(program, lambda: press("Tab"))
        press("Tab")
        expect_focus_left_without_warning(program, NIGHT_END_FIELD, "the focus after Tab")

    @road
    def test_night_field_refused_to_a_click(self, program):
        # Clear would empty the table if the press were not dropped.
        night_start_refused_then_put_back(program, lambda: program.click_button(CLEAR_BUTTON))
        program.click_field(START_FIELD)
        expect_focus_left_without_warning(program, START_FIELD, "the focus after a click on the start field")

    @road
    def test_emptied_weight_then_retyped(self, program):
        add_intervals(program, [("2000", "2330")], [ROW_EVENING, TOTAL_EVENING])
        # End field, Add, Clear, Close, table, the checked radio button, the two night fields, the check box, the weight.
        press(*["Tab"] * 10)
        before = expect_focus_with_whole_text(program, WEIGHT_FIELD, "the weight field reached by Tab")
        if before["selection"] != [(0, 4)]:
            raise DriveFailure(f"the weight field reached by Tab had not its whole text selected: {before}")
        press("BackSpace")
        expect_alert(program, "'' is not a valid integer value.")
        close_alert_with_return(program)
        wait_for(
            "the focus back in the emptied weight",
            lambda: (program.field_reading(WEIGHT_FIELD) == EMPTIED_WEIGHT, program.field_reading(WEIGHT_FIELD)),
        )
        expect_table(program, [ROW_EVENING, TOTAL_EVENING], "the table after the failed recalculation")
        # 90 night minutes weigh 108 at weight 2000.
        type_text("2000")
        expect_table(
            program,
            [["20:00", "23:30", "02:00", "01:48", "03:48"], [TOTALS, "Total", "02:00", "01:48", "03:48"]],
            "the table after typing the weight 2000",
        )

    @road
    def test_pick_and_add_back(self, program):
        rows = [ROW_MORNING, ROW_EVENING, TOTAL_MORNING_EVENING]
        add_intervals(program, [("2000", "2330"), ("0800", "1200")], rows)
        click_at(*program.row_centre(0))
        expect_table(program, [ROW_EVENING, TOTAL_EVENING], "the table after picking the first row")
        expect_fields(program, "08:00", "12:00", f"text {START_FIELD!r}", "after picking the first row")
        program.click_button(ADD_BUTTON)
        expect_table(program, rows, "the table after adding the picked interval back")
        expect_empty_entry(program, "after adding the picked interval back")

    @road
    def test_clear_in_two_stages(self, program):
        rows = [ROW_MORNING, ROW_EVENING, TOTAL_MORNING_EVENING]
        add_intervals(program, [("2000", "2330"), ("0800", "1200")], rows)
        type_text("0715")
        press("Return")
        type_text("1200")
        expect_fields(program, "07:15", "12:00", f"text {END_FIELD!r}", "the typed fields")
        program.click_button(CLEAR_BUTTON)
        expect_empty_entry(program, "after the first Clear")
        expect_table(program, rows, "the table after the first Clear")
        program.click_button(CLEAR_BUTTON)
        expect_table(program, [BLANK_ROW], "the table after the second Clear")
        expect_empty_entry(program, "after the second Clear")
        wait_for("the header after the second Clear", lambda: (program.header() == HEADER, program.header()))

    @road
    def test_undo_redo_and_copy(self, program):
        rows = [ROW_MORNING, ROW_AFTERNOON, ROW_EVENING, TOTAL_THREE]
        add_intervals(program, [("2000", "2330"), ("0800", "1200"), ("1300", "1745")], rows)
        type_text("0715")
        program.click_button(CLEAR_BUTTON)
        program.click_button(CLEAR_BUTTON)
        expect_table(program, [BLANK_ROW], "the table after two Clears")
        press("ctrl+z")
        expect_table(program, rows, "the table after Ctrl+Z")
        press("ctrl+shift+z")
        expect_table(program, [BLANK_ROW], "the table after Ctrl+Shift+Z")
        press("ctrl+z")
        expect_table(program, rows, "the table after Ctrl+Z once more")
        expect_empty_entry(program, "before going to the table")
        # End field, Add, Clear, Close, table.
        press(*["Tab"] * 5)
        wait_for("the focus on the table", lambda: (program.focused().startswith("table"), program.focused()))
        press("ctrl+c")
        expected = [
            "Inicio\tFim\tDiurno\tNoturno\tTotal",
            "08:00\t12:00\t04:00\t00:00\t04:00",
            "13:00\t17:45\t04:45\t00:00\t04:45",
            "20:00\t23:30\t02:00\t01:43\t03:43",
            "\tTotal\t10:45\t01:43\t12:28",
        ]
        wait_for("the copied rows", lambda: ((clipboard(None) or "").splitlines() == expected, clipboard(None)))
        html = clipboard("text/html") or ""
        if "<table" not in html:
            raise DriveFailure(f"the copied rows as HTML: read {html!r}")

    def run_road(self, name, body):
        program = None

        def drive():
            nonlocal program
            program = RunningProgram(self.program_path)
            body(program)
            program.close()

        def details():
            """Where the window stood and what the program wrote, read before it is killed."""
            focus = ""
            if program is not None and program.process.poll() is None:
                try:
                    focus = f"; focus on {program.focused()}; table {program.rows()}"
                except Exception as unreadable:  # only for the report
                    focus = f"; the window could not be read ({unreadable})"
            written = program.stderr() if program is not None else ""
            return focus + (f"\n       the program's stderr: {written!r}" if written else "")

        try:
            self.drive(f"road {name}", f"desktop-{name}", drive, details)
        finally:
            if program is not None:
                program.kill()
