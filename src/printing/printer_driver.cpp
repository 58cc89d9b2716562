/*
 * Finds a template by walking the packed block past one end byte for each earlier slot; a template
 * without its own end byte counts as absent.
 */
#include "printing/printer_driver.h"

namespace solunex::printing {

std::string_view TemplateOf(const PrinterDriver& driver, TemplateSlot slot) {
  std::string_view rest = driver.templates;
  for (int skipped = 0; skipped < static_cast<int>(slot); ++skipped) {
    const std::size_t end = rest.find(kTemplateEnd);
    if (end == std::string_view::npos) return {};
    rest.remove_prefix(end + 1);
  }
  const std::size_t end = rest.find(kTemplateEnd);
  return end == std::string_view::npos ? std::string_view{} : rest.substr(0, end);
}

}  // namespace solunex::printing
