// SPDX-License-Identifier: GPL-3.0-or-later
#include "boite.h"

#include <random>

namespace {

// True when (x, y) lies on the p.taille by p.taille board; the walks below call it before every
// read of p.cases, so a run of discs reaching the edge stops without reading outside the board.
bool Dedans(const PositionMoteur &p, int x, int y) {
    return x >= 0 && y >= 0 && x < p.taille && y < p.taille;
}

// Stops at the first cell where the side to move flips anything. After a pass this tells a real
// pass from a game that neither side can continue.
bool PeutJouerBoite(const PositionMoteur &p) {
    for (int x = 0; x < p.taille; x++)
        for (int y = 0; y < p.taille; y++)
            if (FlipsBoite(p, x, y))
                return true;
    return false;
}

// Sums the cells, each +1, -1 or 0, and turns the sign to the side to move; empties count for
// neither side. Example: 40 of the side to move, 20 of the other, 4 empty gives (40 - 20) * 1 =
// 20.
int Ecart(const PositionMoteur &p) {
    int e = 0;
    for (int x = 0; x < p.taille; x++)
        for (int y = 0; y < p.taille; y++)
            e += p.cases[x][y];
    return e * p.trait;
}

}  // namespace

int FlipsBoite(const PositionMoteur &p, int x, int y) {
    // An occupied cell returns 0 before any direction is scanned.
    if (p.cases[x][y] != 0)
        return 0;
    int total = 0;
    for (int dx = -1; dx <= 1; dx++) {
        for (int dy = -1; dy <= 1; dy++) {
            int cx = x + dx, cy = y + dy, n = 0;
            // The null direction (0, 0) is skipped; in the others the walk crosses the opponent's
            // discs and counts them in n.
            while ((dx || dy) && Dedans(p, cx, cy) && p.cases[cx][cy] == -p.trait)
                cx += dx, cy += dy, n++;
            // A run counts only if it is closed by one of the mover's discs. Example: O, O, X
            // beyond an empty cell, with X to move, adds 2.
            if (n && Dedans(p, cx, cy) && p.cases[cx][cy] == p.trait)
                total += n;
        }
    }
    return total;
}

void JoueBoite(PositionMoteur *p, int x, int y) {
    // x < 0 is a pass: the board is left alone and only the side to move changes below.
    if (x >= 0) {
        for (int dx = -1; dx <= 1; dx++) {
            for (int dy = -1; dy <= 1; dy++) {
                int cx = x + dx, cy = y + dy, n = 0;
                while ((dx || dy) && Dedans(*p, cx, cy) && p->cases[cx][cy] == -p->trait)
                    cx += dx, cy += dy, n++;
                // Directions with no run, or a run not closed by the mover's disc, flip nothing.
                if (!n || !Dedans(*p, cx, cy) || p->cases[cx][cy] != p->trait)
                    continue;
                for (int k = 1; k <= n; k++)
                    p->cases[x + k * dx][y + k * dy] = static_cast<int8_t>(p->trait);
            }
        }
        // The played cell is set after the flips; the walks only read the cells beyond it.
        p->cases[x][y] = static_cast<int8_t>(p->trait);
    }
    p->trait = -p->trait;
}

// comptes[i] gains the sequences of length i + 1; the caller zeroes the array. Each move found
// adds one to comptes[0] and counts its replies one slot further on.
void CompteBoite(const PositionMoteur &p, int profondeur, uint64_t *comptes) {
    if (profondeur == 0)
        return;
    bool joue = false;
    for (int x = 0; x < p.taille; x++) {
        for (int y = 0; y < p.taille; y++) {
            if (!FlipsBoite(p, x, y))
                continue;
            joue = true;
            comptes[0]++;
            PositionMoteur suite = p;
            JoueBoite(&suite, x, y);
            CompteBoite(suite, profondeur - 1, comptes + 1);
        }
    }
    if (joue)
        return;
    PositionMoteur suite = p;
    JoueBoite(&suite, -1, -1);
    // A pass counts as a move only if the opponent can then play. When neither can, the finished
    // game adds one line at every remaining length: with profondeur 3, comptes[0], [1] and [2]
    // each gain 1.
    if (PeutJouerBoite(suite)) {
        comptes[0]++;
        CompteBoite(suite, profondeur - 1, comptes + 1);
    } else {
        for (int i = 0; i < profondeur; i++)
            comptes[i]++;
    }
}

// Negamax with alpha-beta; -1000 marks that no move was found. The child's window narrows to the
// best of alpha and the score found so far.
int ValeurBoite(const PositionMoteur &p, int alpha, int beta) {
    int meilleur = -1000;
    for (int x = 0; x < p.taille; x++) {
        for (int y = 0; y < p.taille; y++) {
            if (!FlipsBoite(p, x, y))
                continue;
            PositionMoteur suite = p;
            JoueBoite(&suite, x, y);
            int v = -ValeurBoite(suite, -beta, -(alpha > meilleur ? alpha : meilleur));
            if (v > meilleur)
                meilleur = v;
            // A score at or above beta ends the search of this position and is returned as it
            // stands.
            if (meilleur >= beta)
                return meilleur;
        }
    }
    if (meilleur > -1000)
        return meilleur;
    PositionMoteur suite = p;
    JoueBoite(&suite, -1, -1);
    // Neither side can move, so the game is over and the current board is its final value.
    if (!PeutJouerBoite(suite))
        return Ecart(p);
    return -ValeurBoite(suite, -beta, -alpha);
}

PositionMoteur PositionHasard(int taille, int vides, uint32_t graine) {
    std::mt19937 hasard(graine);
    for (;;) {
        PositionMoteur p = PositionDepart(taille);
        // Counts the empties; the start holds four discs. Passes leave the count alone.
        int restent = taille * taille - 4;
        while (restent > vides) {
            int coups[MOTEUR_TAILLE_MAX * MOTEUR_TAILLE_MAX][2], n = 0;
            for (int x = 0; x < taille; x++)
                for (int y = 0; y < taille; y++)
                    if (FlipsBoite(p, x, y))
                        coups[n][0] = x, coups[n][1] = y, n++;
            if (n == 0) {
                JoueBoite(&p, -1, -1);
                if (!PeutJouerBoite(p))
                    break;
                continue;
            }
            int i = static_cast<int>(hasard() % static_cast<uint32_t>(n));
            JoueBoite(&p, coups[i][0], coups[i][1]);
            restent--;
        }
        // A game that ends before reaching vides empties is dropped and a new one started; the
        // generator keeps its state, so the next game is drawn differently.
        if (restent == vides)
            return p;
    }
}
