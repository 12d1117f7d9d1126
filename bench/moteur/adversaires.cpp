// SPDX-License-Identifier: GPL-3.0-or-later
// The players of the bench: the engine's strengths, a plain fixed-depth
// alpha-beta on a mailbox board, and the game's own strength 3, which scans
// its moves through the game window (the dummy video driver's).
#include <cstdlib>
#include <cstring>

#include "bench/moteur/outils.h"
#include "ecran/ecran.h"
#include "jeu/demarrage.h"
#include "jeu/moteur/regles.h"
#include "jeu/ordinateur.h"
#include "jeu/partie.h"
#include "jeu/tables.h"

namespace {

// The strength comes back out of the pointer-sized `donnee` that JoueurNomme packed. The seed
// mixes the game's seed with the side to move (`trait + 2` is 1 for side -1 and 3 for side +1), so
// the two sides of one game draw differently; seed 5 with side -1 gives 5 * 1000003 + 1 = 5000016.
void ChoisitNiveau(const PositionMoteur &position, uint64_t graine, void *donnee, int *x, int *y) {
    int niveau = static_cast<int>(reinterpret_cast<intptr_t>(donnee));
    ResultatMoteur r = CoupDuNiveau(position, niveau, graine * 1000003u + position.trait + 2, nullptr);
    *x = r.x;
    *y = r.y;
}

// `donnee` points at the caller's BudgetMoteur, as JoueurBudget set it, and the game's seed goes
// to the search unchanged.
void ChoisitBudget(const PositionMoteur &position, uint64_t graine, void *donnee, int *x, int *y) {
    ResultatMoteur r = ChercheCoup(position, *static_cast<const BudgetMoteur *>(donnee), graine, nullptr);
    *x = r.x;
    *y = r.y;
}

// The plain evaluation: corners and mobility, the disc difference once the game is over.
template <int N>
int EvaluationSimple(const moteur::Jeu<N> &j) {
    using namespace moteur;
    // Scored for `p`, the side to move: each corner is worth 25 moves of mobility, so two corners
    // to none with 3 moves against 5 gives 50 + 3 - 5 = 48.
    const Plan<N> &coins = Masques<N>::coins;
    return 25 * (Compte(j.p & coins) - Compte(j.o & coins)) + Compte(Coups<N>(j.p, j.o)) - Compte(Coups<N>(j.o, j.p));
}

// A plain fixed-depth alpha-beta, moves in cell order, on the engine's bit sets.
template <int N>
int AlphaBeta(const moteur::Jeu<N> &j, int profondeur, int alpha, int beta, int *meilleurCoup) {
    using namespace moteur;
    Plan<N> coups = Coups<N>(j.p, j.o);
    if (Nul(coups)) {
        // Neither side can move, so the game is over; the disc difference is scaled by 1000 to set
        // a finished result apart from the corner and mobility scale.
        if (Nul(Coups<N>(j.o, j.p)))
            return 1000 * (Compte(j.p) - Compte(j.o));
        if (profondeur == 0)
            return EvaluationSimple(j);
        // A pass spends one ply and negates the window, as a move does.
        return -AlphaBeta(Passe(j), profondeur - 1, -beta, -alpha, nullptr);
    }
    if (profondeur == 0)
        return EvaluationSimple(j);
    // The window's lower bound passed down is the larger of `alpha` and the best so far, and a
    // score at or above `beta` stops the loop.
    int meilleur = -1000000;
    while (!Nul(coups)) {
        int c = Extrait(coups);
        int v = -AlphaBeta(Joue(j, c, Retourne<N>(c, j.p, j.o)), profondeur - 1, -beta,
                           -(alpha > meilleur ? alpha : meilleur), nullptr);
        if (v > meilleur) {
            meilleur = v;
            // Only the root call passes a non-null `meilleurCoup`, so the cell recorded is the
            // root's best.
            if (meilleurCoup)
                *meilleurCoup = c;
            if (v >= beta)
                break;
        }
    }
    return meilleur;
}

template <int N>
void ChoisitSimpleTaille(const PositionMoteur &position, int profondeur, int *x, int *y) {
    // Cell (cx, cy) becomes bit cy * N + cx, and `p` holds the side to move's discs (cell value
    // times `trait` positive); on 8 x 8, (3, 4) is bit 35, and 35 % 8 = 3, 35 / 8 = 4 read it
    // back.
    moteur::Jeu<N> j{};
    for (int cx = 0; cx < N; cx++) {
        for (int cy = 0; cy < N; cy++) {
            int v = position.cases[cx][cy] * position.trait;
            if (v > 0)
                j.p |= moteur::Singleton<moteur::Plan<N>>(cy * N + cx);
            else if (v < 0)
                j.o |= moteur::Singleton<moteur::Plan<N>>(cy * N + cx);
        }
    }
    int c = -1;
    AlphaBeta(j, profondeur, -1000000, 1000000, &c);
    *x = c % N;
    *y = c / N;
}

void ChoisitSimple(const PositionMoteur &position, uint64_t, void *donnee, int *x, int *y) {
    int profondeur = static_cast<int>(reinterpret_cast<intptr_t>(donnee));
    // Any size other than 6, 10 or 12 is searched as 8 x 8.
    switch (position.taille) {
    case 6: ChoisitSimpleTaille<6>(position, profondeur, x, y); break;
    case 10: ChoisitSimpleTaille<10>(position, profondeur, x, y); break;
    case 12: ChoisitSimpleTaille<12>(position, profondeur, x, y); break;
    default: ChoisitSimpleTaille<8>(position, profondeur, x, y); break;
    }
}

// The game window that strength 3's scan draws into, opened on first use.
Fenetre *FenetreJeu() {
    static Ecran ecran;
    static Fenetre *fenetre = nullptr;
    if (fenetre)
        return fenetre;
    // The last argument 0 keeps a video driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    InitialiseEcran(&ecran);
    fenetre = CreeFenetre(0, 0, 800, 600, "Flipora", 120, 202, 187, &ecran);
    if (!fenetre)
        abort();
    police_jeu = OuvrePolice("lucidasans-18", 20, fenetre);
    AlloueCouleurs(fenetre);
    // Blank stand-ins for the images the scan paints with.
    for (int image : {PIXMAP_PLATEAU, PIXMAP_COTE}) {
        Surface *surface = nullptr;
        plateforme.CreeSurface(fenetre->directDraw, 50, 50, &surface);
        pixmaps_jeu[image] = surface;
    }
    return fenetre;
}

void ChoisitJeu(const PositionMoteur &position, uint64_t graine, void *, int *x, int *y) {
    // `srand` runs only when the seed changes, so the later moves of one game continue the same
    // `rand` sequence instead of restarting it.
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
    // Indexed by side plus one: side -1 sets slot 0, side +1 slot 2.
    partie.niveau[position.trait + 1] = 3;
    // Cleared first, so cells beyond the position's size hold zero.
    memset(plateau, 0, sizeof plateau);
    for (int cx = 0; cx < position.taille; cx++)
        for (int cy = 0; cy < position.taille; cy++)
            plateau[cx][cy] = position.cases[cx][cy];
    // Weights are loaded before the scan, and the scan runs before the choice reads its results.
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
    } else if (nom[0] == 'd' && nom[1] >= '1' && nom[1] <= '9' && nom[2] == '\0') {
        *joueur = {ChoisitSimple, reinterpret_cast<void *>(static_cast<intptr_t>(atoi(nom + 1)))};
    } else if (!strcmp(nom, "3")) {
        *joueur = {ChoisitJeu, nullptr};
    } else {
        return false;
    }
    return true;
}

Joueur JoueurBudget(const BudgetMoteur *budget) {
    // The `const_cast` only fits the `void *` slot; ChoisitBudget reads it back through a const
    // pointer.
    return {ChoisitBudget, const_cast<BudgetMoteur *>(budget)};
}
