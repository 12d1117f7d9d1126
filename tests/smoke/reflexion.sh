#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole 6 x 6 game of a person, by clicks, against the computer at
# strength 5. When the computer's turn comes the window is resized: the
# picture must show again, scaled, while the search goes on; then the
# window gets its size back. At the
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

# The person's turn: a board every cell of which reads, with hints on it.
# Leaves the board in PLATEAU.
a_la_personne() {
    PLATEAU=$(lit_plateau "$1" "$PIONS_X" "$PIONS_O") || return 1
    case $PLATEAU in *'?'*) return 1 ;; esac
    case $PLATEAU in *[hs]*) return 0 ;; esac
    return 1
}

# The turn arrow under the computer's name, or under the person's.
ROUGE_FLECHE='#DF493B'
au_calculateur() { proche "$1" 741 75 "$ROUGE_FLECHE"; }
a_la_main() { proche "$1" 656 75 "$ROUGE_FLECHE"; }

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

# As soon as the arrow goes to the computer, the window is resized from
# 800 x 600 to 1200 x 900, and the place of the computer's arrow at the new
# scale, outside what the window showed before, is watched: black until the
# picture is painted again, the arrow's red if that happened while the
# computer still thinks (VU counts those times; a move quicker than the
# screenshots leaves it unknown). The whole picture must then show at the
# new scale. Then back to 800 x 600.
essaie_redimension() {
    i=0
    until capture_fenetre "$W" "$TRAVAIL/pense.png" && au_calculateur "$TRAVAIL/pense.png"; do
        [ $i -lt 30 ] || return 0
        i=$((i + 1))
    done
    debut=$(date +%s%N)
    xdotool windowsize --sync "$W" 1200 900 || echoue "cannot resize the window"
    i=0
    while :; do
        import -window "$W" -crop 12x12+1106+107 +repage "$TRAVAIL/fleche.png" 2>>"$TRAVAIL/capture.err" ||
            echoue "screenshot failed"
        [ "$(convert "$TRAVAIL/fleche.png" -format '%[fx:int(255*maxima)]' info:)" != 0 ] && break
        [ $i -lt 50 ] || echoue "the window shows nothing at its new size"
        i=$((i + 1))
    done
    fin=$(date +%s%N)
    if proche "$TRAVAIL/fleche.png" 5 5 "$ROUGE_FLECHE"; then
        VU=$((VU + 1))
        echo "resized while the computer thought: painted again within $(((fin - debut) / 1000000)) ms"
    fi
    capture_image "$W" "$TRAVAIL/agrandi.png"
    proche "$TRAVAIL/agrandi.png" 657 527 '#1446C1' || echoue "no picture at 1200 x 900 (\"QUITTER\" not there)"
    xdotool windowsize --sync "$W" 800 600 || echoue "cannot give the window its size back"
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
    if [ "$VU" = 0 ]; then
        ESSAIS=$((ESSAIS + 1))
        essaie_redimension
    fi
done
[ "$VU" -gt 0 ] || echoue "the picture was never seen again while the computer thought ($ESSAIS tries)"

capture "$TRAVAIL/fin.png"
clique_lent "$B" 125 120
attend_disparition "$B"
attend_stable "$W" "$TRAVAIL/apres.png" est_reglages
clique "$W" 155 547 # "QUITTER"
attend_fin 0

autres=$(grep -v -x -e paint -e Changement -e 'Restore All Surface' "$TRAVAIL/jeu.err")
[ -z "$autres" ] || echoue "standard error holds more than routine lines:
$autres"
echo "ok: a whole 6 x 6 game of $coups moves against strength 5, resized and painted again while it thought, standard error clean"
