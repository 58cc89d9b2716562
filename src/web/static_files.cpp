/*
 * Keeps the site's stylesheet and its one script as constant text inside the program and finds
 * them by path, so serving them needs no file on disk. Service::Get asks StaticFileAt once its own
 * routes have not matched, and copies the entry's body into the reply. The script depends on other
 * code by name: it looks for the elements "place" and "place-suggestions", calls /api/v1/places,
 * and reads "places" and "label" from the JSON that Service::Places writes. A change to one of
 * these names has to be made on both sides.
 */
#include "web/static_files.h"

namespace solunex::web {
namespace {

// Narrow screens first: one column, nothing wider than the screen; the chart scales down
// with its aspect kept; the month's table scrolls within its own box when it must.
constexpr std::string_view kStyleSheet = R"css(
*, *::before, *::after { box-sizing: border-box; }
html { -webkit-text-size-adjust: 100%; }
body { margin: 0; font: 16px/1.45 system-ui, sans-serif; color: #111; background: #fafaf7; }
header { background: #003a70; color: #fff; padding: 0.5rem 1rem; }
header a { color: #fff; font-weight: bold; text-decoration: none; margin-right: 0.5rem; }
header span { font-size: 0.85rem; opacity: 0.85; }
main { max-width: 60rem; margin: 0 auto; padding: 0.75rem; }
h1 { font-size: 1.4rem; margin: 0.5rem 0 0.25rem; overflow-wrap: anywhere; }
h2 { font-size: 1.15rem; }
a { color: #00509e; }
.date { margin-top: 0; font-weight: 600; }
.field { margin: 0.75rem 0; position: relative; }
label { display: block; font-weight: 600; margin-bottom: 0.2rem; }
input[type=text], input[type=date], select { font: inherit; padding: 0.45rem; width: 100%;
  max-width: 28rem; border: 1px solid #777; border-radius: 4px; background: #fff; }
button { font: inherit; padding: 0.5rem 1rem; border: 0; border-radius: 4px; background: #00509e;
  color: #fff; cursor: pointer; }
button:focus, a:focus, input:focus, select:focus { outline: 3px solid #f0a000; outline-offset: 1px; }
.check label { display: inline; font-weight: normal; }
.help { font-size: 0.9rem; color: #444; }
.suggestions { list-style: none; margin: 0; padding: 0; max-width: 28rem; background: #fff; }
.suggestions:empty { display: none; }
.suggestions li button { display: block; width: 100%; text-align: left; background: #fff;
  color: #111; border: 1px solid #bbb; border-top: 0; border-radius: 0; padding: 0.45rem; }
.suggestions li button:hover { background: #e8f0fa; }
.days { display: flex; flex-wrap: wrap; gap: 0.5rem 1rem; margin: 0.5rem 0; }
figure { margin: 0.5rem 0; }
figure img { display: block; max-width: 100%; height: auto; border: 1px solid #999;
  image-rendering: pixelated; }
.rating strong { font-size: 1.1rem; }
.notice, .fault { background: #fff4d6; border-left: 4px solid #d08a00; padding: 0.4rem 0.6rem; }
table { border-collapse: collapse; margin: 0.75rem 0; background: #fff; font-size: 0.95rem; }
caption { text-align: left; font-weight: 600; padding: 0.2rem 0; }
th, td { border: 1px solid #ccc; padding: 0.25rem 0.45rem; text-align: left; vertical-align: top; }
thead th { background: #e6ebf0; }
.wide { max-width: 100%; overflow-x: auto; }
table.month { font-size: 0.85rem; width: 100%; }
table.month td, table.month th { padding: 0.2rem 0.3rem; }
.choice { display: flex; flex-wrap: wrap; gap: 0.4rem; align-items: end; margin: 0.5rem 0; }
.choice label { display: inline; margin: 0; }
.choice select { width: auto; }
.downloads a { margin-right: 1rem; }
)css";

// Suggestions while typing in the place box: the API's places for the text, each a
// button that puts its name in the box. Without it the box is a plain text field.
constexpr std::string_view kPlacesScript = R"js("use strict";
(function () {
  var box = document.getElementById("place");
  var list = document.getElementById("place-suggestions");
  if (!box || !list || !window.fetch) return;
  var timer = null, asked = "";
  function show(places) {
    list.textContent = "";
    places.forEach(function (p) {
      var item = document.createElement("li");
      var choose = document.createElement("button");
      choose.type = "button";
      choose.className = "suggestion";
      choose.setAttribute("role", "option");
      choose.textContent = p.label;
      choose.addEventListener("click", function () {
        box.value = p.label;
        list.textContent = "";
        box.focus();
      });
      item.appendChild(choose);
      list.appendChild(item);
    });
  }
  function ask() {
    var text = box.value.trim();
    if (text === asked) return;
    asked = text;
    if (text.length < 2) { show([]); return; }
    fetch("/api/v1/places?q=" + encodeURIComponent(text))
      .then(function (r) { return r.ok ? r.json() : { places: [] }; })
      .then(function (d) { if (box.value.trim() === text) show(d.places); })
      .catch(function () { show([]); });
  }
  box.addEventListener("input", function () {
    clearTimeout(timer);
    timer = setTimeout(ask, 150);
  });
  box.addEventListener("keydown", function (e) {
    if (e.key === "Escape") show([]);
  });
})();
)js";

// Each entry gives a path, its content type and its body. The script waits until typing has paused
// for 150 ms, clears the list for a text under two characters, and does not ask twice in a row for
// the same text. It drops a reply that comes too late: if "my" is answered when the box already
// holds "mys", the list is left alone. Choosing a place sets the box from the script, which fires
// no input event, so no new search starts.
constexpr StaticFile kFiles[] = {
    {"/static/solunex.css", "text/css; charset=utf-8", kStyleSheet},
    {"/static/places.js", "text/javascript; charset=utf-8", kPlacesScript},
};

}  // namespace

// Finds the file whose path equals the given one exactly, letter case included, or gives null. The
// pointer leads into the constant table, so it stays valid for the whole run and the caller must
// not free it.
const StaticFile* StaticFileAt(std::string_view path) {
  // The loop variable has to be a reference: with a copy, the returned address would point at a
  // local that is gone after the return.
  for (const StaticFile& file : kFiles)
    if (file.path == path) return &file;
  // Null is the normal answer for an unknown path; Service::Get turns it into a 404.
  return nullptr;
}

}  // namespace solunex::web
