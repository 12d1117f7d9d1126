// SPDX-License-Identifier: GPL-3.0-or-later
// A job on a worker thread while its window stays alive, and the requests to
// end the program that neither a full queue, nor an open box, nor a move's
// pauses may lose.
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "banc.h"
#include "dialogues/message.h"
#include "widgets/bouton.h"
#include "widgets/focus.h"

namespace {

// A job that runs until the main thread lets it go or asks it to stop.
struct Travail {
    std::atomic<bool> libre{false};
    std::atomic<bool> arrete{false};
    std::thread::id fil;
    int annonces = 0;
};

void Travaille(void *donnee) {
    Travail *t = static_cast<Travail *>(donnee);
    t->fil = std::this_thread::get_id();
    while (!t->libre && !t->arrete)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Said on standard error, which a death test's matcher reads.
void Arrete(void *donnee) {
    static_cast<Travail *>(donnee)->arrete = true;
    fputs("job stopped\n", stderr);
}

void Libere(void *donnee) {
    Travail *t = static_cast<Travail *>(donnee);
    t->annonces++;
    t->libre = true;
}

std::vector<int> touchesFenetre;
int appuis;

int NoteTouche(void *, int touche) {
    touchesFenetre.push_back(touche);
    return 1;
}

int NoteAppui(void *, int) {
    appuis++;
    return 1;
}

class Travaux : public ::testing::Test {
protected:
    void SetUp() override {
        fenetre = NouvelleFenetre();
        VideFile();
        touchesFenetre.clear();
        appuis = 0;
    }
    void TearDown() override {
        FermeFenetres();
    }
    // The job on its own, released by its announcement after `delai` ms.
    void Attend(Travail *t, int delai = 1) {
        AttendTache(ecran, fenetre, Tache{Travaille, Arrete, t}, Annonce{delai, Libere, t});
    }
    Ecran &ecran = EcranDeTest();
    Fenetre *fenetre = nullptr;
};

// Queued before the job: a paint, the key M, Return for the focused
// button and a click on it. Only the paint and the window's own key act,
// and the click is not kept for later.
TEST_F(Travaux, LaFenetreVitPendantLeTravailQuiSeFaitAilleurs) {
    Bouton *b = CreeBouton(1, 10, 10, 60, 40, "b", nullptr, nullptr, Couleur{0, 0, 200}, Couleur{255, 255, 0},
                           NoteAppui, nullptr, fenetre);
    DonneFocus(b, fenetre);
    ChangeRappelClavier(fenetre, NoteTouche, nullptr);
    Journal journal;
    PfInjecteExposition(fenetre->hwnd);
    PfInjecteTouche(fenetre->hwnd, 'M');
    PfInjecteTouche(fenetre->hwnd, CLAVIER_RETOUR);
    PfInjecteSouris(fenetre->hwnd, MSG_BOUTON_GAUCHE_BAS, 20, 20, PF_MK_GAUCHE);
    PfInjecteSouris(fenetre->hwnd, MSG_BOUTON_GAUCHE_HAUT, 20, 20, 0);
    Travail t;
    Attend(&t);
    EXPECT_NE(t.fil, std::this_thread::get_id());
    EXPECT_EQ(t.annonces, 1);
    EXPECT_FALSE(t.arrete);
    EXPECT_NE(journal.tout().find("paint"), std::string::npos);
    EXPECT_EQ(touchesFenetre, (std::vector<int>{'M', CLAVIER_RETOUR}));
    VideFile();
    EXPECT_EQ(appuis, 0);
}

// A job over before its announcement is due is not announced; nor is any
// job when no announcement is asked for. Its late wake-up troubles no wait.
TEST_F(Travaux, UnTravailBrefNEstPasAnnonce) {
    Travail t;
    t.libre = true;
    Attend(&t, 60000);
    EXPECT_EQ(t.annonces, 0);
    Travail u;
    u.libre = true;
    AttendTache(ecran, fenetre, Tache{Travaille, Arrete, &u}, Annonce{0, nullptr, nullptr});
    EXPECT_EQ(TesteClic(ecran, fenetre, nullptr, nullptr), 0);
}

// The close box, the quit request and Escape: the job is stopped and waited
// for, and the program ends with status 0.
TEST_F(Travaux, FermerPendantLeTravailLArreteEtTermine) {
    const struct {
        const char *nom;
        void (*demande)(Fenetre *);
    } demandes[] = {
        {"close", [](Fenetre *f) { PfInjecteFermeture(f->hwnd); }},
        {"quit",
         [](Fenetre *) {
             plateforme.PosteMessage(Message{nullptr, MSG_QUITTE, 0, 0});
         }},
        {"Escape", [](Fenetre *f) { PfInjecteTouche(f->hwnd, CLAVIER_ECHAP); }},
    };
    for (const auto &d : demandes) {
        EXPECT_EXIT(
            {
                alarm(10);
                d.demande(fenetre);
                Travail t;
                Attend(&t, 60000);
            },
            ::testing::ExitedWithCode(0), "job stopped")
            << d.nom;
    }
}

TEST(DemandesDeFin, UneFileSatureeNePerdPasLaFermeture) {
    Fenetre *a = NouvelleFenetre();
    VideFile();
    EXPECT_EXIT(
        {
            alarm(20);
            for (int i = 0; i < 70000; i++)
                PfInjecteSouris(a->hwnd, MSG_SOURIS, i % 200, 50, 0);
            PfInjecteFermeture(a->hwnd);
            AttendEvenement(EcranDeTest(), a);
        },
        ::testing::ExitedWithCode(0), "");
    FermeFenetres();
}

Fenetre *principale;

// The player closes the game window rather than answer its box.
void FermeLaPrincipale(Fenetre *) {
    PfInjecteFermeture(principale->hwnd);
}

TEST(DemandesDeFin, FermerLaFenetreSousUneBoiteTermine) {
    principale = NouvelleFenetre();
    VideFile();
    EXPECT_EXIT(
        {
            alarm(10);
            boiteConstruite = FermeLaPrincipale;
            AfficheMessage(Couleur{200, 200, 200}, nullptr, Couleur{200, 200, 200}, nullptr, Couleur{0, 0, 0}, "?",
                           nullptr, &EcranDeTest());
        },
        ::testing::ExitedWithCode(0), "");
    FermeFenetres();
}

// Between two computer sides only the pauses of the moves let the platform in.
TEST(DemandesDeFin, EchapPendantUnePauseTermine) {
    Fenetre *a = NouvelleFenetre();
    VideFile();
    EXPECT_EXIT(
        {
            sommeil = nullptr;
            PfInjecteTouche(a->hwnd, CLAVIER_ECHAP);
            Dort(1000);
        },
        ::testing::ExitedWithCode(0), "");
    FermeFenetres();
}

}  // namespace
