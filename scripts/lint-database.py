#!/usr/bin/env python3
"""Writes the compile database that clang-tidy checks: BUILD/lint/compile_commands.json.

From BUILD/compile_commands.json it keeps one entry for each of the project's
own source files: a file that two programs compile is checked once, and the
moc and resource files that the build generates are Qt's, not ours.

    scripts/lint-database.py BUILD
"""

import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CHECKED = re.compile(r"^(core|table|ui|tests|bench)/")


def main():
    build = pathlib.Path(sys.argv[1]).resolve()
    entries = json.loads((build / "compile_commands.json").read_text())
    seen = set()
    kept = []
    for entry in entries:
        source = pathlib.Path(entry["directory"], entry["file"]).resolve()
        try:
            relative = source.relative_to(ROOT).as_posix()
        except ValueError:
            continue
        if CHECKED.match(relative) and source not in seen:
            seen.add(source)
            kept.append(dict(entry, file=str(source)))
    lint = build / "lint"
    lint.mkdir(exist_ok=True)
    (lint / "compile_commands.json").write_text(json.dumps(kept, indent=1))


if __name__ == "__main__":
    main()
