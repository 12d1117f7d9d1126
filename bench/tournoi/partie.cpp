// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/tournoi/partie.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ecran/ecran.h"
#include "jeu/coup.h"
#include "jeu/demarrage.h"
#include "jeu/ecrans.h"
#include "jeu/ordinateur.h"
#include "jeu/partie.h"
#include "jeu/presentation.h"
#include "jeu/reflexion.h"
#include "jeu/tables.h"

namespace {

Ecran ecran;
Fenetre *fenetre;
bool vraies_images;
Pixmap *images_unies[3][6];

Pixmap *Unie(uint32_t rvb) {
    Surface *surface = nullptr;
    if (plateforme.CreeSurface(fenetre->directDraw, 50, 50, &surface) != 0)
        return nullptr;
    AccesPixels acces;
    if (plateforme.Accede(surface, &acces) == 0) {
        for (int y = 0; y < acces.hauteur; y++)
            for (int x = 0; x < acces.largeur; x++)
                acces.pixels[y * acces.pas + x] = rvb;
        plateforme.Relache(surface);
    }
    return surface;
}

void ChargeImages() {
    const char *const ici[] = {"."};
    vraies_images = DossierImages(ici, 1) != nullptr;
    if (vraies_images) {
        // The title screen is what loads the images the game keeps.
        AffichePresentation(fenetre);
        return;
    }
    pixmaps_jeu[PIXMAP_PLATEAU] = Unie(0x205020);
    pixmaps_jeu[PIXMAP_COTE] = Unie(0x3060A0);
    pixmaps_jeu[PIXMAP_FLECHE] = Unie(0xFFFF00);
    pixmaps_jeu[PIXMAP_PROP] = Unie(0xFF0000);
    images_unies[1][0] = Unie(0x00FF00);
    images_unies[0][0] = Unie(0x101010);
    images_unies[2][0] = Unie(0xF0F0F0);
    for (int s = 0; s < 3; s += 2)
        for (int f = 1; f <= 5; f++)
            images_unies[s][f] = Unie(0x800000 + 16 * f + s + 1);
}

// The record as the setup screen leaves it for two computer sides; a
// yardstick's side is a computer side of no strength.
void PrepareRecord(Partie *partie, int taille, int niveau1, int niveau2) {
    static Pixmap *marque = nullptr;
    memset(partie, 0, sizeof *partie);
    partie->fenetre = fenetre;
    partie->ecran = ecran;
    partie->taille = taille;
    partie->nb_joueurs = 2;
    partie->jeu_pions[0] = 4;
    partie->jeu_pions[2] = 5;
    snprintf(partie->nom[0], NB_NOM, "%s", textes_jeu[TEXTE_JOUEUR_1]);
    snprintf(partie->nom[2], NB_NOM, "%s", textes_jeu[TEXTE_JOUEUR_2]);
    partie->score[0] = partie->score[2] = 2;
    partie->niveau[0] = niveau1;
    partie->niveau[2] = niveau2;
    partie->aide = 0;  // no person at the board
    partie->origine = Origine(taille);
    if (vraies_images) {
        if (!marque)
            ChargePixmap(fichiers_images[FICHIER_AIDE], &marque, nullptr, nullptr, fenetre);
        partie->images[1][0] = marque;
    } else {
        memcpy(partie->images, images_unies, sizeof images_unies);
    }
}

// Pawns side `joueur` would flip at (x, y), counted without the game's rules code.
int Retourne(int taille, int x, int y, int joueur) {
    if (plateau[x][y] != 0)
        return 0;
    int total = 0;
    for (int dx = -1; dx <= 1; dx++) {
        for (int dy = -1; dy <= 1; dy++) {
            if (dx == 0 && dy == 0)
                continue;
            int cx = x + dx, cy = y + dy, n = 0;
            while (SurPlateau(cx, cy, taille) && plateau[cx][cy] == -joueur)
                cx += dx, cy += dy, n++;
            if (SurPlateau(cx, cy, taille) && plateau[cx][cy] == joueur)
                total += n;
        }
    }
    return total;
}

bool PeutJouer(int taille, int joueur) {
    for (int x = 0; x < taille; x++)
        for (int y = 0; y < taille; y++)
            if (Retourne(taille, x, y, joueur) > 0)
                return true;
    return false;
}

// A legal cell of the last scan, drawn at random.
PointCoup CaseAuHasard(const Partie &partie, uint64_t &etat) {
    PointCoup legales[TAILLE_MAX * TAILLE_MAX];
    int n = 0;
    for (int x = 0; x < partie.taille; x++)
        for (int y = 0; y < partie.taille; y++)
            if (nb_retournes[x][y] != 0)
                legales[n++] = PointCoup{x, y};
    return legales[TireMoteur(etat) % static_cast<uint64_t>(n)];
}

// The yardstick's cell, chosen on its own copy of the board.
PointCoup CaseEtalon(const Camp &camp, const Partie &partie, uint64_t graine) {
    PointCoup c;
    camp.etalon.choisit(PositionDuJeu(partie), graine, camp.etalon.donnee, &c.x, &c.y);
    return c;
}

// Plays a cell the way the computer plays its choice.
void JoueCase(Partie *partie, PointCoup c) {
    PointCoup point = PointPion(c.x, c.y, partie->origine);
    ValideClic(*partie, point.x, point.y, partie->coups);
    partie->coups[0] = point;
    JoueCoup(partie);
}

}  // namespace

bool LitCamp(const char *nom, Camp *camp) {
    *camp = Camp{0, Joueur{nullptr, nullptr}, nom};
    if (strlen(nom) == 1 && nom[0] >= '1' && nom[0] <= '5') {
        camp->niveau = nom[0] - '0';
        return true;
    }
    return nom[0] == 'd' && JoueurNomme(nom, &camp->etalon);
}

bool PrepareTournoi() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    // The pauses of the flip animation would be nearly all the time spent.
    plateforme.Dort = [](int) {};
    InitialiseEcran(&ecran);
    fenetre = CreeFenetre(0, 0, 800, 600, "Flipora", 120, 202, 187, &ecran);
    if (!fenetre)
        return false;
    police_jeu = OuvrePolice("lucidasans-18", 20, fenetre);
    AlloueCouleurs(fenetre);
    ChargeImages();
    return true;
}

bool VraiesImages() {
    return vraies_images;
}

// In the order the turn flow runs the game: the first side's scan, then for
// each move the side's choice and animation, the recount, the turn arrow
// and the next side's scan, with a pass when it has no move.
Issue JouePartie(int taille, const Camp &moins, const Camp &plus, int ouverture, uint64_t graine) {
    static Partie partie;
    PrepareRecord(&partie, taille, moins.niveau, plus.niveau);
    if (vraies_images)
        ChargeImagesPions(&partie);
    Interface interface = {};
    interface.partie = &partie;
    srand(static_cast<unsigned>(graine));
    uint64_t etat = graine;

    memset(plateau, 0, sizeof plateau);
    int h = taille / 2;
    plateau[h - 1][h - 1] = plateau[h][h] = 1;
    plateau[h - 1][h] = plateau[h][h - 1] = -1;
    ChargePoids(partie);

    Issue issue = {{0, 0}, 0, 0, true};
    partie.joueur = -1;
    VideListeCoups(partie.coups);
    bool peut = ExploreCoups(partie);
    IndiqueTour(-1, partie);
    while (peut) {
        int joueur = partie.joueur;
        const Camp &camp = joueur < 0 ? moins : plus;
        int avant = partie.score[joueur + 1];
        if (issue.coups < ouverture)
            JoueCase(&partie, CaseAuHasard(partie, etat));
        else if (camp.niveau > 0)
            CoupOrdinateur(&interface, partie.coups);
        else
            JoueCase(&partie, CaseEtalon(camp, partie, graine));
        issue.coups++;
        ComptePions(&partie);
        Rafraichit(600, 0, 200, 600, fenetre);
        if (partie.score[joueur + 1] != avant + 1 + NbPionsRetournes(partie.coups))
            issue.correcte = false;
        partie.joueur = -joueur;
        IndiqueTour(partie.joueur, partie);
        peut = ExploreCoups(partie);
        if (!peut) {
            if (PeutJouer(taille, -joueur))
                issue.correcte = false;
            partie.joueur = joueur;
            IndiqueTour(partie.joueur, partie);
            peut = ExploreCoups(partie);
            if (peut)
                issue.passes++;
        }
        if (issue.coups > taille * taille) {
            issue.correcte = false;
            break;
        }
    }
    ComptePions(&partie);
    issue.pions[0] = partie.score[0];
    issue.pions[1] = partie.score[2];
    if (PeutJouer(taille, -1) || PeutJouer(taille, 1) || issue.pions[0] + issue.pions[1] > taille * taille)
        issue.correcte = false;
    return issue;
}
