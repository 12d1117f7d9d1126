// SPDX-License-Identifier: GPL-3.0-or-later
// The flipora command: starts ok_fr or ok_en, whichever speaks the user's
// language, from its own folder so that a moved install still finds its
// programs, and hands it the command line. It replaces itself with the
// program, so the desktop sees one process.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "jeu/dossier_lanceur.h"
#include "jeu/langue.h"

namespace {

// The shell's statuses for a command found but not runnable, and one not found.
const int statut_non_executable = 126;
const int statut_introuvable = 127;

// What the command says when it fails, in the language of the program it
// chose; each takes a path and the system's reason.
struct MessagesLanceur {
    const char *dossier;    // its own folder cannot be found from the path it was started by
    const char *lancement;  // the program cannot be started
};
const MessagesLanceur messages_francais = {"flipora : dossier de %s introuvable : %s\n",
                                           "flipora : impossible de lancer %s : %s\n"};
const MessagesLanceur messages_anglais = {"flipora: cannot find the folder of %s: %s\n",
                                          "flipora: cannot start %s: %s\n"};

// Says what could not be had, and why, with the shell's status for it.
int Echoue(const char *message, const char *chemin, int erreur) {
    fprintf(stderr, message, chemin, strerror(erreur));
    return erreur == ENOENT ? statut_introuvable : statut_non_executable;
}

}  // namespace

int main(int argc, char **argv) {
    EnvironnementLangue langue = LitEnvironnementLangue();
    const MessagesLanceur &messages = LangueFrancaise(langue) ? messages_francais : messages_anglais;
    const char *argv0 = argc > 0 ? argv[0] : "";
    int erreur = 0;
    std::string dossier = DossierDuLanceur({"/proc/self/exe", argv0, getenv("PATH")}, &erreur);
    if (dossier.empty())
        return Echoue(messages.dossier, argv0, erreur);
    std::string programme = dossier + ProgrammeDeLangue(langue);
    std::vector<char *> arguments{&programme[0]};
    for (int i = 1; i < argc; i++)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    execv(programme.c_str(), arguments.data());
    return Echoue(messages.lancement, programme.c_str(), errno);
}
