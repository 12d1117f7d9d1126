// SPDX-License-Identifier: GPL-3.0-or-later
#include "options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "plateforme.h"
#include "son.h"

namespace {

const char prefixeZoom[] = "--zoom=";

// The integer scale factor the desktop publishes for its programs, or 0.
int EchelleBureau() {
    // Each variable is read in turn and the first that parses wins. A fractional value such as
    // "1.5" yields its whole part 1, since strtol stops at the dot, while "0", "-2" or "abc" are
    // skipped.
    for (const char *variable : {"GDK_SCALE", "QT_SCALE_FACTOR"}) {
        const char *valeur = getenv(variable);
        char *fin = nullptr;
        long echelle = valeur ? strtol(valeur, &fin, 10) : 0;
        if (valeur && fin != valeur && (*fin == '\0' || *fin == '.') && echelle > 0)
            return static_cast<int>(echelle);
    }
    return 0;
}

[[noreturn]] void ErreurUsage(const TextesOptions &t, const char *raison, const char *fautive) {
    fprintf(stderr, "%s: %s '%s' (usage: %s)\n", t.programme, raison, fautive, t.usage);
    exit(STATUT_USAGE);
}

}  // namespace

// Only a single digit 1 to 4 is accepted. Null, "", "5" or "02" give 0, which the callers treat as
// invalid.
int LitZoom(const char *texte) {
    return texte && texte[0] >= '1' && texte[0] <= '4' && texte[1] == '\0' ? texte[0] - '0' : 0;
}

// Arguments are read left to right, starting from zoom 0 (none asked), windowed, with sound.
// --help or --version end the parse at once, even after other options. *fautive follows the
// argument under examination so that an error can name it.
DemandeOptions AnalyseOptions(int argc, char **argv, Options *options, const char **fautive) {
    *options = Options{0, false, false};
    for (int i = 1; i < argc; i++) {
        const char *argument = argv[i];
        *fautive = argument;
        if (strcmp(argument, "--help") == 0)
            return OPTIONS_AIDE;
        if (strcmp(argument, "--version") == 0)
            return OPTIONS_VERSION;
        if (strcmp(argument, "--plein-ecran") == 0) {
            options->pleinEcran = true;
            continue;
        }
        if (strcmp(argument, "--muet") == 0) {
            options->muet = true;
            continue;
        }
        const char *valeur = nullptr;
        // "--zoom=3" carries its value after the prefix (sizeof counts the terminating nul, hence
        // the minus one). A bare "--zoom" takes the next argument, and as the last argument it is
        // reported as missing.
        if (strncmp(argument, prefixeZoom, sizeof prefixeZoom - 1) == 0)
            valeur = argument + sizeof prefixeZoom - 1;
        else if (strcmp(argument, "--zoom") == 0 && i + 1 < argc)
            valeur = argv[++i];
        else
            return strcmp(argument, "--zoom") == 0 ? OPTIONS_MANQUANTE : OPTIONS_INCONNUE;
        options->zoom = LitZoom(valeur);
        if (options->zoom == 0) {
            // An empty "--zoom=" value would show nothing, so the whole argument stays the
            // culprit.
            if (valeur[0] != '\0')
                *fautive = valeur;
            return OPTIONS_INVALIDE;
        }
    }
    return OPTIONS_JEU;
}

// The zoom grows while the next factor still fits in nine tenths of the usable area, capped by the
// desktop scale and 4. For a 640x480 picture, a 1920x1080 area and scale 2: 12800 <= 17280 and
// 9600 <= 9720, so 2.
int ZoomAutomatique(int largeurUtile, int hauteurUtile, int largeur, int hauteur, int echelleBureau) {
    int zoom = 1;
    int plafond = echelleBureau > 0 ? (echelleBureau < 4 ? echelleBureau : 4) : 1;
    while (zoom < plafond && 10 * (zoom + 1) * largeur <= 9 * largeurUtile &&
           10 * (zoom + 1) * hauteur <= 9 * hauteurUtile)
        zoom++;
    return zoom;
}

int LitLigneDeCommande(int argc, char **argv, const TextesOptions &t, int largeur, int hauteur) {
    Options options;
    const char *fautive = nullptr;
    // Help and version go to standard output with status 0. The error cases never return, so no
    // case falls through.
    switch (AnalyseOptions(argc, argv, &options, &fautive)) {
    case OPTIONS_AIDE: printf("Usage: %s\n%s", t.usage, t.aide); exit(0);
    case OPTIONS_VERSION: printf("%s %s\n", t.programme, t.version); exit(0);
    case OPTIONS_INCONNUE: ErreurUsage(t, t.inconnue, fautive);
    case OPTIONS_INVALIDE: ErreurUsage(t, t.invalide, fautive);
    case OPTIONS_MANQUANTE: ErreurUsage(t, t.manquante, fautive);
    case OPTIONS_JEU: break;
    }
    int zoom = options.zoom;
    // Set but empty counts as unset, as it does for the language variables.
    const char *zoomVariable = getenv("FLIPORA_ZOOM");
    // A zoom given on the command line wins over the environment. An unreadable value there is a
    // usage error naming the whole assignment.
    if (zoom == 0 && zoomVariable != nullptr && zoomVariable[0] != '\0') {
        zoom = LitZoom(zoomVariable);
        if (zoom == 0)
            ErreurUsage(t, t.invalide, (std::string("FLIPORA_ZOOM=") + zoomVariable).c_str());
    }
    int largeurUtile = 0, hauteurUtile = 0;
    int echelle = EchelleBureau();
    // Without a scale published the automatic zoom is 1: no need to ask the display.
    if (zoom == 0)
        zoom = echelle > 1 && plateforme.ZoneUtile(&largeurUtile, &hauteurUtile)
                   ? ZoomAutomatique(largeurUtile, hauteurUtile, largeur, hauteur, echelle)
                   : 1;
    // Set before any window is made, since the platform applies it only to windows created
    // afterwards.
    plateforme.FixeZoom(zoom);
    ActiveSon(!options.muet);
    return options.pleinEcran ? 1 : 0;
}
