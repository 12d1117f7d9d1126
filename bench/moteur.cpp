// SPDX-License-Identifier: GPL-3.0-or-later
// The search engine's bench: move counts, exact solves, the strengths'
// moves on a file of positions, self-play timings, matches, and the making
// of position files.
//
//   bench_moteur perft N DEPTH        move sequences of each length from the start
//   bench_moteur resous FILE          exact solve of each position of a file
//   bench_moteur joue LEVEL FILE      the move strength 4 or 5 plays on each position
//   bench_moteur temps N LEVEL GAMES  move times of a strength over whole self-play games
//   bench_moteur match N A B GAMES    A against B, both colours (4, 5, 3 the game's own, d1 to d9 a plain search)
//   bench_moteur genere N EMPTIES COUNT SEED   positions of self-play games with that many empties left
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/moteur/outils.h"
#include "jeu/moteur/moteur.h"

namespace {

int Perft(int taille, int profondeur) {
    if (taille < 6 || taille > 12 || taille % 2 || profondeur < 1 || profondeur > 20) {
        fprintf(stderr, "perft: board 6, 8, 10 or 12 and depth 1 to 20\n");
        return 2;
    }
    PositionMoteur depart = PositionDepart(taille);
    uint64_t comptes[20];
    for (int p = 1; p <= profondeur; p++) {
        Chrono chrono = LanceChrono();
        Perft(depart, p, comptes);
        printf("%2d %14llu %10.3f s (processor %.3f s)\n", p, static_cast<unsigned long long>(comptes[p - 1]),
               Secondes(chrono), SecondesProcesseur(chrono));
        fflush(stdout);
    }
    return 0;
}

// Calls `traite` on each position of a file; 0 when every line was read, 1 otherwise.
template <typename F>
int ParcourtFichier(const char *chemin, F traite) {
    FILE *fichier = fopen(chemin, "r");
    if (!fichier) {
        perror(chemin);
        return 2;
    }
    char ligne[1024];
    int numero = 0, refusees = 0;
    while (fgets(ligne, sizeof ligne, fichier)) {
        numero++;
        if (ligne[strspn(ligne, " \t\r\n")] == '\0')
            continue;
        PositionMoteur position;
        const char *raison = nullptr;
        if (!LitPosition(ligne, &position, &raison)) {
            fprintf(stderr, "%s:%d: %s\n", chemin, numero, raison);
            refusees++;
            continue;
        }
        traite(numero, position);
        fflush(stdout);
    }
    fclose(fichier);
    return refusees ? 1 : 0;
}

int Resous(const char *chemin) {
    double total = 0, totalProcesseur = 0, pire = 0;
    uint64_t noeuds = 0;
    int statut = ParcourtFichier(chemin, [&](int numero, const PositionMoteur &position) {
        Chrono chrono = LanceChrono();
        ResultatMoteur r = Resous(position, nullptr);
        double s = Secondes(chrono), sp = SecondesProcesseur(chrono);
        total += s;
        totalProcesseur += sp;
        pire = sp > pire ? sp : pire;
        noeuds += r.noeuds;
        char nom[5];
        NommeCase(r.x, r.y, nom);
        printf("%4d %-4s %+4d %12llu nodes %8.3f s (processor %.3f s) %6.2f Mn/s\n", numero, nom, r.score,
               static_cast<unsigned long long>(r.noeuds), s, sp, r.noeuds / (sp > 0 ? sp : 1e-9) / 1e6);
    });
    printf("total %.3f s (processor %.3f s, longest %.3f s), %llu nodes\n", total, totalProcesseur, pire,
           static_cast<unsigned long long>(noeuds));
    return statut;
}

int Joue(int niveau, const char *chemin) {
    return ParcourtFichier(chemin, [&](int numero, const PositionMoteur &position) {
        Chrono chrono = LanceChrono();
        ResultatMoteur r = CoupDuNiveau(position, niveau, static_cast<uint64_t>(numero), nullptr);
        double s = Secondes(chrono), sp = SecondesProcesseur(chrono);
        char nom[5];
        NommeCase(r.x, r.y, nom);
        printf("%4d %-4s %+4d depth %2d %s %8.3f s (processor %.3f s)\n", numero, nom, r.score, r.profondeur,
               r.exact ? "exact" : "     ", s, sp);
    });
}

int Usage() {
    fprintf(stderr,
            "usage: bench_moteur perft N DEPTH | resous FILE | joue LEVEL FILE | temps N LEVEL GAMES |\n"
            "       match N A B GAMES | genere N EMPTIES COUNT SEED\n");
    return 2;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 3)
        return Usage();
    const char *commande = argv[1];
    if (!strcmp(commande, "perft") && argc == 4)
        return Perft(atoi(argv[2]), atoi(argv[3]));
    if (!strcmp(commande, "resous"))
        return Resous(argv[2]);
    if (!strcmp(commande, "joue") && argc == 4)
        return Joue(atoi(argv[2]), argv[3]);
    if (!strcmp(commande, "temps") && argc == 5)
        return MesureTemps(atoi(argv[2]), atoi(argv[3]), atoi(argv[4]));
    if (!strcmp(commande, "match") && argc == 6)
        return JoueMatch(atoi(argv[2]), argv[3], argv[4], atoi(argv[5]));
    if (!strcmp(commande, "genere") && argc == 6)
        return GenerePositions(atoi(argv[2]), atoi(argv[3]), atoi(argv[4]), strtoull(argv[5], nullptr, 10));
    return Usage();
}
