// SPDX-License-Identifier: GPL-3.0-or-later
// Tunes the evaluation's weights by self-play, one board size at a time.
//
//   bench_reglage N GAMES DEPTH SEED [MATCH [zero]]
//
// Plays GAMES games of the engine against itself at a fixed DEPTH (exact over
// the last empties), each opened by a few random moves, and keeps every
// position with the game's final disc difference. For each stage it fits the
// weights by least squares (ridge regularised) to predict that difference in
// hundredths of a disc (pulled towards the hand-set weights, or with `zero`
// towards zero), then plays MATCH games (200 by default), both colours,
// of the fitted weights against the engine's hand-set ones at that depth, and
// prints the fitted rows in the layout of jeu/moteur/poids.cpp.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "jeu/moteur/moteur.h"

namespace {

const int nb_traits = MOTEUR_NB_TRAITS, nb_stades = MOTEUR_NB_STADES;

// One position kept for the fit.
struct Exemple {
    int stade;
    int32_t traits[nb_traits];
    int camp;  // side to move
};

// The legal moves of the side to move.
int ListeCoups(const PositionMoteur &p, int coups[][2]) {
    int n = 0;
    for (int x = 0; x < p.taille; x++)
        for (int y = 0; y < p.taille; y++)
            if (CoupPermis(p, x, y))
                coups[n][0] = x, coups[n][1] = y, n++;
    return n;
}

// Some random moves from the start, more on the larger boards.
PositionMoteur Ouverture(int taille, uint64_t &etat) {
    PositionMoteur p = PositionDepart(taille);
    int coups[MOTEUR_TAILLE_MAX * MOTEUR_TAILLE_MAX][2];
    int n = 2 + taille / 2 + static_cast<int>(TireMoteur(etat) % 4);
    for (int i = 0; i < n && !PartieFinie(p); i++) {
        int k = ListeCoups(p, coups);
        if (k == 0) {
            JoueCoupMoteur(&p, -1, -1);
            continue;
        }
        int choix = static_cast<int>(TireMoteur(etat) % static_cast<uint64_t>(k));
        JoueCoupMoteur(&p, coups[choix][0], coups[choix][1]);
    }
    return p;
}

BudgetMoteur BudgetFixe(int profondeur, const int16_t *poids) {
    return {0, 0, profondeur, 10, 0, 0, poids};
}

// Plays one game from p; the weights of side -1 and side +1. Returns the final difference (+1 minus -1) and
// appends the positions met to `exemples` when non-null.
int Partie(PositionMoteur p, int profondeur, const int16_t *moins, const int16_t *plus,
           std::vector<Exemple> *exemples) {
    int coups[MOTEUR_TAILLE_MAX * MOTEUR_TAILLE_MAX][2];
    while (!PartieFinie(p)) {
        if (ListeCoups(p, coups) == 0) {
            JoueCoupMoteur(&p, -1, -1);
            continue;
        }
        if (exemples) {
            Exemple e;
            e.stade = TraitsPosition(p, e.traits);
            e.camp = p.trait;
            exemples->push_back(e);
        }
        ResultatMoteur r = ChercheCoup(p, BudgetFixe(profondeur, p.trait < 0 ? moins : plus), 0, nullptr);
        JoueCoupMoteur(&p, r.x, r.y);
    }
    return EcartPions(p);
}

// Solves a x = b in place by Gaussian elimination with partial pivoting.
void Resout(double a[nb_traits][nb_traits], double *b, double *x) {
    for (int c = 0; c < nb_traits; c++) {
        int pivot = c;
        for (int l = c + 1; l < nb_traits; l++)
            if (std::fabs(a[l][c]) > std::fabs(a[pivot][c]))
                pivot = l;
        for (int k = 0; k < nb_traits; k++)
            std::swap(a[c][k], a[pivot][k]);
        std::swap(b[c], b[pivot]);
        for (int l = c + 1; l < nb_traits; l++) {
            double f = a[l][c] / a[c][c];
            for (int k = c; k < nb_traits; k++)
                a[l][k] -= f * a[c][k];
            b[l] -= f * b[c];
        }
    }
    for (int c = nb_traits - 1; c >= 0; c--) {
        double s = b[c];
        for (int k = c + 1; k < nb_traits; k++)
            s -= a[c][k] * x[k];
        x[c] = s / a[c][c];
    }
}

// Fits one stage's weights to the final differences, in hundredths of a disc, near the hand-set ones `reference`
// (or near zero when null); false with too few positions.
bool Ajuste(const std::vector<Exemple> &exemples, const std::vector<int> &issues, int stade, const int16_t *reference,
            int16_t *poids) {
    double a[nb_traits][nb_traits] = {}, b[nb_traits] = {}, x[nb_traits] = {};
    int n = 0;
    for (size_t i = 0; i < exemples.size(); i++) {
        const Exemple &e = exemples[i];
        if (e.stade != stade)
            continue;
        n++;
        double y = 100.0 * issues[i] * e.camp;
        for (int l = 0; l < nb_traits; l++) {
            b[l] += e.traits[l] * y;
            for (int k = 0; k < nb_traits; k++)
                a[l][k] += static_cast<double>(e.traits[l]) * e.traits[k];
        }
    }
    fprintf(stderr, "stage %d: %d positions\n", stade, n);
    if (n < 1000)
        return false;
    // Ridge towards the hand-set weights: a feature rare at this stage (corners early on) keeps its hand-set
    // weight instead of a wild one, while the common ones follow the data. Without them, a lighter pull to zero.
    for (int l = 0; l < nb_traits; l++) {
        a[l][l] += reference ? 0.01 * n : 1.0 + 0.001 * n;
        b[l] += reference ? 0.01 * n * reference[l] : 0.0;
    }
    Resout(a, b, x);
    for (int l = 0; l < nb_traits; l++)
        poids[l] = static_cast<int16_t>(std::lround(std::fmax(-30000.0, std::fmin(30000.0, x[l]))));
    return true;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 5) {
        fprintf(stderr, "usage: bench_reglage N GAMES DEPTH SEED [MATCH [zero]]\n");
        return 2;
    }
    int taille = atoi(argv[1]), parties = atoi(argv[2]), profondeur = atoi(argv[3]);
    uint64_t etat = strtoull(argv[4], nullptr, 10);
    int match = argc > 5 ? atoi(argv[5]) : 200;
    bool versZero = argc > 6 && !strcmp(argv[6], "zero");
    if (taille < 6 || taille > MOTEUR_TAILLE_MAX || taille % 2 || parties < 1 || profondeur < 1)
        return 2;
    const int16_t *reference = PoidsMoteur(taille, false);

    std::vector<Exemple> exemples;
    std::vector<int> issues;
    for (int i = 0; i < parties; i++) {
        int issue = Partie(Ouverture(taille, etat), profondeur, reference, reference, &exemples);
        issues.resize(exemples.size(), issue);
    }
    // A stage the random openings leave too few positions of takes the next stage's weights.
    int16_t appris[nb_stades][nb_traits];
    for (int s = nb_stades - 1; s >= 0; s--)
        if (!Ajuste(exemples, issues, s, versZero ? nullptr : reference + s * nb_traits, appris[s]))
            std::copy(s + 1 < nb_stades ? appris[s + 1] : reference + s * nb_traits,
                      (s + 1 < nb_stades ? appris[s + 1] : reference + s * nb_traits) + nb_traits, appris[s]);

    // Each opening twice, the fitted weights moving first, then second.
    int points = 0;  // two per win, one per draw, for the fitted weights
    PositionMoteur depart;
    for (int i = 0; i < match; i++) {
        if (i % 2 == 0)
            depart = Ouverture(taille, etat);
        int e = i % 2 == 0 ? -Partie(depart, profondeur, &appris[0][0], reference, nullptr)
                           : Partie(depart, profondeur, reference, &appris[0][0], nullptr);
        points += e > 0 ? 2 : e == 0 ? 1 : 0;
    }
    printf("// %dx%d: %d games at depth %d, seed %s; fitted against hand-set over %d games: %.1f %%\n", taille, taille,
           parties, profondeur, argv[4], match, match ? 50.0 * points / match : 0.0);
    for (int s = 0; s < nb_stades; s++) {
        printf("        {");
        for (int k = 0; k < nb_traits; k++)
            printf("%d%s", appris[s][k], k + 1 < nb_traits ? ", " : "},\n");
    }
    return 0;
}
