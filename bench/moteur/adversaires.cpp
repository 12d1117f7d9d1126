// SPDX-License-Identifier: GPL-3.0-or-later
// The players of the bench: the engine's strengths, a plain fixed-depth
// alpha-beta on a mailbox board, and the game's own strength 3, which scans
// its moves through the game window (the dummy video driver's).
#include <cstdlib>
#include <cstring>

#include "bench/moteur/outils.h"
#include "ecran/ecran.h"
#include "jeu/demarrage.h"
#include "jeu/ordinateur.h"
#include "jeu/partie.h"
#include "jeu/tables.h"

namespace {

void ChoisitNiveau(const PositionMoteur &position, uint64_t graine, void *donnee, int *x, int *y) {
    int niveau = static_cast<int>(reinterpret_cast<intptr_t>(donnee));
    ResultatMoteur r = CoupDuNiveau(position, niveau, graine * 1000003u + position.trait + 2, nullptr);
    *x = r.x;
    *y = r.y;
}

void ChoisitBudget(const PositionMoteur &position, uint64_t graine, void *donnee, int *x, int *y) {
    ResultatMoteur r = ChercheCoup(position, *static_cast<const BudgetMoteur *>(donnee), graine, nullptr);
    *x = r.x;
    *y = r.y;
}

// The plain evaluation: corners and mobility, the disc difference once the game is over.
int EvaluationSimple(const PositionMoteur &position) {
    int n = position.taille - 1, coins = 0, mobilite = 0;
    const int xs[4] = {0, n, 0, n}, ys[4] = {0, 0, n, n};
    for (int i = 0; i < 4; i++)
        coins += position.cases[xs[i]][ys[i]] * position.trait;
    PositionMoteur autre = position;
    autre.trait = -autre.trait;
    for (int x = 0; x <= n; x++)
        for (int y = 0; y <= n; y++)
            mobilite += CoupPermis(position, x, y) - CoupPermis(autre, x, y);
    return 25 * coins + mobilite;
}

int AlphaBeta(const PositionMoteur &position, int profondeur, int alpha, int beta, int *meilleurX, int *meilleurY) {
    if (PartieFinie(position))
        return 1000 * EcartPions(position) * position.trait;
    if (profondeur == 0)
        return EvaluationSimple(position);
    int meilleur = -1000000;
    bool joue = false;
    for (int x = 0; x < position.taille; x++) {
        for (int y = 0; y < position.taille; y++) {
            PositionMoteur suite = position;
            if (JoueCoupMoteur(&suite, x, y) < 0)
                continue;
            joue = true;
            int v = -AlphaBeta(suite, profondeur - 1, -beta, -(alpha > meilleur ? alpha : meilleur), nullptr, nullptr);
            if (v > meilleur) {
                meilleur = v;
                if (meilleurX)
                    *meilleurX = x, *meilleurY = y;
                if (v >= beta)
                    return v;
            }
        }
    }
    if (joue)
        return meilleur;
    PositionMoteur suite = position;
    JoueCoupMoteur(&suite, -1, -1);
    return -AlphaBeta(suite, profondeur - 1, -beta, -alpha, nullptr, nullptr);
}

void ChoisitSimple(const PositionMoteur &position, uint64_t, void *donnee, int *x, int *y) {
    AlphaBeta(position, static_cast<int>(reinterpret_cast<intptr_t>(donnee)), -1000000, 1000000, x, y);
}

// The game window that strength 3's scan draws into, opened on first use.
Fenetre *FenetreJeu() {
    static Ecran ecran;
    static Fenetre *fenetre = nullptr;
    if (fenetre)
        return fenetre;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    InitialiseEcran(&ecran);
    fenetre = CreeFenetre(0, 0, 800, 600, "Flipora", 120, 202, 187, &ecran);
    if (!fenetre)
        abort();
    police_jeu = OuvrePolice("lucidasans-18", 20, fenetre);
    AlloueCouleurs(fenetre);
    Surface *fond = nullptr;
    plateforme.CreeSurface(fenetre->directDraw, 50, 50, &fond);
    pixmaps_jeu[PIXMAP_PLATEAU] = fond;
    return fenetre;
}

void ChoisitJeu(const PositionMoteur &position, uint64_t graine, void *, int *x, int *y) {
    static uint64_t derniere = ~0ull;
    if (graine != derniere)
        srand(static_cast<unsigned>(graine));  // the game's strengths draw from the C library
    derniere = graine;
    Partie partie;
    memset(&partie, 0, sizeof partie);
    partie.fenetre = FenetreJeu();
    partie.taille = position.taille;
    partie.origine = Origine(position.taille);
    partie.joueur = position.trait;
    partie.niveau[position.trait + 1] = 3;
    memset(plateau, 0, sizeof plateau);
    for (int cx = 0; cx < position.taille; cx++)
        for (int cy = 0; cy < position.taille; cy++)
            plateau[cx][cy] = position.cases[cx][cy];
    ChargePoids(partie);
    ExploreCoups(partie);
    PointCoup c = ChoisitCase(partie);
    *x = c.x;
    *y = c.y;
}

}  // namespace

bool JoueurNomme(const char *nom, Joueur *joueur) {
    if (!strcmp(nom, "4") || !strcmp(nom, "5")) {
        *joueur = {ChoisitNiveau, reinterpret_cast<void *>(static_cast<intptr_t>(atoi(nom)))};
    } else if (!strcmp(nom, "d4") || !strcmp(nom, "d6")) {
        *joueur = {ChoisitSimple, reinterpret_cast<void *>(static_cast<intptr_t>(atoi(nom + 1)))};
    } else if (!strcmp(nom, "3")) {
        *joueur = {ChoisitJeu, nullptr};
    } else {
        return false;
    }
    return true;
}

Joueur JoueurBudget(const BudgetMoteur *budget) {
    return {ChoisitBudget, const_cast<BudgetMoteur *>(budget)};
}
