"""What Orca is given for the program's controls in an English session.

The program speaks Portuguese (Brazil) whatever the session's language: its
controls tell a screen reader so, and Orca, with automatic language
switching, asks its speech for a Portuguese (Brazil) voice for what they
hold. run.sh's screenreader-en suite starts Orca under en_US.UTF-8; each road
starts a fresh program and reads Orca's debug log (TARVELL_E2E_ORCA_LOG).

    tests/e2e/run.sh screenreader-en PROGRAM [LOG_DIR] [ROAD...]

Orca 43 asks for the pt-BR voice but then speaks with the session's own
(speech-dispatcher is told "language en", espeak-ng "en-us"): the roads
check the request, which is what the program can control, not the voice.
"""

import os
import re

from road_case import road
from test_screenreader import ORCA_START_SECONDS, ListeningRoads, Road, SpeechLog
from window_driver import DriveFailure, RunningProgram, wait_for

# What Orca says under en_US.UTF-8: its own words in English, the program's
# in Portuguese.
START_FIELD = ["Início text.", "00:00 selected."]
END_FIELD = ["Fim text.", "00:00 selected."]
EMPTY = "Tabela vazia."

# The voice Orca's speech generator asks for, and what it asks it for: the
# line of a text field's contents follows its voice request.
LINE_VOICE = re.compile(
    r"voice requested with language='([^']*)', dialect='([^']*)'\s*\n"
    r"\s*GENERATION TIME: \S+\s+---->\s+currentLineText=\[([^\]]*)\]"
)


class EnglishSpeechLog(SpeechLog):
    """Orca's log in an English session, read raw as well as for speech."""

    def wait_ready(self):
        wait_for("Orca to start", lambda: ("Screen reader on." in self.since_mark(), self.since_mark()),
                 ORCA_START_SECONDS)
        self.mark()

    def size(self):
        return os.path.getsize(self.path)

    def voices_since(self, offset):
        """(language, dialect, line) of every field line Orca voiced since `offset`."""
        with open(self.path, "rb") as log:
            log.seek(offset)
            text = log.read().decode("utf-8", "replace")
        return LINE_VOICE.findall(text)


class EnglishRoad(Road):
    """One run of the program with Orca listening in English."""

    # Road's own start hears the words of a pt_BR session.
    def __init__(self, program_path, speech):
        self.speech = speech
        speech.mark()
        self.program = RunningProgram(program_path)
        self.speech.expect("at start", START_FIELD + [EMPTY])


class EnglishScreenReaderRoads(ListeningRoads):
    """The roads of an English session: each starts a fresh program with Orca listening."""

    road_type = EnglishRoad
    screenshot_prefix = "screenreader-en"

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.speech = EnglishSpeechLog(os.environ["TARVELL_E2E_ORCA_LOG"])
        cls.speech.wait_ready()

    @road
    def test_start_field_in_portuguese(self, r):
        r.keys("Tab")
        r.hear("on Tab", ["tab"] + END_FIELD)
        before = self.speech.size()
        r.keys("shift+Tab")
        r.hear("on Shift+Tab back to the start field", START_FIELD)
        voices = self.speech.voices_since(before)
        if ("pt", "BR", "00:00") not in voices:
            raise DriveFailure(
                "Orca did not ask for a pt-BR voice for the start field's 00:00: "
                f"its requests for field lines were {voices} (language, dialect, line)")
