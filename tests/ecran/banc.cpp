// SPDX-License-Identifier: GPL-3.0-or-later
#include "banc.h"

#include "temporaire.h"

#include <unistd.h>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "ecran/sdl/mixeur.h"

// Lines that Capture collects while a Journal lives; each Journal constructor clears them, so a
// test reads only the lines of its own journal.
std::vector<std::string> lignesDebogage;
// Read and written both by the test thread and by the keeper thread that LanceGardienEssai starts;
// DemarreSortieEssai resets every field to zero or false.
SortieEssai sortieEssai;

namespace {

std::mutex verrouOuverture;
std::condition_variable relache;
bool ouvertureRetenue = false;

// Called by the mixer where it opens its output: it blocks while RetientOuverture holds the
// opening, then counts the try, records the calling thread, and opens unless refuse is set,
// returning whether it opened.
bool OuvreEssai(void *) {
    std::unique_lock<std::mutex> l(verrouOuverture);
    // The predicate returns at once when nothing holds the opening; the ten-second bound keeps a
    // hold that is never released from blocking the run for good.
    relache.wait_for(l, std::chrono::seconds(10), [] { return !ouvertureRetenue; });
    sortieEssai.essais++;
    sortieEssai.fil = std::this_thread::get_id();
    sortieEssai.ouverte = !sortieEssai.refuse;
    return sortieEssai.ouverte;
}

void FermeEssai(void *) {
    sortieEssai.fermetures++;
    sortieEssai.ouverte = false;
}

// The clock is only what the test writes into millisecondes, so a retry delay is reached by adding
// to it, not by sleeping.
uint64_t MillisecondesEssai(void *) {
    return sortieEssai.millisecondes;
}

std::thread gardienEssai;

// The new thread replaces gardienEssai, so the previous one must have been joined by
// AttendGardienEssai first: assigning over a joinable std::thread ends the program.
bool LanceGardienEssai(void (*corps)(), void *) {
    gardienEssai = std::thread(corps);
    return true;
}

void AttendGardienEssai(void *) {
    gardienEssai.join();
}

void Capture(const char *texte) {
    lignesDebogage.push_back(texte);
}

}  // namespace

// Initialised on the first call only; every later call returns the same record.
Ecran &EcranDeTest() {
    static Ecran ecran;
    static bool pret = false;
    if (!pret) {
        InitialiseEcran(&ecran);
        pret = true;
    }
    return ecran;
}

Fenetre *NouvelleFenetre(int largeur, int hauteur, int r, int g, int b) {
    return CreeFenetre(0, 0, largeur, hauteur, "Essai", r, g, b, &EcranDeTest());
}

void VideFile() {
    Ecran &ecran = EcranDeTest();
    while (plateforme.MessageEnAttente()) {
        Message m;
        plateforme.PrendMessage(&m);
        plateforme.TraduitMessage(m);
        ecran.classe.procedure(m.fenetre, m.type, m.param1, m.param2);
    }
    evenement.enAttente = 0;
}

// Destroys the head of the list until it is empty, then dispatches the messages the destructions
// queued, and resets evenement to its starting values.
void FermeFenetres() {
    Ecran &ecran = EcranDeTest();
    while (ecran.premiereFenetre)
        DetruitFenetre(ecran.premiereFenetre, &ecran);
    VideFile();
    evenement = Evenement{0, 0, nullptr, -1, nullptr, 0, 0, 0};
}

uint32_t PixelA(Fenetre *fenetre, int x, int y) {
    return PixelSurface(fenetre->arrierePlan, x, y);
}

// Only one capture target exists, so a destructor clears it for any Journal still alive.
Journal::Journal() {
    lignesDebogage.clear();
    sortieDebogage = Capture;
}

Journal::~Journal() {
    sortieDebogage = nullptr;
}

std::string Journal::tout() const {
    std::string s;
    for (const std::string &l : lignesDebogage)
        s += l;
    return s;
}

// The folder is made on the first call and reused; an empty vector gives an empty file, and a
// failed open still returns the path.
std::string EcritFichier(const std::string &nom, const std::vector<unsigned char> &octets) {
    static std::string dossier;
    if (dossier.empty())
        dossier = DossierTemporaire("ecran-essai");
    std::string chemin = dossier + "/" + nom;
    FILE *f = fopen(chemin.c_str(), "wb");
    if (f) {
        if (!octets.empty())
            fwrite(octets.data(), 1, octets.size(), f);
        fclose(f);
    }
    return chemin;
}

// Stops any mixer that a previous test left running before clearing sortieEssai, so every test
// starts with no tries and no refusal.
void DemarreSortieEssai() {
    ArreteMixeur();
    sortieEssai = SortieEssai{};
    DemarreMixeur(
        SortieAudio{OuvreEssai, FermeEssai, MillisecondesEssai, LanceGardienEssai, AttendGardienEssai, nullptr});
}

void RetientOuverture(bool retenue) {
    std::lock_guard<std::mutex> l(verrouOuverture);
    ouvertureRetenue = retenue;
    // Notifying wakes an OuvreEssai that waits, and its predicate then sees the new value.
    relache.notify_all();
}
