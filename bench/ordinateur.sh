#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# What the searching computer costs the real program, under a private Xvfb
# display: a person's first move against strength LEVEL on SIZE x SIZE, the
# computer's answer, then the processor time over a few seconds while the
# person's turn waits; then a whole game of LEVEL against itself on that
# board, its length, and the program's peak resident memory (VmHWM) at its
# end, with the processor time while the result box waits; then ends it.
#
#   bench/ordinateur.sh [build folder] [display] [level] [size]
#   (defaults: ./, 78, 5, 12; the display as 78 or :78)
set -u

dossier=${1:-.}
numero=${2:-78}
numero=${numero#:}
niveau=${3:-5}
taille=${4:-12}
secondes=5
[ -x "$dossier/ok_fr" ] || { echo "no $dossier/ok_fr" >&2; exit 2; }
for outil in Xvfb xdotool import; do
    command -v $outil > /dev/null || { echo "missing $outil" >&2; exit 2; }
done

. "$(dirname "$0")/commun.sh"
xvfb_prive "$numero" 1024x768
clique() { xdotool mousemove --sync --window "$fenetre" "$1" "$2" click 1; sleep 0.3; }
# The colour of the window's pixel (X, Y).
couleur() { import -window "$fenetre" -crop 1x1+$1+$2 -depth 8 txt:- 2> /dev/null | sed -n 2p | awk '{ print $3 }'; }
# The processor time over a few seconds of waiting.
repos() {
    avant=$(cpu)
    t0=$(maintenant)
    sleep $secondes
    apres=$(cpu)
    t1=$(maintenant)
    awk -v a="$avant" -v b="$apres" -v t="$tic" -v d="$((t1 - t0))" -v quoi="$1" \
        'BEGIN { printf "%s: %d ticks in %.2f s = %.2f %% CPU\n", quoi, b - a, d / 1e9, 100 * (b - a) / t / (d / 1e9) }'
}
# The setup screen's buttons: a level for both sides (0 a person on the left), the size, "JOUER".
regle() {
    if [ "$1" = 0 ]; then clique 155 287; else clique $((35 + 40 * $1)) 365; fi
    clique $((525 + 40 * $2)) 370
    case $taille in 6) clique 377 345 ;; 8) clique 422 345 ;; 10) clique 377 385 ;; *) clique 422 385 ;; esac
    clique 645 547
}
# Waits until the arrow stands under side +1's name (1) or side -1's (0);
# the clicks take long enough for it to have left side -1.
fleche_sur() {
    x=$((656 + 85 * $1))
    i=0
    until [ "$(couleur $x 75)" = '#DF493B' ]; do
        i=$((i + 1)); [ $i -gt 600 ] && { import -window "$fenetre" /tmp/ordinateur-fleche.png; echo "the arrow does not move (/tmp/ordinateur-fleche.png)" >&2; exit 1; }
        sleep 0.05
    done
}

(cd "$dossier" && exec ./ok_fr --muet) 2> /tmp/ordinateur-$$.err &
pid=$!
i=0
until fenetre=$(xdotool search --name '^Flipora$' 2> /dev/null | head -1) && [ -n "$fenetre" ]; do
    i=$((i + 1)); [ $i -gt 200 ] && { echo "no window" >&2; exit 1; }
    sleep 0.05
done
sleep 1.5
clique 400 300

# A person's first move: the cell above the top-left central one, always legal.
regle 0 "$niveau"
o=$(((601 - 50 * taille) / 2))
h=$((taille / 2))
debut=$(maintenant)
clique $((o + 50 * (h - 1) + 25)) $((o + 50 * (h - 2) + 25))
fleche_sur 0
echo "strength $niveau on ${taille}x$taille answered the first move (the person's animation, its thought and its own) within $((($(maintenant) - debut) / 1000000)) ms"
repos "idle while the person's turn waits"

# A whole game of the strength against itself.
clique 700 537
sleep 0.5
regle "$niveau" "$niveau"
debut=$(maintenant)
i=0
until [ "$(xdotool search --onlyvisible --pid $pid 2> /dev/null | wc -l)" -ge 2 ]; do
    kill -0 $pid 2> /dev/null || { echo "the program ended during the game" >&2; exit 1; }
    i=$((i + 1)); [ $i -gt 6000 ] && { echo "no result after 10 minutes" >&2; exit 1; }
    sleep 0.1
done
awk -v d="$(($(maintenant) - debut))" -v n="$niveau" -v t="$taille" \
    'BEGIN { printf "strength %d against itself on %dx%d: the whole game in %.1f s\n", n, t, t, d / 1e9 }'
echo "VmHWM: $(awk '/^VmHWM/ { print $2, $3 }' /proc/$pid/status), VmRSS: $(awk '/^VmRSS/ { print $2, $3 }' /proc/$pid/status)"
repos "idle while the result box waits"

kill -TERM $pid 2> /dev/null
wait $pid 2> /dev/null
grep -v -x -e paint -e Changement -e 'Restore All Surface' /tmp/ordinateur-$$.err | sed 's/^/stderr: /'
rm -f /tmp/ordinateur-$$.err
