// The printer models in menu order.
#pragma once

namespace solunex::printing {

constexpr int kPrinterModelCount = 124;
constexpr int kDefaultPrinterModel = 46;

int GetPrinterModelCount();
// The 24-character, blank-padded name of a row; empty for a row outside the table.
const char* GetPrinterModelName(int row);

}  // namespace solunex::printing
