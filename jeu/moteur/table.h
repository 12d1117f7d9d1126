// SPDX-License-Identifier: GPL-3.0-or-later
// Zobrist keys and the transposition tables: fixed-size arrays of two-entry
// buckets, where a new result replaces an entry left by an earlier search,
// else the shallower one.
#pragma once

#include <cstdint>
#include <vector>

namespace moteur {

enum { CASES_MAX = 144, AUCUN_COUP = 255 };

// The random keys of a disc of either colour on each cell, and of the side to move being +1.
struct Zobrist {
    uint64_t pion[2][CASES_MAX];
    uint64_t trait;
};
extern const Zobrist zobrist;

// How a stored score bounds the true one.
enum Borne : uint8_t { BORNE_BASSE = 1, BORNE_HAUTE = 2, BORNE_EXACTE = 3 };

// One remembered search result.
struct Entree {
    uint64_t cle;
    int32_t score;
    uint8_t coup;  // AUCUN_COUP when none
    int8_t profondeur;
    uint8_t borne;
    uint8_t generation;  // the search that stored it
};

// A transposition table; its memory is taken on first use and kept.
struct Table {
    std::vector<Entree> entrees;
    uint64_t masque;  // bucket count - 1
    uint8_t generation;
};

// Sizes the table to 2^bits entries and empties it.
void VideTable(Table *table, int bits);
// Starts a new search on a table sized to 2^bits entries, keeping what earlier searches found.
void VieillitTable(Table *table, int bits);
// The entry stored for this key, or null.
const Entree *CherchePosition(const Table &table, uint64_t cle);
// Stores a result in the key's bucket, over the same key or the shallower entry.
void RangePosition(Table *table, uint64_t cle, int score, int coup, int profondeur, Borne borne);

}  // namespace moteur
