// SPDX-License-Identifier: GPL-3.0-or-later
// The search engine's moves and flips against the game's own rules, on
// random games of every board size.
#include <random>

#include <gtest/gtest.h>

#include "jeu/moteur/moteur.h"
#include "jeu/partie.h"
#include "outils_jeu.h"

namespace {

// Lays the engine's position on the game's board, its side to move in the record.
void PoseSurPlateau(const PositionMoteur &p, Partie *partie) {
    PlaceGrille({});
    for (int x = 0; x < p.taille; x++)
        for (int y = 0; y < p.taille; y++)
            plateau[x][y] = p.cases[x][y];
    partie->joueur = p.trait;
}

// Every cell: the engine allows the moves the game's rules allow, flipping as many discs.
void CompareCases(const PositionMoteur &p, Partie partie) {
    PoseSurPlateau(p, &partie);
    int legaux = 0;
    for (int x = 0; x < p.taille; x++) {
        for (int y = 0; y < p.taille; y++) {
            int attendu = EvalueCoup(x, y, partie, nullptr, 0).nombre;
            PositionMoteur essai = p;
            EXPECT_EQ(JoueCoupMoteur(&essai, x, y), attendu ? attendu : -1) << p.taille << " at " << x << "," << y;
            EXPECT_EQ(CoupPermis(p, x, y), attendu > 0);
            legaux += attendu > 0;
        }
    }
    EXPECT_EQ(ExploreCoups(partie), legaux > 0);
}

// The discs the game's rules flip for the move (x, y) are those the engine turned over.
void CompareRetournes(const PositionMoteur &avant, const PositionMoteur &apres, int x, int y, Partie partie) {
    PoseSurPlateau(avant, &partie);
    PointCoup liste[NB_COUPS];
    VideListeCoups(liste);
    Retournements r = EvalueCoup(x, y, partie, liste, 1);
    int changees = 0;
    for (int cx = 0; cx < avant.taille; cx++)
        for (int cy = 0; cy < avant.taille; cy++)
            changees += avant.cases[cx][cy] != apres.cases[cx][cy];
    EXPECT_EQ(changees, r.nombre + 1);
    for (int k = 0; k < r.nombre; k++) {
        PointCoup c = CaseDuPoint(liste[k].x, liste[k].y, partie.origine);
        EXPECT_EQ(apres.cases[c.x][c.y], avant.trait) << "flipped at " << c.x << "," << c.y;
    }
}

TEST(Moteur, CoupsEtRetournementsCommeLeJeu) {
    std::mt19937 hasard(2024);
    for (int taille : {6, 8, 10, 12}) {
        Partie partie = PartieTest(taille);
        // On the larger boards one position in a few is compared, which keeps the sanitised build quick.
        int pas = taille - 5;
        PositionMoteur p = PositionDepart(taille);
        for (int coup = 0; !PartieFinie(p); coup++) {
            bool compare = coup % pas == 0;
            if (compare)
                CompareCases(p, partie);
            int coups[MOTEUR_TAILLE_MAX * MOTEUR_TAILLE_MAX][2], n = 0;
            for (int x = 0; x < taille; x++)
                for (int y = 0; y < taille; y++)
                    if (CoupPermis(p, x, y))
                        coups[n][0] = x, coups[n][1] = y, n++;
            int i = n ? static_cast<int>(hasard() % static_cast<unsigned>(n)) : 0;
            int x = n ? coups[i][0] : -1, y = n ? coups[i][1] : -1;
            PositionMoteur avant = p;
            ASSERT_GE(JoueCoupMoteur(&p, x, y), 0);
            if (compare && x >= 0)
                CompareRetournes(avant, p, x, y, partie);
        }
    }
}

}  // namespace
