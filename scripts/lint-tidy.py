#!/usr/bin/env python3
"""Runs clang-tidy over the project's own sources, as the test build compiles them.

    scripts/lint-tidy.py BUILD

Most of clang-tidy's time goes on walking the Qt, GoogleTest and standard
headers that a source includes, and it walks them again for every
translation unit: about 7 s of a Qt source's 9 s, whatever the source's own
size. So sources that compile with the same flags and take the same checks
share a unit: a generated file that includes them, one after the other, and
is checked as one translation unit, with the headers walked once.

- Two kinds of check see only a unit's main file, and run over each source
  alone (ALONE): the clang static analyzer follows paths only through the
  main file's functions, and misc-unused-using-decls judges only the main
  file's using-declarations (so it runs alone only over the sources that
  have one).
- Each source keeps the checks that the .clang-tidy files above it enable.
  The naming check reads each file's own .clang-tidy wherever the file is
  included; any other option is the unit's, so a source whose folder sets a
  different one is checked alone.
- Sources that clash in one unit (two file-local helpers of one name) stop
  its run at compile errors: the sources that the errors point at go on in a
  unit of their own, and both parts run again.

Fails, printing clang-tidy's findings, when any run finds anything; the
whole output is in BUILD/lint/clang-tidy.log.
"""

import concurrent.futures
import fnmatch
import json
import os
import pathlib
import re
import shlex
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
CHECKED = re.compile(r"^(core|table|ui|tests|bench)/")
ALONE = ["clang-analyzer-*", "misc-unused-using-decls"]
USING_DECLARATION = re.compile(r"\busing\s+(?!namespace\b)[^=;{}()]*::")
PER_FILE_OPTION = "readability-identifier-naming."
UNITY_BATCH = re.compile(r"^unity_\d+_cxx\.cxx$")
# Enough sources per unit that the headers are walked a few times only, few
# enough that the units keep every core busy to the end.
MOST_SOURCES_PER_UNIT = 12
# A Qt Test source defines main() through QTEST_MAIN; in a unit each gets a
# name of its own.
UNIT_LINES = (
    "#define main tarvell_lint_main_{index} // NOLINT(readability-identifier-naming)\n"
    '#include "{path}" // NOLINT(bugprone-suspicious-include)\n'
    "#undef main\n"
)


class Source:
    """One source file of the compile database, its flags taken apart."""

    def __init__(self, entry, path):
        self.path = path
        self.directory = entry["directory"]
        compiled = pathlib.Path(entry["directory"], entry["file"]).resolve()
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        self.compiler = arguments[0]
        self.includes, self.defines, self.flags = [], {}, []
        rest = iter(arguments[1:])
        for argument in rest:
            if argument in ("-o", "-c"):
                if argument == "-o":
                    next(rest)
            elif argument == "-isystem":
                self.includes.append((argument, next(rest)))
            elif argument.startswith("-I"):
                self.includes.append((argument,))
            elif argument.startswith("-D"):
                self.defines[argument[2:].split("=")[0]] = argument
            elif pathlib.Path(self.directory, argument).resolve() != compiled:
                self.flags.append(argument)


class Unit:
    """One clang-tidy run: the file it checks, the sources in it, its checks."""

    def __init__(self, sources, checks):
        self.sources = list(sources)
        self.checks = checks
        self.file = self.sources[0].path

    def defines(self):
        merged = {}
        for source in self.sources:
            merged.update(source.defines)
        return merged

    def takes(self, source):
        defines = self.defines()
        return len(self.sources) < MOST_SOURCES_PER_UNIT and all(
            defines.get(name, value) == value for name, value in source.defines.items()
        )

    def arguments(self):
        first = self.sources[0]
        includes = []
        for source in self.sources:
            includes += [i for i in source.includes if i not in includes]
        return [first.compiler, *first.flags, *[a for i in includes for a in i], *self.defines().values()]

    def write(self, path):
        if len(self.sources) > 1:
            text = "// One clang-tidy unit of scripts/lint-tidy.py.\n"
            for index, source in enumerate(self.sources):
                text += UNIT_LINES.format(index=index, path=source.path)
            path.write_text(text)
            self.file = path


class Folders:
    """What the .clang-tidy files say for the sources of each folder."""

    def __init__(self):
        self.checks, self.options = {}, {}

    def enabled_checks(self, path):
        if path.parent not in self.checks:
            listing = self.clang_tidy("--list-checks", path)
            self.checks[path.parent] = [line.strip() for line in listing.splitlines()[1:] if line.strip()]
        return self.checks[path.parent]

    def shared_options(self, path):
        """Every setting but the checks and the options read per file."""
        if path.parent not in self.options:
            dump = self.clang_tidy("--dump-config", path)
            settings = re.sub(r"(?m)^Checks:.*\n", "", dump.split("CheckOptions:")[0])
            pairs = re.findall(r"- key:\s*(\S+)\s*\n\s*value:\s*(.*)", dump)
            options = sorted((key, value) for key, value in pairs if not key.startswith(PER_FILE_OPTION))
            self.options[path.parent] = (settings, tuple(options))
        return self.options[path.parent]

    @staticmethod
    def clang_tidy(action, path):
        command = ["clang-tidy", action, str(path), "--"]
        return subprocess.run(command, capture_output=True, text=True, check=True, cwd=ROOT).stdout


def is_alone(check):
    return any(fnmatch.fnmatchcase(check, pattern) for pattern in ALONE)


def compiled_sources(entry):
    """The sources that ENTRY compiles: its file, or those that a unity build's batch includes."""
    compiled = pathlib.Path(entry["directory"], entry["file"]).resolve()
    if not UNITY_BATCH.match(compiled.name):
        return [compiled]
    return [pathlib.Path(p).resolve() for p in re.findall(r'(?m)^#include "(.+)"', compiled.read_text())]


def project_sources(build):
    entries = json.loads((build / "compile_commands.json").read_text())
    sources, seen = [], set()
    for entry in entries:
        for path in compiled_sources(entry):
            try:
                relative = path.relative_to(ROOT).as_posix()
            except ValueError:
                continue
            if CHECKED.match(relative) and path not in seen:
                seen.add(path)
                sources.append(Source(entry, path))
    return sources


def grouped_units(sources, folders, unit_options):
    units, open_units = [], {}
    for source in sources:
        checks = [c for c in folders.enabled_checks(source.path) if not is_alone(c)]
        if not checks:
            continue
        if folders.shared_options(source.path) != unit_options:
            units.append(Unit([source], checks))
            continue
        candidates = open_units.setdefault((tuple(checks), tuple(source.flags)), [])
        unit = next((u for u in candidates if u.takes(source)), None)
        if unit:
            unit.sources.append(source)
        else:
            candidates.append(Unit([source], checks))
    return units + [u for candidates in open_units.values() for u in candidates]


def alone_units(sources, folders):
    units = []
    for source in sources:
        checks = [c for c in folders.enabled_checks(source.path) if is_alone(c)]
        if "misc-unused-using-decls" in checks and not USING_DECLARATION.search(source.path.read_text()):
            checks.remove("misc-unused-using-decls")
        if checks:
            units.append(Unit([source], checks))
    return units


def clang_tidy_run(unit):
    command = ["clang-tidy", "--quiet", "--checks=-*," + ",".join(unit.checks), str(unit.file), "--"]
    started = time.monotonic()
    result = subprocess.run(command + unit.arguments()[1:], capture_output=True, text=True, cwd=unit.sources[0].directory)
    return result.returncode, result.stdout + result.stderr, time.monotonic() - started


def clashing_sources(unit, output):
    """The sources that clash with those before them in UNIT, or [] if none do."""
    named = set(re.findall(r"(?m)^(/[^:\n]+):\d+:\d+: error: .*\[clang-diagnostic-error\]$", output))
    if len(unit.sources) == 1 or not named:
        return []
    return [s for s in unit.sources[1:] if str(s.path) in named] or unit.sources[len(unit.sources) // 2 :]


class Runs:
    """Runs clang-tidy over units, the biggest first; splits a unit whose sources clash and runs its parts."""

    def __init__(self, units_folder, pool):
        self.units_folder, self.pool = units_folder, pool
        self.running, self.finished, self.written = {}, [], 0

    def start(self, unit):
        if len(unit.sources) > 1:
            self.written += 1
            unit.write(self.units_folder / f"unit{self.written}.cpp")
        self.running[self.pool.submit(clang_tidy_run, unit)] = unit

    def run(self, units):
        for unit in units:
            self.start(unit)
        while self.running:
            done, _ = concurrent.futures.wait(self.running, return_when=concurrent.futures.FIRST_COMPLETED)
            for future in done:
                unit, result = self.running.pop(future), future.result()
                clashing = clashing_sources(unit, result[1])
                if clashing:
                    self.start(Unit([s for s in unit.sources if s not in clashing], unit.checks))
                    self.start(Unit(clashing, unit.checks))
                else:
                    self.finished.append((unit, result))
        return self.finished


def main():
    started = time.monotonic()
    build = pathlib.Path(sys.argv[1]).resolve()
    lint = build / "lint"
    units_folder = lint / "units"
    units_folder.mkdir(parents=True, exist_ok=True)
    for old in units_folder.glob("*.cpp"):
        old.unlink()
    folders = Folders()
    sources = project_sources(build)
    unit_options = folders.shared_options(units_folder / "unit.cpp")
    shared = grouped_units(sources, folders, unit_options)
    alone = alone_units(sources, folders)
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        finished = Runs(units_folder, pool).run(sorted(shared, key=lambda u: -len(u.sources)) + alone)
    log, failed = "", 0
    for unit, (status, output, seconds) in finished:
        names = " ".join(str(s.path.relative_to(ROOT)) for s in unit.sources)
        log += f"=== {unit.file.name}, {seconds:.1f} s, {len(unit.checks)} checks: {names}\n{output}\n"
        if status != 0:
            failed += 1
            print("\n".join(line for line in output.splitlines() if "warnings generated" not in line))
    (lint / "clang-tidy.log").write_text(log)
    print(
        f"clang-tidy: {len(sources)} sources, in {len(finished) - len(alone)} shared units "
        f"and {len(alone)} runs alone, in {time.monotonic() - started:.0f} s"
    )
    if failed:
        print(f"clang-tidy found problems in {failed} runs; the whole output is in {lint / 'clang-tidy.log'}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
