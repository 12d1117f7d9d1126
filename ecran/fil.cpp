// SPDX-License-Identifier: GPL-3.0-or-later
#include "fil.h"

#include <cstdlib>

namespace {

// The job under way, if any: one at a time, started and joined on the main thread.
Fil *filCourant = nullptr;

// At exit, before the static objects a job may use are destroyed.
void ArreteFilCourant() {
    if (filCourant)
        RejointFil(filCourant);
}

}  // namespace

void LanceFil(Fil *fil, Tache tache, void (*reveil)()) {
    static bool inscrit = false;
    if (!inscrit)
        inscrit = std::atexit(ArreteFilCourant) == 0;
    fil->tache = tache;
    fil->finie.store(false);
    filCourant = fil;
    fil->fil = std::thread([fil, reveil] {
        fil->tache.travail(fil->tache.donnee);
        fil->finie.store(true, std::memory_order_release);
        reveil();
    });
}

bool FilTermine(const Fil *fil) {
    return fil->finie.load(std::memory_order_acquire);
}

void RejointFil(Fil *fil) {
    if (!fil->fil.joinable())
        return;
    if (!FilTermine(fil))
        fil->tache.arret(fil->tache.donnee);
    fil->fil.join();
    if (filCourant == fil)
        filCourant = nullptr;
}
