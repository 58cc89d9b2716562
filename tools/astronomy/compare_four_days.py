#!/usr/bin/env python3
"""Compares two four_days_dump listings of the same year and places, line by line.

Usage: compare_four_days.py [--quiet] BEFORE.txt AFTER.txt

Reports the largest change of an event time (seconds) at the tables' latitudes and
anywhere, the largest change of the Sun's and of the Moon's times, how many events one
listing finds and the other does not, how many printed clock minutes (hours x 60 rounded half up, as the report
prints them) change, how many search outcomes change, and how many printed
illuminations (one decimal) and nearness values (three decimals) change. An event is
compared only where both listings found it. Each printed minute that changes is listed
unless --quiet is given.
"""
import math
import sys

EVENTS = ("sunrise", "sunset", "moonrise", "moonset")
NOT_FOUND = {  # outcome bits under which a rise or a set was not found
    "rise": 0x01 | 0x40 | 0x100,
    "set": 0x04 | 0x40 | 0x100,
}


def rows(path):
    with open(path) as listing:
        for line in listing:
            f = line.split()
            yield {
                "key": tuple(f[0:4]),
                "table": f[1] == "1",
                "times": [float(x) for x in f[4:8]],
                "outcomes": (int(f[8]), int(f[9])),
                "illumination": float(f[11]),
                "nearness": float(f[12]),
            }


def found(outcome, event):
    bits = NOT_FOUND["rise" if event % 2 == 0 else "set"]
    return outcome & bits == 0


def minute(hours):
    return math.floor(hours * 60.0 + 0.5)


def main(before_path, after_path, quiet):
    worst = {True: (0.0, None), False: (0.0, None)}
    worst_body = {"Sun": (0.0, None), "Moon": (0.0, None)}
    found_only = {"before": 0, "after": 0}
    compared = flips = outcome_changes = illumination_changes = nearness_changes = 0
    for a, b in zip(rows(before_path), rows(after_path), strict=True):
        if a["key"] != b["key"]:
            sys.exit(f"listings differ in their rows: {a['key']} and {b['key']}")
        if a["outcomes"] != b["outcomes"]:
            outcome_changes += 1
        for e in range(4):
            outcome_a = a["outcomes"][e // 2]
            outcome_b = b["outcomes"][e // 2]
            if found(outcome_a, e) != found(outcome_b, e):
                found_only["before" if found(outcome_a, e) else "after"] += 1
            if not (found(outcome_a, e) and found(outcome_b, e)):
                continue
            compared += 1
            ta, tb = a["times"][e], b["times"][e]
            seconds = abs(ta - tb) * 3600.0
            where = f"{' '.join(a['key'])} {EVENTS[e]}"
            if seconds > worst[a["table"]][0]:
                worst[a["table"]] = (seconds, where)
            body = "Sun" if e < 2 else "Moon"
            if seconds > worst_body[body][0]:
                worst_body[body] = (seconds, where)
            if minute(ta) != minute(tb):
                flips += 1
                if not quiet:
                    print(f"minute flips: {' '.join(a['key'])} {EVENTS[e]} {ta!r} -> {tb!r}")
        illumination_changes += f"{a['illumination']:.1f}" != f"{b['illumination']:.1f}"
        nearness_changes += f"{a['nearness']:.3f}" != f"{b['nearness']:.3f}"
    print(f"events compared: {compared}")
    print(f"largest change at the tables' latitudes: {worst[True][0]:.6f} s ({worst[True][1]})")
    print(f"largest change elsewhere: {worst[False][0]:.6f} s ({worst[False][1]})")
    for body, (seconds, where) in worst_body.items():
        print(f"largest change of a {body} event: {seconds:.6f} s ({where})")
    print(f"events found only before: {found_only['before']}, only after: {found_only['after']}")
    print(f"printed minutes that change: {flips}")
    print(f"days whose search outcomes change: {outcome_changes}")
    print(f"printed illuminations that change: {illumination_changes}")
    print(f"printed nearness values that change: {nearness_changes}")


if __name__ == "__main__":
    arguments = sys.argv[1:]
    quiet = "--quiet" in arguments
    paths = [a for a in arguments if a != "--quiet"]
    if len(paths) != 2:
        sys.exit(__doc__)
    main(paths[0], paths[1], quiet)
