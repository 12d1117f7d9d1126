// SPDX-License-Identifier: GPL-3.0-or-later
// The flipora command's own folder, where the programs it starts lie: read
// from /proc where there is one, else from the path it was started by.
#pragma once

#include <string>

// What tells the command where it lies.
struct OrigineLanceur {
    const char *lien;   // a link to the running executable ("/proc/self/exe")
    const char *argv0;  // the path it was started by
    const char *path;   // the PATH searched for an argv0 without a slash; null when unset
};

// The command's folder, with its final slash, links followed: where `lien`
// leads, else where argv0 leads (looked up on `path` when it names no
// folder, as the shell did). Empty, with an errno value in `erreur`, when
// neither says.
std::string DossierDuLanceur(OrigineLanceur origine, int *erreur);
