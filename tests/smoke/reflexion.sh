#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole 6 x 6 game of a person, by clicks, against the computer at
# strength 5. While the computer thinks (the side panel says so, the board
# shows no hint) the window is resized: the picture must show again, scaled,
# while the search still goes on; then the window gets its size back. At the
# end the result box, the setup screen again, "QUITTER" and status 0;
# standard error holds routine lines only.
#
# Usage: reflexion.sh PROGRAM (run from the folder that holds the images)

. "$(dirname "$0")/commun.sh"

PROGRAMME=$1
exige_outils
[ -x "$PROGRAMME" ] || echoue "no program $PROGRAMME"
[ -f fond.bmp ] || echoue "no images in $(pwd)"

TAILLE=6
PIONS_X=t2.bmp  # the default pawn sets: 4 for the person, 5 for the computer
PIONS_O=lap.bmp

est_reglages() { [ "$(pixel "$1" 600 535)" = '#1446C1' ]; }

# Dark pixels in the side panel's message area, whose texture is light: a message.
message_montre() {
    n=$(convert "$1" -crop 130x85+635+320 +repage -colorspace gray -threshold 40% -negate -format '%[fx:int(mean*w*h)]' info:)
    [ "${n:-0}" -gt 20 ]
}

# The person's turn: a board every cell of which reads, with hints on it.
# Leaves the board in PLATEAU.
a_la_personne() {
    PLATEAU=$(lit_plateau "$1" "$PIONS_X" "$PIONS_O") || return 1
    case $PLATEAU in *'?'*) return 1 ;; esac
    case $PLATEAU in *[hs]*) return 0 ;; esac
    return 1
}

# The computer thinks: a message shown and no hint on a board that reads.
reflechit() {
    plateau=$(lit_plateau "$1" "$PIONS_X" "$PIONS_O") || return 1
    case $plateau in *'?'* | *[hs]*) return 1 ;; esac
    message_montre "$1"
}

# The next screen that needs the person: PERSONNE (a move to play) or FIN
# (the result box, in B).
attend_personne() {
    debut=$(date +%s)
    while :; do
        for id in $(xdotool search --onlyvisible --pid "$PROGRAMME_PID" 2>/dev/null); do
            [ "$id" != "$W" ] && { B=$id; ETAT=FIN; return 0; }
        done
        capture_fenetre "$W" "$TRAVAIL/coup.png" && a_la_personne "$TRAVAIL/coup.png" && { ETAT=PERSONNE; return 0; }
        programme_vivant || echoue "the program ended during the game"
        [ $(($(date +%s) - debut)) -lt "$PATIENCE" ] || echoue "neither the person's turn nor the result comes"
        sleep 0.2
    done
}

# meme_image FILE: the window shows the picture of $REFERENCE at its scale.
meme_image() {
    capture_image "$W" "$1"
    ressemble "$1" "$REFERENCE"
}

# When the computer is seen thinking: the window resized to 1200 x 900 and
# the picture awaited there; VU counts the times the search was still under
# way once the picture showed. Then back to 800 x 600.
essaie_redimension() {
    i=0
    until capture_fenetre "$W" "$TRAVAIL/pense.png" && reflechit "$TRAVAIL/pense.png"; do
        [ $i -lt 20 ] || return 0
        sleep 0.1
        i=$((i + 1))
    done
    REFERENCE=$TRAVAIL/pense.png
    debut=$(date +%s%N)
    xdotool windowsize --sync "$W" 1200 900 || echoue "cannot resize the window"
    attend_ecran "$W" "$TRAVAIL/agrandi.png" meme_image
    fin=$(date +%s%N)
    if message_montre "$TRAVAIL/agrandi.png"; then
        VU=$((VU + 1))
        echo "resized while the computer thought: the picture shown again after $(((fin - debut) / 1000000)) ms"
    fi
    REFERENCE=$TRAVAIL/agrandi.png
    xdotool windowsize --sync "$W" 800 600 || echoue "cannot give the window its size back"
    attend_ecran "$W" "$TRAVAIL/retour.png" meme_image
}

ECRAN=1280x1024x24 demarre_x
lance jeu "$PROGRAMME"
W=$(fenetre Flipora) || exit 1
attend_stable "$W" "$TRAVAIL/titre.png"
clique "$W" 400 300
attend_stable "$W" "$TRAVAIL/reglages.png" est_reglages
clique "$W" 725 370 # strength 5, right side
choisit_taille "$W" "$TAILLE"
clique "$W" 645 547 # "JOUER"

coups=0
VU=0
ESSAIS=0
while :; do
    attend_personne
    [ "$ETAT" = FIN ] && break
    choisi=$(regles coups "$PLATEAU" x | head -n 1)
    [ -n "$choisi" ] || echoue "hints shown but no legal move: $PLATEAU"
    clique "$W" $(centre_case $choisi)
    coups=$((coups + 1))
    if [ "$VU" = 0 ] && [ "$ESSAIS" -lt 8 ]; then
        ESSAIS=$((ESSAIS + 1))
        essaie_redimension
    fi
done
[ "$VU" -gt 0 ] || echoue "the window was never resized while the computer thought ($ESSAIS tries)"

capture "$TRAVAIL/fin.png"
clique_lent "$B" 125 120
attend_disparition "$B"
attend_stable "$W" "$TRAVAIL/apres.png" est_reglages
clique "$W" 155 547 # "QUITTER"
attend_fin 0

autres=$(grep -v -x -e paint -e Changement -e 'Restore All Surface' "$TRAVAIL/jeu.err")
[ -z "$autres" ] || echoue "standard error holds more than routine lines:
$autres"
echo "ok: a whole 6 x 6 game of $coups moves against strength 5, resized while it thought, standard error clean"
