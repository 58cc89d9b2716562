// The printer choice: the model row and the output port it is connected to.
#pragma once

#include <string>
#include <string_view>

namespace solunex::printing {

int PrinterModel();
void SetPrinterModel(int row);  // rows outside the table become the default row
const std::string& OutputPort();
void SetOutputPort(const std::string& name);
// Whether a port name is one the program offers: "LPT1"-"LPT3", "COM1"-"COM4", or a
// print file "Fmmdd.DAT" of a month 01-12 and a day 01-31. Only these may name where
// printing writes.
bool IsOfferedPortName(std::string_view name);
// The print file name of a date: "F" + month (01-12) + day (01-31) + ".DAT", from the
// month index 0-11 (0 = January) and the day; index 2 and day 15 give "F0315.DAT".
std::string PrintFileName(int monthIndex, int day);
// Back to the default model and "LPT1".
void ResetPrinterChoice();

}  // namespace solunex::printing
