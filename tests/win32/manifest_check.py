#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Mirthwerk
# SPDX-License-Identifier: MIT

"""Reads the application manifest back out of a built Windows program (the
resource of type 24 in its PE resource section) and checks what it tells
Windows: per-monitor DPI awareness with its older fall-back, the common
controls of version 6, Windows 10 and 11 as supported systems, the rights of
whoever starts it, and no UTF-8 code page.

  manifest_check.py PROGRAM      prints the manifest, then one line per check
"""
import struct
import sys
import xml.etree.ElementTree as ET

RT_MANIFEST = 24
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
NS = {
    "asm1": "urn:schemas-microsoft-com:asm.v1",
    "asm3": "urn:schemas-microsoft-com:asm.v3",
    "compat": "urn:schemas-microsoft-com:compatibility.v1",
    "ws2005": "http://schemas.microsoft.com/SMI/2005/WindowsSettings",
    "ws2016": "http://schemas.microsoft.com/SMI/2016/WindowsSettings",
    "ws2019": "http://schemas.microsoft.com/SMI/2019/WindowsSettings",
}


def resources_of(data):
    """The resources as {(type, name): [bytes of each language]}, numeric ids only."""
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise ValueError("not a PE file")
    sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
    optional = pe + 24
    magic = struct.unpack_from("<H", data, optional)[0]
    directories = optional + (112 if magic == 0x20B else 96)
    rsrc_rva, rsrc_size = struct.unpack_from("<II", data, directories + 2 * 8)
    if not rsrc_size:
        return {}

    table = optional + optional_size
    spans = [struct.unpack_from("<IIII", data, table + 40 * i + 8) for i in range(sections)]

    def offset(rva):
        for size, address, raw_size, raw in spans:
            if address <= rva < address + max(size, raw_size):
                return raw + rva - address
        raise ValueError(f"address {rva:#x} lies in no section")

    base = offset(rsrc_rva)

    def entries(directory):
        named, numbered = struct.unpack_from("<HH", data, base + directory + 12)
        for i in range(named + numbered):
            name, target = struct.unpack_from("<II", data, base + directory + 16 + 8 * i)
            yield (None if name & 0x80000000 else name), target

    found = {}
    for kind, kind_target in entries(0):
        for name, name_target in entries(kind_target & 0x7FFFFFFF):
            for _, language_target in entries(name_target & 0x7FFFFFFF):
                rva, size = struct.unpack_from("<II", data, base + language_target)
                start = offset(rva)
                found.setdefault((kind, name), []).append(data[start:start + size])
    return found


def main():
    with open(sys.argv[1], "rb") as f:
        resources = resources_of(f.read())
    failures = 0

    def check(condition, what):
        nonlocal failures
        print(("ok   " if condition else "FAIL ") + what)
        failures += 0 if condition else 1

    manifests = {name: blobs for (kind, name), blobs in resources.items() if kind == RT_MANIFEST}
    check(list(manifests) == [1] and len(manifests[1]) == 1, "one manifest, resource 1 of type 24")
    if 1 not in manifests:
        return 1
    text = manifests[1][0]
    print(text.decode("utf-8"))
    root = ET.fromstring(text)

    def found(path):
        return root.findall(path, NS)

    def texts(path):
        return [(e.text or "").strip() for e in found(path)]

    check(root.tag == "{%s}assembly" % NS["asm1"] and root.get("manifestVersion") == "1.0", "an assembly manifest 1.0")
    levels = [e.get("level") for e in found(".//asm3:requestedExecutionLevel")]
    check(levels == ["asInvoker"], f"runs as invoker: {levels}")
    systems = [e.get("Id") for e in found("compat:compatibility/compat:application/compat:supportedOS")]
    check(systems == [WINDOWS_10_AND_11], f"supports Windows 10 and 11: {systems}")
    settings = "asm3:application/asm3:windowsSettings/"
    awareness = texts(settings + "ws2016:dpiAwareness")
    check(len(awareness) == 1 and awareness[0].split(",")[0].strip() == "PerMonitorV2",
          f"per-monitor DPI awareness, version 2 first: {awareness}")
    check(texts(settings + "ws2005:dpiAware") == ["true/pm"], "dpiAware true/pm for systems before 1607")
    check(not found(".//ws2019:activeCodePage"), "no UTF-8 code page")
    controls = [e.attrib for e in found("asm1:dependency/asm1:dependentAssembly/asm1:assemblyIdentity")]
    check(any(c.get("name") == "Microsoft.Windows.Common-Controls" and c.get("version") == "6.0.0.0" and
              c.get("publicKeyToken") == "6595b64144ccf1df" for c in controls), "common controls version 6")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
