#!/usr/bin/python3
"""Runs Debian's /usr/bin/orca with its debug file written line by line.

    orca_logged.py DEBUG_FILE ORCA_ARGUMENT...

Orca opens its --debug-file with Python's default buffering, so what it
speaks reaches the file only in blocks of 8 KiB, long after it was said.
This opens that one file line-buffered and then runs Orca unchanged. It also
keeps this Orca out of the way of any other Orca on the machine: Orca names
its process "orca" and refuses to start while another process of that name
runs for the same user, which on a shared machine may be someone else's.
"""

import builtins
import runpy
import sys

ORCA = "/usr/bin/orca"


def main(arguments):
    debug_file = arguments[0]
    real_open = builtins.open

    def open_line_buffered(file, mode="r", *rest, **options):
        if file == debug_file and "w" in mode:
            return real_open(file, mode, buffering=1, encoding="utf-8")
        return real_open(file, mode, *rest, **options)

    builtins.open = open_line_buffered
    sys.argv = [ORCA, f"--debug-file={debug_file}", *arguments[1:]]
    orca = runpy.run_path(ORCA, run_name="orca_launcher")
    entry = orca["main"]
    entry.__globals__["setProcessName"] = lambda name: None
    entry.__globals__["otherOrcas"] = lambda: []
    return entry()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
