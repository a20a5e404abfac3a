"""What the real screen reader says on roads through the real program.

Orca runs beside the program (run.sh's screenreader suite starts it); each
road starts a fresh program, drives it with real X input and checks what Orca
speaks, read from Orca's debug log, in the user's language (pt_BR). The
window is driven and its state read as the desktop roads do it
(window_driver.py).

    tests/e2e/run.sh screenreader PROGRAM [LOG_DIR] [ROAD...]

Orca's debug log is named by TARVELL_E2E_ORCA_LOG.
"""

import collections
import os
import re
import subprocess
import tempfile
import time

from road_case import RoadCase, road
from window_driver import (
    CLOSE_BUTTON as CLOSE_BUTTON_NAME,
    DriveFailure,
    RunningProgram,
    press,
    type_text,
    wait_for,
)

ORCA_START_SECONDS = 60.0
SPEECH_SECONDS = 8.0
# How long Orca must stay quiet before what it said is taken as complete.
QUIET_SECONDS = 0.8
# How long Orca's log must stand still before Orca is taken to be idle, with
# every event it was sent handled.
IDLE_SECONDS = 0.3

SPEECH_LINE = re.compile(r"SPEECH OUTPUT: '(.*)'\s*\[?\{.*\}\]?\s*$")
# Orca writes a message of several lines as it is: the first line opens with
# SPEECH_START, and the message runs on until a line closes with SPEECH_END.
SPEECH_START = re.compile(r"SPEECH OUTPUT: '(.*)$")
SPEECH_END = re.compile(r"^(.*)'\s*\[?\{.*\}\]?\s*$")
KEY_NOT_CLAIMED = re.compile(r'^QSpiApplication::keyEventError +"org\.freedesktop\.DBus\.Error\.NoReply"')
# When one key times out, Qt hands every key still waiting to the program at
# once; the screen reader's late answers for those keys then find Qt's queue
# empty, and Qt says so with this line.
LATE_KEY_ANSWER = re.compile(r"^QSpiApplication::notifyKeyboardListenerCallback with no queued key called$")

# What Orca says, under pt_BR.UTF-8, as it speaks it.
START_FIELD = ["Início texto.", "00:00 selecionado."]
END_FIELD = ["Fim texto.", "00:00 selecionado."]
ADD_BUTTON = ["Adicionar botão de apertar."]
CLEAR_BUTTON = ["Limpar botão de apertar."]
CLOSE_BUTTON = ["Fechar botão de apertar."]
MINUTES_RADIO = ["Minutos.", "selecionado botão de opção"]
CENTESIMAL_RADIO = ["Centesimal.", "selecionado botão de opção"]
NIGHT_START_FIELD = ["Início do período noturno texto.", "22:00 selecionado."]
NIGHT_END_FIELD = ["Fim do período noturno texto.", "05:00 selecionado."]
WEIGHT_CHECK_BOX = ["Peso noturno caixa de seleção selecionada."]
WEIGHT_FIELD = ["Número do peso noturno texto.", "1428 selecionado."]
EMPTY = "Tabela vazia."
EVENING = "1 intervalo; totais: diurno 2 horas, noturno 1 hora e 43 minutos, total 3 horas e 43 minutos."
MORNING_EVENING = "2 intervalos; totais: diurno 6 horas, noturno 1 hora e 43 minutos, total 7 horas e 43 minutos."
MORNING = "1 intervalo; totais: diurno 4 horas, noturno 0 minutos, total 4 horas."
WORKDAY_MINUTES = "1 intervalo; totais: diurno 9 horas e 43 minutos, noturno 0 minutos, total 9 horas e 43 minutos."
WORKDAY_CENTESIMAL = "1 intervalo; totais: diurno 9,72 horas, noturno 0 horas, total 9,72 horas."
CENTESIMAL_WEIGHTED = "1 intervalo; totais: diurno 2 horas, noturno 1,72 hora, total 3,72 horas."
CENTESIMAL_UNWEIGHTED = "1 intervalo; totais: diurno 2 horas, noturno 1,50 hora, total 3,50 horas."
EVENING_ROW = ["20:00.", "23:30.", "02:00.", "01:43.", "03:43."]
MORNING_ROW = ["08:00.", "12:00.", "04:00.", "00:00.", "04:00."]
SELECTION_DELETED = "Seleção apagada."
NOTICE = "notificação "
REPORT_LINES = (
    "01/12/2026 Seg 07:58 12:01 13:02 17:05 Normais 08:00 Extras 00:06\n"
    "02/12/2026 Ter FOLGA\n"
    "03/12/2026 Qua 07:58 12:01 13:02\n"
)

WEIGHT_EMPTY = "o Número do peso noturno está vazio."
WEIGHT_ERROR = ["alerta Tarvell.", "'' is not a valid integer value.", "OK botão de apertar."]


def added(start, end):
    """What Orca says of an Add of start..end (digits as typed), before the results."""
    return f"Intervalo de {start[:2]}:{start[2:]} a {end[:2]}:{end[2:]} adicionado. "


def not_computed(count):
    """The results after a failed pass over `count` intervals."""
    return f"{count} intervalos; totais não calculados: {WEIGHT_EMPTY}"


def orca_key(key):
    """Orca's own modifier (Insert) with `key`."""
    subprocess.run(["xdotool", "keydown", "Insert", "key", key, "keyup", "Insert"], check=True)


def heard_as(text):
    """What espeak-ng's pt-BR voice makes of `text`, in its phoneme mnemonics."""
    spoken = subprocess.run(
        ["espeak-ng", "-q", "-v", "pt-br", "-x", text], check=True, capture_output=True, text=True
    )
    return spoken.stdout


class SpeechLog:
    """What Orca has spoken, read from its debug log as it grows."""

    def __init__(self, path):
        self.path = path
        self._offset = 0
        self._partial = ""
        self._running = None  # the lines so far of a message still open
        self.spoken = []
        self._mark = 0
        self._last_heard = time.monotonic()
        self._last_logged = time.monotonic()

    def _read(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self._offset)
                data = log.read()
        except FileNotFoundError:
            return
        self._offset += len(data)
        if data:
            self._last_logged = time.monotonic()
        lines = (self._partial + data.decode("utf-8", "replace")).split("\n")
        self._partial = lines.pop()
        for line in lines:
            self._take(line)

    def _take(self, line):
        if self._running is not None:
            closed = SPEECH_END.match(line)
            if closed is None:
                self._running.append(line)
                return
            self._running.append(closed.group(1))
            self._heard("\n".join(self._running))
            self._running = None
            return
        found = SPEECH_LINE.search(line)
        if found:
            self._heard(found.group(1))
            return
        opened = SPEECH_START.search(line)
        if opened:
            self._running = [opened.group(1)]

    def _heard(self, utterance):
        self.spoken.append(utterance.rstrip())
        self._last_heard = time.monotonic()

    def since_mark(self):
        self._read()
        return self.spoken[self._mark :]

    def mark(self):
        """From now on, expectations are about what Orca says after this."""
        self._read()
        self._mark = len(self.spoken)

    def expect(self, what, utterances, seconds=SPEECH_SECONDS):
        """Waits until Orca has said `utterances`, in this order (other words may come between)."""

        def probe():
            heard = self.since_mark()
            position = 0
            for index, utterance in enumerate(heard):
                if position < len(utterances) and utterance == utterances[position]:
                    position += 1
                    if position == len(utterances):
                        return True, index
            return False, heard

        last = wait_for(f"Orca {what}: expected {utterances}", probe, seconds)
        self._mark += last + 1

    def expect_only(self, what, utterances, seconds=SPEECH_SECONDS):
        """Waits until Orca falls quiet, then checks it said these and nothing else, in any order."""
        wanted = collections.Counter(utterances)

        def probe():
            heard = self.since_mark()
            quiet = time.monotonic() - self._last_heard > QUIET_SECONDS
            done = quiet and collections.Counter(heard) >= wanted
            return done, heard

        heard = wait_for(f"Orca {what}: expected {utterances}", probe, seconds)
        if collections.Counter(heard) != wanted:
            raise DriveFailure(f"Orca {what}: expected only {utterances}, heard {heard}")
        self.mark()

    def wait_idle(self):
        """Waits until Orca has handled every event sent so far: it logs each
        one as it handles it."""

        def probe():
            self._read()
            return time.monotonic() - self._last_logged > IDLE_SECONDS, "still logging"

        wait_for("Orca to handle its events", probe, SPEECH_SECONDS)

    def wait_ready(self):
        wait_for("Orca to start", lambda: ("Leitor de tela ativado." in self.since_mark(), self.since_mark()), ORCA_START_SECONDS)
        self.mark()


class Road:
    """One run of the program with Orca listening."""

    def __init__(self, program_path, speech):
        self.speech = speech
        speech.mark()
        self.program = RunningProgram(program_path)
        self.speech.expect("at start", START_FIELD + [EMPTY])

    def keys(self, *keys):
        press(*keys)

    def type(self, text):
        type_text(text)

    # Each hearing ends when Orca is idle, as a user who listens to the end
    # before the next key: Orca tells a selection deleted or left only when
    # it has taken in the field's focus and selection, which on a busy
    # machine it may do after it has spoken the focus.
    def hear(self, what, utterances, seconds=SPEECH_SECONDS):
        self.speech.expect(what, utterances, seconds)
        self.speech.wait_idle()

    def hear_only(self, what, utterances):
        self.speech.expect_only(what, utterances)
        self.speech.wait_idle()

    def focus(self, expected):
        wait_for(f"the focus on {expected}", lambda: (self.program.focused() == expected, self.program.focused()))

    def add_by_keys(self, start, end, summary):
        """Start digits, Enter, end digits, Enter, Enter, each step heard."""
        self.type(start)
        self.keys("Return")
        self.hear("on Enter from the start field", END_FIELD)
        self.type(end)
        self.keys("Return")
        self.hear("on Enter from the end field", ADD_BUTTON)
        self.keys("Return")
        self.hear("after the Add", START_FIELD + [added(start, end) + summary])

    def type_over_selection(self, text, what):
        """Types into a field whose text is selected, as a listener would: the
        first character, which deletes the selection, then the rest."""
        self.type(text[0])
        self.hear_only(f"typing {text[0]} over the selection {what}", [text[0], SELECTION_DELETED])
        self.type(text[1:])
        self.hear_only(f"typing {text[1:]} {what}", list(text[1:]))

    def finish(self):
        """Closes the window with its Close button; the program must end with
        code 0 and write nothing to stderr, no accessibility warning
        ("qt.accessibility.atspi: ValueChanged event and no ValueInterface")
        above all. Qt's complaint that the screen reader did not claim a key
        within its 100 ms is no fault of the program's (Qt then hands the key
        to the program itself), and on a loaded machine it comes with most keys;
        nor is the screen reader's late answer that follows such a timeout."""
        self.program.click_button(CLOSE_BUTTON_NAME)
        try:
            code = self.program.process.wait(timeout=SPEECH_SECONDS)
        except subprocess.TimeoutExpired as timeout:
            raise DriveFailure("the window did not close on the Close button") from timeout
        if code != 0:
            raise DriveFailure(f"the program ended with code {code}")
        written = lines_not_from_key_timeouts(self.program.stderr().splitlines())
        if written:
            raise DriveFailure(f"the program wrote to stderr: {written}")

    def kill(self):
        self.program.kill()


def lines_not_from_key_timeouts(lines):
    """The program's stderr lines less Qt's notes on keys the screen reader
    answered too late; a late answer counts as such only after a timeout."""
    written = []
    timed_out = False
    for line in lines:
        if KEY_NOT_CLAIMED.search(line):
            timed_out = True
        elif not (timed_out and LATE_KEY_ANSWER.search(line)):
            written.append(line)
    return written


class ListeningRoads(RoadCase):
    """Roads that each start a fresh program with Orca listening: a road of
    `road_type`, its failure screenshot named with `screenshot_prefix`."""

    road_type = Road
    screenshot_prefix = "screenreader"

    def run_road(self, name, body):
        current = None

        def drive():
            nonlocal current
            current = self.road_type(self.program_path, self.speech)
            body(current)
            current.finish()

        try:
            self.drive(f"road {name}", f"{self.screenshot_prefix}-{name}", drive)
        finally:
            if current is not None:
                current.kill()


class ScreenReaderRoads(ListeningRoads):
    """The screen-reader roads: each starts a fresh program with Orca listening."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.speech = SpeechLog(os.environ["TARVELL_E2E_ORCA_LOG"])
        cls.speech.wait_ready()

    @road
    def test_one_interval_by_keys(self, r):
        # Each digit is echoed; the selected text goes as the first digit replaces it.
        r.type_over_selection("2000", "in the start field")
        # Orca's flat review reads the line with the field's whole value.
        r.keys("KP_Up")
        r.hear("reading the current line", ["20:00 00:00 Adicionar Limpar Fechar"])
        r.keys("Return")
        r.hear("on Enter from the start field", END_FIELD + [EMPTY])
        r.type_over_selection("2330", "in the end field")
        r.keys("Return")
        r.hear("on Enter from the end field", ADD_BUTTON)
        r.keys("Return")
        r.hear("after the Add", ["enter"] + START_FIELD + [added("2000", "2330") + EVENING])

    @road
    def test_tab_round(self, r):
        r.add_by_keys("2000", "2330", EVENING)
        steps = [
            END_FIELD,
            ADD_BUTTON,
            CLEAR_BUTTON,
            CLOSE_BUTTON,
            ["Horas, 1 intervalo.", "tabela com 2 linhas 5 colunas"] + EVENING_ROW,
            MINUTES_RADIO,
            NIGHT_START_FIELD,
            NIGHT_END_FIELD,
            WEIGHT_CHECK_BOX,
            WEIGHT_FIELD,
            START_FIELD + [EVENING],
        ]
        for spoken in steps:
            r.keys("Tab")
            r.hear("on Tab", ["tab"] + spoken)
        r.keys("shift+Tab")
        r.hear("on Shift+Tab from the start field", WEIGHT_FIELD)
        r.keys("shift+Tab")
        r.hear("on Shift+Tab", WEIGHT_CHECK_BOX)

    @road
    def test_mistyped_start_warned(self, r):
        r.type("8:30")
        r.keys("Return")
        r.hear("on Enter from the start field", END_FIELD)
        r.keys("Return")
        r.hear("on Enter from the end field", ADD_BUTTON)
        r.keys("Return")
        r.hear("the warning", ["alerta Tarvell.", "Horário inválido !", "OK botão de apertar."])
        r.keys("Return")
        r.hear("back in the start field", ["Início texto.", "80:30 selecionado.", EMPTY])
        r.add_by_keys("0830", "1200", "1 intervalo; totais: diurno 3 horas e 30 minutos, noturno 0 minutos, total 3 horas e 30 minutos.")

    @road
    def test_night_field_refused_and_put_back(self, r):
        r.add_by_keys("2000", "2330", EVENING)
        r.keys("shift+Tab")
        r.hear("on Shift+Tab", WEIGHT_FIELD)
        r.keys("shift+Tab", "shift+Tab", "shift+Tab")
        r.hear("on Shift+Tab to the night start", NIGHT_START_FIELD)
        r.type("2")
        r.hear("typing in the night start", ["2", SELECTION_DELETED])
        r.keys("Tab")
        r.hear(
            "the refusal",
            ["alerta Tarvell.", "Invalid input value.  Use escape key to abandon changes.", "OK botão de apertar."],
        )
        r.keys("Return")
        r.hear("back in the night start", ["Início do período noturno texto.", "2_:__"])
        r.keys("Escape")
        r.keys("Tab")
        r.hear("on Tab after Esc", NIGHT_END_FIELD)
        r.keys("shift+Tab")
        r.hear("the night start put back", NIGHT_START_FIELD)

    @road
    def test_table_cell_by_cell(self, r):
        r.add_by_keys("2000", "2330", EVENING)
        r.add_by_keys("0800", "1200", MORNING_EVENING)
        r.keys("Tab", "Tab", "Tab", "Tab", "Tab")
        r.hear("on Tab into the table", ["Horas, 2 intervalos.", "tabela com 3 linhas 5 colunas"] + MORNING_ROW)
        for header, cell in [("Fim", "12:00"), ("Diurno", "04:00"), ("Noturno", "00:00"), ("Total", "04:00")]:
            r.keys("Right")
            r.hear(f"on Right to {header}", [f"{header} cabeçalho de coluna {cell}."])
        r.keys("KP_Enter")
        r.hear("on Where Am I", ["tabela.", "Total.", "célula de tabela.", "04:00.", "coluna 5 de 5 linha 1 de 3."])
        r.keys("End")
        r.hear("on the totals row", ["Linha de totais.", "Total.", "Diurno 06:00.", "Noturno 01:43.", "Total 07:43."])
        # Up picks the evening interval: it leaves the table for the fields.
        r.keys("Up")
        r.hear(
            "after the pick",
            [
                "Início texto.",
                "20:00 selecionado.",
                "Intervalo de 20:00 a 23:30 tirado da tabela para Início e Fim. " + MORNING,
            ],
        )
        r.keys("ctrl+z")
        r.hear(
            "after Ctrl+Z",
            [NOTICE + "Desfeito: intervalo de 20:00 a 23:30 de volta à tabela. Início e Fim limpos. " + MORNING_EVENING],
        )
        r.keys("ctrl+shift+z")
        r.hear(
            "after Ctrl+Shift+Z",
            [
                NOTICE + "Refeito: intervalo de 20:00 a 23:30 tirado da tabela para Início e Fim. "
                "Início volta a 20:00 e Fim a 23:30. " + MORNING
            ],
        )
        # Clear empties the fields first, then the table.
        r.keys("Tab", "Tab", "Tab")
        r.hear("on Tab to Clear", CLEAR_BUTTON)
        r.keys("Return")
        r.hear("after the first Clear", START_FIELD + ["Campos limpos. " + MORNING])
        r.keys("Tab", "Tab", "Tab")
        r.hear("on Tab to Clear", CLEAR_BUTTON)
        r.keys("Return")
        r.hear("after the second Clear", START_FIELD + ["Tabela limpa: 1 intervalo retirado. " + EMPTY])

    @road
    def test_settings_results(self, r):
        r.add_by_keys("2000", "2330", EVENING)
        r.keys("Tab", "Tab", "Tab", "Tab", "Tab", "Tab")
        r.hear("on Tab to the radio buttons", MINUTES_RADIO)
        r.keys("Right")
        r.hear("choosing Centesimal", CENTESIMAL_RADIO + [CENTESIMAL_WEIGHTED])
        r.keys("Tab", "Tab", "Tab")
        r.hear("on Tab to the check box", WEIGHT_CHECK_BOX)
        r.keys("space")
        r.hear("weighting off", ["não selecionada", NOTICE + CENTESIMAL_UNWEIGHTED])
        r.keys("space")
        r.hear("weighting on", ["selecionada", NOTICE + CENTESIMAL_WEIGHTED])
        r.keys("Tab")
        r.hear("on Tab to the weight", WEIGHT_FIELD)
        r.type("0")
        r.hear("a new weight", [SELECTION_DELETED, NOTICE + CENTESIMAL_UNWEIGHTED])
        # Where Am I reads the field with the results.
        r.keys("KP_Enter")
        r.hear("on Where Am I", ["Número do peso noturno texto.", "0.", CENTESIMAL_UNWEIGHTED])
        r.focus("text 'Número do peso noturno'")

    @road
    def test_typing_like_a_line_edit(self, r):
        """The clock field and the stock line edit of the weight, side by side."""
        r.keys("shift+Tab")
        r.hear("on Shift+Tab to the weight", WEIGHT_FIELD + [EMPTY])
        r.type_over_selection("1500", "in the weight")
        r.keys("KP_Up")
        r.hear("reading the weight's line", ["Período noturno 22:00 as 05:00 selecionada Peso noturno 1500"])
        r.keys("Tab")
        r.hear("on Tab to the start field", START_FIELD + [EMPTY])
        r.type_over_selection("1500", "in the start field")
        r.keys("KP_Up")
        r.hear("reading the start field's line", ["15:00 00:00 Adicionar Limpar Fechar"])
        # End leaves the selection, Backspace takes the last digit: the same words in both.
        r.keys("shift+Tab")
        r.hear("on Shift+Tab to the weight", ["Número do peso noturno texto.", "1500 selecionado.", EMPTY])
        r.keys("End")
        r.hear_only("End in the weight", ["Texto não selecionado."])
        r.keys("BackSpace")
        r.hear_only("Backspace in the weight", ["backspace", "0"])
        r.keys("Tab")
        r.hear("on Tab to the start field", ["Início texto.", "15:00 selecionado.", EMPTY])
        r.keys("End")
        r.hear_only("End in the start field", ["Texto não selecionado."])
        r.keys("BackSpace")
        r.hear_only("Backspace in the start field", ["backspace", "0"])

    # ---- The hard roads: a failed pass, undo and redo, Esc, the totals from
    # anywhere, no noise, the window's title, durations that sound like them.

    @road
    def test_failed_pass_told(self, r):
        r.add_by_keys("2000", "2330", EVENING)
        r.add_by_keys("0800", "1200", MORNING_EVENING)
        r.keys("shift+Tab")
        r.hear("on Shift+Tab to the weight", WEIGHT_FIELD)
        r.keys("BackSpace")
        r.hear("emptying the weight", WEIGHT_ERROR)
        # Back from the box: the field and why the totals are missing, nothing else.
        r.keys("Return")
        r.hear_only("back from the box", ["enter", "Número do peso noturno texto.", not_computed(2)])
        r.keys("Tab")
        r.hear("on Tab to the start field", START_FIELD + [not_computed(2)])
        # An Add whose pass fails still says what it put into the table.
        r.keys("Return", "Return")
        r.hear("on Enter, Enter", ADD_BUTTON)
        r.keys("Return")
        r.hear("the Add's box", WEIGHT_ERROR)
        r.keys("Return")
        r.hear(
            "back from the Add's box",
            ["Adicionar botão de apertar.", "Intervalo de 00:00 a 00:00 adicionado. " + not_computed(3)],
        )
        r.keys("Tab", "Tab", "Tab")
        r.hear("on Tab into the table", ["Horas, 3 intervalos.", "tabela com 4 linhas 5 colunas"])
        # A pick whose pass fails says where the interval went.
        r.keys("Down")
        r.hear("the pick's box", WEIGHT_ERROR)
        r.keys("Return")
        r.hear(
            "back from the pick's box",
            [NOTICE + "Intervalo de 08:00 a 12:00 tirado da tabela para Início e Fim. " + not_computed(2)],
        )

    @road
    def test_undo_redo_and_esc_told(self, r):
        r.add_by_keys("2000", "2330", EVENING)
        r.keys("ctrl+z")
        r.hear(
            "after Ctrl+Z",
            [NOTICE + "Desfeito: intervalo de 20:00 a 23:30 retirado. Início volta a 20:00 e Fim a 23:30. " + EMPTY],
        )
        r.keys("ctrl+z")
        r.hear("after Ctrl+Z with nothing left", [NOTICE + "Nada a desfazer."])
        r.keys("ctrl+shift+z")
        r.hear(
            "after Ctrl+Shift+Z",
            [NOTICE + "Refeito: intervalo de 20:00 a 23:30 adicionado. Início e Fim limpos. " + EVENING],
        )
        r.keys("ctrl+shift+z")
        r.hear("after Ctrl+Shift+Z with nothing left", [NOTICE + "Nada a refazer."])
        # Esc puts the night start back, and says so whatever was typed.
        r.keys("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
        r.hear("on Shift+Tab to the night start", NIGHT_START_FIELD)
        for typed in ["2", "23", "2300"]:
            r.type(typed)
            r.speech.wait_idle()
            r.keys("Escape")
            r.hear(f"Esc after {typed}", [NOTICE + "Valor de volta: 22:00."])

    @road
    def test_totals_from_anywhere(self, r):
        r.add_by_keys("2000", "2330", EVENING)
        r.keys("Tab", "Tab", "Tab", "Tab", "Tab", "Tab")
        r.hear("on Tab to the radio buttons", MINUTES_RADIO)
        # Where Am I where Enter does nothing, should the key reach the program.
        r.keys("KP_Enter")
        r.hear("on Where Am I on Minutos", ["Minutos botão de opção.", EVENING])
        r.focus("radio button 'Minutos'")
        r.keys("shift+Tab")
        r.hear("on Shift+Tab into the table", ["Horas, 1 intervalo."])
        r.keys("End")
        r.hear("on the totals row", ["Linha de totais.", "Total.", "Diurno 02:00.", "Noturno 01:43.", "Total 03:43."])
        # Flat review reads the row with the column of each sum.
        r.keys("KP_Up")
        r.hear("reading the totals row", ["Linha de totais Total Diurno 02:00 Noturno 01:43 Total 03:43"])

    @road
    def test_no_noise(self, r):
        r.add_by_keys("2000", "2330", EVENING)
        r.keys("shift+Tab")
        r.hear_only("on Shift+Tab to the weight", ["shift da esquerda"] + WEIGHT_FIELD + [EVENING])
        r.keys("Tab")
        r.hear_only("on Tab back to the start field", ["tab"] + START_FIELD + [EVENING])

    @road
    def test_window_title_read(self, r):
        r.keys("Tab", "Tab", "Tab", "Tab", "Tab", "Tab")
        r.hear("on Tab to the radio buttons", MINUTES_RADIO)
        orca_key("KP_Enter")
        r.hear("on Orca+KP_Enter", ["Tarvell"])
        r.focus("radio button 'Minutos'")

    @road
    def test_durations_sound_like_durations(self, r):
        r.add_by_keys("0800", "1743", WORKDAY_MINUTES)
        r.keys("Tab", "Tab", "Tab", "Tab", "Tab", "Tab")
        r.hear("on Tab to the radio buttons", MINUTES_RADIO)
        r.keys("Right")
        r.hear("choosing Centesimal", CENTESIMAL_RADIO + [WORKDAY_CENTESIMAL])
        # The voice itself: "9 horas e 43 minutos" against "9,72 horas", no "zero nove".
        minutes, hundredths = heard_as("9 horas e 43 minutos"), heard_as("9,72 horas")
        if "m,in'utUs" not in minutes or "v'irgul" not in hundredths or "z'E*U" in minutes + hundredths:
            raise DriveFailure(f"espeak-ng reads the durations as {minutes!r} and {hundredths!r}")
        for utterance in (WORKDAY_MINUTES, WORKDAY_CENTESIMAL):
            if "z'E*U n'Ovy" in heard_as(utterance):
                raise DriveFailure(f"espeak-ng reads {utterance!r} as a time of day")

    def test_speech_reader_joins_lines(self):
        """The reader of Orca's log, on messages of one line and of three."""
        with tempfile.NamedTemporaryFile("w", suffix=".log", delete=False, encoding="utf-8") as log:
            log.write("12:00:00.1 - SPEECH OUTPUT: 'Início texto.'{'established': False}\n")
            log.write("12:00:00.2 - SPEECH OUTPUT: 'Linha 1\nlinha 2\nlinha 3.'{'established': False}\n")
            log.write("12:00:00.3 - SPEECH OUTPUT: 'OK botão de apertar.' {'established': False}\n")
        try:
            heard = SpeechLog(log.name).since_mark()
        finally:
            os.unlink(log.name)
        self.assertEqual(heard, ["Início texto.", "Linha 1\nlinha 2\nlinha 3.", "OK botão de apertar."])

    @road
    def test_paste_confirmation(self, r):
        """A paste that is not certain: its confirmation read as it opens, its
        lines one by one, and Enter pasting what it showed."""
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=REPORT_LINES.encode(), check=True)
        r.keys("ctrl+shift+v")
        r.hear("the confirmation as it opens", [
            "Colar intervalos diálogo 2 intervalos de 1 linha serão colados. 1 linha tem horários que podem não ser "
            "marcações: confira. 1 linha fica de fora. Enter cola estes intervalos, Esc cancela.",
            "Linhas coladas.",
        ])
        r.keys("Down")
        r.hear("the second line", ["linha 2, 02/12/2026: nenhum intervalo (FOLGA, sem marcações) — 02/12/2026 Ter FOLGA."])
        r.keys("Down")
        r.hear("the third line", ["linha 3, 03/12/2026: fica de fora (3 marcações, número ímpar: falta ou sobra uma) — "
                                  "03/12/2026 Qua 07:58 12:01 13:02."])
        r.keys("Return")
        r.hear("the paste done", START_FIELD + [
            "2 intervalos colados. 2 intervalos; totais: diurno 8 horas e 6 minutos, noturno 0 minutos, "
            "total 8 horas e 6 minutos."])
