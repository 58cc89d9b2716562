// A latitude or a longitude as a user names it (the command line's --lat and --lon, a
// query's): decimal degrees with a sign, or degrees, minutes and seconds with the
// hemisphere's letter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace solunex::output {

enum class CoordinateAxis { kLatitude, kLongitude };

// The coordinate a text names, in decimal degrees, north and east positive:
// - decimal degrees with an optional sign: "41.3554", "-71.9659", "+151.2";
// - degrees, then optionally minutes, then optionally seconds, each part but the last a
//   whole number, the last possibly with a decimal fraction, separated by the marks
//   ° ' " (or the primes ′ ″) or by spaces, then optionally the hemisphere's letter
//   (N or S for a latitude, E or W for a longitude, either case) in place of a sign:
//   "41°21'N", "71°58'W", "41 21 N", "41°21'30\"N", "41 21.5", "71.9659W".
// Minutes and seconds are below 60. Spaces before and after are allowed. Nothing
// otherwise, with a one-line reason in error: a bad form (naming the accepted forms), a
// letter of the other axis, or a value outside -90 to 90 (a latitude) or -180 to 180 (a
// longitude).
std::optional<double> CoordinateOfArgument(std::string_view text, CoordinateAxis axis,
                                           std::string& error);

}  // namespace solunex::output
