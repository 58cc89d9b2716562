#!/usr/bin/python3
"""Checks the JSON reports of a record of record_outputs.sh with Python's own parsers:
every event's ISO 8601 local time parses (datetime.fromisoformat), carries the event's
UTC offset, reads the event's clock text on the day's date, and the decimal degrees
agree with the packed degrees-minutes (west longitude positive there, east here).

    /usr/bin/python3 tools/check_outputs/check_report_json.py /tmp/record

Prints one line per fault and a summary; exits 1 when any is found."""
import datetime
import json
import pathlib
import sys

EVENTS = ("sunrise", "sunset", "moonrise", "moonset")


def degrees(packed):
    sign = -1 if packed < 0 else 1
    whole, minutes = divmod(abs(packed), 100)
    return sign * (whole + minutes / 60)


def faults(report):
    if abs(report["latitudeDegrees"] - degrees(report["latitude"])) > 1e-9:
        yield "latitudeDegrees"
    if abs(report["longitudeDegrees"] + degrees(report["longitude"])) > 1e-9:
        yield "longitudeDegrees"
    for day in report["days"]:
        for name in EVENTS:
            iso, offset = day[name + "Iso"], day[name + "UtcOffsetSeconds"]
            if day[name] == "none":
                if iso is not None or offset is not None:
                    yield f"{day['date']} {name}: none with a time"
                continue
            local = datetime.datetime.fromisoformat(iso)
            if local.utcoffset() != datetime.timedelta(seconds=offset):
                yield f"{day['date']} {name}: offset {local.utcoffset()} vs {offset}"
            if local.strftime("%H:%M") != day[name] or local.date().isoformat() != day["date"]:
                yield f"{day['date']} {name}: {iso} vs {day[name]}"


def main(record):
    reports = sorted(pathlib.Path(record).glob("case*/report.json"))
    found = 0
    for path in reports:
        for fault in faults(json.loads(path.read_text())):
            print(f"{path.parent.name}: {fault}")
            found += 1
    print(f"{len(reports)} reports checked, {found} faults")
    return 1 if found or not reports else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
