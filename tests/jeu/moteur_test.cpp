// SPDX-License-Identifier: GPL-3.0-or-later
// The search engine's moves and flips against the game's own rules, on
// random positions of every board size.
#include <random>

#include <gtest/gtest.h>

#include "jeu/moteur/moteur.h"
#include "jeu/partie.h"
#include "outils_jeu.h"

namespace {

// Lays the engine's position on the game's board.
void PoseSurPlateau(const PositionMoteur &p) {
    PlaceGrille({});
    for (int x = 0; x < p.taille; x++)
        for (int y = 0; y < p.taille; y++)
            plateau[x][y] = p.cases[x][y];
}

TEST(Moteur, CoupsEtRetournementsCommeLeJeu) {
    std::mt19937 hasard(2024);
    for (int taille : {6, 8, 10, 12}) {
        Partie partie = PartieTest(taille);
        for (int partieJouee = 0; partieJouee < (taille <= 8 ? 2 : 1); partieJouee++) {
            PositionMoteur p = PositionDepart(taille);
            while (!PartieFinie(p)) {
                PoseSurPlateau(p);
                partie.joueur = p.trait;
                int coups[MOTEUR_TAILLE_MAX * MOTEUR_TAILLE_MAX][2], n = 0;
                for (int x = 0; x < taille; x++) {
                    for (int y = 0; y < taille; y++) {
                        int attendu = EvalueCoup(x, y, partie, nullptr, 0).nombre;
                        PositionMoteur essai = p;
                        int flips = JoueCoupMoteur(&essai, x, y);
                        ASSERT_EQ(flips, attendu ? attendu : -1)
                            << taille << " x " << taille << " at " << x << "," << y;
                        ASSERT_EQ(CoupPermis(p, x, y), attendu > 0);
                        if (attendu)
                            coups[n][0] = x, coups[n][1] = y, n++;
                    }
                }
                ASSERT_EQ(ExploreCoups(partie), n > 0);
                int i = n ? static_cast<int>(hasard() % static_cast<unsigned>(n)) : 0;
                int x = n ? coups[i][0] : -1, y = n ? coups[i][1] : -1;
                PositionMoteur avant = p;
                ASSERT_GE(JoueCoupMoteur(&p, x, y), 0);
                if (x < 0)
                    continue;
                // The game's own move on the same board flips the same cells.
                PoseSurPlateau(avant);
                PointCoup liste[NB_COUPS];
                VideListeCoups(liste);
                Retournements r = EvalueCoup(x, y, partie, liste, 1);
                for (int k = 0; k < r.nombre; k++) {
                    PointCoup c = CaseDuPoint(liste[k].x, liste[k].y, partie.origine);
                    ASSERT_EQ(avant.cases[c.x][c.y], -avant.trait);
                    ASSERT_EQ(p.cases[c.x][c.y], avant.trait) << "flipped at " << c.x << "," << c.y;
                }
            }
        }
    }
}

}  // namespace
