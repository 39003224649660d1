#!/usr/bin/env bash
# The window's CPU per frame beside the bare-present program's, under Xvfb, and the smoothness of
# the presents. Each program runs twice, for a short and a long stretch of frames; the difference of
# the CPU times over the difference of the frames is the steady cost of a frame, start-up left out.
# The game replays a night battle (stage 1 clicked, then idle in the battle).
#
#   bench/window_cpu.sh BUILD_DIR [GAME_EXECUTABLE...]
#
# With more than one game executable (say, a build from before a change) each is measured in the
# same run. Prints, per program: CPU ms per frame, its ratio to the bare program, the median, spread,
# 95th percentile and worst of the frame-to-frame present intervals, and the milliseconds from the
# program's start to its first present.
set -u
build="${1:?usage: window_cpu.sh BUILD_DIR [GAME...]}"
shift
games=("$@")
[ ${#games[@]} -eq 0 ] && games=("$build/zalmoa")
short=${ZALMOA_SHORT_FRAMES:-240}
long=${ZALMOA_LONG_FRAMES:-840}
work="$(mktemp -d)"
cleanup() { [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export SDL_AUDIODRIVER=dummy

# CPU seconds (user + system) of one run of the command, from the shell's own accounting.
cpu_of() {
  ( "$@" >/dev/null 2>"$work/last.err"; times ) | tail -n1 |
    awk '{ n = split($0, t, " "); s = 0; for (i = 1; i <= n; i++) { split(t[i], m, "m"); s += m[1] * 60 + m[2] } print s }'
}

# The replay: two frames of stage select, a click on stage 1, then the intro and the battle.
session() {
  printf 'seed 7\nclock 2026-03-14 22:10:00\nrun 2\nclick 120 150\nrun %d\n' "$(($1 - 5))" >"$work/session-$1.txt"
  echo "$work/session-$1.txt"
}

# "cpu-ms-per-frame median-interval-ms stddev-ms 95th-percentile-ms worst-ms first-present-ms".
measure() {
  local kind="$1" exe="$2" a b
  run() {
    local frames="$1"
    if [ "$kind" = bare ]; then cpu_of "$exe" "$frames"
    else
      rm -rf "$work/save" && mkdir -p "$work/save"
      cpu_of "$exe" --scale 1 --assets "$build/assets" --save-dir "$work/save" --replay "$(session "$frames")"
    fi
  }
  a=$(ZALMOA_PRESENT_LOG="$work/short.log" LD_PRELOAD="$build/bench/libpresent_log.so" run "$short")
  b=$(ZALMOA_PRESENT_LOG="$work/long.log" LD_PRELOAD="$build/bench/libpresent_log.so" run "$long")
  local first
  first=$(awk '/^first/{print $2}' "$work/long.log")
  # Intervals of the battle's steady part: past the loading and the first second.
  tail -n +62 "$work/long.log" | sort -n | awk -v a="$a" -v b="$b" -v frames=$((long - short)) -v first="$first" '
    { v[++n] = $1; s += $1; q += $1 * $1 }
    END {
      m = s / n
      printf "%.4f %.3f %.3f %.3f %.3f %.1f\n", (b - a) * 1000 / frames, v[int(n / 2) + 1], sqrt(q / n - m * m),
        v[int(n * 0.95)], v[n], first
    }'
}

bare=$(measure bare "$build/bench/bare_present")
read -r bareCpu bareMedian bareSd bareP95 bareWorst bareFirst <<<"$bare"
format='%-22s %12s %7s %10s %9s %9s %9s %16s\n'
printf "$format" program "cpu ms/frame" ratio "median ms" "stddev ms" "p95 ms" "worst ms" "first present ms"
printf "$format" bare_present "$bareCpu" 1.00 "$bareMedian" "$bareSd" "$bareP95" "$bareWorst" "$bareFirst"
for game in "${games[@]}"; do
  read -r cpu median sd p95 worst first <<<"$(measure game "$game")"
  ratio=$(awk -v c="$cpu" -v b="$bareCpu" 'BEGIN { printf "%.2f", c / b }')
  firstRatio=$(awk -v c="$first" -v b="$bareFirst" 'BEGIN { printf "%.2f", c / b }')
  printf "$format" "$(basename "$game")" "$cpu" "$ratio" "$median" "$sd" "$p95" "$worst" "$first (${firstRatio}x)"
done
