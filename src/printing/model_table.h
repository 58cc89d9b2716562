// The printer model table: 124 rows in menu order, each a model name, a driver id unique
// to the row and the row's driver record. Rows of one printer family share their header
// and templates but keep their own id.
#pragma once

#include <cstdint>

#include "printing/model_names.h"
#include "printing/printer_driver.h"

namespace solunex::printing {

struct PrinterModel {
  const char* name = "";  // 24 characters, blank-padded
  std::int16_t driverId = 0;
  const PrinterDriver* driver = nullptr;
};

// Row 0..kPrinterModelCount-1; asserts the row is in the table.
PrinterModel GetPrinterModel(int row);
const PrinterDriver& GetPrinterDriver(int row);
// The driver with that id, searching the driver list in row order; nullptr for an id
// that no row has.
const PrinterDriver* FindPrinterDriver(int id);

}  // namespace solunex::printing
