#!/usr/bin/python3
"""Compares two records of record_outputs.sh: text reports and printer files byte for
byte, PNGs as decoded pixels (through ImageMagick's convert), JSON numbers to 1e-9.

    /usr/bin/python3 tools/check_outputs/compare_outputs.py /tmp/before /tmp/after

Prints one line per difference and a summary; exits 1 when anything differs."""
import json
import math
import pathlib
import subprocess
import sys

TOLERANCE = 1e-9


def pixels(path):
    return subprocess.run(["convert", str(path), "-depth", "8", "rgb:-"],
                          check=True, capture_output=True).stdout


def json_differences(a, b, where=""):
    if isinstance(a, dict) and isinstance(b, dict):
        if a.keys() != b.keys():
            yield f"{where}: keys {sorted(a.keys() ^ b.keys())}"
            return
        for key in a:
            yield from json_differences(a[key], b[key], f"{where}.{key}")
    elif isinstance(a, list) and isinstance(b, list):
        if len(a) != len(b):
            yield f"{where}: length {len(a)} vs {len(b)}"
            return
        for i, (x, y) in enumerate(zip(a, b)):
            yield from json_differences(x, y, f"{where}[{i}]")
    elif isinstance(a, (int, float)) and isinstance(b, (int, float)) \
            and not isinstance(a, bool) and not isinstance(b, bool):
        if not math.isclose(a, b, rel_tol=0, abs_tol=TOLERANCE):
            yield f"{where}: {a!r} vs {b!r}"
    elif a != b:
        yield f"{where}: {a!r} vs {b!r}"


def main():
    before, after = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    names = sorted(p.relative_to(before) for p in before.rglob("*") if p.is_file())
    others = sorted(p.relative_to(after) for p in after.rglob("*") if p.is_file())
    differences = [f"only in one record: {p}" for p in sorted(set(names) ^ set(others))]
    compared = 0
    for name in sorted(set(names) & set(others)):
        a, b = before / name, after / name
        compared += 1
        if name.suffix == ".png":
            if pixels(a) != pixels(b):
                differences.append(f"{name}: pixels differ")
        elif name.suffix == ".json":
            found = list(json_differences(json.loads(a.read_text()), json.loads(b.read_text())))
            differences += [f"{name}{d}" for d in found[:5]]
        elif a.read_bytes() != b.read_bytes():
            differences.append(f"{name}: bytes differ")
    for line in differences:
        print(line)
    print(f"{compared} files compared, {len(differences)} differences")
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
