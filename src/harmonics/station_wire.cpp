/*
 * Writes stations into one byte string and reads them back. The bytes carry no field tags, so
 * PutStation and GetStation must handle the same fields in the same order and widths; a change to
 * one needs the same change in the other. The reader remembers its first problem and from then on
 * hands out zeros and empty texts, which lets GetStation run straight through without testing
 * every field. A problem anywhere discards the whole result.
 */
#include "harmonics/station_wire.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace solunex::harmonics {
namespace {

class Writer {
 public:
  template <typename T>
  void Put(T value) {
    // The value's own bytes are appended, which is only meaningful for types that hold their value
    // directly. A std::string would put its internal pointer into the data, so texts go through
    // PutText.
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* start = reinterpret_cast<const char*>(&value);
    bytes_.append(start, sizeof value);
  }
  void PutText(const std::string& text) {
    Put(static_cast<std::uint32_t>(text.size()));
    bytes_ += text;
  }
  // Moves the bytes out, so it must be the last call on a Writer.
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

// Reads values off the front of the bytes; once anything is wrong, problem says what
// and every later read gives zero.
class Reader {
 public:
  // Keeps only a view: the bytes must stay alive and unchanged while the Reader is in use.
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  template <typename T>
  T Get() {
    T value{};
    if (!problem_.empty()) return value;
    if (rest_.size() < sizeof value) return Fail("the data ends early"), value;
    // Copied rather than read through a pointer, because fields follow each other without padding
    // and a double may start at any address.
    std::memcpy(&value, rest_.data(), sizeof value);
    rest_.remove_prefix(sizeof value);
    return value;
  }
  double Number() {
    const double value = Get<double>();
    if (!std::isfinite(value)) Fail("a number is not finite");
    return value;
  }
  std::string Text() {
    const auto length = Get<std::uint32_t>();
    // The length is tested before any text is copied, so a damaged length neither allocates a
    // large string nor moves the reading position.
    if (length > kLongestStationText) Fail("a text is longer than " +
                                           std::to_string(kLongestStationText) + " bytes");
    if (!problem_.empty()) return {};
    if (rest_.size() < length) return Fail("the data ends early"), std::string();
    std::string text(rest_.substr(0, length));
    rest_.remove_prefix(length);
    return text;
  }
  void Fail(const std::string& problem) {
    // The first problem is kept, since later ones may merely follow from the zeros handed out
    // after it.
    if (problem_.empty()) problem_ = problem;
  }
  bool AtEnd() const { return rest_.empty(); }
  const std::string& Problem() const { return problem_; }

 private:
  std::string_view rest_;
  std::string problem_;
};

void PutStation(Writer& out, const Station& station) {
  out.Put(static_cast<std::uint8_t>(station.kind));
  for (const std::string* text :
       {&station.name, &station.noaaId, &station.zone, &station.datum, &station.units})
    out.PutText(*text);
  out.Put(station.latitude);
  out.Put(station.longitude);
  out.Put(station.datumOffset);
  out.Put(static_cast<std::uint8_t>(station.offsets.has_value()));
  if (station.offsets) {
    const SubordinateOffsets& o = *station.offsets;
    out.Put(static_cast<std::int32_t>(o.reference));
    for (const double value : {o.highTimeMinutes, o.lowTimeMinutes, o.highHeightAdd,
                               o.lowHeightAdd, o.highHeightFactor, o.lowHeightFactor})
      out.Put(value);
  }
  out.Put(static_cast<std::uint32_t>(station.constituents.size()));
  for (const StationConstituent& c : station.constituents) {
    out.PutText(c.name);
    out.Put(c.speed);
    out.Put(c.amplitude);
    out.Put(c.epoch);
  }
}

Station GetStation(Reader& in) {
  Station station;
  const auto kind = in.Get<std::uint8_t>();
  // Takes kCurrent as the highest kind: a kind added after it in the enumeration would be refused
  // here.
  if (kind > static_cast<std::uint8_t>(StationKind::kCurrent)) in.Fail("a station kind is unknown");
  station.kind = static_cast<StationKind>(kind);
  for (std::string* text :
       {&station.name, &station.noaaId, &station.zone, &station.datum, &station.units})
    *text = in.Text();
  station.latitude = in.Number();
  station.longitude = in.Number();
  station.datumOffset = in.Number();
  // A NaN would pass these comparisons, but Number has already recorded it as a problem.
  if (std::fabs(station.latitude) > 90.0 || std::fabs(station.longitude) > 180.0)
    in.Fail("a station lies outside the globe");
  const auto hasOffsets = in.Get<std::uint8_t>();
  // The flag must be exactly 0 or 1 and agree with the kind, so a subordinate station always comes
  // out with offsets and the other kinds without.
  if (hasOffsets > 1 || (hasOffsets == 1) != (station.kind == StationKind::kSubordinate))
    in.Fail("a station's offsets do not match its kind");
  if (hasOffsets == 1) {
    SubordinateOffsets o;
    o.reference = in.Get<std::int32_t>();
    for (double* value : {&o.highTimeMinutes, &o.lowTimeMinutes, &o.highHeightAdd,
                          &o.lowHeightAdd, &o.highHeightFactor, &o.lowHeightFactor})
      *value = in.Number();
    station.offsets = o;
  }
  const auto constituents = in.Get<std::uint32_t>();
  if (constituents > kMostConstituents) in.Fail("a station has too many constituents");
  // Testing the problem first keeps a refused count, which could be in the billions, from being
  // looped over, and stops after the first constituent that fails. That constituent is still
  // appended, but DecodeStations throws it away with the rest.
  for (std::uint32_t i = 0; in.Problem().empty() && i < constituents; ++i) {
    StationConstituent c;
    c.name = in.Text();
    c.speed = in.Number();
    c.amplitude = in.Number();
    c.epoch = in.Number();
    station.constituents.push_back(std::move(c));
  }
  return station;
}

}  // namespace

std::string EncodeStations(const std::vector<Station>& stations) {
  Writer out;
  out.Put(static_cast<std::uint32_t>(stations.size()));
  for (const Station& station : stations) PutStation(out, station);
  return out.Take();
}

DecodedStations DecodeStations(std::string_view bytes, std::size_t expectedCount) {
  Reader in(bytes);
  DecodedStations result;
  const auto count = in.Get<std::uint32_t>();
  if (in.Problem().empty() && count != expectedCount)
    in.Fail(std::to_string(count) + " stations where " + std::to_string(expectedCount) +
            " were asked for");
  // Reserves only once the count is known to equal the caller's, so a damaged count cannot ask for
  // a huge allocation.
  if (in.Problem().empty()) result.stations.reserve(count);
  for (std::uint32_t i = 0; in.Problem().empty() && i < count; ++i)
    result.stations.push_back(GetStation(in));
  if (in.Problem().empty() && !in.AtEnd()) in.Fail("bytes follow the last station");
  result.problem = in.Problem();
  // The stations read so far may include one part filled with zeros, so none are handed out.
  if (!result.problem.empty()) result.stations.clear();
  return result;
}

}  // namespace solunex::harmonics
