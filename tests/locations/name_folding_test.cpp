// The folded form in which typed texts and names are compared.
#include "locations/name_folding.h"

#include <gtest/gtest.h>

namespace solunex::locations {
namespace {

TEST(NameFolding, CaseAccentsPunctuationAndOtherScripts) {
  const struct {
    const char* text;
    const char* folded;
  } cases[] = {
      {"Noank, Mystic River entry", "noank mystic river entry"},
      {"  OLD   Mystic ", "old mystic"},
      {"", ""},
      {" ,.- ", ""},
      {"Westerly,Pawcatuck R, RI", "westerly pawcatuck r ri"},
      {"Devil's Den", "devils den"},
      {"Devil\u2019s Den", "devils den"},
      {"Mýstïc Çové", "mystic cove"},
      {"\u00C0\u00FF\u0100\u017E\u017F", "ayazs"},  // the ends of both tables
      {"Æbeltoft Straße Þórsmörk", "aebeltoft strasse thorsmork"},
      {"Œuvre Ĳssel", "oeuvre ijssel"},
      {"Łódź", "lodz"},
      {"e\u0301cole", "ecole"},           // a combining accent vanishes
      {"caf\xe9 bar", "caf bar"},         // a byte that is no UTF-8 separates
      {"\xc0\xaf" "a", "a"},              // an overlong form is no character
      {"Hart\x1b[2Jford", "hart 2jford"},  // a control separates
      {"Route 9 A", "route 9 a"},
      {"\u0394\u03AD\u03BB\u03C4\u03B1 x", "\u0394\u03AD\u03BB\u03C4\u03B1 x"},  // kept as is
      {"a\u2028b\u00A0c", "a b c"},
  };
  for (const auto& c : cases) EXPECT_EQ(FoldedWords(c.text), c.folded) << c.text;
}

}  // namespace
}  // namespace solunex::locations
