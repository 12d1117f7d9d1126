// SPDX-License-Identifier: GPL-3.0-or-later
// How the searching strengths think: the search engine works on its own copy
// of the board on a worker thread while the window stays alive, and the side
// panel says so when it lasts.
#pragma once

#include "jeu/moteur/moteur.h"
#include "jeu/partie.h"

// The searching strengths start here; below it the computer plays by rule of thumb.
enum { NIVEAU_RECHERCHE = 4 };

// The engine's own copy of the game's board, with the side to move.
PositionMoteur PositionDuJeu(const Partie &partie);
// The cell the side to move plays at its searching strength; (-1, -1) when it has no move.
PointCoup CaseReflechie(Partie partie);
