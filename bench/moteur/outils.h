// SPDX-License-Identifier: GPL-3.0-or-later
// The engine bench's parts: a stopwatch, the players a game can oppose
// (the engine's strengths, the game's own strength 3, a plain fixed-depth
// search) and the self-play runs built on them.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

#include "jeu/moteur/moteur.h"

// A stopwatch of both the wall clock and the processor time, which a busy machine shares out.
struct Chrono {
    std::chrono::steady_clock::time_point mur;
    std::clock_t processeur;
};

// Starts a stopwatch.
inline Chrono LanceChrono() {
    return {std::chrono::steady_clock::now(), std::clock()};
}
// Wall-clock seconds since the stopwatch started.
inline double Secondes(Chrono debut) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut.mur).count();
}
// Processor seconds of the program since the stopwatch started.
inline double SecondesProcesseur(Chrono debut) {
    return static_cast<double>(std::clock() - debut.processeur) / CLOCKS_PER_SEC;
}

// A player: chooses a legal move of a position that has one; `graine` is the game's seed.
struct Joueur {
    void (*choisit)(const PositionMoteur &position, uint64_t graine, void *donnee, int *x, int *y);
    void *donnee;
};

// A player by name: "4" or "5" the engine's strengths, "3" the game's own, "d1" to "d9" a plain alpha-beta search
// of that depth. False for an unknown name.
bool JoueurNomme(const char *nom, Joueur *joueur);
// The engine strength `niveau` with a budget of the caller's; `budget` must outlive the player.
Joueur JoueurBudget(const BudgetMoteur *budget);

// The final disc difference (side +1 minus side -1) of a game between two players from a position. With `temps`
// non-null, each move's time (seconds) is appended there, *nbTemps counting them.
int JouePartie(PositionMoteur position, Joueur moins, Joueur plus, uint64_t graine, double *temps, int *nbTemps);

// Medians and maxima of a strength's move times over whole self-play games.
int MesureTemps(int taille, int niveau, int parties);
// Plays a match of a given number of games between two players named as JoueurNomme reads them.
int JoueMatch(int taille, const char *a, const char *b, int parties);
// Writes positions with that many empties, from self-play games of strength 4 with random openings.
int GenerePositions(int taille, int vides, int nombre, uint64_t graine);
