// SPDX-License-Identifier: GPL-3.0-or-later
// The French column of the game's texts.
#include "jeu/tables.h"

// This defines the same textes_jeu as the English column, so a build can link only one of the two.
// The 27 rows keep the same TEXTE_ order and meanings, from CONTRE at row 0 to the thinking notice
// at row 26. The texts are written without accents.
const char *const textes_jeu[NB_TEXTES_JEU] = {"CONTRE",
                                               "PLATEAU",
                                               "Humain",
                                               "Ordinateur",
                                               "1",
                                               "2",
                                               "3",
                                               "QUITTER",
                                               "JOUER",
                                               "Scores",
                                               "Pions",
                                               "AIDE",
                                               "ANNULER",
                                               "a gagne",
                                               "Match null",
                                               "pas possible ici",
                                               "il ne faut pas tricher",
                                               "svp consulter l'aide",
                                               "svp consulter l'occuliste",
                                               "Annulation impossible",
                                               "Joueur 1",
                                               "Joueur 2",
                                               "Passe son tour",
                                               "Cliquez pour continuer",
                                               "4",
                                               "5",
                                               "Reflexion..."};

// These are the same seven positional members as the English set, in the same order. The option
// names stay identical across languages (--zoom, --plein-ecran, --muet, --help, --version); only
// the program name, the descriptions and the error texts change. The listed exit statuses match
// the English ones number for number. Descriptions are aligned on the same column as in English,
// with long ones continuing on indented lines.
const TextesOptions textes_options = {
    "ok_fr",
    "1.0",
    "ok_fr [--zoom=N] [--plein-ecran] [--muet] [--help] [--version]",
    "Flipora, le jeu de Reversi, en francais.\n"
    "\n"
    "  --zoom=N, --zoom N  montre la fenetre N fois plus grande (N de 1 a 4) ; a defaut,\n"
    "                      FLIPORA_ZOOM, puis la taille de l'ecran et l'echelle du bureau\n"
    "                      (GDK_SCALE, QT_SCALE_FACTOR)\n"
    "  --plein-ecran       ouvre la fenetre en plein ecran ; F11 l'y met et l'en sort\n"
    "  --muet              commence sans le son (la touche M le coupe et le remet en jeu)\n"
    "  --help              montre cette aide et termine\n"
    "  --version           montre la version et termine\n"
    "\n"
    "Statuts : 0 fin normale ; 1 memoire insuffisante ; 2 attente sans fenetre ;\n"
    "3 nom d'image ou texte trop long ; 4 fenetre, police, affichage ou image impossible ;\n"
    "5 boite de nombre invalide ; 64 erreur d'utilisation.\n",
    "option inconnue",
    "zoom invalide (1 a 4)",
    "valeur manquante apres"};
