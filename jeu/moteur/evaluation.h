// SPDX-License-Identifier: GPL-3.0-or-later
// The static evaluation: a few features of a position, from the side to
// move's point of view, weighted by board size and game stage.
#pragma once

#include <cstdint>

#include "jeu/moteur/moteur.h"
#include "jeu/moteur/regles.h"

namespace moteur {

enum Trait {
    TRAIT_MOBILITE,     // moves minus the opponent's moves
    TRAIT_POTENTIELLE,  // empties next to the opponent's discs minus those next to ours
    TRAIT_COINS,
    TRAIT_CASES_X,  // diagonal neighbours of an empty corner
    TRAIT_CASES_C,  // edge neighbours of an empty corner
    TRAIT_STABLES,  // edge discs that can no longer be flipped
    TRAIT_PIONS,
    TRAIT_PARITE,  // +1 when the side to move would play last, -1 otherwise
    TRAIT_TRAIT,   // 1: the worth of having the move
    NB_TRAITS
};
enum { NB_STADES = 6, NB_TAILLES = 4 };
static_assert(static_cast<int>(NB_TRAITS) == MOTEUR_NB_TRAITS && static_cast<int>(NB_STADES) == MOTEUR_NB_STADES,
              "the public counts follow the evaluation");

// Weights in hundredths of a disc, by board size (6, 8, 10, 12), stage and feature.
extern const int16_t poids_appris[NB_TAILLES][NB_STADES][NB_TRAITS];
// The hand-set weights, by stage, the same on every size: what the learnt ones were measured against.
extern const int16_t poids_main[NB_STADES][NB_TRAITS];

// The stage of a position with that many discs on an N x N board.
constexpr int Stade(int pions, int cases) {
    return pions * NB_STADES / (cases + 1);
}

// Edge discs of p joined to a corner of theirs by a run of theirs along the edge, and every disc of a full edge.
template <int N>
Plan<N> StablesBords(const Plan<N> &p, const Plan<N> &vides) {
    const Plan<N> &bords = Masques<N>::bords;
    Plan<N> s = p & Masques<N>::coins;
    if (Nul(s))
        return s;
    for (int i = 0; i < N - 2; i++) {
        Plan<N> suite = s | (bords & p & (Decale<N, 0>(s) | Decale<N, 1>(s) | Decale<N, 2>(s) | Decale<N, 3>(s)));
        if (suite == s)
            break;
        s = suite;
    }
    constexpr Plan<N> cotes[4] = {
        Cellules<N>([](int, int y) { return y == 0; }), Cellules<N>([](int, int y) { return y == N - 1; }),
        Cellules<N>([](int x, int) { return x == 0; }), Cellules<N>([](int x, int) { return x == N - 1; })};
    for (const Plan<N> &cote : cotes)
        if (Nul(cote & vides))
            s |= cote & p;
    return s;
}

// The features of a position.
template <int N>
void Traits(const Jeu<N> &j, int32_t *t) {
    constexpr Plan<N> x = Cellules<N>([](int a, int b) { return (a == 1 || a == N - 2) && (b == 1 || b == N - 2); });
    constexpr Plan<N> c = Cellules<N>([](int a, int b) {
        bool bordA = a == 0 || a == N - 1, bordB = b == 0 || b == N - 1;
        return (bordA && (b == 1 || b == N - 2)) || (bordB && (a == 1 || a == N - 2));
    });
    Plan<N> vides = ~(j.p | j.o) & Masques<N>::tout;
    Plan<N> coinsVides = vides & Masques<N>::coins;
    Plan<N> exposees = Entoure<N>(coinsVides);
    int nbVides = Compte(vides);
    t[TRAIT_MOBILITE] = Compte(Coups<N>(j.p, j.o)) - Compte(Coups<N>(j.o, j.p));
    t[TRAIT_POTENTIELLE] = Compte(Entoure<N>(j.o) & vides) - Compte(Entoure<N>(j.p) & vides);
    t[TRAIT_COINS] = Compte(j.p & Masques<N>::coins) - Compte(j.o & Masques<N>::coins);
    t[TRAIT_CASES_X] = Compte(j.p & x & exposees) - Compte(j.o & x & exposees);
    t[TRAIT_CASES_C] = Compte(j.p & c & exposees) - Compte(j.o & c & exposees);
    t[TRAIT_STABLES] = Compte(StablesBords<N>(j.p, vides)) - Compte(StablesBords<N>(j.o, vides));
    t[TRAIT_PIONS] = Compte(j.p) - Compte(j.o);
    t[TRAIT_PARITE] = nbVides & 1 ? 1 : -1;
    t[TRAIT_TRAIT] = 1;
}

// The evaluation in hundredths of a disc, for the side to move, with one board size's weights (stage by stage).
template <int N>
int Evalue(const Jeu<N> &j, const int16_t *poids) {
    int32_t t[NB_TRAITS];
    Traits<N>(j, t);
    const int16_t *w = poids + NB_TRAITS * Stade(Compte(j.p | j.o), N * N);
    int s = 0;
    for (int i = 0; i < NB_TRAITS; i++)
        s += w[i] * t[i];
    return s;
}

}  // namespace moteur
