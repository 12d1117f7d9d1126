// SPDX-License-Identifier: GPL-3.0-or-later
// The exact endgame solver. Above a few empties it plays the moves that
// leave the opponent fewest replies first, odd regions before even ones, with
// its own transposition table; on the last empties it walks a list of cells,
// odd regions first, and the very last empty only counts flips.
#include "jeu/moteur/evaluation.h"
#include "jeu/moteur/recherche.h"

namespace moteur {

namespace {

// Below this many empties the solver goes without ordering and table.
enum { VIDES_LISTE = 5, VIDES_TABLE = 7 };

template <int N>
int Ecart(const Jeu<N> &j) {
    return Compte(j.p) - Compte(j.o);
}

// The last empty, cell c: the side to move plays it if it can, else the other side, else nobody.
template <int N>
int DerniereCase(Recherche &r, const Jeu<N> &j, int c) {
    r.noeuds++;
    int ecart = Ecart(j);
    const Plan<N> &autour = voisinage<N>.v[c];
    int n = Nul(autour & j.o) ? 0 : Compte(Retourne<N>(c, j.p, j.o));
    if (n)
        return ecart + 2 * n + 1;
    r.noeuds++;
    n = Nul(autour & j.p) ? 0 : Compte(Retourne<N>(c, j.o, j.p));
    if (n)
        return ecart - 2 * n - 1;
    return ecart;
}

// The last few empties, listed in `vides` (their count n); `passe` when the other side has just passed.
template <int N>
int ResoutListe(Recherche &r, const Jeu<N> &j, int alpha, int beta, const uint8_t *vides, int n, bool passe) {
    if (n == 1)
        return DerniereCase(r, j, vides[0]);
    r.noeuds++;
    int meilleur = -INFINI;
    uint8_t reste[VIDES_LISTE];
    for (int i = 0; i < n; i++) {
        if (Nul(voisinage<N>.v[vides[i]] & j.o))
            continue;
        Plan<N> f = Retourne<N>(vides[i], j.p, j.o);
        if (Nul(f))
            continue;
        int k = 0;
        for (int e = 0; e < n; e++)
            if (e != i)
                reste[k++] = vides[e];
        int v =
            -ResoutListe(r, Joue(j, vides[i], f), -beta, -(alpha > meilleur ? alpha : meilleur), reste, n - 1, false);
        if (v > meilleur) {
            meilleur = v;
            if (v >= beta)
                return v;
        }
    }
    if (meilleur > -INFINI)
        return meilleur;
    if (passe)
        return Ecart(j);  // neither side can move
    return -ResoutListe(r, Passe(j), -beta, -alpha, vides, n, true);
}

// The quadrant of a cell, for the parity of the regions.
template <int N>
int Quadrant(int c) {
    return (c % N >= N / 2) + 2 * (c / N >= N / 2);
}

// The empties of a position as a list, the cells of odd quadrants first.
template <int N>
int ListeVides(const Jeu<N> &j, uint8_t *vides) {
    Plan<N> libres = ~(j.p | j.o) & Masques<N>::tout;
    int parite[4] = {0, 0, 0, 0};
    uint8_t tous[CASES_MAX];
    int n = 0;
    while (!Nul(libres)) {
        int c = Extrait(libres);
        parite[Quadrant<N>(c)] ^= 1;
        tous[n++] = static_cast<uint8_t>(c);
    }
    int k = 0;
    for (int impair = 1; impair >= 0; impair--)
        for (int i = 0; i < n; i++)
            if (parite[Quadrant<N>(tous[i])] == impair)
                vides[k++] = tous[i];
    return n;
}

// The moves of a position in the solver's order: fewest replies and fewest empties left within the opponent's
// reach, then corners and odd regions.
template <int N>
int OrdonneFinale(const Jeu<N> &j, Plan<N> coups, int coupTable, CoupTrie<N> *liste) {
    Plan<N> libres = ~(j.p | j.o) & Masques<N>::tout;
    int parite[4] = {0, 0, 0, 0};
    for (Plan<N> l = libres; !Nul(l);)
        parite[Quadrant<N>(Extrait(l))] ^= 1;
    int n = 0;
    while (!Nul(coups)) {
        int c = Extrait(coups);
        Plan<N> f = Retourne<N>(c, j.p, j.o);
        Jeu<N> suite = Joue(j, c, f);
        // The opponent's replies, a corner counting twice, then the empties it could later reach.
        Plan<N> reponses = Coups<N>(suite.p, suite.o);
        Plan<N> approches = Entoure<N>(suite.o) & ~(suite.p | suite.o) & Masques<N>::tout;
        int cle = 16 * (Compte(reponses) + Compte(reponses & Masques<N>::coins)) + 4 * Compte(approches) -
                  standing<N>.v[c] - 4 * parite[Quadrant<N>(c)];
        liste[n++] = {c, c == coupTable ? -INFINI : cle, f};
    }
    TrieCoups(liste, n);
    return n;
}

}  // namespace

template <int N>
int Resout(Recherche &r, const Jeu<N> &j, uint64_t cle, int couleur, int alpha, int beta) {
    int nbVides = Vides(j);
    if (nbVides <= VIDES_LISTE) {
        uint8_t vides[VIDES_LISTE];
        if (nbVides == 0)
            return Ecart(j);
        ListeVides(j, vides);
        return ResoutListe(r, j, alpha, beta, vides, nbVides, false);
    }
    if (Interrompue(r))
        return 0;
    if (alpha > 0 && N * N - 2 * Compte(j.o & Masques<N>::bords) <= alpha) {
        // The opponent keeps its stable discs: the side to move can do no better than the rest. They lie on the
        // edges, which bound them cheaply first.
        int plafond = N * N - 2 * Compte(StablesBords<N>(j.o, ~(j.p | j.o) & Masques<N>::tout));
        if (plafond <= alpha)
            return plafond;
    }
    Plan<N> coups = Coups<N>(j.p, j.o);
    if (Nul(coups)) {
        if (Nul(Coups<N>(j.o, j.p)))
            return Ecart(j);
        return -Resout(r, Passe(j), cle ^ zobrist.trait, 1 - couleur, -beta, -alpha);
    }
    int coupTable = AUCUN_COUP;
    bool avecTable = nbVides >= VIDES_TABLE;
    if (avecTable) {
        if (const Entree *e = CherchePosition(*r.tableFinale, cle)) {
            coupTable = e->coup;
            if ((e->borne == BORNE_EXACTE) || (e->borne == BORNE_BASSE && e->score >= beta) ||
                (e->borne == BORNE_HAUTE && e->score <= alpha))
                return e->score;
            if (e->borne == BORNE_BASSE && e->score > alpha)
                alpha = e->score;
            else if (e->borne == BORNE_HAUTE && e->score < beta)
                beta = e->score;
        }
    }
    CoupTrie<N> liste[CASES_MAX / 2];
    int n = OrdonneFinale(j, coups, coupTable, liste);
    int meilleur = -INFINI, meilleurCoup = AUCUN_COUP, a = alpha;
    for (int i = 0; i < n; i++) {
        Jeu<N> suite = Joue(j, liste[i].c, liste[i].f);
        uint64_t cleSuite = CleApres<N>(cle, couleur, liste[i].c, liste[i].f);
        int v = ScorePvs(i, a, beta, [&](int al, int be) { return Resout(r, suite, cleSuite, 1 - couleur, al, be); });
        if (r.interrompue && !r.imperative)
            return 0;
        if (v > meilleur) {
            meilleur = v;
            meilleurCoup = liste[i].c;
            if (v > a)
                a = v;
            if (a >= beta)
                break;
        }
    }
    if (avecTable) {
        Borne borne = meilleur <= alpha ? BORNE_HAUTE : meilleur >= beta ? BORNE_BASSE : BORNE_EXACTE;
        RangePosition(r.tableFinale, cle, meilleur, meilleurCoup, nbVides, borne);
    }
    return meilleur;
}

template int Resout<6>(Recherche &, const Jeu<6> &, uint64_t, int, int, int);
template int Resout<8>(Recherche &, const Jeu<8> &, uint64_t, int, int, int);
template int Resout<10>(Recherche &, const Jeu<10> &, uint64_t, int, int, int);
template int Resout<12>(Recherche &, const Jeu<12> &, uint64_t, int, int, int);

}  // namespace moteur
