// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/reflexion.h"

#include <atomic>
#include <random>

#include "jeu/regions.h"
#include "jeu/tables.h"

namespace {

// A move found sooner than this goes without the notice, which would only flicker.
const int delai_annonce = 300;

// One search: the worker reads the position and writes the result; the main
// thread touches only `arret` until the worker is done.
struct Reflexion {
    PositionMoteur position;
    int niveau;
    uint64_t graine;
    std::atomic<bool> arret;
    ResultatMoteur resultat;
    Fenetre *fenetre;
};

void Cherche(void *donnee) {
    Reflexion *r = static_cast<Reflexion *>(donnee);
    r->resultat = CoupDuNiveau(r->position, r->niveau, r->graine, &r->arret);
}

void Interromps(void *donnee) {
    static_cast<Reflexion *>(donnee)->arret = true;
}

// The move's own drawing clears the notice, as it clears any message.
void AnnonceReflexion(void *donnee) {
    Fenetre *fenetre = static_cast<Reflexion *>(donnee)->fenetre;
    EcritMessage(textes_jeu[TEXTE_REFLEXION], fenetre);
    RafraichitZone(BANDE_MESSAGES, fenetre);
}

// The engine's draws among near-best openings come from a sequence of their
// own: the C library's, which the other strengths and the toolkit draw
// from, stays as it would be without them.
std::mt19937_64 graines{std::random_device{}()};

}  // namespace

PositionMoteur PositionDuJeu(const Partie &partie) {
    PositionMoteur position{};
    position.taille = partie.taille;
    position.trait = partie.joueur;
    for (int x = 0; x < partie.taille; x++)
        for (int y = 0; y < partie.taille; y++)
            position.cases[x][y] = static_cast<int8_t>(plateau[x][y]);
    return position;
}

PointCoup CaseReflechie(Partie partie) {
    Reflexion r{};
    r.position = PositionDuJeu(partie);
    r.niveau = partie.niveau[partie.joueur + 1];
    r.graine = graines();
    r.fenetre = partie.fenetre;
    AttendTache(*partie.fenetre->ecran, partie.fenetre, Tache{Cherche, Interromps, &r},
                Annonce{delai_annonce, AnnonceReflexion, &r});
    return PointCoup{r.resultat.x, r.resultat.y};
}
