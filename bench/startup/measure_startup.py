#!/usr/bin/python3
"""Start-up time and peak memory of the program against a bare window.

    measure_startup.py PROGRAM BARE_WINDOW [LAUNCHES]
    measure_startup.py PROGRAM BARE_WINDOW --instructions

Launches the two in turn, LAUNCHES times each (default 25, after one
unmeasured launch of each), the order swapped every other round so neither
always runs on the heels of the other. Each is started with
TARVELL_FIRST_PAINT_PROBE set and, at its first painted window, prints the
steady clock, its processor time and its VmHWM line of /proc/self/status,
and quits.

- First paint: from just before the launch to that first paint, on the same
  clock (CLOCK_MONOTONIC, which steady_clock uses on Linux).
- Processor time to the first paint, all threads: on a busy machine the
  clock also counts the time spent waiting for a processor; this does not.
- Peak memory: VmHWM, the peak resident set, read by the process itself just
  before it quits; read from outside, the file of a process that is exiting
  may already be gone.

With --instructions, instead: the instructions each runs up to its first
paint, counted by callgrind in one run of each. Unlike the clock the count
hardly moves from run to run (by about 0.3 per cent, as the display's events
arrive in larger or smaller batches), whatever else the machine does.
Callgrind dumps its count when the probe reports the paint, so what follows
(quitting, destroying the window) is counted apart; the profiles stay beside
the bare window, in instructions/ (NAME.callgrind.1 up to the first paint),
for callgrind_annotate.

Needs DISPLAY (tests/e2e/desktop-session.sh sets one up).
"""

import os
import statistics
import subprocess
import sys
import time

GOAL_RATIO = 1.10
FIGURES = [("first paint", "ms"), ("processor time", "ms"), ("peak memory", "MiB")]


def launch(path):
    """Runs the program once; returns (ms to the first paint, processor ms, peak memory in MiB)."""
    environment = dict(os.environ, TARVELL_FIRST_PAINT_PROBE="1")
    read_end, write_end = os.pipe()
    actions = [(os.POSIX_SPAWN_DUP2, write_end, 1), (os.POSIX_SPAWN_CLOSE, read_end)]
    started = time.monotonic_ns()
    pid = os.posix_spawn(path, [path], environment, file_actions=actions)
    os.close(write_end)
    with os.fdopen(read_end) as output:
        report = dict(line.split(None, 1) for line in output.read().splitlines() if line.strip())
    _, status = os.waitpid(pid, 0)
    try:
        painted = int(report["first-paint"])
        processor_us = int(report["processor-us"])
        peak_kib = int(report["VmHWM:"].split()[0])
    except (KeyError, ValueError) as missing:
        raise RuntimeError(f"{path} gave no full report (status {status}, report {report})") from missing
    if os.waitstatus_to_exitcode(status) != 0:
        raise RuntimeError(f"{path} ended with status {status}")
    return (painted - started) / 1e6, processor_us / 1e3, peak_kib / 1024


def callgrind_totals(path):
    """The instruction count of a callgrind profile."""
    with open(path) as profile:
        for line in profile:
            if line.startswith("totals:"):
                return int(line.split()[1])
    raise RuntimeError(f"{path} holds no totals")


def count_instructions(path, name, profiles):
    """Runs the program once under callgrind; returns (to the first paint, whole run)."""
    out = os.path.join(profiles, f"{name}.callgrind")
    for old in (out, out + ".1"):
        if os.path.exists(old):
            os.remove(old)
    environment = dict(os.environ, TARVELL_FIRST_PAINT_PROBE="1")
    with open(os.path.join(profiles, f"{name}.log"), "w") as log:
        subprocess.run(
            ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
             "--dump-before=tarvell::ui::ReportFirstPaint*", path],
            env=environment, stdout=subprocess.DEVNULL, stderr=log, check=True)
    if not os.path.exists(out + ".1"):
        raise RuntimeError(f"{path} did not report its first paint (see {profiles}/{name}.log)")
    painted = callgrind_totals(out + ".1")
    return painted, painted + callgrind_totals(out)


def compare_instructions(program, bare):
    profiles = os.path.join(os.path.dirname(os.path.abspath(bare)), "instructions")
    os.makedirs(profiles, exist_ok=True)
    mine = count_instructions(program, "program", profiles)
    floor = count_instructions(bare, "bare-window", profiles)
    print("instructions (callgrind, one run each), millions: to the first paint, and the whole run")
    print(f"  program      {mine[0] / 1e6:7.2f}  {mine[1] / 1e6:7.2f}")
    print(f"  bare window  {floor[0] / 1e6:7.2f}  {floor[1] / 1e6:7.2f}")
    print(f"  ratio program/bare: to the first paint {mine[0] / floor[0]:.3f} "
          f"(goal: at most {GOAL_RATIO:.2f}), whole run {mine[1] / floor[1]:.3f}")
    return 0


def main(arguments):
    if len(arguments) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    program, bare = arguments[0], arguments[1]
    if arguments[2:] == ["--instructions"]:
        return compare_instructions(program, bare)
    launches = int(arguments[2]) if len(arguments) > 2 else 25
    names = {program: "program", bare: "bare window"}
    samples = {program: [], bare: []}

    launch(program)
    launch(bare)
    for round_number in range(launches):
        order = (program, bare) if round_number % 2 == 0 else (bare, program)
        for path in order:
            samples[path].append(launch(path))

    print(f"{launches} launches each, alternating; medians, with the quartiles in brackets")
    medians = {}
    for path in (program, bare):
        columns = list(zip(*samples[path]))
        medians[path] = [statistics.median(column) for column in columns]
        figures = []
        for (figure, unit), column in zip(FIGURES, columns):
            low, median, high = statistics.quantiles(column, n=4)
            figures.append(f"{figure} {median:.1f} {unit} ({low:.1f} to {high:.1f})")
        print(f"  {names[path]:<12} " + ", ".join(figures))
    ratios = [f"{figure} {mine / floor:.2f}" for (figure, _), mine, floor in zip(FIGURES, medians[program], medians[bare])]
    print(f"  ratio program/bare: {', '.join(ratios)} (goal: first paint and peak memory at most {GOAL_RATIO:.2f})")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
