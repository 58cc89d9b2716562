-- wrk script: chart PNGs for random places and dates. Half the requests name a built-in
-- place or tide station, half a random position inside Connecticut; dates are random
-- days of 2026, displays and screens random among those the place has.
-- With LIMIT set (environment), each wrk thread stops after LIMIT / THREADS answers.

local places = {
  "Hartford, Hartford F-H", "Old Mystic", "Norfolk", "Salisbury", "Putnam", "Danbury",
  "Middletown", "Torrington", "Willimantic", "Stafford Springs", "Litchfield", "Guilford",
}
local stations = {
  "New London, State Pier", "Bridgeport, Southern Shores", "New Haven Harbor entry",
  "Noank, Mystic River entry", "Stonington,Fishers Is Snd", "Saybrook Point, Northern Shores",
  "Greenwich, Southern Shores", "Falkner Island",
}
local screens = { "vga", "ega", "cga" }

local function encode(text)
  return (text:gsub("[^%w%-%._~]", function(c) return string.format("%%%02X", c:byte()) end))
end

local counter = 0
local limit = nil
local threads = tonumber(os.getenv("THREADS") or "1")

function setup(thread)
  thread:set("seed", math.random(1, 1000000000))
end

function init(args)
  math.randomseed(seed or os.time())
  local total = tonumber(os.getenv("LIMIT") or "")
  if total then limit = math.ceil(total / threads) end
end

function request()
  local date = string.format("2026-%02d-%02d", math.random(1, 12), math.random(1, 28))
  local screen = screens[math.random(#screens)]
  local query
  local pick = math.random(4)
  if pick == 1 then
    query = "place=" .. encode(places[math.random(#places)])
  elseif pick == 2 then
    query = "place=" .. encode(stations[math.random(#stations)]) .. "&mode=" .. math.random(2, 3)
  else
    query = string.format("lat=%.4f&lon=%.4f", 41.0 + math.random() * 1.0, -73.7 + math.random() * 1.9)
  end
  return wrk.format("GET", "/api/v1/chart.png?" .. query .. "&date=" .. date .. "&screen=" .. screen)
end

function response(status, headers, body)
  counter = counter + 1
  if limit and counter >= limit then wrk.thread:stop() end
end

function done(summary, latency, requests)
  local e = summary.errors
  io.write(string.format(
    "requests %d in %.1f s: %.0f req/s; latency p50 %.2f ms, p99 %.2f ms, max %.2f ms; " ..
    "errors connect %d read %d write %d status %d timeout %d\n",
    summary.requests, summary.duration / 1e6, summary.requests / (summary.duration / 1e6),
    latency:percentile(50) / 1000, latency:percentile(99) / 1000, latency.max / 1000,
    e.connect, e.read, e.write, e.status, e.timeout))
end
