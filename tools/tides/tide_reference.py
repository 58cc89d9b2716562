#!/usr/bin/env python3
"""Reference tide heights for the tide model's cross-check.

A plain double-precision harmonic sum h(t) = Z0 + sum f*H*cos(a*t + (V0+u) - kappa),
with t in hours from 1994-01-01 00:00 local standard time, a in degrees per hour.
It shares no code with the program: speeds are the standard ones in degrees per
hour, the day of the year comes from the date itself.

Writes the fixture to standard output:
    python3 tools/tides/tide_reference.py > tests/tides/tide_reference.txt
"""

import datetime
import math

# name, speed in degrees per hour, node factor x 1000, (V0+u) x 10 for 1994
CONSTITUENTS = [
    ("M2", 28.9841042, 1024, 2780), ("S2", 30.0, 1000, 0),
    ("N2", 28.4397295, 1024, 3350), ("K1", 15.0410686, 937, 180),
    ("M4", 57.9682084, 1048, 1960), ("O1", 13.9430356, 897, 2561),
    ("M6", 86.9523127, 1072, 1140), ("MK3", 44.0251729, 959, 2960),
    ("S4", 60.0, 1000, 0), ("MN4", 57.4238337, 1048, 2529),
    ("NU2", 28.5125831, 1024, 1374), ("S6", 90.0, 1000, 0),
    ("MU2", 27.9682084, 1024, 1943), ("2N2", 27.8953548, 1024, 319),
    ("OO1", 16.1391017, 689, 3277), ("LAM2", 29.4556253, 1024, 2386),
    ("S1", 15.0, 1000, 1800), ("M1", 14.4966939, 1285, 791),
    ("J1", 15.5854433, 914, 3249), ("MM", 0.5443747, 1081, 3030),
    ("SSA", 0.0821373, 1000, 2008), ("SA", 0.0410686, 1000, 2804),
    ("MSF", 1.0158958, 1024, 820), ("MF", 1.0980331, 786, 3058),
    ("RHO", 13.4715145, 897, 1155), ("Q1", 13.3986609, 897, 3131),
    ("T2", 29.9589333, 1000, 24), ("R2", 30.0410667, 1000, 1776),
    ("2Q1", 12.8542862, 897, 100), ("P1", 14.9589314, 1000, 3496),
    ("2SM2", 31.0158958, 1024, 820), ("M3", 43.4761563, 1036, 2370),
    ("L2", 29.5284789, 1079, 304), ("2MK3", 42.9271398, 982, 1780),
    ("K2", 30.0821373, 841, 2153), ("M8", 115.9364166, 1098, 320),
    ("MS4", 58.9841042, 1024, 2780),
]

# mean sea level (tenths of a foot), then (amplitude in thousandths of a foot,
# epoch in tenths of a degree) for each constituent that is present
TABLES = {
    "northern": (15, {
        "M2": (1201, 2729), "S2": (235, 2786), "N2": (293, 2520), "K1": (245, 1037),
        "M4": (88, 572), "O1": (171, 1334), "M6": (43, 1346), "NU2": (57, 2548),
        "MU2": (49, 2078), "2N2": (39, 2311), "M1": (12, 1185), "J1": (13, 889),
        "SSA": (73, 770), "SA": (183, 1395), "Q1": (52, 1179), "T2": (13, 2788),
        "P1": (78, 1114), "L2": (53, 3276), "K2": (57, 2992),
    }),
    "southern": (36, {
        "M2": (3233, 3230), "S2": (546, 3437), "N2": (706, 3056), "K1": (299, 1155),
        "M4": (40, 1968), "O1": (215, 1489), "M6": (46, 2732), "NU2": (161, 3024),
        "2N2": (71, 2804), "LAM2": (64, 3481), "S1": (30, 624), "M1": (15, 1321),
        "J1": (17, 988), "MM": (108, 2318), "SSA": (83, 806), "SA": (192, 1382),
        "MSF": (58, 2208), "MF": (65, 2568), "Q1": (47, 1309), "T2": (32, 3439),
        "P1": (104, 1302), "L2": (281, 3472), "K2": (146, 3382),
    }),
}

COLUMNS = 640

# label, table, month (1 = January), day, time difference (hours x 100 + minutes)
SHIPPED_CHARTS = [
    ("New_London_State_Pier_Jan_1", "northern", 1, 1, 0),
    ("Bridgeport_Jan_1", "southern", 1, 1, 0),
    ("Hartford_Jan_1", "northern", 1, 1, 611),
    ("Hartford_Jun_20", "northern", 6, 20, 611),
    ("Stonington_Oct_15", "northern", 10, 15, -36),
    ("Bridgeport_Aug_9", "southern", 8, 9, 0),
    ("Shelton_Mar_3", "southern", 3, 3, 210),
    ("Duck_Island_Dec_31", "southern", 12, 31, -30),
]

# One constituent at a time, large and late in the year, so that a slip in any row
# of the constituent table shows, the absent ones included.
SINGLE_AMPLITUDE = 10000
SINGLE_EPOCH = 1234
SINGLE_DATE = (12, 20)
SINGLE_STRIDE = 16


def time_difference_hours(value):
    sign = -1 if value < 0 else 1
    hours, minutes = divmod(abs(value), 100)
    return sign * (hours + minutes / 60.0)


def chart_start_hours(month, day, time_difference):
    day_of_year = datetime.date(1994, month, day).timetuple().tm_yday - 1
    return 24.0 * day_of_year - 8.0 - time_difference_hours(time_difference)


def height(mean_sea_level, present, t):
    total = mean_sea_level / 10.0
    for name, speed, node_factor, argument in CONSTITUENTS:
        if name not in present:
            continue
        amplitude, epoch = present[name]
        angle = speed * t + argument / 10.0 - epoch / 10.0
        total += node_factor / 1000.0 * amplitude / 1000.0 * math.cos(math.radians(angle))
    return total


def chart_line(label, table_text, month, day, time_difference, stride, mean_sea_level, present):
    start = chart_start_hours(month, day, time_difference)
    heights = [height(mean_sea_level, present, start + k / 10.0) for k in range(0, COLUMNS, stride)]
    header = f"chart {label} {month - 1} {day} {time_difference} {stride} {len(heights)} {table_text}"
    return header + "\n" + " ".join(f"{h:.4f}" for h in heights)


def main():
    print("# Reference tide heights in feet from a plain double-precision harmonic sum.")
    print("# Made by: python3 tools/tides/tide_reference.py > tests/tides/tide_reference.txt")
    print("# chart <label> <month, 0 = January> <day> <time difference> <stride> <count> <table>")
    print("# then the heights of chart columns 1, 1 + stride, ... (<count> of them).")
    print("# <table> is northern, southern, or 'single <constituent index> <amplitude> <epoch>'")
    print("# for a table of that one constituent and a mean sea level of 0.")
    for label, table, month, day, time_difference in SHIPPED_CHARTS:
        mean_sea_level, present = TABLES[table]
        print(chart_line(label, table, month, day, time_difference, 1, mean_sea_level, present))
    month, day = SINGLE_DATE
    for index, (name, _, _, _) in enumerate(CONSTITUENTS):
        table_text = f"single {index} {SINGLE_AMPLITUDE} {SINGLE_EPOCH}"
        present = {name: (SINGLE_AMPLITUDE, SINGLE_EPOCH)}
        print(chart_line(f"{name}_alone", table_text, month, day, 0, SINGLE_STRIDE, 0, present))


if __name__ == "__main__":
    main()
