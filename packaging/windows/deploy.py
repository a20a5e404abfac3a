#!/usr/bin/python3
"""Lays out the Windows program as it ships, and zips it.

    deploy.py --program Tarvell.exe --qt QT_PREFIX --search DIR... --out FOLDER [--zip FILE]

The folder holds Tarvell.exe, the Qt plugins it uses (platforms\\qwindows.dll,
styles\\qwindowsvistastyle.dll) and exactly the libraries that these import,
directly or through one another, as their import tables name them (objdump
-p): Qt's and the MinGW runtime's. A library found in none of the search
folders is Windows' own. Each file is stripped of its symbols, and its
header gets SOURCE_DATE_EPOCH as its link time (strip writes the time of the
strip there, and the libraries carry the time they were linked) with the
checksum made anew. Every file gets that time, and the zip lists them in name
order with it, so that the same commit makes the same bytes.
"""

import argparse
import os
import pathlib
import re
import shutil
import subprocess
import sys
import time
import zipfile

import pefile

PLUGINS = ["platforms/qwindows.dll", "styles/qwindowsvistastyle.dll"]
OBJDUMP = "x86_64-w64-mingw32-objdump"
STRIP = "x86_64-w64-mingw32-strip"


def imports(path):
    listing = subprocess.run([OBJDUMP, "-p", str(path)], check=True, capture_output=True, text=True).stdout
    return re.findall(r"^\s*DLL Name: (\S+)$", listing, re.MULTILINE)


def find(name, folders):
    for folder in folders:
        for candidate in folder.iterdir():
            if candidate.name.lower() == name.lower():
                return candidate
    return None


def lay_out(program, qt, search, out):
    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)
    shutil.copyfile(program, out / program.name)
    pending = [out / program.name]
    for plugin in PLUGINS:
        target = out / plugin
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(qt / "plugins" / plugin, target)
        pending.append(target)
    placed = set()
    while pending:
        for name in imports(pending.pop()):
            if name.lower() in placed:
                continue
            found = find(name, search)
            if found is None:
                continue
            placed.add(name.lower())
            shutil.copyfile(found, out / found.name)
            pending.append(out / found.name)


def settle(path, epoch):
    subprocess.run([STRIP, "--strip-unneeded", str(path)], check=True)
    image = pefile.PE(str(path))
    image.FILE_HEADER.TimeDateStamp = epoch
    image.OPTIONAL_HEADER.CheckSum = 0
    image.OPTIONAL_HEADER.CheckSum = image.generate_checksum()
    data = image.write()
    image.close()
    path.write_bytes(data)


def files(out):
    return sorted(path for path in out.rglob("*") if path.is_file())


def stamp(out, epoch):
    for path in [out, *out.rglob("*")]:
        os.utime(path, (epoch, epoch))


def zip_folder(out, archive, epoch):
    date = time.gmtime(epoch)[:6]
    with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as zipped:
        for path in files(out):
            info = zipfile.ZipInfo("Tarvell/" + path.relative_to(out).as_posix(), date)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            info.create_system = 0
            zipped.writestr(info, path.read_bytes())


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", type=pathlib.Path, required=True)
    parser.add_argument("--qt", type=pathlib.Path, required=True)
    parser.add_argument("--search", type=pathlib.Path, nargs="+", required=True)
    parser.add_argument("--out", type=pathlib.Path, required=True)
    parser.add_argument("--zip", type=pathlib.Path)
    arguments = parser.parse_args()
    epoch = int(os.environ.get("SOURCE_DATE_EPOCH", "0"))
    lay_out(arguments.program, arguments.qt, arguments.search, arguments.out)
    for path in files(arguments.out):
        settle(path, epoch)
    stamp(arguments.out, epoch)
    for path in files(arguments.out):
        print("%10d  %s" % (path.stat().st_size, path.relative_to(arguments.out)))
    if arguments.zip:
        zip_folder(arguments.out, arguments.zip, epoch)
    return 0


if __name__ == "__main__":
    sys.exit(main())
