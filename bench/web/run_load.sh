#!/bin/sh
# Loads solunex-serve with chart PNGs for random places and dates (chart_load.lua):
# connections = 2 x server threads, for SECONDS (30). Prints wrk's figures and the
# server's resident memory after the first 1000 answers and after the run.
#   bench/web/run_load.sh [BUILD_DIR (build)] [SERVER_THREADS (16)] [SECONDS (30)]
# Use a Release build (cmake -S . -B build -DCMAKE_BUILD_TYPE=Release).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
threads=${2:-16}
seconds=${3:-30}
program=$(cd "$build" && pwd)/src/solunex-serve
connections=$((threads * 2))
clients=$(nproc)
[ "$clients" -gt 4 ] && clients=4
[ "$clients" -gt "$connections" ] && clients=$connections
directory=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; rm -rf "$directory"' EXIT

(cd "$directory" && exec "$program" --listen 127.0.0.1:0 --threads "$threads" 2>server.log) &
server=$!
port=
for _ in $(seq 100); do
  port=$(sed -n 's|.*listening on http://127.0.0.1:\([0-9]*\)/.*|\1|p' "$directory/server.log")
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "the server did not start" >&2; exit 1; }
url=http://127.0.0.1:$port
rss() { sed -n 's/^VmRSS:[[:space:]]*//p' "/proc/$server/status"; }

echo "solunex-serve: $threads threads; wrk: $clients threads, $connections connections"
echo "first 1000 answers:"
LIMIT=1000 THREADS=$clients wrk -t "$clients" -c "$connections" -d 3s -s "$here/chart_load.lua" "$url"  | tail -1
rss_warm=$(rss)
echo "RSS after the first 1000 answers: $rss_warm"
echo "run of $seconds s:"
# The server's memory every 5 s of the run, to tell a settling allocator from a leak.
(while sleep 5; do printf ' %s' "$(rss)"; done > "$directory/rss.log") &
sampler=$!
THREADS=$clients wrk -t "$clients" -c "$connections" -d "${seconds}s" --timeout 5s -s "$here/chart_load.lua" "$url" | tail -1
kill "$sampler"
rss_after=$(rss)
echo "RSS every 5 s during the run:$(cat "$directory/rss.log")"
echo "RSS after the run: $rss_after"
awk -v a="${rss_warm% kB}" -v b="${rss_after% kB}" \
  'BEGIN { printf "RSS growth: %+.1f %% (goal: within 20 %%)\n", (b - a) * 100 / a }'
echo "log lines: $(grep -c ' ms$' "$directory/server.log"); answers other than 200: $(grep ' ms$' "$directory/server.log" | grep -vc ' 200 [0-9.]* ms$' || true)"
