/*
 * Builds pages and links as strings, escaping text for the place it lands in. HtmlPage escapes its
 * title but inserts body unchanged, so plain text in a body must go through HtmlEscaped first.
 * QueryOf's result still holds bare & separators, which need HtmlEscaped inside an attribute.
 */
#include "web/html.h"

namespace solunex::web {

std::string HtmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // A single pass over the input, so the & of a reference just written is not escaped again.
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string UrlEncoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // Plain char may be signed; unsigned keeps the table index within 0 to 15. Byte 0xE9 gives 14
    // and 9, written %E9.
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                       (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' ||
                       c == '~';
    if (plain) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
  return out;
}

std::string QueryOf(const std::vector<std::pair<std::string, std::string>>& parameters) {
  std::string query;
  // Even an empty name and value add "=", so the next pair still gets its &. The pairs (a, "1 2")
  // and (b, "&") give a=1%202&b=%26.
  for (const auto& [name, value] : parameters)
    query += (query.empty() ? "" : "&") + UrlEncoded(name) + "=" + UrlEncoded(value);
  return query;
}

std::string HtmlPage(std::string_view title, std::string_view body) {
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
  page += HtmlEscaped(title);
  page +=
      "</title>\n<link rel=\"stylesheet\" href=\"/static/solunex.css\">\n"
      "<script src=\"/static/places.js\" defer></script>\n</head>\n<body>\n"
      "<header><a href=\"/\">Solunex</a> <span>fishing and wildlife activity times</span>"
      "</header>\n<main>\n";
  page += body;
  page += "</main>\n</body>\n</html>\n";
  return page;
}

}  // namespace solunex::web
