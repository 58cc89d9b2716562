#!/usr/bin/python3
"""Writes tests/locations/zone_offsets.txt: python's zoneinfo (over the system's tzdata)
at sample instants of 1900-2100 for a few zones, as "zone instant utcOffset
standardOffset" lines (seconds since 1970 UTC; seconds east of UTC; the standard offset
is utcoffset() - dst()). Run from the repository's top folder:
/usr/bin/python3 tools/zones/zone_offsets.py"""
import datetime
import zoneinfo

ZONES = ["EST5EDT", "America/New_York", "Europe/Dublin", "Australia/Sydney", "UTC"]
FIRST = -2208988800  # 1900-01-01 00:00 UTC
LAST = 4102444800    # 2100-01-01 00:00 UTC
STEP = 131 * 86400 + 7 * 3600 + 13 * 60 + 17  # about 560 samples a zone, at every hour of day

with open("tests/locations/zone_offsets.txt", "w") as out:
    out.write("# Made by: /usr/bin/python3 tools/zones/zone_offsets.py (zoneinfo, tzdata %s)\n"
              % open("/usr/share/zoneinfo/tzdata.zi").readline().split()[-1])
    for name in ZONES:
        zone = zoneinfo.ZoneInfo(name)
        for instant in range(FIRST, LAST, STEP):
            local = datetime.datetime.fromtimestamp(instant, datetime.timezone.utc).astimezone(zone)
            offset = int(local.utcoffset().total_seconds())
            out.write("%s %d %d %d\n" % (name, instant, offset, offset - int(local.dst().total_seconds())))
