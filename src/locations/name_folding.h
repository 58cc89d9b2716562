// Names made comparable whatever their case, accents and punctuation: the form in which
// a typed text and a place's name are matched word by word.
#pragma once

#include <string>
#include <string_view>

namespace solunex::locations {

// The text's words in lower case, without accents, separated by single blanks: ASCII
// letters are lower-cased, digits kept; the Latin letters with accents of U+00C0-U+017F
// become their base letters (Æ "ae", ß "ss", Þ "th", Œ "oe", Ĳ "ij"); apostrophes
// (' and U+2019) vanish, so "Devil's" is one word; any other character of another
// script stays as its UTF-8 bytes, part of a word; everything else (blanks,
// punctuation, controls, bytes that are no valid UTF-8) separates words.
// "Noank, Mystic River entry" folds to "noank mystic river entry"; "  " to "".
std::string FoldedWords(std::string_view text);

}  // namespace solunex::locations
