#!/usr/bin/env python3
"""Writes the inland place table (regions, areas, places) from the Connecticut gazetteer.

Run from the repository root:
  python3 tools/gazetteer/generate_places.py ../shared/gazetteer src/core/places_table.cpp

The first argument is the folder holding ct_places.tsv, ct_town_county.tsv and
DomesticNames_CT.txt; the second is the C++ file to write. The area layout
(areas.tsv) and the fixed rows (telling_rows.tsv) sit beside this script.
"""

import csv
import re
import sys
from dataclasses import dataclass
from decimal import ROUND_HALF_UP, Decimal
from pathlib import Path

HERE = Path(__file__).resolve().parent
COMMAND = ("python3 tools/gazetteer/generate_places.py ../shared/gazetteer "
           "src/core/places_table.cpp")

TIME_ZONE = 5
MAX_NAME_LENGTH = 19
NAME_PATTERN = re.compile(r"[A-Z][A-Za-z '(),.]*")
LATITUDE_RANGE = (4100, 4203)
LONGITUDE_RANGE = (7149, 7341)

# Choice among the candidates, compared as one sum: first as few lakes and reservoirs
# as possible, then as many of the state's towns as possible, then census places.
# The bonuses are small enough that no count of a lesser one outweighs a greater one.
SETTLEMENT_SCORE = 1_000_000
TOWN_BONUS = 1_000
CENSUS_PLACE_BONUS = 1
SETTLEMENT_KINDS = {"populated", "town", "cdp"}


@dataclass(frozen=True)
class Candidate:
    name: str
    latitude: int
    longitude: int
    source: str
    score: int


@dataclass
class Area:
    name: str
    county: str
    first_initial: str
    last_initial: str
    place_count: int
    start: int = 0  # index of the area's first place within its county


@dataclass(frozen=True)
class FixedRow:
    area: str
    index: int | None  # None: anywhere within the area
    candidate: Candidate


def areas_by_name(areas: list[Area]) -> dict[str, Area]:
    return {area.name: area for area in areas}


def pack_degrees(decimal_degrees: str) -> int:
    """Decimal degrees to degrees x 100 + minutes, rounded to the nearest minute."""
    minutes = int((abs(Decimal(decimal_degrees)) * 60).quantize(Decimal(1), ROUND_HALF_UP))
    return minutes // 60 * 100 + minutes % 60


def name_is_valid(name: str) -> bool:
    return len(name) <= MAX_NAME_LENGTH and NAME_PATTERN.fullmatch(name) is not None


def in_bounds(latitude: int, longitude: int) -> bool:
    return (LATITUDE_RANGE[0] <= latitude <= LATITUDE_RANGE[1]
            and LONGITUDE_RANGE[0] <= longitude <= LONGITUDE_RANGE[1]
            and latitude % 100 < 60 and longitude % 100 < 60)


def read_tsv(path: Path) -> list[dict[str, str]]:
    with path.open(encoding="utf-8", newline="") as stream:
        return list(csv.DictReader(stream, delimiter="\t", quoting=csv.QUOTE_NONE))


def load_layout() -> list[tuple[str, list[Area]]]:
    regions: list[tuple[str, list[Area]]] = []
    for row in read_tsv(HERE / "areas.tsv"):
        county, initials = row["area"].rsplit(" ", 1)
        first, last = initials.split("-")
        if not regions or regions[-1][0] != row["region"]:
            regions.append((row["region"], []))
        regions[-1][1].append(Area(row["area"], county, first, last, int(row["places"])))
    return regions


def load_fixed_rows(gnis_points: dict[str, tuple[int, int]]) -> list[FixedRow]:
    rows = []
    for row in read_tsv(HERE / "telling_rows.tsv"):
        candidate = Candidate(row["name"], int(row["latitude"]), int(row["longitude"]),
                              row["source"], SETTLEMENT_SCORE)
        if not name_is_valid(candidate.name) or not in_bounds(candidate.latitude,
                                                               candidate.longitude):
            sys.exit(f"fixed row {candidate.name!r} breaks the name or bounds rules")
        point = gnis_points.get(candidate.source)
        if point != (candidate.latitude, candidate.longitude):
            sys.exit(f"fixed row {candidate.name!r} differs from {candidate.source}: {point}")
        index = None if row["index"] == "any" else int(row["index"])
        rows.append(FixedRow(row["area"], index, candidate))
    return rows


def load_gnis_points(path: Path) -> dict[str, tuple[int, int]]:
    """Feature id ("gnis:<id>") to packed latitude and longitude, from the published file."""
    points = {}
    with path.open(encoding="utf-8-sig", newline="") as stream:
        for row in csv.DictReader(stream, delimiter="|", quoting=csv.QUOTE_NONE):
            points["gnis:" + row["feature_id"]] = (pack_degrees(row["prim_lat_dec"]),
                                                   pack_degrees(row["prim_long_dec"]))
    return points


def load_candidates(folder: Path, fixed_sources: set[str]) -> dict[str, list[Candidate]]:
    towns = {(row["town"], row["county"]) for row in read_tsv(folder / "ct_town_county.tsv")}
    by_county: dict[str, list[Candidate]] = {}
    for row in read_tsv(folder / "ct_places.tsv"):
        name, kind = row["name"], row["feature_kind"]
        latitude, longitude = pack_degrees(row["lat_deg"]), pack_degrees(row["lon_deg"])
        if row["source"] in fixed_sources or not name_is_valid(name):
            continue
        if not in_bounds(latitude, longitude):
            continue
        score = 0
        if kind in SETTLEMENT_KINDS:
            score = SETTLEMENT_SCORE
            if kind == "town" or (name, row["county"]) in towns:
                score += TOWN_BONUS
            elif kind == "cdp":
                score += CENSUS_PLACE_BONUS
        candidate = Candidate(name, latitude, longitude, row["source"], score)
        by_county.setdefault(row["county"], []).append(candidate)
    return by_county


def byte_key(name: str) -> bytes:
    return name.encode("ascii")


def choose_county(county: str, candidates: list[Candidate], areas: list[Area],
                  fixed: list[FixedRow]) -> list[Candidate]:
    """The county's places, in byte order, meeting every slot rule of its areas.

    Dynamic programming over (candidate, slot): best[i][j] is the highest score of
    filling slots j.. from candidates i..; ties go to the earlier candidate.
    """
    ordered = sorted(candidates + [row.candidate for row in fixed], key=lambda c: byte_key(c.name))
    slot_area: list[Area] = []
    for area in areas:
        area.start = len(slot_area)
        slot_area += [area] * area.place_count
    slot_count = len(slot_area)
    forced_slot = {areas_by_name(areas)[row.area].start + row.index: row.candidate.source
                   for row in fixed if row.index is not None}
    slot_of_fixed = {source: slot for slot, source in forced_slot.items()}
    fixed_area = {row.candidate.source: areas_by_name(areas)[row.area] for row in fixed}

    def allowed(candidate: Candidate, slot: int) -> bool:
        area = slot_area[slot]
        if forced_slot.get(slot, candidate.source) != candidate.source:
            return False
        home = fixed_area.get(candidate.source)
        if home is not None and home is not area:
            return False
        if slot_of_fixed.get(candidate.source, slot) != slot:
            return False
        offset = slot - area.start
        if offset == 0 and candidate.name[0] != area.first_initial:
            return False
        return offset != area.place_count - 1 or candidate.name[0] == area.last_initial

    impossible = None
    count = len(ordered)
    best: list[list[int | None]] = [[impossible] * (slot_count + 1) for _ in range(count + 1)]
    best[count][slot_count] = 0
    for i in range(count - 1, -1, -1):
        candidate = ordered[i]
        must_take = candidate.source in fixed_area
        for j in range(slot_count, -1, -1):
            options = []
            if not must_take and best[i + 1][j] is not impossible:
                options.append(best[i + 1][j])
            if j < slot_count and best[i + 1][j + 1] is not impossible and allowed(candidate, j):
                options.append(candidate.score + best[i + 1][j + 1])
            best[i][j] = max(options) if options else impossible
    if best[0][0] is impossible:
        sys.exit(f"no choice of {county} places meets the area rules")

    chosen, j = [], 0
    for i, candidate in enumerate(ordered):
        if (j < slot_count and best[i + 1][j + 1] is not impossible and allowed(candidate, j)
                and candidate.score + best[i + 1][j + 1] == best[i][j]):
            chosen.append(candidate)
            j += 1
    return chosen


def require(condition: bool, message: str) -> None:
    if not condition:
        sys.exit(message)


def check_county(areas: list[Area], places: list[Candidate], fixed: list[FixedRow]) -> None:
    """Re-checks the finished county against every rule, independently of the search."""
    names = [byte_key(place.name) for place in places]
    require(names == sorted(set(names)), "places out of byte order or repeated")
    require(len(places) == sum(area.place_count for area in areas), "wrong place count")
    for area in areas:
        rows = places[area.start:area.start + area.place_count]
        require(rows[0].name[0] == area.first_initial and rows[-1].name[0] == area.last_initial,
                f"{area.name} does not begin and end with its initials")
    for place in places:
        require(name_is_valid(place.name) and in_bounds(place.latitude, place.longitude),
                f"{place.name!r} breaks the name or bounds rules")
    for row in fixed:
        area = areas_by_name(areas)[row.area]
        rows = places[area.start:area.start + area.place_count]
        require(row.candidate in rows and (row.index is None or rows[row.index] == row.candidate),
                f"{row.candidate.name!r} is not where {row.area} needs it")


def identifier(text: str) -> str:
    """"New London A-C" -> "NewLondonAToC"; "Tolland - Windham" -> "TollandToWindham"."""
    return "".join(word.capitalize() if word != "-" else "To"
                   for word in text.replace("-", " - ").split())


def render(regions: list[tuple[str, list[Area]]], places: dict[str, list[Candidate]]) -> str:
    lines = [
        "// Inland places of Connecticut, from the U.S. Geological Survey, Geographic Names",
        "// Information System (GNIS), Domestic Names, Connecticut (public domain).",
        "// Generated; do not edit. Regenerate from the repository root with",
        f"//   {COMMAND}",
        "",
        '#include "core/location_database.h"',
        "",
        "#include <iterator>",
        "",
        "namespace solunex::core {",
        "",
        "namespace {",
        "",
    ]
    for _, areas in regions:
        for area in areas:
            lines.append(f"// {area.name}")
            lines.append(f"const Place k{identifier(area.name)}[] = {{")
            for place in places[area.county][area.start:area.start + area.place_count]:
                lines.append(f'    {{"{place.name}", {place.latitude}, {place.longitude}}},'
                             f"  // {place.source}")
            lines += ["};", ""]
    for region_name, areas in regions:
        lines.append(f"const Area k{identifier(region_name)}[] = {{")
        for area in areas:
            array = f"k{identifier(area.name)}"
            lines.append(f'    {{"{area.name}", {array}, std::ssize({array}), {TIME_ZONE}}},')
        lines += ["};", ""]
    lines += ["}  // namespace", "", "const std::array<Region, kRegionCount> kInlandRegions = {{"]
    for region_name, areas in regions:
        array = f"k{identifier(region_name)}"
        lines.append(f'    {{"{region_name}", {array}, std::ssize({array})}},')
    lines += ["}};", "", "}  // namespace solunex::core", ""]
    return "\n".join(lines)


def main() -> None:
    if len(sys.argv) != 3:
        sys.exit(f"usage: {COMMAND}")
    folder, output = Path(sys.argv[1]), Path(sys.argv[2])
    regions = load_layout()
    fixed = load_fixed_rows(load_gnis_points(folder / "DomesticNames_CT.txt"))
    candidates = load_candidates(folder, {row.candidate.source for row in fixed})

    places: dict[str, list[Candidate]] = {}
    for _, region_areas in regions:
        for area in region_areas:
            places.setdefault(area.county, [])
    for county in places:
        areas = [a for _, region_areas in regions for a in region_areas if a.county == county]
        county_fixed = [row for row in fixed if row.area in areas_by_name(areas)]
        chosen = choose_county(county, candidates.get(county, []), areas, county_fixed)
        check_county(areas, chosen, county_fixed)
        places[county] = chosen
        water = sum(1 for place in chosen if place.score < SETTLEMENT_SCORE)
        print(f"{county}: {len(chosen)} places, {water} lakes or reservoirs")

    output.write_text(render(regions, places), encoding="utf-8")


if __name__ == "__main__":
    main()
