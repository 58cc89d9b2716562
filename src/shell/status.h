// The banners around the main menu: place and date, area and state, printer choice,
// location, the version and release marks; and the information window.
#pragma once

#include <string>
#include <string_view>

namespace solunex::shell {

// Clears rows row-1..row+1 of the desktop and shows the text boxed and centred on row.
void ShowBanner(std::string_view text, int row);
void ShowStatus();
// The printer banner on row 19; the text shown is also left in the caller's buffer.
void ShowPrinterLine(std::string& buffer);
void ShowInformation();

}  // namespace solunex::shell
