// The term tables of the Moon's longitude, latitude and parallax series.
#pragma once

#include <array>
#include <cstdint>

namespace solunex::astronomy {

// coefficient x E^power x sin (or cos, for parallax) of d D + m M + mp M' + f F.
struct MoonTerm {
  std::int8_t d;
  std::int8_t m;
  std::int8_t mp;
  std::int8_t f;
  std::int8_t power;   // 0, 1 or 2: the term's factor of the eccentricity factor E
  double coefficient;  // degrees
};

extern const std::array<MoonTerm, 50> kMoonLongitudeTerms;
extern const std::array<MoonTerm, 45> kMoonLatitudeTerms;
extern const std::array<MoonTerm, 30> kMoonParallaxTerms;

}  // namespace solunex::astronomy
