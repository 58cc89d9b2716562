// Feeds arbitrary bytes to the profile reader. Beyond what the sanitizers catch, it
// checks that whatever was read is in range and that the profile written from it reads
// back to the same profile.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/selection.h"
#include "locations/profile.h"
#include "locations/special_places.h"
#include "printing/model_names.h"
#include "printing/printer_choice.h"

namespace {

using namespace solunex;

void ResetProfileState() {
  locations::ResetSpecialPlaces();
  printing::ResetPrinterChoice();
  core::TheSelection() = core::Selection{};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ResetProfileState();
  locations::LoadProfileText(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!printing::IsOfferedPortName(printing::OutputPort())) std::abort();
  if (printing::PrinterModel() < 0 || printing::PrinterModel() >= printing::kPrinterModelCount)
    std::abort();
  if (locations::SpecialPlaceCount() > locations::kSpecialPlaceCapacity) std::abort();

  const std::string written = locations::FormatProfile();
  ResetProfileState();
  locations::LoadProfileText(written);
  if (locations::FormatProfile() != written) std::abort();
  return 0;
}
