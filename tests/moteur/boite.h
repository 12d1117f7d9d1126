// SPDX-License-Identifier: GPL-3.0-or-later
// A plain board walker for checking the engine: moves and flips cell by
// cell, move counts and a full-width alpha-beta to the end of the game.
#pragma once

#include <cstdint>

#include "jeu/moteur/moteur.h"

// Discs the side to move would flip at (x, y); 0 where it cannot play.
int FlipsBoite(const PositionMoteur &position, int x, int y);
// Plays (x, y) for the side to move, or passes with (-1, -1).
void JoueBoite(PositionMoteur *position, int x, int y);
// Move sequences of each length 1 to `profondeur`, counted as the engine's Perft does, added to comptes[].
void CompteBoite(const PositionMoteur &position, int profondeur, uint64_t *comptes);
// The exact final disc difference for the side to move.
int ValeurBoite(const PositionMoteur &position, int alpha, int beta);
// A position reached by random legal moves from the start until that many empties remain (passes included).
PositionMoteur PositionHasard(int taille, int vides, uint32_t graine);
