// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's entry points: the strengths' budgets, the tables held by one
// search at a time, and the dispatch from a position to its board size.
#include "jeu/moteur/moteur.h"

#include <mutex>
#include <type_traits>

#include "jeu/moteur/evaluation.h"
#include "jeu/moteur/recherche.h"

namespace moteur {

namespace {

enum { BITS_TABLE = 19, BITS_TABLE_FINALE = 18 };  // 8 MiB and 4 MiB

// The tables, owned by the engine; the lock keeps them to one search at a time.
struct Tables {
    std::mutex verrou;
    Table milieu;
    Table finale;
    BudgetMoteur dernier;  // the budget of the last search
};

bool MemeBudget(const BudgetMoteur &a, const BudgetMoteur &b) {
    return a.secondes == b.secondes && a.limite == b.limite && a.profondeur == b.profondeur &&
           a.videsExacts == b.videsExacts && a.poids == b.poids;
}

// Made on the first search and never destroyed: the program may end while a
// search on a worker thread is still being stopped, after the static objects
// made since the program began have gone.
Tables &TablesMoteur() {
    static Tables *tables = new Tables;
    return *tables;
}

// Calls f with the board size as a compile-time constant.
template <typename F>
auto ParTaille(int taille, F f) {
    switch (taille) {
    case 6: return f(std::integral_constant<int, 6>{});
    case 10: return f(std::integral_constant<int, 10>{});
    case 12: return f(std::integral_constant<int, 12>{});
    default: return f(std::integral_constant<int, 8>{});
    }
}

// The position's sets, the side to move's first.
template <int N>
Jeu<N> JeuDe(const PositionMoteur &position) {
    Jeu<N> j{};
    for (int y = 0; y < N; y++) {
        for (int x = 0; x < N; x++) {
            int v = position.cases[x][y];
            if (v == position.trait)
                j.p |= Singleton<Plan<N>>(y * N + x);
            else if (v == -position.trait)
                j.o |= Singleton<Plan<N>>(y * N + x);
        }
    }
    return j;
}

template <int N>
ResultatMoteur Lance(const PositionMoteur &position, const BudgetMoteur &budget, uint64_t graine,
                     const std::atomic<bool> *arret) {
    Tables &tables = TablesMoteur();
    std::lock_guard<std::mutex> garde(tables.verrou);
    // A search on a clock keeps what the previous one found, when it searched alike: a strength does not play
    // with its opponent's deeper results. One without a clock starts afresh, so that it can be replayed.
    bool reprend = (budget.secondes > 0 || budget.limite > 0) && MemeBudget(budget, tables.dernier);
    tables.dernier = budget;
    void (*prepare)(Table *, int) = reprend ? VieillitTable : VideTable;
    prepare(&tables.milieu, BITS_TABLE);
    prepare(&tables.finale, BITS_TABLE_FINALE);
    Recherche r{};
    r.table = &tables.milieu;
    r.tableFinale = &tables.finale;
    r.poids = budget.poids ? budget.poids : PoidsMoteur(N, true);
    r.prochainControle = CONTROLE;
    r.arret = arret;
    r.avecLimite = budget.limite > 0;
    r.limite =
        Horloge::now() + std::chrono::duration_cast<Horloge::duration>(std::chrono::duration<double>(budget.limite));
    return ChercheRacine<N>(r, JeuDe<N>(position), position.trait < 0 ? 0 : 1, budget, graine);
}

template <int N>
void CompteSuites(const Jeu<N> &j, int profondeur, uint64_t *comptes) {
    Plan<N> coups = Coups<N>(j.p, j.o);
    int n = Compte(coups);
    if (profondeur == 1) {
        comptes[0] += n ? n : 1;  // a pass and a finished game are one sequence each
        return;
    }
    if (n == 0) {
        if (Nul(Coups<N>(j.o, j.p))) {
            for (int i = 0; i < profondeur; i++)
                comptes[i]++;
            return;
        }
        comptes[0]++;
        CompteSuites(Passe(j), profondeur - 1, comptes + 1);
        return;
    }
    comptes[0] += n;
    while (!Nul(coups)) {
        int c = Extrait(coups);
        Jeu<N> suite = Joue(j, c, Retourne<N>(c, j.p, j.o));
        if (profondeur > 2) {
            CompteSuites(suite, profondeur - 1, comptes + 1);
        } else {
            // The last ply in bulk, here rather than in a call per move.
            int reponses = Compte(Coups<N>(suite.p, suite.o));
            comptes[1] += reponses ? reponses : 1;
        }
    }
}

}  // namespace

}  // namespace moteur

using namespace moteur;

BudgetMoteur BudgetDuNiveau(int niveau, int taille) {
    int rang = (taille - 6) / 2;
    if (niveau <= 4) {
        // A club player: a shallow search that also draws among more opening moves.
        const int profondeurs[4] = {4, 7, 5, 4}, exacts[4] = {12, 14, 12, 10};
        return {0.06, 0.6, profondeurs[rang], exacts[rang], 6, 100, nullptr};
    }
    // Iterations grow longer on the larger boards: their last one starts earlier.
    const int exacts[4] = {20, 20, 18, 16};
    const double secondes[4] = {0.3, 0.3, 0.2, 0.2};
    return {secondes[rang], 2.0, 60, exacts[rang], 6, 60, nullptr};
}

ResultatMoteur CoupDuNiveau(const PositionMoteur &position, int niveau, uint64_t graine,
                            const std::atomic<bool> *arret) {
    return ChercheCoup(position, BudgetDuNiveau(niveau, position.taille), graine, arret);
}

ResultatMoteur ChercheCoup(const PositionMoteur &position, const BudgetMoteur &budget, uint64_t graine,
                           const std::atomic<bool> *arret) {
    return ParTaille(position.taille, [&](auto n) { return Lance<n()>(position, budget, graine, arret); });
}

ResultatMoteur Resous(const PositionMoteur &position, const std::atomic<bool> *arret) {
    BudgetMoteur budget = {0, 0, CASES_MAX, CASES_MAX, 0, 0, nullptr};
    return ChercheCoup(position, budget, 0, arret);
}

void Perft(const PositionMoteur &position, int profondeur, uint64_t *comptes) {
    for (int i = 0; i < profondeur; i++)
        comptes[i] = 0;
    if (profondeur > 0)
        ParTaille(position.taille, [&](auto n) { CompteSuites<n()>(JeuDe<n()>(position), profondeur, comptes); });
}

PositionMoteur PositionDepart(int taille) {
    PositionMoteur position = {};
    position.taille = taille;
    int h = taille / 2;
    position.cases[h - 1][h - 1] = position.cases[h][h] = 1;
    position.cases[h - 1][h] = position.cases[h][h - 1] = -1;
    position.trait = -1;
    return position;
}

bool CoupPermis(const PositionMoteur &position, int x, int y) {
    return ParTaille(position.taille, [&](auto n) {
        Jeu<n()> j = JeuDe<n()>(position);
        return Contient(Coups<n()>(j.p, j.o), y * n() + x);
    });
}

int JoueCoupMoteur(PositionMoteur *position, int x, int y) {
    return ParTaille(position->taille, [&](auto n) {
        constexpr int N = n();
        Jeu<N> j = JeuDe<N>(*position);
        Plan<N> coups = Coups<N>(j.p, j.o);
        if (x < 0 || y < 0 || x >= N || y >= N) {
            if (!(x == -1 && y == -1) || !Nul(coups) || Nul(Coups<N>(j.o, j.p)))
                return -1;
            position->trait = -position->trait;
            return 0;
        }
        if (!Contient(coups, y * N + x))
            return -1;
        Plan<N> f = Retourne<N>(y * N + x, j.p, j.o);
        for (Plan<N> reste = f; !Nul(reste);) {
            int c = Extrait(reste);
            position->cases[c % N][c / N] = static_cast<int8_t>(position->trait);
        }
        position->cases[x][y] = static_cast<int8_t>(position->trait);
        position->trait = -position->trait;
        return Compte(f);
    });
}

bool PartieFinie(const PositionMoteur &position) {
    return ParTaille(position.taille, [&](auto n) {
        Jeu<n()> j = JeuDe<n()>(position);
        return Nul(Coups<n()>(j.p, j.o)) && Nul(Coups<n()>(j.o, j.p));
    });
}

int TraitsPosition(const PositionMoteur &position, int32_t *traits) {
    return ParTaille(position.taille, [&](auto n) {
        Jeu<n()> j = JeuDe<n()>(position);
        Traits<n()>(j, traits);
        return Stade(Compte(j.p | j.o), n() * n());
    });
}

const int16_t *PoidsMoteur(int taille, bool appris) {
    return appris ? &poids_appris[(taille - 6) / 2][0][0] : &poids_main[0][0];
}

int EcartPions(const PositionMoteur &position) {
    int ecart = 0;
    for (int x = 0; x < position.taille; x++)
        for (int y = 0; y < position.taille; y++)
            ecart += position.cases[x][y];
    return ecart;
}
