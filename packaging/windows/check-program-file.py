#!/usr/bin/python3
"""Checks what Tarvell.exe carries for Windows, read with pefile:

- a windowed program (no console opens), 64-bit;
- the icon group MAINICON with its four images, 32 x 32 and 48 x 48, each in
  16 and in 256 colours, the same pixels as ui/pictures/images/tarvell.ico;
- the version record: file and product version 1.0.0.0, file description and
  product name "Tarvell", Portuguese (Brazil) with code page 1252, file type
  application, every other text field empty;
- a manifest that marks it per-monitor DPI aware and declares Windows 10 and 11.

    check-program-file.py Tarvell.exe tarvell.ico
"""

import struct
import sys
import xml.etree.ElementTree as ElementTree

import pefile

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
WINDOWS_GUI = 2
VFT_APP = 1
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"


def resources(pe, kind):
    """{name or id: data} of one resource type, the first language of each."""
    found = {}
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id != kind:
            continue
        for named in entry.directory.entries:
            key = str(named.name) if named.name is not None else named.id
            language = named.directory.entries[0]
            rva, size = language.data.struct.OffsetToData, language.data.struct.Size
            found[key] = pe.get_data(rva, size)
    return found


def icon_images(pe):
    """The images of MAINICON as (width, height, bits per pixel, data)."""
    groups = resources(pe, RT_GROUP_ICON)
    if "MAINICON" not in groups:
        raise AssertionError("no icon group MAINICON, only %s" % sorted(map(str, groups)))
    group = groups["MAINICON"]
    _, _, count = struct.unpack_from("<HHH", group)
    icons = resources(pe, RT_ICON)
    images = []
    for index in range(count):
        width, height, _, _, _, bits, _, icon_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * index)
        images.append((width or 256, height or 256, bits, icons[icon_id]))
    return images


def ico_images(path):
    data = open(path, "rb").read()
    _, _, count = struct.unpack_from("<HHH", data)
    images = []
    for index in range(count):
        width, height, _, _, _, bits, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * index)
        images.append((width or 256, height or 256, bits, data[offset:offset + size]))
    return images


def version_record(pe):
    fixed = pe.VS_FIXEDFILEINFO[0]
    strings, translations = {}, []
    for info in pe.FileInfo[0]:
        if info.Key == b"StringFileInfo":
            for table in info.StringTable:
                strings[table.LangID.decode()] = {k.decode(): v.decode() for k, v in table.entries.items()}
        elif info.Key == b"VarFileInfo":
            for var in info.Var:
                translations.extend(var.entry.values())
    return fixed, strings, translations


def manifest(pe):
    found = resources(pe, RT_MANIFEST)
    if 1 not in found:
        raise AssertionError("no manifest resource 1")
    return ElementTree.fromstring(found[1])


def main(program, icon):
    pe = pefile.PE(program)
    faults = []

    def expect(what, actual, wanted):
        if actual != wanted:
            faults.append("%s: %r, expected %r" % (what, actual, wanted))

    expect("subsystem", pe.OPTIONAL_HEADER.Subsystem, WINDOWS_GUI)
    expect("machine", pe.FILE_HEADER.Machine, 0x8664)

    images = icon_images(pe)
    expect("MAINICON images", sorted((w, h, b) for w, h, b, _ in images), [(32, 32, 4), (32, 32, 8), (48, 48, 4), (48, 48, 8)])
    expect("MAINICON pixels", sorted(images), sorted(ico_images(icon)))

    fixed, strings, translations = version_record(pe)
    expect("file version", (fixed.FileVersionMS, fixed.FileVersionLS), (0x00010000, 0))
    expect("product version", (fixed.ProductVersionMS, fixed.ProductVersionLS), (0x00010000, 0))
    expect("file type", fixed.FileType, VFT_APP)
    # Portuguese (Brazil) 0x0416, code page 1252 (0x04e4).
    expect("string tables", sorted(key.lower() for key in strings), ["041604e4"])
    table = next(iter(strings.values()), {})
    texts = {key: value for key, value in table.items() if value}
    expect("texts that are not empty", texts, {
        "FileDescription": "Tarvell",
        "FileVersion": "1.0.0.0",
        "ProductName": "Tarvell",
        "ProductVersion": "1.0.0.0",
    })
    expect("translation", translations, ["0x0416 0x04e4"])

    root = manifest(pe)
    texts = {element.tag.split("}")[-1]: (element.text or "").strip() for element in root.iter()}
    expect("dpiAware", texts.get("dpiAware"), "true/pm")
    expect("dpiAwareness", texts.get("dpiAwareness"), "PerMonitorV2")
    supported = [element.get("Id") for element in root.iter() if element.tag.endswith("supportedOS")]
    expect("supported systems", supported, [WINDOWS_10_AND_11])

    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        return 1
    print("%s: windowed, MAINICON with %d images, version 1.0.0.0, pt-BR/1252, manifest as expected" % (
        program, len(images)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
