# SPDX-License-Identifier: GPL-3.0-or-later
# What the benchmark scripts share, sourced by them: a private Xvfb display,
# and the clock and processor readings they measure with.

# xvfb_prive NUMBER SIZE: starts Xvfb on :NUMBER with a screen of SIZE
# (WxH), points DISPLAY and SDL at it, and stops it when the script ends.
xvfb_prive() {
    export DISPLAY=:$1
    unset SDL_VIDEODRIVER
    Xvfb :$1 -screen 0 "$2"x24 -noreset > /dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2> /dev/null' EXIT
    i=0
    until xdotool getdisplaygeometry > /dev/null 2>&1; do
        i=$((i + 1)); [ $i -gt 100 ] && { echo "Xvfb did not start" >&2; exit 1; }
        sleep 0.05
    done
}

# Now, in nanoseconds.
maintenant() { date +%s%N; }
# Clock ticks a second, and the processor time of process $pid so far in ticks.
tic=$(getconf CLK_TCK)
cpu() { awk '{ print $14 + $15 }' /proc/$pid/stat; }
