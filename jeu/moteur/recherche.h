// SPDX-License-Identifier: GPL-3.0-or-later
// What one search carries down its tree: its tables, its weights, its node
// count and its budget, and the searches on each board size.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "jeu/moteur/moteur.h"
#include "jeu/moteur/regles.h"
#include "jeu/moteur/table.h"

namespace moteur {

using Horloge = std::chrono::steady_clock;

// Beyond any score, in hundredths of a disc.
enum { INFINI = 1000000, CONTROLE = 4096 };

// The state of one search.
struct Recherche {
    Table *table;          // the midgame search's
    Table *tableFinale;    // the solver's
    const int16_t *poids;  // the evaluation's weights for this board size
    uint64_t noeuds;
    uint64_t prochainControle;  // node count of the next look at the clock and the stop flag
    bool avecLimite;
    Horloge::time_point limite;
    const std::atomic<bool> *arret;
    bool interrompue;
    bool imperative;              // the first iteration ignores every stop, so that a move is always found
    int32_t histoire[CASES_MAX];  // how often each cell's move cut a search off, weighted by depth
};

// Counts a node; true once the search must stop (looked at every CONTROLE nodes).
inline bool Interrompue(Recherche &r) {
    if (++r.noeuds >= r.prochainControle) {
        r.prochainControle = r.noeuds + CONTROLE;
        if (!r.imperative &&
            ((r.arret && r.arret->load(std::memory_order_relaxed)) || (r.avecLimite && Horloge::now() >= r.limite)))
            r.interrompue = true;
    }
    return r.interrompue && !r.imperative;
}

// The key after the side of colour `couleur` (0 for -1, 1 for +1) plays on cell c, flipping f.
template <int N>
uint64_t CleApres(uint64_t cle, int couleur, int c, Plan<N> f) {
    cle ^= zobrist.pion[couleur][c] ^ zobrist.trait;
    while (!Nul(f)) {
        int s = Extrait(f);
        cle ^= zobrist.pion[0][s] ^ zobrist.pion[1][s];
    }
    return cle;
}

// The key of a position whose side to move has colour `couleur`.
template <int N>
uint64_t CleDe(const Jeu<N> &j, int couleur) {
    uint64_t cle = couleur ? zobrist.trait : 0;
    Plan<N> p = j.p, o = j.o;
    while (!Nul(p))
        cle ^= zobrist.pion[couleur][Extrait(p)];
    while (!Nul(o))
        cle ^= zobrist.pion[1 - couleur][Extrait(o)];
    return cle;
}

// The exact final disc difference for the side to move, fail-soft within (alpha, beta), in discs.
template <int N>
int Resout(Recherche &r, const Jeu<N> &j, uint64_t cle, int couleur, int alpha, int beta);
// The depth-limited principal variation search, fail-soft, in hundredths of a disc; exact where depth covers
// every empty.
template <int N>
int Pvs(Recherche &r, const Jeu<N> &j, uint64_t cle, int couleur, int alpha, int beta, int profondeur);

// The iterative deepening at the root, within a budget; `couleur` is the side to move's colour.
template <int N>
ResultatMoteur ChercheRacine(Recherche &r, const Jeu<N> &j, int couleur, const BudgetMoteur &budget, uint64_t graine);

// The score of a node's i-th move in a principal variation search, for the node's window (a, beta): the first move
// with that whole window, the others with a null one, searched again when they land inside. `enfant(alpha, beta)`
// searches the position after the move for the other side.
template <typename Enfant>
int ScorePvs(int i, int a, int beta, Enfant enfant) {
    if (i == 0)
        return -enfant(-beta, -a);
    int v = -enfant(-a - 1, -a);
    if (v > a && v < beta)
        v = -enfant(-beta, -v);
    return v;
}

// A move of a list being ordered: its cell, the discs it flips and its sort key (lowest first).
template <int N>
struct CoupTrie {
    int c;
    int cle;
    Plan<N> f;
};

// Sorts a short move list by key, lowest first, keeping ties in order.
template <int N>
void TrieCoups(CoupTrie<N> *coups, int n) {
    for (int i = 1; i < n; i++) {
        CoupTrie<N> e = coups[i];
        int k = i;
        for (; k > 0 && coups[k - 1].cle > e.cle; k--)
            coups[k] = coups[k - 1];
        coups[k] = e;
    }
}

// The cells' standing for ordering: corners best, their diagonal neighbours worst.
template <int N>
struct Standing {
    int8_t v[N * N];
    constexpr Standing() : v() {
        for (int y = 0; y < N; y++) {
            for (int x = 0; x < N; x++) {
                int dx = x < N - 1 - x ? x : N - 1 - x, dy = y < N - 1 - y ? y : N - 1 - y;
                int s = 0;
                if (dx == 0 && dy == 0)
                    s = 8;
                else if (dx == 1 && dy == 1)
                    s = -6;
                else if ((dx == 0 && dy == 1) || (dx == 1 && dy == 0))
                    s = -3;
                else if (dx == 0 || dy == 0)
                    s = 2;
                v[y * N + x] = static_cast<int8_t>(s);
            }
        }
    }
};
template <int N>
inline constexpr Standing<N> standing{};

}  // namespace moteur
