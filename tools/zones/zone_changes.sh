#!/bin/sh
# Writes tests/platform/zone_changes.txt: the system's zdump listing of every change of a
# few zones in the years the clock tests take, as "zone instant offset daylight" lines
# (seconds since 1970 UTC, seconds east of UTC, zdump's isdst), each followed by zdump's
# own text. Run from the repository's top folder: sh tools/zones/zone_changes.sh
set -eu
out=tests/platform/zone_changes.txt
# zone and zdump's year range (the first year inclusive, the last exclusive)
cases="EST5EDT 1918,1920
EST5EDT 1942,1946
EST5EDT 1974,1976
EST5EDT 1987,1988
EST5EDT 1994,1995
EST5EDT 2007,2008
EST5EDT 2026,2027
EST5EDT 2038,2039
EST5EDT 2060,2061
EST5EDT 2099,2100
America/New_York 1950,1951
America/New_York 2026,2027
America/New_York 2038,2039
Europe/Dublin 2026,2027
Europe/Dublin 2060,2061
Australia/Sydney 2026,2027
Australia/Sydney 2099,2100"
{
    echo "# Made by: sh tools/zones/zone_changes.sh ($(zdump --version | head -n 1), tzdata $(dpkg-query -W -f='${Version}' tzdata))"
    echo "# Each block is one zone and year range: a line for the second before and the second of each change."
    echo "$cases" | while read -r zone years; do
        echo "block $zone $years"
        zdump -v -c "$years" "$zone" | grep -v ' = NULL$' | while read -r line; do
            utc=$(echo "$line" | sed -E 's/^[^ ]+ +([A-Z][a-z]{2} [A-Z][a-z]{2} +[0-9]+ [0-9:]+ -?[0-9]+) UT = .*/\1/')
            isdst=$(echo "$line" | sed -E 's/.*isdst=([0-9]+).*/\1/')
            gmtoff=$(echo "$line" | sed -E 's/.*gmtoff=(-?[0-9]+).*/\1/')
            echo "$zone $(date -u -d "$utc" +%s) $gmtoff $isdst # $(echo "$line" | sed -E 's/^[^ ]+ +//; s/ isdst=.*//')"
        done
    done
} > "$out"
