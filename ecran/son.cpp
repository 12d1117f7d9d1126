// SPDX-License-Identifier: GPL-3.0-or-later
// Sound files are checked as image files are before any decoder sees them:
// only a regular file is opened (a FIFO named like a sound never blocks), of
// bounded size, that says it is a WAV file, in a format a game's sound can
// have: a WAV file at 1 Hz is a few bytes that would convert to seconds at the
// mixer's rate, costing the decoder a hundred megabytes.
#include "son.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "directdraw/fichier_bmp.h"
#include "ecran.h"

namespace {

bool sonActif = true;
// Whether a sound was loaded: a program that has none needs no audio output.
bool sonCharge = false;

// A RIFF file whose form is WAVE.
bool EnteteWav(const std::vector<unsigned char> &octets) {
    return octets.size() >= 12 && memcmp(octets.data(), "RIFF", 4) == 0 && memcmp(octets.data() + 8, "WAVE", 4) == 0;
}

uint32_t Lit(const std::vector<unsigned char> &octets, size_t position, int taille) {
    uint32_t valeur = 0;
    for (int i = taille - 1; i >= 0; i--)
        valeur = valeur << 8 | octets[position + i];
    return valeur;
}

// The encodings a game's sound comes in, with their bits a sample: PCM,
// floating point, A-law and mu-law, Microsoft's and IMA's ADPCM.
const struct {
    uint32_t codage, bits;
} codages[] = {{1, 8}, {1, 16}, {1, 24}, {1, 32}, {3, 32}, {6, 8}, {7, 8}, {2, 4}, {0x11, 4}};

// Why the format chunk is not one of a game's sound (8 to 192 kHz, one or
// two channels, a known encoding); empty when it is, or when the file has
// none whole, which the decoder then refuses.
std::string FormatRefuse(const std::vector<unsigned char> &octets) {
    for (size_t position = 12; position + 8 <= octets.size();) {
        uint32_t taille = Lit(octets, position + 4, 4);
        if (memcmp(octets.data() + position, "fmt ", 4) != 0) {
            position += 8 + size_t(taille) + (taille & 1);
            continue;
        }
        if (taille < 16 || position + 24 > octets.size())
            return "";
        uint32_t codage = Lit(octets, position + 8, 2), voies = Lit(octets, position + 10, 2);
        uint32_t frequence = Lit(octets, position + 12, 4), bits = Lit(octets, position + 22, 2);
        if (codage == 0xFFFE && taille >= 40 && position + 34 <= octets.size())
            codage = Lit(octets, position + 32, 2);  // the extensible format's sub-format
        bool connu = std::any_of(std::begin(codages), std::end(codages),
                                 [&](const auto &c) { return c.codage == codage && c.bits == bits; });
        if (frequence >= 8000 && frequence <= 192000 && (voies == 1 || voies == 2) && connu)
            return "";
        return "format de son refuse (" + std::to_string(frequence) + " Hz, " + std::to_string(voies) +
               " voies, codage " + std::to_string(codage) + " sur " + std::to_string(bits) + " bits)";
    }
    return "";
}

// The whole file if it passes the checks; empty, with the reason, if not.
std::vector<unsigned char> LitWav(const char *nom, std::string *raison) {
    int64_t taille = 0;
    const char *refus = nullptr;
    FILE *fichier = OuvreFichierOrdinaire(nom, &taille, &refus);
    if (fichier == nullptr) {
        *raison = refus;
        return {};
    }
    std::vector<unsigned char> octets;
    if (taille > OCTETS_MAX_SON) {
        *raison = "son trop grand (" + std::to_string(taille) + " octets)";
    } else {
        octets.resize(size_t(taille));
        if (fread(octets.data(), 1, octets.size(), fichier) != octets.size())
            *raison = "fichier illisible";
        else if (!EnteteWav(octets))
            *raison = "pas un fichier WAV";
        else
            *raison = FormatRefuse(octets);
        if (!raison->empty())
            octets.clear();
    }
    fclose(fichier);
    return octets;
}

}  // namespace

Son *ChargeSon(const char *nom) {
    std::string chemin = CheminImage(nom), raison;
    std::vector<unsigned char> octets = LitWav(chemin.c_str(), &raison);
    Son *son = octets.empty() ? nullptr : plateforme.DecodeSon(octets.data(), octets.size());
    if (son == nullptr) {
        EcritDebogagef("Peut pas charger le son %s : %s\n", chemin.c_str(),
                       raison.empty() ? "son endommage" : raison.c_str());
        return nullptr;
    }
    sonCharge = true;
    if (sonActif)
        plateforme.OuvreAudio();
    return son;
}

void JoueSon(Son *son) {
    if (sonActif && son != nullptr)
        plateforme.JoueSon(son);
}

void ActiveSon(bool actif) {
    sonActif = actif;
    if (actif && sonCharge)
        plateforme.OuvreAudio();
    else
        plateforme.CoupeSons();
}

void BasculeSon() {
    ActiveSon(!sonActif);
}

bool SonActif() {
    return sonActif;
}
