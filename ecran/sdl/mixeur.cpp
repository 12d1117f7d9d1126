// SPDX-License-Identifier: GPL-3.0-or-later
// The mixer counts time in the samples it has mixed, so the output closes on
// its own clock, two seconds of mixed silence after the last sound ends: a
// decision no late message can take in its place. The keeper's thread only
// opens and closes the device, never while holding the mixer's lock, so
// neither the game's thread nor the device's callback ever waits for a
// device to open.
#include "mixeur.h"

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <mutex>

namespace {

// Samples mixed at a time, about 12 ms.
const int TAMPON = 512;

// One sound being played: free while `son` is null.
struct Voix {
    const SonPf *son;
    uint64_t debut;  // the mixer's clock at its first sample
    size_t lu;       // samples already mixed
};

// What the game's thread, the device's callback and the keeper share.
struct Etat {
    SortieAudio sortie;
    bool essaye;      // the first opening was tried
    bool disponible;  // and its first opening succeeded
    bool voulue;      // sounds want the output open
    bool ouverte;     // the device is open
    bool occupe;      // the keeper is opening or closing it
    bool arret;       // the keeper is to close the output and end
    bool echec;       // the last opening failed, at `instantEchec` (ms)
    uint64_t instantEchec;
    uint64_t finSons;  // the mixer's clock at which the last sound ends
    Voix voix[NB_VOIX];
};

std::mutex verrou;
std::condition_variable reveil;  // the keeper has something to do
std::condition_variable calme;   // the keeper has done it
bool gardien = false;            // the keeper's thread runs
Etat etat = {};
// Samples mixed since the program started; it never goes back, so that a
// sound's `prochainDebut` stays meaningful across outputs.
uint64_t horloge = 0;

// With the lock held: nothing left for the keeper to do.
bool Calme() {
    return !etat.occupe && (etat.arret ? !etat.ouverte : etat.voulue == etat.ouverte);
}

// With the lock held: the sounds waiting for an output that did not open
// would be heard late or never; they are dropped, and no new one asks for
// the output until ATTENTE_REESSAI has passed.
void Abandonne() {
    etat.voulue = false;
    etat.echec = true;
    etat.instantEchec = etat.sortie.millisecondes(etat.sortie.donnee);
    for (Voix &v : etat.voix)
        v.son = nullptr;
    etat.finSons = std::min(etat.finSons, horloge);
}

// The keeper's thread: opens and closes the output as the sounds want, until told to stop.
void Garde() {
    std::unique_lock<std::mutex> l(verrou);
    for (;;) {
        reveil.wait(l, [] { return etat.arret || etat.voulue != etat.ouverte; });
        if (etat.arret && !etat.ouverte)
            return;
        bool ouvrir = !etat.ouverte;
        etat.occupe = true;
        l.unlock();
        bool ouverte = false;
        if (ouvrir)
            ouverte = etat.sortie.ouvre(etat.sortie.donnee);
        else
            etat.sortie.ferme(etat.sortie.donnee);
        l.lock();
        etat.occupe = false;
        etat.ouverte = ouverte;
        if (ouvrir && !ouverte)
            Abandonne();
        else
            etat.echec = false;
        calme.notify_all();
    }
}

// Adds what the voice plays in the n samples from `horloge` on.
void MixeVoix(Voix &v, int32_t *somme, int n) {
    if (v.son == nullptr || v.debut >= horloge + uint64_t(n))
        return;
    int decalage = v.debut > horloge ? int(v.debut - horloge) : 0;
    const std::vector<int16_t> &e = v.son->echantillons;
    size_t nombre = std::min(size_t(n - decalage), e.size() - v.lu);
    for (size_t i = 0; i < nombre; i++)
        somme[decalage + i] += e[v.lu + i];
    v.lu += nombre;
    if (v.lu == e.size())
        v.son = nullptr;
}

}  // namespace

bool DemarreMixeur(const SortieAudio &sortie) {
    std::unique_lock<std::mutex> l(verrou);
    if (etat.essaye)
        return etat.disponible;
    etat.essaye = true;
    etat.sortie = sortie;
    etat.voulue = true;
    etat.finSons = horloge;  // the output, once open, closes two seconds from now if no sound comes
    gardien = etat.sortie.lanceFil(Garde, etat.sortie.donnee);
    if (!gardien)
        return false;
    calme.wait(l, Calme);
    etat.disponible = etat.ouverte;
    if (!etat.disponible) {
        etat.arret = true;
        reveil.notify_one();
        l.unlock();
        etat.sortie.attendFil(etat.sortie.donnee);
        gardien = false;
    }
    return etat.disponible;
}

void ArreteMixeur() {
    {
        std::lock_guard<std::mutex> l(verrou);
        etat.arret = true;
        reveil.notify_one();
    }
    if (gardien)
        etat.sortie.attendFil(etat.sortie.donnee);
    gardien = false;
    std::lock_guard<std::mutex> l(verrou);
    etat = Etat{};
}

void LanceSon(SonPf *son) {
    std::lock_guard<std::mutex> l(verrou);
    if (!etat.disponible || etat.arret || son == nullptr || son->echantillons.empty())
        return;
    if (etat.echec && !etat.voulue &&
        etat.sortie.millisecondes(etat.sortie.donnee) - etat.instantEchec < ATTENTE_REESSAI)
        return;
    Voix *libre = std::find_if(std::begin(etat.voix), std::end(etat.voix), [](const Voix &v) { return !v.son; });
    if (libre == std::end(etat.voix))
        return;
    *libre = Voix{son, std::max(horloge, son->prochainDebut), 0};
    son->prochainDebut = libre->debut + ECART_SONS;
    etat.finSons = std::max(etat.finSons, libre->debut + son->echantillons.size());
    if (!etat.voulue) {
        etat.voulue = true;
        reveil.notify_one();
    }
}

void CoupeVoix() {
    std::lock_guard<std::mutex> l(verrou);
    for (Voix &v : etat.voix)
        v.son = nullptr;
    etat.finSons = std::min(etat.finSons, horloge);
}

void MixeSons(int16_t *echantillons, int total) {
    std::lock_guard<std::mutex> l(verrou);
    for (int fait = 0; fait < total; fait += TAMPON) {
        int n = std::min(TAMPON, total - fait);
        int32_t somme[TAMPON] = {};
        for (Voix &v : etat.voix)
            MixeVoix(v, somme, n);
        for (int i = 0; i < n; i++)
            echantillons[fait + i] = int16_t(std::clamp(somme[i], int32_t(INT16_MIN), int32_t(INT16_MAX)));
        horloge += uint64_t(n);
    }
    // Every voice has ended by `finSons`, the end of the last sound started.
    if (etat.voulue && horloge >= etat.finSons + RETENUE_SORTIE) {
        etat.voulue = false;
        reveil.notify_one();
    }
}

void AttendGardien() {
    std::unique_lock<std::mutex> l(verrou);
    calme.wait(l, Calme);
}
