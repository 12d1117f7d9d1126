// SPDX-License-Identifier: GPL-3.0-or-later
// The search engine behind the computer's strengths 4 and 5: bit-set boards
// for every size, an iterative-deepening principal variation search with a
// transposition table, an exact endgame solver, and the shared text format
// of positions. Standard library only: no toolkit, no game state.
//
// Concurrency: every call works on its own copies and its own generator (never
// the C library's). The engine's transposition tables (12 MiB, taken at the
// first search and kept) are held by one search at a time: a second search
// started meanwhile from another thread waits for the first to end. The only
// thing another thread may touch during a search is the `arret` flag.
#pragma once

#include <atomic>
#include <cstdint>

enum {
    MOTEUR_TAILLE_MAX = 12,
    MOTEUR_NB_TRAITS = 9,  // features of the evaluation
    MOTEUR_NB_STADES = 6   // game stages, each with its own weights
};

// A position handed to the engine, which keeps its own copy: the N x N cells [x][y] (column, row from the top-left),
// -1, 0 or +1, and the side to move.
struct PositionMoteur {
    int32_t taille;  // 6, 8, 10 or 12
    int8_t cases[MOTEUR_TAILLE_MAX][MOTEUR_TAILLE_MAX];
    int32_t trait;  // side to move, -1 or +1
};

// The engine's random generator (splitmix64): the next number of the sequence `etat` holds. Cheap and the same on
// every machine, so that a seed replays a game; the bench draws its openings from it too.
constexpr uint64_t TireMoteur(uint64_t &etat) {
    uint64_t z = (etat += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// What a search found.
struct ResultatMoteur {
    int32_t x, y;  // the move; (-1, -1) when the side to move has none
    // For the side to move, in discs: the exact final disc difference when `exact`, otherwise the evaluation's
    // estimate of it, rounded to the nearest disc.
    int32_t score;
    int32_t profondeur;  // depth of the last finished iteration
    int32_t exact;       // 1 when the score is the game's exact outcome under best play
    uint64_t noeuds;
};

// The limits of one search. A partly finished iteration replaces the last finished one only when its first move
// searched (the previous best) has finished and a later move was then proved better.
struct BudgetMoteur {
    double secondes;       // no new iteration starts past this many seconds; 0 for no time limit
    double limite;         // hard stop in seconds, checked inside the search; 0 for none
    int32_t profondeur;    // deepest iteration
    int32_t videsExacts;   // with this few empties left, a few plain iterations, then the exact solve
    int32_t ouverture;     // moves of each side that are drawn among near-best ones
    int32_t marge;         // how far below the best (in hundredths of a disc) a move may be and still be drawn
    const int16_t *poids;  // evaluation weights to try instead of the engine's own (the tuning bench); null normally
};

// The move strength 4 or 5 plays, within that strength's own time budget. Runs on the caller's thread (a worker
// thread in the game); returns soon, with the best move of the last finished iteration, once *arret becomes true.
ResultatMoteur CoupDuNiveau(const PositionMoteur &position, int niveau, uint64_t graine,
                            const std::atomic<bool> *arret);
// The budget strength 4 or 5 plays with on a board of that size.
BudgetMoteur BudgetDuNiveau(int niveau, int taille);
// Searches a position within a budget; `graine` seeds the opening's draw among near-best moves. `arret` may be null.
ResultatMoteur ChercheCoup(const PositionMoteur &position, const BudgetMoteur &budget, uint64_t graine,
                           const std::atomic<bool> *arret);
// Solves a position exactly, with no time limit but `arret` (may be null; an interrupted solve is not exact).
ResultatMoteur Resous(const PositionMoteur &position, const std::atomic<bool> *arret);
// The number of move sequences of each length 1 to `profondeur` (at most 20) from a position, a pass counted as a
// move and a finished game as one sequence at every further length; written to comptes[0 .. profondeur - 1].
void Perft(const PositionMoteur &position, int profondeur, uint64_t *comptes);

// The starting position of an N x N board, side -1 to move.
PositionMoteur PositionDepart(int taille);
// True when the side to move may play at (x, y).
bool CoupPermis(const PositionMoteur &position, int x, int y);
// Plays a legal move at (x, y), or a pass with (-1, -1) when the side to move has none; the other side then has the
// move. Returns the number of discs flipped, -1 (position untouched) when the move is not allowed.
int JoueCoupMoteur(PositionMoteur *position, int x, int y);
// True when neither side can move.
bool PartieFinie(const PositionMoteur &position);
// Discs of side +1 minus discs of side -1.
int EcartPions(const PositionMoteur &position);

// The evaluation's features of a position from the side to move's view (MOTEUR_NB_TRAITS of them: mobility,
// potential mobility, corners, X cells, C cells, stable edge discs, discs, parity, 1); returns its stage.
int TraitsPosition(const PositionMoteur &position, int32_t *traits);
// The weights the engine evaluates with on a board of that size, MOTEUR_NB_STADES rows of MOTEUR_NB_TRAITS.
const int16_t *PoidsMoteur(int taille, bool appris);

// Reads one line of the shared text format: N x N characters 'X' (side -1), 'O' (side +1) or '-' from a1 row by
// row, a space, the side to move 'X' or 'O', anything after ';' ignored. On a refusal returns false and points
// *raison at why.
bool LitPosition(const char *ligne, PositionMoteur *position, const char **raison);
// Writes a position in that format (N x N + 2 characters and the terminating zero).
void EcritPosition(const PositionMoteur &position, char *texte);
// Writes a cell's name ("d3", "l12") or "pass" for (-1, -1); `nom` holds at least 5 characters.
void NommeCase(int x, int y, char *nom);
