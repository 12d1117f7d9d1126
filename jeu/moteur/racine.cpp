// SPDX-License-Identifier: GPL-3.0-or-later
// The root of a search: iterative deepening with aspiration windows, the
// best move of each finished iteration moved to the front for the next, the
// jump to an exact solve near the end, and the opening's draw among the moves
// close to the best.
#include <algorithm>

#include "jeu/moteur/recherche.h"

namespace moteur {

namespace {

enum { FENETRE_ASPIRATION = 60, FENETRE_EXACTE = 300, PROFONDEUR_SAUT = 8, CROISSANCE = 3 };

// What one iteration at the root found.
struct Iteration {
    int meilleur;  // index of the best move in the list
    int score;
    bool finie;
    bool prouvee;  // cut short, but after a move other than the first was proved better than it
};

// The root's moves with their scores from the last iteration, best first.
template <int N>
struct Racine {
    CoupTrie<N> coups[CASES_MAX / 2];
    int scores[CASES_MAX / 2];
    int n;
};

template <int N>
void ListeRacine(const Jeu<N> &j, Racine<N> *racine) {
    Plan<N> coups = Coups<N>(j.p, j.o);
    racine->n = 0;
    while (!Nul(coups)) {
        int c = Extrait(coups);
        Plan<N> f = Retourne<N>(c, j.p, j.o);
        Jeu<N> suite = Joue(j, c, f);
        int cle = 16 * Compte(Coups<N>(suite.p, suite.o)) - 4 * standing<N>.v[c];
        racine->scores[racine->n] = 0;
        racine->coups[racine->n++] = {c, cle, f};
    }
    TrieCoups(racine->coups, racine->n);
}

// Searches every root move at one depth within (alpha, beta). With a margin, the moves after the first are tested
// against the best so far less the margin, so that those close to the best get a score at or above it.
template <int N>
Iteration Itere(Recherche &r, const Jeu<N> &j, uint64_t cle, int couleur, Racine<N> *racine, int profondeur, int alpha,
                int beta, int marge) {
    Iteration it = {0, -INFINI, true, false};
    int scores[CASES_MAX / 2];  // kept only once the iteration has finished; moves after a cut-off stay last
    for (int i = 0; i < racine->n; i++)
        scores[i] = -INFINI;
    int a = alpha;
    for (int i = 0; i < racine->n; i++) {
        const CoupTrie<N> &coup = racine->coups[i];
        Jeu<N> suite = Joue(j, coup.c, coup.f);
        uint64_t cleSuite = CleApres<N>(cle, couleur, coup.c, coup.f);
        int v;
        if (i == 0) {
            v = -Pvs(r, suite, cleSuite, 1 - couleur, -beta, -a, profondeur - 1);
        } else {
            int seuil = a - marge;
            v = -Pvs(r, suite, cleSuite, 1 - couleur, -seuil - 1, -seuil, profondeur - 1);
            if (v > a && v < beta)
                v = -Pvs(r, suite, cleSuite, 1 - couleur, -beta, -a, profondeur - 1);
        }
        if (r.interrompue && !r.imperative) {
            it.finie = false;
            return it;
        }
        scores[i] = v;
        if (v > it.score) {
            it.score = v;
            it.meilleur = i;
            it.prouvee = i > 0;
            if (v > a)
                a = v;
            if (a >= beta)
                break;
        }
    }
    for (int i = 0; i < racine->n; i++)
        racine->scores[i] = scores[i];
    return it;
}

// Puts the best move first and the others by falling score, for the next iteration.
template <int N>
void Reordonne(Racine<N> *racine, int meilleur) {
    int ordre[CASES_MAX / 2];
    for (int i = 0; i < racine->n; i++)
        ordre[i] = i;
    std::stable_sort(ordre, ordre + racine->n, [&](int a, int b) {
        if ((a == meilleur) != (b == meilleur))
            return a == meilleur;
        return racine->scores[a] > racine->scores[b];
    });
    Racine<N> copie = *racine;
    for (int i = 0; i < racine->n; i++) {
        racine->coups[i] = copie.coups[ordre[i]];
        racine->scores[i] = copie.scores[ordre[i]];
    }
}

// Draws one of the moves scored within the margin of the best (the first). Strictly within: a move that failed low
// against the threshold comes back with the threshold itself, an upper bound.
template <int N>
int TireCoup(const Racine<N> &racine, int marge, uint64_t graine) {
    int proches[CASES_MAX / 2], n = 0;
    for (int i = 0; i < racine.n; i++)
        if (racine.scores[i] > racine.scores[0] - marge)
            proches[n++] = i;
    uint64_t etat = graine;
    return proches[TireMoteur(etat) % static_cast<uint64_t>(n)];
}

// The score to report, in discs.
int EnDisques(int v) {
    return v >= 0 ? (v + 50) / 100 : -((-v + 50) / 100);
}

template <int N>
void Retient(ResultatMoteur *res, const CoupTrie<N> &coup, int score) {
    res->x = coup.c % N;
    res->y = coup.c / N;
    res->score = EnDisques(score);
}

}  // namespace

template <int N>
ResultatMoteur ChercheRacine(Recherche &r, const Jeu<N> &j, int couleur, const BudgetMoteur &budget, uint64_t graine) {
    ResultatMoteur res = {-1, -1, 0, 0, 0, 0};
    Horloge::time_point debut = Horloge::now();
    Racine<N> racine;
    ListeRacine(j, &racine);
    int nbVides = Vides(j);
    if (racine.n == 0) {
        if (Nul(Coups<N>(j.o, j.p)))
            return {-1, -1, Compte(j.p) - Compte(j.o), 0, 1, 1};
        res = ChercheRacine<N>(r, Passe(j), 1 - couleur, budget, graine);
        return {-1, -1, -res.score, res.profondeur, res.exact, res.noeuds};
    }
    bool ouverture = Compte(j.p | j.o) < 4 + 2 * budget.ouverture;
    int marge = ouverture ? budget.marge : 0;
    uint64_t cle = CleDe(j, couleur);
    r.imperative = true;
    bool remplace = false;
    double derniere = 0;  // seconds the last finished iteration took
    for (int fait = 0;;) {
        // The exact solve comes after a few plain iterations, which order its root, and before the depth cap.
        bool saut = nbVides <= budget.videsExacts &&
                    fait + 1 >= std::min({static_cast<int>(PROFONDEUR_SAUT), nbVides, budget.profondeur + 1});
        int profondeur = saut ? nbVides : std::min(fait + 1, nbVides);
        if (fait > 0 && !saut && profondeur > budget.profondeur)
            break;
        // No new iteration past the budget's time, nor one likely to end past three times that or at the hard
        // stop: each takes a few times longer than the one before.
        double ecoule = std::chrono::duration<double>(Horloge::now() - debut).count();
        double fin = ecoule + CROISSANCE * derniere;
        if (fait > 0 && ((budget.secondes > 0 && (ecoule >= budget.secondes || fin >= 3 * budget.secondes)) ||
                         (budget.limite > 0 && fin >= budget.limite)))
            break;
        bool exacte = profondeur >= nbVides;
        bool aspire = fait >= 2 && marge == 0;
        int fenetre = exacte ? FENETRE_EXACTE : FENETRE_ASPIRATION;
        int alpha = aspire ? racine.scores[0] - fenetre : -INFINI;
        int beta = aspire ? racine.scores[0] + fenetre : INFINI;
        Iteration it = Itere(r, j, cle, couleur, &racine, profondeur, alpha, beta, marge);
        if (it.finie && aspire && (it.score <= alpha || it.score >= beta))
            it = Itere(r, j, cle, couleur, &racine, profondeur, -INFINI, INFINI, 0);
        r.imperative = false;
        if (!it.finie) {
            if (it.prouvee) {
                Retient(&res, racine.coups[it.meilleur], it.score);
                res.exact = 0;
                remplace = true;
            }
            break;
        }
        derniere = std::chrono::duration<double>(Horloge::now() - debut).count() - ecoule;
        Reordonne(&racine, it.meilleur);
        Retient(&res, racine.coups[0], racine.scores[0]);
        res.profondeur = profondeur;
        res.exact = exacte;
        fait = profondeur;
        if (exacte)
            break;
    }
    if (marge > 0 && !remplace) {
        int choix = TireCoup(racine, marge, graine);
        Retient(&res, racine.coups[choix], racine.scores[choix]);
        res.exact = res.exact && choix == 0;
    }
    res.noeuds = r.noeuds;
    return res;
}

template ResultatMoteur ChercheRacine<6>(Recherche &, const Jeu<6> &, int, const BudgetMoteur &, uint64_t);
template ResultatMoteur ChercheRacine<8>(Recherche &, const Jeu<8> &, int, const BudgetMoteur &, uint64_t);
template ResultatMoteur ChercheRacine<10>(Recherche &, const Jeu<10> &, int, const BudgetMoteur &, uint64_t);
template ResultatMoteur ChercheRacine<12>(Recherche &, const Jeu<12> &, int, const BudgetMoteur &, uint64_t);

}  // namespace moteur
