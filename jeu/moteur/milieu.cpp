// SPDX-License-Identifier: GPL-3.0-or-later
// The midgame search: principal variation search with null windows, the
// transposition table's move first, then the moves that leave the opponent
// fewest replies, corners up and their neighbours down, the history of
// cut-offs breaking ties. Where the depth covers every empty, the solver.
#include "jeu/moteur/evaluation.h"
#include "jeu/moteur/recherche.h"

namespace moteur {

namespace {

// Below this depth the moves are ordered by the cells' standing alone, which costs no move generation.
enum { PROFONDEUR_MOBILITE = 3, PROFONDEUR_TABLE = 2 };

// Rounds a score in hundredths of a disc down, or up, to whole discs.
int DisquesBas(int v) {
    return v >= 0 ? v / 100 : -((-v + 99) / 100);
}
int DisquesHaut(int v) {
    return -DisquesBas(-v);
}

template <int N>
int OrdonneMilieu(Recherche &r, const Jeu<N> &j, Plan<N> coups, int coupTable, int profondeur, CoupTrie<N> *liste) {
    int n = 0;
    while (!Nul(coups)) {
        int c = Extrait(coups);
        Plan<N> f = Retourne<N>(c, j.p, j.o);
        int cle = -64 * standing<N>.v[c] - r.histoire[c] / 16;
        if (profondeur >= PROFONDEUR_MOBILITE) {
            Jeu<N> suite = Joue(j, c, f);
            cle += 256 * Compte(Coups<N>(suite.p, suite.o));
        }
        liste[n++] = {c, c == coupTable ? -INFINI : cle, f};
    }
    TrieCoups(liste, n);
    return n;
}

}  // namespace

template <int N>
int Pvs(Recherche &r, const Jeu<N> &j, uint64_t cle, int couleur, int alpha, int beta, int profondeur) {
    if (Interrompue(r))
        return 0;
    int nbVides = Vides(j);
    if (profondeur >= nbVides) {
        int v = Resout(r, j, cle, couleur, DisquesBas(alpha), DisquesHaut(beta));
        return 100 * v;
    }
    if (profondeur == 0)
        return Evalue<N>(j, r.poids);
    Plan<N> coups = Coups<N>(j.p, j.o);
    if (Nul(coups)) {
        if (Nul(Coups<N>(j.o, j.p)))
            return 100 * (Compte(j.p) - Compte(j.o));
        return -Pvs(r, Passe(j), cle ^ zobrist.trait, 1 - couleur, -beta, -alpha, profondeur);
    }
    int coupTable = AUCUN_COUP;
    if (profondeur >= PROFONDEUR_TABLE) {
        if (const Entree *e = CherchePosition(*r.table, cle)) {
            coupTable = e->coup;
            if (e->profondeur >= profondeur &&
                ((e->borne == BORNE_EXACTE) || (e->borne == BORNE_BASSE && e->score >= beta) ||
                 (e->borne == BORNE_HAUTE && e->score <= alpha)))
                return e->score;
        }
    }
    CoupTrie<N> liste[CASES_MAX / 2];
    int n = OrdonneMilieu(r, j, coups, coupTable, profondeur, liste);
    int meilleur = -INFINI, meilleurCoup = AUCUN_COUP, a = alpha;
    for (int i = 0; i < n; i++) {
        Jeu<N> suite = Joue(j, liste[i].c, liste[i].f);
        uint64_t cleSuite = CleApres<N>(cle, couleur, liste[i].c, liste[i].f);
        int v = ScorePvs(i, a, beta,
                         [&](int al, int be) { return Pvs(r, suite, cleSuite, 1 - couleur, al, be, profondeur - 1); });
        if (r.interrompue && !r.imperative)
            return 0;
        if (v > meilleur) {
            meilleur = v;
            meilleurCoup = liste[i].c;
            if (v > a)
                a = v;
            if (a >= beta) {
                r.histoire[liste[i].c] += profondeur * profondeur;
                break;
            }
        }
    }
    if (profondeur >= PROFONDEUR_TABLE) {
        Borne borne = meilleur <= alpha ? BORNE_HAUTE : meilleur >= beta ? BORNE_BASSE : BORNE_EXACTE;
        RangePosition(r.table, cle, meilleur, meilleurCoup, profondeur, borne);
    }
    return meilleur;
}

template int Pvs<6>(Recherche &, const Jeu<6> &, uint64_t, int, int, int, int);
template int Pvs<8>(Recherche &, const Jeu<8> &, uint64_t, int, int, int, int);
template int Pvs<10>(Recherche &, const Jeu<10> &, uint64_t, int, int, int, int);
template int Pvs<12>(Recherche &, const Jeu<12> &, uint64_t, int, int, int, int);

}  // namespace moteur
