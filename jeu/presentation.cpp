// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/presentation.h"

#include "jeu/regions.h"
#include "jeu/tables.h"

namespace {

// The same line in every build: the game's name stands as its own credit.
const char *const texte_credit = "Flipora";
const char *const texte_version = "Version 1.0";

void EcritDansZone(Zone zone, const char *texte, Couleur couleur, Fenetre *fenetre) {
    EcritTexteDansRectangle(zone.gauche, zone.haut, zone.droite, zone.bas, texte, police_jeu, couleur, fenetre);
}

void EcritEnRelief(TexteEnRelief places, const char *texte, Couleur dessous, Couleur dessus, Fenetre *fenetre) {
    EcritDansZone(places.dessous, texte, dessous, fenetre);
    EcritDansZone(places.dessus, texte, dessus, fenetre);
}

void EcritTextes(Fenetre *fenetre) {
    EcritEnRelief(INVITE_TITRE, textes_jeu[TEXTE_CLIQUEZ], blanc, noir, fenetre);
    EcritEnRelief(CREDIT_TITRE, texte_credit, bleu_fonce, blanc, fenetre);
    EcritEnRelief(VERSION_TITRE, texte_version, bleu_fonce, blanc, fenetre);
}

}  // namespace

void AffichePresentation(Fenetre *fenetre) {
    ChargeEtAffichePixmap(fichiers_images[FICHIER_FOND], 0, 0, fenetre);
    EcritTextes(fenetre);
    RafraichitZone(FENETRE_JEU, fenetre);
    // The images and sounds come after the picture is on the screen, so a click
    // made during the loading waits in the queue and ends the title screen at once.
    for (int i = 1; i <= NB_PIXMAPS_JEU; i++) {
        Pixmap *image = nullptr;
        ChargePixmap(fichiers_images[i], &image, nullptr, nullptr, fenetre);
        pixmaps_jeu[i - 1] = image;
    }
    for (int i = 0; i < NB_SONS; i++)
        sons_jeu[i] = ChargeSon(fichiers_sons[i]);
}
