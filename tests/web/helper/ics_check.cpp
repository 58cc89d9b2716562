// Reads an iCalendar file with libical, as a calendar program would: prints the number
// of events it holds; exit status 1 when it is no calendar or libical marks any part of
// it as an error (X-LIC-ERROR).
#include <libical/ical.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

int ErrorsIn(icalcomponent* component) {
  int errors = icalcomponent_count_properties(component, ICAL_XLICERROR_PROPERTY);
  for (icalcomponent* child = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT);
       child != nullptr; child = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT))
    errors += ErrorsIn(child);
  return errors;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ics_check FILE\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  icalcomponent* calendar = icalparser_parse_string(text.c_str());
  if (calendar == nullptr || icalcomponent_isa(calendar) != ICAL_VCALENDAR_COMPONENT) {
    std::fprintf(stderr, "ics_check: no calendar\n");
    return 1;
  }
  const int errors = ErrorsIn(calendar);
  const int events = icalcomponent_count_components(calendar, ICAL_VEVENT_COMPONENT);
  icalcomponent_free(calendar);
  std::printf("%d\n", events);
  if (errors > 0) std::fprintf(stderr, "ics_check: %d errors\n", errors);
  return errors > 0 ? 1 : 0;
}
