#!/usr/bin/env python3
"""Writes the notices of the third-party code inside the Qt DLLs we ship.

Usage: qt_attributions.py QT_SOURCE OUTPUT

Qt describes each piece of third-party code in a qt_attribution.json beside
it: name, use, copyright and licence file. The folders below are those whose
code is built into Qt Core, Gui and Widgets and the Windows plugins with our
configure options; ids that do not apply there are left out by name.
"""

import json
import os
import sys

FOLDERS = [
    "src/3rdparty/blake2",
    "src/3rdparty/double-conversion",
    "src/3rdparty/easing",
    "src/3rdparty/freetype",
    "src/3rdparty/harfbuzz-ng",
    "src/3rdparty/icc",
    "src/3rdparty/libpng",
    "src/3rdparty/md4",
    "src/3rdparty/md4c",
    "src/3rdparty/md5",
    "src/3rdparty/pcre2",
    "src/3rdparty/rfc6234",
    "src/3rdparty/sha1",
    "src/3rdparty/sha3",
    "src/3rdparty/tinycbor",
    "src/3rdparty/zlib",
    "src/corelib/kernel",
    "src/corelib/text",
    "src/corelib/tools",
    "src/gui/opengl",
    "src/gui/painting",
    "src/gui/text",
]

# macOS's event dispatcher is not built for Windows.
LEFT_OUT = {"qeventdispatcher_cf"}


def entries(source):
    for folder in FOLDERS:
        path = os.path.join(source, folder, "qt_attribution.json")
        with open(path, encoding="utf-8") as f:
            # Qt's files put line breaks inside strings: not strict JSON.
            data = json.JSONDecoder(strict=False).decode(f.read())
        for entry in data if isinstance(data, list) else [data]:
            if entry.get("Id") in LEFT_OUT:
                continue
            licence_file = entry.get("LicenseFile")
            if licence_file:
                licence_file = os.path.normpath(os.path.join(source, folder, licence_file))
                if not os.path.isfile(licence_file):
                    sys.exit(f"qt_attributions: {licence_file} is missing")
            yield entry, licence_file


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[2])
    source, output = sys.argv[1], sys.argv[2]
    shown = {}
    rule = "=" * 72
    with open(output, "w", encoding="utf-8", newline="\n") as out:
        out.write("Third-party code inside the Qt DLLs (Qt6Core, Qt6Gui, Qt6Widgets) and the\n"
                  "Windows plugins, as Qt's own attribution files describe it.\n")
        for entry, licence_file in entries(source):
            out.write(f"\n{rule}\n{entry['Name']}\n{rule}\n")
            for label, key in (("Used", "QtUsage"), ("Version", "Version"),
                               ("Licence", "License"), ("Copyright", "Copyright")):
                if entry.get(key):
                    out.write(f"{label}: {entry[key].strip()}\n")
            if not licence_file:
                continue
            relative = os.path.relpath(licence_file, source)
            if licence_file in shown:
                out.write(f"\nThe licence text is the one given above for {shown[licence_file]}.\n")
                continue
            shown[licence_file] = entry["Name"]
            with open(licence_file, encoding="utf-8", errors="replace") as f:
                text = f.read().strip("\n")
            out.write(f"\n--- {relative} ---\n{text}\n")


if __name__ == "__main__":
    main()
