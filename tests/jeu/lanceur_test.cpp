// SPDX-License-Identifier: GPL-3.0-or-later
// The flipora command: its choice of program (the language of messages as
// the C library reads it from LANGUAGE, LC_ALL, LC_MESSAGES and LANG), its
// own folder with or without /proc, and the real command starting a
// stand-in for the program, or saying why it cannot.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "jeu/dossier_lanceur.h"
#include "jeu/langue.h"
#include "temporaire.h"

namespace {

struct Cas {
    EnvironnementLangue environnement;
    const char *programme;
};

TEST(Lanceur, ChoisitLaLangueCommeLesCataloguesDeMessages) {
    const Cas cas[] = {
        {{nullptr, nullptr, nullptr, "fr_FR.UTF-8"}, "ok_fr"},
        {{nullptr, nullptr, nullptr, "en_US.UTF-8"}, "ok_en"},
        {{nullptr, nullptr, nullptr, nullptr}, "ok_en"},
        {{nullptr, nullptr, nullptr, "fr"}, "ok_fr"},
        {{nullptr, nullptr, nullptr, "fr_CA@euro"}, "ok_fr"},
        // North Frisian is not French.
        {{nullptr, nullptr, nullptr, "frr_DE.UTF-8"}, "ok_en"},
        // LC_ALL overrides LC_MESSAGES, which overrides LANG; empty is unset.
        {{nullptr, "en_GB.UTF-8", "fr_FR.UTF-8", "fr_FR.UTF-8"}, "ok_en"},
        {{nullptr, nullptr, "fr_BE.UTF-8", "en_US.UTF-8"}, "ok_fr"},
        {{nullptr, "", "", "fr_FR.UTF-8"}, "ok_fr"},
        // LANGUAGE comes first, by its first named entry, unless the locale is C.
        {{"fr:en", nullptr, nullptr, "en_US.UTF-8"}, "ok_fr"},
        {{"en:fr", nullptr, nullptr, "fr_FR.UTF-8"}, "ok_en"},
        {{":fr_FR:en", "de_DE.UTF-8", nullptr, nullptr}, "ok_fr"},
        {{"", nullptr, nullptr, "fr_FR.UTF-8"}, "ok_fr"},
        {{":", nullptr, nullptr, "fr_FR.UTF-8"}, "ok_fr"},
        {{"fr", nullptr, nullptr, nullptr}, "ok_en"},
        {{"fr", "C", nullptr, "fr_FR.UTF-8"}, "ok_en"},
        {{"fr", nullptr, "POSIX", nullptr}, "ok_en"},
        {{"fr", nullptr, nullptr, "C.UTF-8"}, "ok_fr"},
    };
    for (const Cas &c : cas) {
        const EnvironnementLangue &e = c.environnement;
        EXPECT_STREQ(ProgrammeDeLangue(e), c.programme)
            << "LANGUAGE=" << (e.language ? e.language : "-") << " LC_ALL=" << (e.lc_all ? e.lc_all : "-")
            << " LC_MESSAGES=" << (e.lc_messages ? e.lc_messages : "-") << " LANG=" << (e.lang ? e.lang : "-");
    }
}

// A fresh folder, by its path with links followed, as the command finds its own.
std::string DossierReel(const char *prefixe) {
    std::string dossier = DossierTemporaire(prefixe);
    char reel[PATH_MAX];
    return !dossier.empty() && realpath(dossier.c_str(), reel) != nullptr ? reel : "";
}

void Ecrit(const std::string &chemin, const char *texte, mode_t mode) {
    std::ofstream(chemin) << texte;
    chmod(chemin.c_str(), mode);
}

std::string Lit(const std::string &chemin) {
    std::ifstream fichier(chemin);
    return std::string(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
}

TEST(Lanceur, TrouveSonDossierParProcSinonParSonCheminSinonParLePath) {
    const std::string d = DossierReel("flipora-lanceur-");
    ASSERT_FALSE(d.empty());
    mkdir((d + "/jeu").c_str(), 0755);
    mkdir((d + "/autre").c_str(), 0755);
    Ecrit(d + "/jeu/flipora", "", 0755);
    Ecrit(d + "/autre/flipora", "", 0644);
    ASSERT_EQ(symlink((d + "/jeu/flipora").c_str(), (d + "/lien").c_str()), 0);
    const char *sansProc = "/proc-absent/self/exe";
    const std::string path = "/nulle/part:" + d + "/autre:" + d + "/jeu";
    int erreur = 0;
    EXPECT_EQ(DossierDuLanceur({(d + "/lien").c_str(), "/ailleurs/flipora", nullptr}, &erreur), d + "/jeu/")
        << "the link, when it can be read, has the last word";
    EXPECT_EQ(DossierDuLanceur({sansProc, (d + "/lien").c_str(), nullptr}, &erreur), d + "/jeu/")
        << "the path it was started by, links followed";
    EXPECT_EQ(DossierDuLanceur({sansProc, "flipora", path.c_str()}, &erreur), d + "/jeu/")
        << "a bare name is the first executable file of that name on PATH";
    for (const char *ailleurs : {"/nulle/part", "", static_cast<const char *>(nullptr)}) {
        erreur = 0;
        EXPECT_EQ(DossierDuLanceur({sansProc, "flipora-absent", ailleurs}, &erreur), "");
        EXPECT_EQ(erreur, ENOENT);
    }
    erreur = 0;
    EXPECT_EQ(DossierDuLanceur({sansProc, (d + "/rien/flipora").c_str(), nullptr}, &erreur), "");
    EXPECT_EQ(erreur, ENOENT);
}

// The real command, copied into a folder of its own beside a stand-in for
// ok_en that writes down its arguments and ends with status 42.
class Commande : public ::testing::Test {
protected:
    void SetUp() override {
        dossier = DossierReel("flipora-commande-");
        ASSERT_FALSE(dossier.empty());
        std::filesystem::copy_file(LANCEUR_FLIPORA, dossier + "/flipora");
        chmod((dossier + "/flipora").c_str(), 0755);
        Ecrit(dossier + "/ok_en", "#!/bin/sh\nprintf '%s|' \"$0\" \"$@\" > \"${0%/*}/arguments\"\nexit 42\n", 0755);
    }

    // Runs the command under that LANG with those arguments; its status,
    // or -1 when it did not end by itself.
    int Lance(const char *lang, std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), dossier + "/flipora");
        std::vector<char *> argv;
        for (std::string &argument : arguments)
            argv.push_back(&argument[0]);
        argv.push_back(nullptr);
        std::string variable = std::string("LANG=") + lang;
        char path[] = "PATH=/usr/bin:/bin";
        char *envp[] = {&variable[0], path, nullptr};
        std::string erreur = dossier + "/erreur";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, erreur.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0, fini = -1;
        int statut = 0;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp) == 0)
            while ((fini = waitpid(pid, &statut, 0)) < 0 && errno == EINTR) {}
        posix_spawn_file_actions_destroy(&actions);
        return fini == pid && WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    }

    std::string dossier;
};

TEST_F(Commande, DevientLeProgrammeDeSonDossierAvecSesArgumentsEtRendSonStatut) {
    EXPECT_EQ(Lance("en_GB.UTF-8", {"--zoom", "2", "deux mots", ""}), 42);
    EXPECT_EQ(Lit(dossier + "/arguments"), dossier + "/ok_en|--zoom|2|deux mots||");
    EXPECT_EQ(Lit(dossier + "/erreur"), "");
}

TEST_F(Commande, DitPourquoiIlNePeutLancerLeProgrammeDansLaLangueChoisie) {
    EXPECT_EQ(Lance("fr_FR.UTF-8", {}), 127) << "ok_fr is missing";
    EXPECT_EQ(Lit(dossier + "/erreur").rfind("flipora : impossible de lancer " + dossier + "/ok_fr : ", 0), 0u)
        << Lit(dossier + "/erreur");
    chmod((dossier + "/ok_en").c_str(), 0644);
    EXPECT_EQ(Lance("C", {}), 126) << "ok_en cannot be run";
    EXPECT_EQ(Lit(dossier + "/erreur").rfind("flipora: cannot start " + dossier + "/ok_en: ", 0), 0u)
        << Lit(dossier + "/erreur");
}

}  // namespace
