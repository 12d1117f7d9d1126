// SPDX-License-Identifier: GPL-3.0-or-later
// The rules on bit sets: the moves of the side to move, the discs a move
// flips, and one step of play. p is the side to move's set, o the other's.
#pragma once

#include "jeu/moteur/plan.h"

namespace moteur {

// A raw shift by k steps of direction d, with no mask: the callers' masks keep runs from wrapping.
template <int N, int d, int k>
Plan<N> Pas(const Plan<N> &a) {
    constexpr int pas[8] = {1, 1, N, N, N + 1, N - 1, N - 1, N + 1};
    if constexpr (d == 0 || d == 2 || d == 4 || d == 5)
        return Monte<k * pas[d]>(a);
    else
        return Descend<k * pas[d]>(a);
}

// The empty cells from which a run of o ends on p in direction d, by parallel prefix: runs of o doubled at each
// step. Along a row or a diagonal the runs may not touch the left or right columns, so they never wrap.
template <int N, int d>
Plan<N> CoupsDirection(const Plan<N> &p, const Plan<N> &o, const Plan<N> &vides) {
    constexpr Plan<N> interieur = Masques<N>::sansColonne0 & Masques<N>::sansDerniere;
    Plan<N> m = (d == 2 || d == 3) ? o : o & interieur;
    Plan<N> t = m & Pas<N, d, 1>(p);
    t |= m & Pas<N, d, 1>(t);
    Plan<N> paire = m & Pas<N, d, 1>(m);
    t |= paire & Pas<N, d, 2>(t);
    t |= paire & Pas<N, d, 2>(t);
    if constexpr (N > 8)
        t |= (paire & Pas<N, d, 2>(paire)) & Pas<N, d, 4>(t);
    return Pas<N, d, 1>(t) & vides;
}

// The cells where the side to move may play.
template <int N>
Plan<N> Coups(const Plan<N> &p, const Plan<N> &o) {
    Plan<N> vides = ~(p | o) & Masques<N>::tout;
    return CoupsDirection<N, 0>(p, o, vides) | CoupsDirection<N, 1>(p, o, vides) | CoupsDirection<N, 2>(p, o, vides) |
           CoupsDirection<N, 3>(p, o, vides) | CoupsDirection<N, 4>(p, o, vides) | CoupsDirection<N, 5>(p, o, vides) |
           CoupsDirection<N, 6>(p, o, vides) | CoupsDirection<N, 7>(p, o, vides);
}

// The discs of o that a move on cell m (a singleton) flips in direction d.
template <int N, int d>
Plan<N> RetourneDirection(const Plan<N> &m, const Plan<N> &p, const Plan<N> &o) {
    Plan<N> t = Decale<N, d>(m) & o;
    if (Nul(t))
        return t;
    for (int i = 0; i < N - 3; i++)
        t |= Decale<N, d>(t) & o;
    return Nul(Decale<N, d>(t) & p) ? Plan<N>{} : t;
}

// The rays from each cell of a one-word board, by direction: 0 to 3 go up the bit order, 4 to 7 down.
template <int N>
struct Rayons {
    uint64_t r[N * N][8];
    constexpr Rayons() : r() {
        const int pas[8][2] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, -1}, {0, -1}, {-1, -1}};
        for (int c = 0; c < N * N; c++) {
            for (int d = 0; d < 8; d++) {
                int x = c % N + pas[d][0], y = c / N + pas[d][1];
                for (; x >= 0 && y >= 0 && x < N && y < N; x += pas[d][0], y += pas[d][1])
                    r[c][d] |= uint64_t{1} << (y * N + x);
            }
        }
    }
};
template <int N>
inline constexpr Rayons<N> rayons{};

// The neighbours of each cell: a move flips nothing where none of them is the opponent's.
template <int N>
struct Voisinage {
    Plan<N> v[N * N];
    constexpr Voisinage() : v() {
        for (int c = 0; c < N * N; c++)
            for (int dy = -1; dy <= 1; dy++)
                for (int dx = -1; dx <= 1; dx++) {
                    int x = c % N + dx, y = c / N + dy;
                    if ((dx || dy) && x >= 0 && y >= 0 && x < N && y < N)
                        v[c] |= Singleton<Plan<N>>(y * N + x);
                }
    }
};
template <int N>
inline constexpr Voisinage<N> voisinage{};

// The discs of o that a move on cell c flips.
template <int N>
inline __attribute__((always_inline)) Plan<N> Retourne(int c, const Plan<N> &p, const Plan<N> &o) {
    if constexpr (std::is_same_v<Plan<N>, uint64_t>) {
        // On one word each ray ends at its first cell not held by o, found by a bit scan.
        const uint64_t *r = rayons<N>.r[c];
        uint64_t f = 0;
        for (int d = 0; d < 4; d++) {
            uint64_t bout = r[d] & ~o;
            uint64_t premier = bout & (0 - bout);
            if (premier & p)
                f |= r[d] & (premier - 1);
        }
        for (int d = 4; d < 8; d++) {
            uint64_t bout = r[d] & ~o;
            if (bout == 0)
                continue;
            uint64_t dernier = uint64_t{1} << (63 - __builtin_clzll(bout));
            if (dernier & p)
                f |= r[d] & ~((dernier << 1) - 1);
        }
        return f;
    } else {
        Plan<N> m = Singleton<Plan<N>>(c);
        return RetourneDirection<N, 0>(m, p, o) | RetourneDirection<N, 1>(m, p, o) | RetourneDirection<N, 2>(m, p, o) |
               RetourneDirection<N, 3>(m, p, o) | RetourneDirection<N, 4>(m, p, o) | RetourneDirection<N, 5>(m, p, o) |
               RetourneDirection<N, 6>(m, p, o) | RetourneDirection<N, 7>(m, p, o);
    }
}

// A position as the search sees it: the side to move's discs and the other's.
template <int N>
struct Jeu {
    Plan<N> p, o;
};

// The position after the side to move plays on cell c, flipping f; the other side then has the move.
template <int N>
Jeu<N> Joue(const Jeu<N> &j, int c, const Plan<N> &f) {
    return {j.o ^ f, j.p ^ f ^ Singleton<Plan<N>>(c)};
}

// The position after a pass.
template <int N>
Jeu<N> Passe(const Jeu<N> &j) {
    return {j.o, j.p};
}

template <int N>
int Vides(const Jeu<N> &j) {
    return N * N - Compte(j.p | j.o);
}

}  // namespace moteur
