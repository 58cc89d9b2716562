/* Node factors and equilibrium arguments of the 37 constituents, per year, from a
 * published harmonics database in TCD format (which holds both for 1700 to 2100), for
 * the cross-check of the computed year arguments.
 *
 *   ./scripts/install-deps.sh
 *   cc tools/tides/year_arguments_reference.c -ltcd -o /tmp/year_arguments_reference
 *   /tmp/year_arguments_reference /usr/share/xtide/harmonics-dwf-20191229-free.tcd \
 *       1901 1925 1950 1975 1994 2000 2026 2050 2075 2099 \
 *       > tests/tides/year_arguments_reference.txt
 *
 * Writes one line per year and constituent: year, name, node factor, V0 + u in degrees,
 * both as the database holds them (V0 at the start of the year, the node factor at its
 * middle).
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <tcd.h>

/* Our constituent names in table order, and the database's name where it differs. */
static const char* const kNames[37][2] = {
    {"M2", "M2"},     {"S2", "S2"},   {"N2", "N2"},     {"K1", "K1"},   {"M4", "M4"},
    {"O1", "O1"},     {"M6", "M6"},   {"MK3", "MK3"},   {"S4", "S4"},   {"MN4", "MN4"},
    {"NU2", "NU2"},   {"S6", "S6"},   {"MU2", "MU2"},   {"2N2", "2N2"}, {"OO1", "OO1"},
    {"LAM2", "LDA2"}, {"S1", "S1"},   {"M1", "M1"},     {"J1", "J1"},   {"MM", "MM"},
    {"SSA", "SSA"},   {"SA", "SA"},   {"MSF", "MSF"},   {"MF", "MF"},   {"RHO", "RHO1"},
    {"Q1", "Q1"},     {"T2", "T2"},   {"R2", "R2"},     {"2Q1", "2Q1"}, {"P1", "P1"},
    {"2SM2", "2SM2"}, {"M3", "M3"},   {"L2", "L2"},     {"2MK3", "2MK3"}, {"K2", "K2"},
    {"M8", "M8"},     {"MS4", "MS4"},
};

static int FindConstituent(const char* name, unsigned count) {
  for (unsigned i = 0; i < count; ++i)
    if (strcmp(get_constituent((NV_INT32)i), name) == 0) return (int)i;
  return -1;
}

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: %s FILE.tcd YEAR...\n", argv[0]);
    return 2;
  }
  if (!open_tide_db(argv[1])) {
    fprintf(stderr, "cannot open %s\n", argv[1]);
    return 1;
  }
  const DB_HEADER_PUBLIC header = get_tide_db_header();
  int index[37];
  for (int j = 0; j < 37; ++j) {
    index[j] = FindConstituent(kNames[j][1], header.constituents);
    if (index[j] < 0) {
      fprintf(stderr, "no constituent %s in %s\n", kNames[j][1], argv[1]);
      return 1;
    }
  }
  printf("# year constituent node-factor equilibrium-argument-degrees\n");
  printf("# from %s\n", argv[1]);
  for (int a = 2; a < argc; ++a) {
    const int year = atoi(argv[a]);
    const int offset = year - header.start_year;
    if (offset < 0 || offset >= (int)header.number_of_years) {
      fprintf(stderr, "year %d outside the database\n", year);
      return 1;
    }
    for (int j = 0; j < 37; ++j)
      printf("%d %s %.4f %.2f\n", year, kNames[j][0], get_node_factor(index[j], offset),
             get_equilibrium(index[j], offset));
  }
  return 0;
}
