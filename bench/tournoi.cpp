// SPDX-License-Identifier: GPL-3.0-or-later
// Computer against computer: how often each strength beats each other one,
// every game played through the game's own path and checked against an
// independent count of the rules.
//
//   bench_tournoi [GAMES [SEED]]                       strengths 1 to 3 against each other on 8 x 8,
//                                                      both ways round (200 games a pair, seeds from 1)
//   bench_tournoi GAMES SEED N A B [A B ...]           the pairs given on N x N: a strength 1 to 5, or
//                                                      d2, d4, d6, a plain alpha-beta of that depth
//                                                      (corners, mobility, discs at the end)
//   bench_tournoi GAMES SEED objectifs [N ...]         the goals: 4 against 3 and 5 against 4 on every
//                                                      size (or those given), 4 against d4 and 5 against d6 on 8 x 8
//
// In the last two, colours alternate and each game opens with two random
// moves, the same for the two games of a pair of colours. Strengths 4 and 5
// think with their own time budgets, as in the game. The engine draws into
// one window as it plays; with no SDL_VIDEODRIVER set it is the dummy
// driver's, so nothing shows and no display is needed. Run from the build
// folder the game's own images are used, elsewhere plain 50 x 50 stand-ins.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/tournoi/partie.h"

namespace {

using Horloge = std::chrono::steady_clock;

const int ouverture_au_hasard = 2;

// Tallies of one side against another, from the first one's side.
struct Bilan {
    int gagnees, nulles, perdues;
    long ecart;  // the first side's discs minus the other's, summed
    int fautives;
    double secondes;
};

double Pourcent(int n, int total) {
    return total > 0 ? 100.0 * n / total : 0.0;
}

void Compte(Bilan *bilan, int ecart, bool correcte) {
    if (ecart > 0)
        bilan->gagnees++;
    else if (ecart < 0)
        bilan->perdues++;
    else
        bilan->nulles++;
    bilan->ecart += ecart;
    if (!correcte)
        bilan->fautives++;
}

// A's games against B on N x N, colours alternating, each pair of games on one opening.
Bilan Match(int taille, const Camp &a, const Camp &b, int parties, uint64_t graine) {
    Bilan bilan = {};
    Horloge::time_point debut = Horloge::now();
    for (int i = 0; i < parties; i++) {
        uint64_t g = graine + static_cast<uint64_t>(i / 2);
        bool aPremier = i % 2 == 0;
        Issue issue = aPremier ? JouePartie(taille, a, b, ouverture_au_hasard, g)
                               : JouePartie(taille, b, a, ouverture_au_hasard, g);
        int ecart = issue.pions[0] - issue.pions[1];
        Compte(&bilan, aPremier ? ecart : -ecart, issue.correcte);
    }
    bilan.secondes = std::chrono::duration<double>(Horloge::now() - debut).count();
    return bilan;
}

void EcritMatch(int taille, const Camp &a, const Camp &b, const Bilan &r, int objectif) {
    int total = r.gagnees + r.nulles + r.perdues;
    printf("%2dx%-2d  %-3s vs %-3s  %5d   %6.1f%%  %5.1f%%  %6.1f%%   %+6.2f   %6.2f", taille, taille, a.nom, b.nom,
           total, Pourcent(r.gagnees, total), Pourcent(r.nulles, total), Pourcent(r.perdues, total),
           total ? 1.0 * r.ecart / total : 0.0, total ? r.secondes / total : 0.0);
    if (objectif > 0)
        printf("   %s %d%%", Pourcent(r.gagnees, total) >= objectif ? "met   " : "MISSED", objectif);
    printf("%s\n", r.fautives ? "   FAULTY GAMES" : "");
    fflush(stdout);
}

void EnTete() {
    printf("board  pair        games   1st wins   draws  2nd wins  discs/game  s/game   goal (1st wins)\n");
}

// The legacy table: strengths 1 to 3 against each other on 8 x 8 from the start, as before.
int Niveaux1a3(int parties, unsigned graine) {
    Camp camps[3];
    const char *noms[3] = {"1", "2", "3"};
    for (int n = 0; n < 3; n++)
        LitCamp(noms[n], &camps[n]);
    Bilan total[3][3] = {};
    int fautives = 0;
    printf("games from the start, the first named moving first\n");
    EnTete();
    for (int a = 0; a < 3; a++) {
        for (int b = 0; b < 3; b++) {
            Bilan paire = {};
            Horloge::time_point debut = Horloge::now();
            for (int i = 0; i < parties; i++) {
                Issue issue = JouePartie(8, camps[a], camps[b], 0, graine + 100000u * (3 * a + b) + i);
                int ecart = issue.pions[0] - issue.pions[1];
                Compte(&paire, ecart, issue.correcte);
                Compte(&total[a][b], ecart, true);
                Compte(&total[b][a], -ecart, true);
            }
            paire.secondes = std::chrono::duration<double>(Horloge::now() - debut).count();
            fautives += paire.fautives;
            EcritMatch(8, camps[a], camps[b], paire, 0);
        }
    }
    printf("\nstrength against strength, both colours (win / draw / loss of the row)\n");
    for (int a = 0; a < 3; a++) {
        printf("  %d   ", a + 1);
        for (int b = 0; b < 3; b++) {
            const Bilan &r = total[a][b];
            int n = r.gagnees + r.nulles + r.perdues;
            printf("  vs %d: %5.1f / %4.1f / %5.1f", b + 1, Pourcent(r.gagnees, n), Pourcent(r.nulles, n),
                   Pourcent(r.perdues, n));
        }
        printf("\n");
    }
    printf("games whose moves or final position disagreed with an independent count: %d\n", fautives);
    return fautives == 0 ? 0 : 1;
}

struct Defi {
    int taille;
    const char *a, *b;
    int objectif;
};

// The goals, on every size or those named.
std::vector<Defi> Objectifs(int argc, char **argv) {
    std::vector<int> tailles;
    for (int i = 0; i < argc; i++)
        tailles.push_back(atoi(argv[i]));
    if (tailles.empty())
        tailles = {6, 8, 10, 12};
    std::vector<Defi> defis;
    for (int t : tailles) {
        defis.push_back({t, "4", "3", 95});
        defis.push_back({t, "5", "4", 70});
        if (t == 8) {
            defis.push_back({t, "4", "d4", 90});
            defis.push_back({t, "5", "d6", 90});
        }
    }
    return defis;
}

int JoueDefis(const std::vector<Defi> &defis, int parties, uint64_t graine) {
    int fautives = 0, manques = 0;
    EnTete();
    for (const Defi &d : defis) {
        Camp a, b;
        if (!LitCamp(d.a, &a) || !LitCamp(d.b, &b) || (d.taille - 6) % 2 != 0 || d.taille < 6 || d.taille > 12) {
            fprintf(stderr, "no such pair: %s %s on %d x %d\n", d.a, d.b, d.taille, d.taille);
            return 2;
        }
        Bilan r = Match(d.taille, a, b, parties, graine);
        EcritMatch(d.taille, a, b, r, d.objectif);
        fautives += r.fautives;
        if (d.objectif > 0 && Pourcent(r.gagnees, parties) < d.objectif)
            manques++;
    }
    printf("games whose moves or final position disagreed with an independent count: %d\n", fautives);
    if (manques)
        printf("goals missed: %d\n", manques);
    return fautives == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
    int parties = argc > 1 ? atoi(argv[1]) : 200;
    unsigned graine = argc > 2 ? static_cast<unsigned>(strtoul(argv[2], nullptr, 10)) : 1;
    bool paires = argc > 3 && strcmp(argv[3], "objectifs") != 0;
    if (parties <= 0 || (paires && (argc < 6 || (argc - 4) % 2 != 0))) {
        fprintf(stderr, "usage: %s [GAMES [SEED [N A B [A B ...] | objectifs [N ...]]]]\n", argv[0]);
        return 2;
    }
    if (!PrepareTournoi()) {
        fprintf(stderr, "no window\n");
        return 1;
    }
    printf("%d games a pair, seeds from %u, video driver %s, %s images\n\n", parties, graine, getenv("SDL_VIDEODRIVER"),
           VraiesImages() ? "the game's" : "stand-in");
    if (argc <= 3)
        return Niveaux1a3(parties, graine);
    std::vector<Defi> defis;
    if (paires)
        for (int i = 4; i + 1 < argc; i += 2)
            defis.push_back({atoi(argv[3]), argv[i], argv[i + 1], 0});
    else
        defis = Objectifs(argc - 4, argv + 4);
    return JoueDefis(defis, parties, graine);
}
