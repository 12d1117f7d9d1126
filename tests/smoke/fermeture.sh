#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Ending the program from the desktop during a game between two computer
# sides on 12 x 12, which takes minutes and reads no input until its end:
# the program still ends at once, status 0, its standard error holding
# routine lines only. HOW is the way:
#   ferme    the close request (the window manager's close box), by CLOSER
#   echap    Escape
#   detruit  the window destroyed from outside (xdotool windowclose)
#   boite    the close request to the game window while the result box of a
#            6 x 6 game at strength 1 is open, the box a modal transient of it
# With CROSSINGS, the pointer first leaves and enters the window that many
# times: the window events nothing takes meanwhile queue up in front of the
# request. LEVEL is both sides' strength (3 by default); at 4 and 5 the
# request mostly comes while the computer thinks.
#
# Usage: fermeture.sh PROGRAM CLOSER [CROSSINGS [HOW [LEVEL]]] (run from the folder that holds the images)

. "$(dirname "$0")/commun.sh"

PROGRAMME=$1
FERME=$2
TRAVERSEES=${3:-0}
FACON=${4:-ferme}
NIVEAU=${5:-3}
exige_outils
[ -x "$PROGRAMME" ] || echoue "no program $PROGRAMME"
[ -x "$FERME" ] || echoue "no closer $FERME"
command -v xprop >/dev/null 2>&1 || [ "$FACON" != boite ] || saute "xprop is not installed"

est_reglages() { [ "$(pixel "$1" 600 535)" = '#1446C1' ]; }
en_jeu() { [ "$(differences "$1" 90x90+5+5 fond.bmp 90x90+5+5)" != 0 ] && ! est_reglages "$1"; }

demarre_x
lance jeu "$PROGRAMME"
W=$(fenetre Flipora) || exit 1
attend_stable "$W" "$TRAVAIL/titre.png"
clique "$W" 400 300
attend_stable "$W" "$TRAVAIL/reglages.png" est_reglages
[ "$FACON" = boite ] && NIVEAU=1
# The level buttons stand 40 pixels apart, "1" centred at 75 on the left, 565 on the right.
clique "$W" $((35 + 40 * NIVEAU)) 365
clique "$W" $((525 + 40 * NIVEAU)) 370
if [ "$FACON" = boite ]; then choisit_taille "$W" 6; else choisit_taille "$W" 12; fi
clique "$W" 645 547 # "JOUER"

if [ "$FACON" = boite ]; then
    B=$(nouvelle_fenetre "$W") || exit 1
    xprop -id "$B" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || echoue "the result box is not modal"
    [ "$(xprop -id "$B" WM_TRANSIENT_FOR | sed 's/.*# //')" = "$(printf '0x%x' "$W")" ] ||
        echoue "the result box is not transient for the game window"
else
    # The game is under way once the play screen shows and keeps changing.
    i=0
    until capture_fenetre "$W" "$TRAVAIL/jeu.png" && en_jeu "$TRAVAIL/jeu.png"; do
        [ $i -lt $((PATIENCE * 10)) ] || echoue "the game does not start"
        sleep 0.1
        i=$((i + 1))
    done
    i=0
    until capture_fenetre "$W" "$TRAVAIL/jeu2.png" &&
        [ "$(differences "$TRAVAIL/jeu.png" 600x600+0+0 "$TRAVAIL/jeu2.png" 600x600+0+0)" != 0 ]; do
        [ $i -lt $((PATIENCE * 10)) ] || echoue "the board does not change: no game under way"
        sleep 0.1
        i=$((i + 1))
    done
fi

# The screen is 1024 x 768: (900, 700) lies outside the 800 x 600 window.
i=0
while [ $i -lt "$TRAVERSEES" ]; do
    xdotool mousemove --sync 900 700 && xdotool mousemove --sync --window "$W" 400 300 ||
        echoue "cannot move the pointer across the window's edge"
    i=$((i + 1))
done
programme_vivant || echoue "the program ended before it was asked to"

debut=$(date +%s%N)
case $FACON in
ferme | boite) "$FERME" "$W" || echoue "cannot send the close request to window $W" ;;
echap) touche "$W" Escape ;;
detruit) xdotool windowclose "$W" || echoue "cannot destroy window $W" ;;
*) echoue "no way of closing called $FACON" ;;
esac
attend_fin 0
fin=$(date +%s%N)
autres=$(grep -v -x -e paint -e Changement -e 'Restore All Surface' "$TRAVAIL/jeu.err")
[ -z "$autres" ] || echoue "standard error holds more than routine lines:
$autres"
echo "ok: $FACON at strength $NIVEAU after $TRAVERSEES pointer crossings, ended in $(((fin - debut) / 1000000)) ms with status 0"
