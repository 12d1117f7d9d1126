// SPDX-License-Identifier: GPL-3.0-or-later
// Self-play: games between two players, the strengths' move times over whole
// games, matches, and position files drawn from games.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/moteur/outils.h"

namespace {

// A few random moves open each game of a match, so that no two games are the same.
const int coups_hasard = 4;

// Plays a legal move drawn at random, or passes.
void JoueAuHasard(PositionMoteur *position, uint64_t &etat) {
    // Room for every cell of the largest board, each legal cell listed once.
    int cases[MOTEUR_TAILLE_MAX * MOTEUR_TAILLE_MAX][2], n = 0;
    for (int x = 0; x < position->taille; x++)
        for (int y = 0; y < position->taille; y++)
            if (CoupPermis(*position, x, y))
                cases[n][0] = x, cases[n][1] = y, n++;
    if (n == 0) {
        // No legal move: (-1, -1) plays a pass.
        JoueCoupMoteur(position, -1, -1);
        return;
    }
    // `etat` advances by reference, so each call of one opening draws anew.
    int i = static_cast<int>(TireMoteur(etat) % static_cast<uint64_t>(n));
    JoueCoupMoteur(position, cases[i][0], cases[i][1]);
}

// The same seed gives the same opening; a pass counts as one of the `coups_hasard` moves.
PositionMoteur OuvertureAuHasard(int taille, uint64_t graine) {
    PositionMoteur position = PositionDepart(taille);
    uint64_t etat = graine;
    for (int i = 0; i < coups_hasard; i++)
        JoueAuHasard(&position, etat);
    return position;
}

bool PeutJouer(const PositionMoteur &position) {
    for (int x = 0; x < position.taille; x++)
        for (int y = 0; y < position.taille; y++)
            if (CoupPermis(position, x, y))
                return true;
    return false;
}

// Takes a copy to sort; with an even count it is the upper middle value, index 2 of 4. Empty gives
// 0.
double Mediane(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int JouePartie(PositionMoteur position, Joueur moins, Joueur plus, uint64_t graine, double *temps, int *nbTemps) {
    while (!PartieFinie(position)) {
        int x = -1, y = -1;
        // With no legal move, x and y stay -1 and JoueCoupMoteur plays the pass; only a player's
        // choice is timed.
        if (PeutJouer(position)) {
            const Joueur &j = position.trait < 0 ? moins : plus;
            Chrono chrono = LanceChrono();
            j.choisit(position, graine, j.donnee, &x, &y);
            // The caller's array must hold one entry per timed move; MesureTemps gives twice the
            // cells of the largest board.
            if (temps)
                temps[(*nbTemps)++] = Secondes(chrono);
        }
        if (JoueCoupMoteur(&position, x, y) < 0) {
            fprintf(stderr, "illegal move %d %d\n", x, y);
            return 0;
        }
    }
    return EcartPions(position);
}

int MesureTemps(int taille, int niveau, int parties) {
    Joueur joueur;
    char nom[4];
    // The name is made from the number so JoueurNomme checks it; `niveau < 4` then leaves only 4
    // and 5.
    snprintf(nom, sizeof nom, "%d", niveau);
    if (!JoueurNomme(nom, &joueur) || niveau < 4)
        return 2;
    std::vector<double> tous;
    double pire = 0;
    for (int i = 0; i < parties; i++) {
        std::vector<double> temps(MOTEUR_TAILLE_MAX * MOTEUR_TAILLE_MAX * 2);
        int n = 0;
        // Seeds 1000, 1001, ... per game, the same player on both sides.
        JouePartie(PositionDepart(taille), joueur, joueur, 1000 + i, temps.data(), &n);
        temps.resize(n);
        tous.insert(tous.end(), temps.begin(), temps.end());
        double max = *std::max_element(temps.begin(), temps.end());
        // `pire` keeps the longest move over all games.
        pire = std::max(pire, max);
        printf("game %d: %d moves, median %.3f s, max %.3f s\n", i + 1, n, Mediane(temps), max);
        fflush(stdout);
    }
    printf("%dx%d strength %d, %zu moves: median %.3f s, max %.3f s\n", taille, taille, niveau, tous.size(),
           Mediane(tous), pire);
    return 0;
}

int JoueMatch(int taille, const char *a, const char *b, int parties) {
    Joueur ja, jb;
    if (!JoueurNomme(a, &ja) || !JoueurNomme(b, &jb)) {
        fprintf(stderr, "players: 3, 4, 5, d4, d6\n");
        return 2;
    }
    int gagnees = 0, nulles = 0, ecart = 0;
    for (int i = 0; i < parties; i++) {
        // Each opening is played twice, A moving first then second.
        PositionMoteur depart = OuvertureAuHasard(taille, 7 + i / 2);
        bool aNoir = i % 2 == 0;
        // On even games A plays side -1, so the result (+1 minus -1) is negated to A's view: -6
        // means A won by 6.
        int e =
            aNoir ? -JouePartie(depart, ja, jb, i, nullptr, nullptr) : JouePartie(depart, jb, ja, i, nullptr, nullptr);
        gagnees += e > 0;
        nulles += e == 0;
        ecart += e;
        printf("game %3d: %s %s, %+d\n", i + 1, a, e > 0 ? "wins" : e < 0 ? "loses" : "draws", e);
        fflush(stdout);
    }
    // Draws count half in the second percentage: 3 wins and 2 draws of 10 give 30 % and 40 %.
    printf("%dx%d %s against %s: %d won, %d drawn, %d lost of %d (%.1f %% won, draws half: %.1f %%), mean %+.1f\n",
           taille, taille, a, b, gagnees, nulles, parties - gagnees - nulles, parties, 100.0 * gagnees / parties,
           100.0 * (gagnees + 0.5 * nulles) / parties, 1.0 * ecart / parties);
    return 0;
}

int GenerePositions(int taille, int vides, int nombre, uint64_t graine) {
    if (taille < 6 || taille > MOTEUR_TAILLE_MAX || taille % 2 || vides < 1 ||
        vides > taille * taille - 4 - coups_hasard) {
        fprintf(stderr, "genere: board 6 to 12 and 1 to %d empties\n", taille * taille - 4 - coups_hasard);
        return 2;
    }
    Joueur joueur;
    JoueurNomme("4", &joueur);
    uint64_t etat = graine;
    for (int k = 0; k < nombre;) {
        // Openings and every move draw from one state, so SEED fixes the whole file.
        PositionMoteur position = OuvertureAuHasard(taille, TireMoteur(etat));
        int nbVides = taille * taille - 4 - coups_hasard;
        while (!PartieFinie(position) && nbVides > vides) {
            int x = -1, y = -1;
            if (PeutJouer(position))
                joueur.choisit(position, TireMoteur(etat), joueur.donnee, &x, &y);
            // Only a move fills a cell; a pass leaves the count.
            if (x >= 0)
                nbVides--;
            JoueCoupMoteur(&position, x, y);
        }
        // A game that ended first is dropped and `k` does not advance, so another opening is
        // tried.
        if (nbVides != vides || PartieFinie(position))
            continue;
        char texte[MOTEUR_TAILLE_MAX * MOTEUR_TAILLE_MAX + 3];
        EcritPosition(position, texte);
        printf("%s\n", texte);
        k++;
    }
    return 0;
}
