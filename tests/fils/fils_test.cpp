// SPDX-License-Identifier: GPL-3.0-or-later
// The worker that searches while the main thread keeps the window, as the
// game runs it: the result handed over at the wake-up, a search stopped
// half-way, many searches in a row. Built with ThreadSanitizer, which fails
// the run at the first race.
#include <SDL.h>

#include <gtest/gtest.h>

#include <atomic>

#include "ecran/fil.h"
#include "jeu/moteur/moteur.h"

namespace {

uint32_t typeReveil;

// The worker's wake-up, as the SDL port sends it.
void Reveille() {
    SDL_Event e;
    SDL_zero(e);
    e.type = typeReveil;
    SDL_PushEvent(&e);
}

// One search; the main thread touches only `arret` until the worker is done.
struct Recherche {
    PositionMoteur position;
    BudgetMoteur budget;
    std::atomic<bool> arret;
    ResultatMoteur resultat;
};

void Cherche(void *donnee) {
    Recherche *r = static_cast<Recherche *>(donnee);
    r->resultat = ChercheCoup(r->position, r->budget, 1, &r->arret);
}

void Interromps(void *donnee) {
    static_cast<Recherche *>(donnee)->arret = true;
}

// A search to the given depth, with no clock.
BudgetMoteur Profondeur(int taille, int profondeur) {
    BudgetMoteur budget = BudgetDuNiveau(4, taille);
    budget.secondes = budget.limite = 0;
    budget.profondeur = profondeur;
    budget.ouverture = 0;
    return budget;
}

// A few moves into the game, so that the search has choices to weigh: the
// last legal cell in reading order, or an earlier one some moves.
PositionMoteur Milieu(int taille, int coups) {
    PositionMoteur p = PositionDepart(taille);
    for (int i = 0; i < coups && !PartieFinie(p); i++) {
        int x = -1, y = -1;
        for (int c = 0; c < taille * taille; c++) {
            if (!CoupPermis(p, c % taille, c / taille))
                continue;
            x = c % taille;
            y = c / taille;
            if (c % 3 == i % 3)
                break;
        }
        JoueCoupMoteur(&p, x, y);
    }
    return p;
}

class Fils : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        typeReveil = SDL_RegisterEvents(1);
    }
    static void TearDownTestSuite() {
        SDL_Quit();
    }
    // Starts the search on a worker, waits in SDL for its wake-up unless
    // asked to stop it at once, and joins it.
    static void Lance(Recherche *r, bool arreteTot) {
        Fil fil;
        LanceFil(&fil, Tache{Cherche, Interromps, r}, Reveille);
        SDL_Event e;
        while (!arreteTot && !FilTermine(&fil))
            SDL_WaitEvent(&e);
        RejointFil(&fil);
        SDL_FlushEvent(typeReveil);
    }
};

TEST_F(Fils, LeResultatDuFilEstCeluiDeLaRechercheSurPlace) {
    Recherche r{};
    r.position = Milieu(8, 10);
    r.budget = Profondeur(8, 5);
    Lance(&r, false);
    ResultatMoteur surPlace = ChercheCoup(r.position, r.budget, 1, nullptr);
    EXPECT_EQ(r.resultat.x, surPlace.x);
    EXPECT_EQ(r.resultat.y, surPlace.y);
    EXPECT_EQ(r.resultat.score, surPlace.score);
}

TEST_F(Fils, UneRechercheArreteeRendUnCoupPermis) {
    Recherche r{};
    r.position = PositionDepart(12);
    r.budget = Profondeur(12, 40);
    Lance(&r, true);
    EXPECT_TRUE(CoupPermis(r.position, r.resultat.x, r.resultat.y));
}

TEST_F(Fils, DesRecherchesALaSuite) {
    for (int i = 0; i < 12; i++) {
        int taille = 6 + 2 * (i % 4);
        Recherche r{};
        r.position = Milieu(taille, i);
        r.budget = Profondeur(taille, 2 + i % 3);
        Lance(&r, i % 2 == 1);
        EXPECT_TRUE(CoupPermis(r.position, r.resultat.x, r.resultat.y)) << "search " << i;
    }
}

}  // namespace
