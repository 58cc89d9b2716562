#include "platform/keys.h"

#include <cctype>

namespace solunex::platform::scan {

int AltLetter(char letter) {
  // Scan codes of the letter keys, in keyboard order from 'A' to 'Z'.
  static constexpr int kLetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                          49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  const int upper = std::toupper(static_cast<unsigned char>(letter));
  if (upper < 'A' || upper > 'Z') return 0;
  return kLetterScan[upper - 'A'];
}

}  // namespace solunex::platform::scan
