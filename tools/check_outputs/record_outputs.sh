#!/bin/sh
# Records what the program prints and draws for a fixed set of places and dates, so that
# a restructuring can be shown to change nothing (compare two records with
# compare_outputs.py). Run from the repository's top with a built program:
#   tools/check_outputs/record_outputs.sh build/src/solunex /tmp/before
# Writes, per case: the text and JSON reports, the chart PNG for every screen class and
# plot mode the place allows, and the printer files of three models.
set -eu
program=$1
out=$2
mkdir -p "$out"

# place | date | year
cases='Hartford, Hartford F-H|06-20|1994
Noank, Mystic River entry|06-20|1994
New London, State Pier|04-03|1994
Bridgeport, Southern Shores|12-30|1994
Hartford, Hartford F-H|12-31|1994
Greenwich, Southern Shores|10-30|1994
Old Mystic|01-01|1994
Stamford, Southern Shores|03-08|2026
Saybrook Jetty|12-31|2026
Westerly,Pawcatuck R, RI|11-01|2026'

printer_rows="34 46 56"

n=0
echo "$cases" | while IFS='|' read -r place date year; do
    n=$((n + 1))
    case_dir="$out/case$n"
    mkdir -p "$case_dir"
    printf '%s %s %s\n' "$place" "$date" "$year" > "$case_dir/case.txt"
    "$program" report --year "$year" --place "$place" --date "$date" > "$case_dir/report.txt"
    "$program" report --year "$year" --place "$place" --date "$date" --json > "$case_dir/report.json"
    for screen in vga ega cga; do
        for mode in 0 1 2 3; do
            "$program" chart --year "$year" --place "$place" --date "$date" --screen "$screen" \
                --mode "$mode" --png "$case_dir/chart-$screen-$mode.png" 2>/dev/null || true
        done
    done
    for row in $printer_rows; do
        "$program" chart --year "$year" --place "$place" --date "$date" --model "$row" \
            --print "$case_dir/print-$row.prn"
    done
done
echo "recorded in $out"
