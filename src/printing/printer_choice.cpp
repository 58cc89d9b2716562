/*
 * Holds the chosen model row and port name in two variables that last as long as the program.
 * SetPrinterModel corrects a bad row, but SetOutputPort stores any text, so a name has to pass
 * IsOfferedPortName before it is opened. PrintFileName builds names which that test accepts.
 */
#include "printing/printer_choice.h"

#include <cassert>

#include "printing/model_names.h"

namespace solunex::printing {
namespace {

const char* const kDefaultPort = "LPT1";

int modelRow = kDefaultPrinterModel;
std::string port = kDefaultPort;

}  // namespace

int PrinterModel() { return modelRow; }

void SetPrinterModel(int row) {
  modelRow = (row >= 0 && row < kPrinterModelCount) ? row : kDefaultPrinterModel;
}

const std::string& OutputPort() { return port; }

void SetOutputPort(const std::string& name) { port = name; }

bool IsOfferedPortName(std::string_view name) {
  if (name.size() == 4 && (name.starts_with("LPT") || name.starts_with("COM"))) {
    const char last = name.back();
    return last >= '1' && last <= (name.starts_with("LPT") ? '3' : '4');
  }
  if (name.size() != 9 || name.front() != 'F' || name.substr(5) != ".DAT") return false;
  // The four characters must be digits before the arithmetic below can read them as a month and a
  // day.
  for (char c : name.substr(1, 4))
    if (c < '0' || c > '9') return false;
  const int month = (name[1] - '0') * 10 + (name[2] - '0');
  const int day = (name[3] - '0') * 10 + (name[4] - '0');
  // The day is not matched to the month: F0231.DAT passes.
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

std::string PrintFileName(int monthIndex, int day) {
  assert(monthIndex >= 0 && monthIndex < 12 && day >= 1 && day <= 31);
  std::string name = "F";
  for (const int value : {monthIndex + 1, day}) {
    name += static_cast<char>('0' + value / 10);
    name += static_cast<char>('0' + value % 10);
  }
  return name + ".DAT";
}

void ResetPrinterChoice() {
  modelRow = kDefaultPrinterModel;
  port = kDefaultPort;
}

}  // namespace solunex::printing
