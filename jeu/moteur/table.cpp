// SPDX-License-Identifier: GPL-3.0-or-later
#include "jeu/moteur/table.h"

#include <algorithm>

#include "jeu/moteur/moteur.h"

namespace moteur {

namespace {

// Fixed keys, the same on every run, so that searches can be replayed.
constexpr Zobrist FabriqueZobrist() {
    Zobrist z{};
    uint64_t etat = 0x466C69706F7261ull;
    // Each draw advances etat, so the pion keys take the first draws, colour by colour and cell by
    // cell, and trait takes the next one.
    for (auto &couleur : z.pion)
        for (uint64_t &cle : couleur)
            cle = TireMoteur(etat);
    z.trait = TireMoteur(etat);
    return z;
}

}  // namespace

const Zobrist zobrist = FabriqueZobrist();

void VideTable(Table *table, int bits) {
    size_t taille = size_t{1} << bits;
    if (table->entrees.size() != taille)
        table->entrees.assign(taille, Entree{});
    else
        std::fill(table->entrees.begin(), table->entrees.end(), Entree{});
    // Two entries make a bucket, so the mask covers half as many buckets: bits = 20 gives 1048576
    // entries, 524288 buckets and masque 524287.
    table->masque = (taille / 2) - 1;
    table->generation = 0;
}

void VieillitTable(Table *table, int bits) {
    // Only a size change clears the table; otherwise old entries stay and, once generation is
    // bumped, are the first replaced.
    if (table->entrees.size() != size_t{1} << bits)
        VideTable(table, bits);
    table->generation++;
}

const Entree *CherchePosition(const Table &table, uint64_t cle) {
    // A bucket is two adjacent entries, starting at twice the key's low bits.
    const Entree *seau = &table.entrees[2 * (cle & table.masque)];
    // Emptied entries have borne 0, so they never match.
    if (seau[0].cle == cle && seau[0].borne)
        return &seau[0];
    if (seau[1].cle == cle && seau[1].borne)
        return &seau[1];
    return nullptr;
}

void RangePosition(Table *table, uint64_t cle, int score, int coup, int profondeur, Borne borne) {
    Entree *seau = &table->entrees[2 * (cle & table->masque)];
    Entree *cible;
    // Same key first; else, when only one entry is from an older generation, that one; else the
    // shallower, seau[0] on ties.
    if (seau[0].cle == cle || seau[1].cle == cle)
        cible = seau[0].cle == cle ? &seau[0] : &seau[1];
    else if ((seau[0].generation != table->generation) != (seau[1].generation != table->generation))
        cible = seau[0].generation != table->generation ? &seau[0] : &seau[1];
    else
        cible = seau[0].profondeur > seau[1].profondeur ? &seau[1] : &seau[0];
    // A shallower result for the same position keeps the deeper one's move when it found none.
    if (cible->cle == cle && coup == AUCUN_COUP)
        coup = cible->coup;
    *cible = Entree{cle, score, static_cast<uint8_t>(coup), static_cast<int8_t>(profondeur), borne, table->generation};
}

}  // namespace moteur
