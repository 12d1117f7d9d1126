// SPDX-License-Identifier: GPL-3.0-or-later
// One game of the tournament, played through the game's own path (the scan,
// the choice, the click's validation, the animation without its pauses) in
// a window of the dummy video driver, and checked move by move against an
// independent count of the rules.
#pragma once

#include <cstdint>

#include "bench/moteur/outils.h"

// A side: a strength 1 to 5 of the game, or a yardstick of the bench.
struct Camp {
    int niveau;     // 1 to 5, or 0 for a yardstick
    Joueur etalon;  // the yardstick's choice, when `niveau` is 0
    const char *nom;
};

// The pawn counts at the end of one game, and what it took.
struct Issue {
    int pions[2];  // side -1, side +1
    int coups;
    int passes;
    bool correcte;  // every move and the final position agree with an independent count
};

// Reads a side's name: "1" to "5", or "d2", "d4", "d6" (a plain alpha-beta of that depth).
bool LitCamp(const char *nom, Camp *camp);
// Opens the game window on the dummy video driver, with the font, the colours and
// the game's images when run from the build folder (else plain stand-ins); false without a window.
bool PrepareTournoi();
// True when the game's own images are drawn.
bool VraiesImages();
// One game on an N x N board, its first `ouverture` moves drawn at random
// from `graine`, which also seeds the C library for strengths 1 to 3.
Issue JouePartie(int taille, const Camp &moins, const Camp &plus, int ouverture, uint64_t graine);
