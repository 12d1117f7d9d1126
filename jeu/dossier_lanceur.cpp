// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/dossier_lanceur.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The folder part of a path, with its final slash.
std::string Dossier(const std::string &chemin) {
    return chemin.substr(0, chemin.rfind('/') + 1);
}

// Where a link leads; empty when it cannot be read, as where /proc is missing.
std::string Cible(const char *lien) {
    char chemin[PATH_MAX];
    ssize_t longueur = lien ? readlink(lien, chemin, sizeof chemin) : -1;
    if (longueur <= 0 || size_t(longueur) == sizeof chemin)
        return "";
    return std::string(chemin, size_t(longueur));
}

// A file the shell would run: a regular file this process may execute.
bool Executable(const std::string &chemin) {
    struct stat etat;
    return stat(chemin.c_str(), &etat) == 0 && S_ISREG(etat.st_mode) && access(chemin.c_str(), X_OK) == 0;
}

// The first executable `nom` in the folders of `path`, searched as the shell
// does (an empty entry is the working directory); empty when none holds one.
std::string CherchePath(const char *nom, const char *path) {
    if (path == nullptr)
        return "";
    for (const char *entree = path;; entree++) {
        size_t longueur = strcspn(entree, ":");
        std::string dossier(entree, longueur);
        std::string chemin = (dossier.empty() ? "." : dossier) + "/" + nom;
        if (Executable(chemin))
            return chemin;
        entree += longueur;
        if (*entree == '\0')
            return "";
    }
}

}  // namespace

std::string DossierDuLanceur(OrigineLanceur origine, int *erreur) {
    std::string chemin = Cible(origine.lien);
    if (!chemin.empty())
        return Dossier(chemin);
    const char *argv0 = origine.argv0 ? origine.argv0 : "";
    std::string trouve;
    if (strchr(argv0, '/') != nullptr)
        trouve = argv0;
    else if (argv0[0] != '\0')
        trouve = CherchePath(argv0, origine.path);
    if (trouve.empty()) {
        *erreur = ENOENT;
        return "";
    }
    // Links followed, as the kernel's link to the executable has them.
    std::unique_ptr<char, decltype(&free)> reel(realpath(trouve.c_str(), nullptr), free);
    if (!reel) {
        *erreur = errno;
        return "";
    }
    return Dossier(reel.get());
}
