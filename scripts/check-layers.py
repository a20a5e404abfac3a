#!/usr/bin/env python3
"""Checks every #include "..." in the layered folders against cmake/layers.txt.

A file may include headers of its own folder and of the folders its folder
builds on, directly or through others; nothing else of the project, and no
path that climbs out with "..". Prints each offending include and fails.
The build enforces the same rule (cmake/Layers.cmake); this check also
covers headers that no library compiles and says plainly which rule broke.
"""

import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
RULE = ROOT / "cmake" / "layers.txt"
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_layers():
    """The folders in order, each with every folder it may include."""
    below = {}
    for number, line in enumerate(RULE.read_text().splitlines(), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        folder, colon, rest = line.partition(":")
        folder = folder.strip()
        if not colon or not folder:
            sys.exit(f"{RULE.relative_to(ROOT)}:{number}: cannot read '{line}'")
        reach = set()
        for lower in rest.split():
            if lower not in below:
                sys.exit(f"{RULE.relative_to(ROOT)}:{number}: {folder} builds on {lower}, "
                         "which is not named above it")
            reach |= {lower} | below[lower]
        below[folder] = reach
    return below


def main():
    layers = read_layers()
    roots = sorted({layer.split("/")[0] for layer in layers})
    files = subprocess.run(["git", "ls-files", "--", *(f"{root}/*.cpp" for root in roots),
                            *(f"{root}/*.h" for root in roots)],
                           cwd=ROOT, check=True, capture_output=True, text=True).stdout.split()
    faults = []
    for path in files:
        folder = str(pathlib.PurePosixPath(path).parent)
        if folder not in layers:
            faults.append(f"{path}: its folder {folder}/ is not a layer of cmake/layers.txt")
            continue
        allowed = {folder} | layers[folder]
        for number, line in enumerate((ROOT / path).read_text().splitlines(), start=1):
            match = INCLUDE.match(line)
            if not match:
                continue
            header = pathlib.PurePosixPath(match.group(1))
            if ".." in header.parts:
                faults.append(f"{path}:{number}: {header} climbs out of the include root")
                continue
            target = str(header.parent)
            if target == ".":
                continue  # beside the file, in its own folder
            if target not in allowed:
                faults.append(f"{path}:{number}: {folder}/ includes {header}, "
                              f"but cmake/layers.txt does not put {target}/ below it")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"{len(faults)} include(s) against the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
