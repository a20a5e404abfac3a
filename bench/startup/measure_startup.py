#!/usr/bin/python3
"""Start-up time and peak memory of the program against a bare window.

    measure_startup.py PROGRAM BARE_WINDOW [LAUNCHES]

Launches the two in turn, LAUNCHES times each (default 25, after one
unmeasured launch of each), the order swapped every other round so neither
always runs on the heels of the other. Each is started with
TARVELL_FIRST_PAINT_PROBE set, prints the steady clock at its first painted
window and its VmHWM line of /proc/self/status, and quits.

- Start-up: from just before the launch to that first paint, on the same
  clock (CLOCK_MONOTONIC, which steady_clock uses on Linux).
- Peak memory: VmHWM, the peak resident set, read by the process itself just
  before it quits; read from outside, the file of a process that is exiting
  may already be gone.

Needs DISPLAY (scripts/lib/desktop-session.sh sets one up).
"""

import os
import statistics
import sys
import time

GOAL_RATIO = 1.10


def launch(path):
    """Runs the program once; returns (milliseconds to the first paint, peak memory in MiB)."""
    environment = dict(os.environ, TARVELL_FIRST_PAINT_PROBE="1")
    read_end, write_end = os.pipe()
    actions = [(os.POSIX_SPAWN_DUP2, write_end, 1), (os.POSIX_SPAWN_CLOSE, read_end)]
    started = time.monotonic_ns()
    pid = os.posix_spawn(path, [path], environment, file_actions=actions)
    os.close(write_end)
    with os.fdopen(read_end) as output:
        words = output.read().split()
    _, status = os.waitpid(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0 or words[:1] != ["first-paint"] or words[2:3] != ["VmHWM:"]:
        raise RuntimeError(f"{path} did not report its first paint (status {status}, output {words})")
    painted, peak_kib = int(words[1]), int(words[3])
    return (painted - started) / 1e6, peak_kib / 1024


def quartiles(values):
    low, median, high = statistics.quantiles(values, n=4)
    return low, median, high


def main(arguments):
    if len(arguments) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    program, bare = arguments[0], arguments[1]
    launches = int(arguments[2]) if len(arguments) > 2 else 25
    names = {program: "program", bare: "bare window"}
    samples = {program: [], bare: []}

    launch(program)
    launch(bare)
    for round_number in range(launches):
        order = (program, bare) if round_number % 2 == 0 else (bare, program)
        for path in order:
            samples[path].append(launch(path))

    medians = {}
    print(f"{launches} launches each, alternating; first paint (ms) and peak memory VmHWM (MiB)")
    for path in (program, bare):
        times = [t for t, _ in samples[path]]
        memory = [m for _, m in samples[path]]
        low, median, high = quartiles(times)
        medians[path] = (median, statistics.median(memory))
        print(
            f"  {names[path]:<12} first paint median {median:7.1f} ms (quartiles {low:.1f} to {high:.1f}), "
            f"peak memory median {medians[path][1]:6.1f} MiB (range {min(memory):.1f} to {max(memory):.1f})"
        )
    time_ratio = medians[program][0] / medians[bare][0]
    memory_ratio = medians[program][1] / medians[bare][1]
    print(f"  ratio program/bare: first paint {time_ratio:.2f}, peak memory {memory_ratio:.2f} (goal: at most {GOAL_RATIO:.2f})")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
