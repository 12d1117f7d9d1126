// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's rules: move counts from the start on every size, and its
// endgame solver against a plain full-width search.
#include <gtest/gtest.h>

#include "boite.h"
#include "jeu/moteur/moteur.h"

namespace {

int CompteCoups(const PositionMoteur &p) {
    int n = 0;
    for (int x = 0; x < p.taille; x++)
        for (int y = 0; y < p.taille; y++)
            n += FlipsBoite(p, x, y) > 0;
    return n;
}

TEST(Perft, HuitSurHuitDepuisLeDepart) {
    const uint64_t attendus[9] = {4, 12, 56, 244, 1396, 8200, 55092, 390216, 3005288};
    uint64_t comptes[9];
    Perft(PositionDepart(8), 9, comptes);
    for (int i = 0; i < 9; i++)
        EXPECT_EQ(comptes[i], attendus[i]) << "depth " << i + 1;
}

TEST(Perft, AutresTaillesCommeLeMarcheurDeCases) {
    for (int taille : {6, 10, 12}) {
        uint64_t moteur[5], boite[5] = {0, 0, 0, 0, 0};
        Perft(PositionDepart(taille), 5, moteur);
        CompteBoite(PositionDepart(taille), 5, boite);
        for (int i = 0; i < 5; i++)
            EXPECT_EQ(moteur[i], boite[i]) << taille << " x " << taille << ", depth " << i + 1;
    }
}

// Near the end passes and finished games are common: every length is checked against the walker.
TEST(Perft, PassesEtFinsDePartie) {
    for (int taille : {6, 8, 10, 12}) {
        for (uint32_t graine = 1; graine <= 3; graine++) {
            PositionMoteur p = PositionHasard(taille, 7, graine);
            uint64_t moteur[6], boite[6] = {0, 0, 0, 0, 0, 0};
            Perft(p, 6, moteur);
            CompteBoite(p, 6, boite);
            for (int i = 0; i < 6; i++)
                EXPECT_EQ(moteur[i], boite[i]) << taille << " x " << taille << ", seed " << graine << ", depth " << i;
        }
    }
}

TEST(Finale, ValeurExacteCommeLaRechercheComplete) {
    // Twelve empties on the larger boards would make the plain search too slow for a sanitised build.
    for (int taille : {6, 8, 10, 12}) {
        for (int vides : {10, taille <= 8 ? 12 : 11}) {
            PositionMoteur p = PositionHasard(taille, vides, static_cast<uint32_t>(100 * vides + taille));
            ResultatMoteur r = Resous(p, nullptr);
            int attendu = ValeurBoite(p, -1000, 1000);
            EXPECT_EQ(r.score, attendu) << taille << " x " << taille << ", " << vides << " empties";
            EXPECT_EQ(r.exact, 1);
            if (r.x < 0) {
                EXPECT_EQ(CompteCoups(p), 0) << "a pass only where there is no move";
                continue;
            }
            ASSERT_TRUE(CoupPermis(p, r.x, r.y));
            PositionMoteur suite = p;
            JoueBoite(&suite, r.x, r.y);
            EXPECT_EQ(-ValeurBoite(suite, -1000, 1000), attendu) << "the move found reaches the value";
        }
    }
}

// The last empties of a board: a pass forced on the side to move, and a cell neither side can take.
TEST(Finale, PasseEtCaseMorte) {
    PositionMoteur p;
    const char *raison = nullptr;
    // X cannot play h8; O then takes it, flipping g8.
    ASSERT_TRUE(LitPosition("OOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOX- X", &p, &raison));
    ResultatMoteur r = Resous(p, nullptr);
    EXPECT_EQ(r.x, -1);
    EXPECT_EQ(r.score, -64);
    EXPECT_EQ(r.exact, 1);
    // Nobody can play the last cell: the empty goes to neither side.
    ASSERT_TRUE(LitPosition("OOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOO- X", &p, &raison));
    r = Resous(p, nullptr);
    EXPECT_EQ(r.score, -63);
    EXPECT_TRUE(PartieFinie(p));
}

}  // namespace
