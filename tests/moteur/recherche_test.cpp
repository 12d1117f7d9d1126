// SPDX-License-Identifier: GPL-3.0-or-later
// The search's promises: it stops when asked with a legal move in hand, the
// opening's draw follows the seed, the strengths play exactly near the end,
// and the text format's reader.
#include <atomic>
#include <chrono>
#include <cstring>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "boite.h"
#include "jeu/moteur/moteur.h"

namespace {

// Enough depth that only the stop flag ends the search.
BudgetMoteur SansLimite() {
    return {0, 0, 60, 0, 0, 0, nullptr};
}

// The stop is already set before the search begins, yet a legal move with at least one finished
// iteration is still expected, and the result must not be marked exact.
TEST(Arret, DejaDemandeDonneUnCoupLegal) {
    std::atomic<bool> arret(true);
    for (int taille : {6, 8, 10, 12}) {
        PositionMoteur p = PositionHasard(taille, taille * taille / 2, 5);
        ResultatMoteur r = ChercheCoup(p, SansLimite(), 1, &arret);
        ASSERT_GE(r.x, 0);
        EXPECT_TRUE(CoupPermis(p, r.x, r.y)) << taille;
        EXPECT_GE(r.profondeur, 1) << "the first iteration always finishes";
        EXPECT_EQ(r.exact, 0);
    }
}

// Another thread sets the stop after 30 ms while the search runs on this one. The thread is joined
// before any check, and a depth below 60 shows that the flag, not the depth, ended the search.
TEST(Arret, DemandeParUnAutreFil) {
    std::atomic<bool> arret(false);
    PositionMoteur p = PositionHasard(12, 100, 9);
    std::thread fil([&arret] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        arret = true;
    });
    ResultatMoteur r = ChercheCoup(p, SansLimite(), 1, &arret);
    fil.join();
    ASSERT_GE(r.x, 0);
    EXPECT_TRUE(CoupPermis(p, r.x, r.y));
    EXPECT_LT(r.profondeur, 60);
}

TEST(Ouverture, TirageSelonLaGraine) {
    // The search is run twice per seed to check that the draw depends only on the seed.
    BudgetMoteur budget = {0, 0, 3, 0, 6, 400, nullptr};
    PositionMoteur depart = PositionDepart(8);
    JoueCoupMoteur(&depart, 3, 2);  // d3: the second side has three replies of near value
    std::set<int> choisis;
    for (uint64_t graine = 1; graine <= 12; graine++) {
        ResultatMoteur a = ChercheCoup(depart, budget, graine, nullptr);
        ResultatMoteur b = ChercheCoup(depart, budget, graine, nullptr);
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.y, b.y);
        EXPECT_TRUE(CoupPermis(depart, a.x, a.y));
        // x * 16 + y names each move once, since no coordinate reaches 16 on a board of at most
        // twelve cells.
        choisis.insert(a.x * 16 + a.y);
    }
    EXPECT_GT(choisis.size(), 1u) << "different seeds draw different moves";
    budget.ouverture = 0;
    // With the opening draw turned off, seeds 1 and 2 must give the same move.
    ResultatMoteur un = ChercheCoup(depart, budget, 1, nullptr), autre = ChercheCoup(depart, budget, 2, nullptr);
    EXPECT_TRUE(un.x == autre.x && un.y == autre.y) << "past the opening the best move is played";
}

// Without their clocks, so that a slow build still finishes the solve.
TEST(Niveaux, JeuParfaitEnFinDePartie) {
    // These thresholds reach the 14 empties of the position below, so both strengths are expected
    // to solve it exactly.
    EXPECT_GE(BudgetDuNiveau(4, 8).videsExacts, 14);
    EXPECT_GE(BudgetDuNiveau(5, 8).videsExacts, 20);
    PositionMoteur p = PositionHasard(8, 14, 77);
    // The exact solve of the position is the yardstick for both strengths.
    ResultatMoteur exact = Resous(p, nullptr);
    for (int niveau : {4, 5}) {
        BudgetMoteur budget = BudgetDuNiveau(niveau, 8);
        budget.secondes = budget.limite = 0;
        ResultatMoteur r = ChercheCoup(p, budget, 3, nullptr);
        EXPECT_EQ(r.exact, 1) << niveau;
        EXPECT_EQ(r.score, exact.score) << niveau;
        ASSERT_GE(r.x, 0);
        PositionMoteur suite = p;
        // The move must flip at least one disc, so it is a real move and not a pass.
        ASSERT_GE(JoueCoupMoteur(&suite, r.x, r.y), 1);
        // The value seen by the opponent after the move, negated, equals the best value only if
        // the move chosen is one of the best.
        EXPECT_EQ(-Resous(suite, nullptr).score, exact.score) << "strength " << niveau << " plays a best move";
    }
}

TEST(Texte, LitEtEcrit) {
    PositionMoteur p;
    const char *raison = nullptr;
    for (int taille : {6, 8, 10, 12}) {
        PositionMoteur depart = PositionDepart(taille);
        JoueCoupMoteur(&depart, taille / 2 - 1, taille / 2 - 2);
        // Room for one character per cell, then the separator, the side to move and the
        // terminator.
        char texte[MOTEUR_TAILLE_MAX * MOTEUR_TAILLE_MAX + 3];
        EcritPosition(depart, texte);
        // Text after ';' must be ignored by the reader.
        std::string ligne = std::string(texte) + " ; a comment";
        ASSERT_TRUE(LitPosition(ligne.c_str(), &p, &raison)) << raison;
        EXPECT_EQ(p.taille, taille);
        EXPECT_EQ(p.trait, 1);
        EXPECT_EQ(memcmp(p.cases, depart.cases, sizeof p.cases), 0) << taille;
    }
    // X in the first character reads back as -1 in cases[0][0].
    ASSERT_TRUE(LitPosition(("X" + std::string(63, '-') + " O\n").c_str(), &p, &raison));
    EXPECT_EQ(p.cases[0][0], -1) << "a1 is the first character";
    const std::string vide(64, '-');
    // Each line lacks a well-formed run of cells or a well-formed side to move: empty, too few
    // cells, an unknown cell letter, no side, an unknown side, an extra word, or no separator.
    const std::string refusees[] = {
        "", "XO-- X", "X" + std::string(62, '-') + "Z X", vide + " ", vide + " Y", vide + " X O", vide + "X"};
    for (const std::string &ligne : refusees) {
        raison = nullptr;
        EXPECT_FALSE(LitPosition(ligne.c_str(), &p, &raison)) << ligne;
        EXPECT_NE(raison, nullptr) << ligne;
    }
    LitPosition("XO-- X", &p, &raison);
    // The reason names the fault: too few cells here, a letter that is neither side next.
    EXPECT_NE(std::string(raison).find("cells"), std::string::npos) << raison;
    LitPosition(refusees[2].c_str(), &p, &raison);
    EXPECT_NE(std::string(raison).find("neither"), std::string::npos) << raison;
}

}  // namespace
