// SPDX-License-Identifier: GPL-3.0-or-later
// What starting a sound costs the game's thread: the first sound after the
// output has closed for silence (what the first pawn of a move between two
// people pays) and one right after it, with the output open. Then what a
// hostile sound file costs to load: a WAV at 1 Hz, 104 bytes.
//
//   bench_son [rounds]   (5 by default; each waits 5 s for the output to close)
//   bench_son hostile
// Run with the audio driver to measure, e.g. SDL_AUDIODRIVER=disk
// SDL_DISKAUDIOFILE=/dev/null, and SDL_VIDEODRIVER=dummy where there is no display.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ecran/ecran.h"
#include "ecran/son.h"

namespace {

using Horloge = std::chrono::steady_clock;

void Ajoute32(std::vector<unsigned char> &o, uint32_t v) {
    for (int i = 0; i < 4; i++)
        o.push_back((v >> (8 * i)) & 0xFF);
}

// A 16-bit mono PCM WAV file at `frequence` Hz holding `echantillons` samples of a square wave.
std::string EcritWav(const char *nom, uint32_t frequence, uint32_t echantillons) {
    std::vector<unsigned char> o = {'R', 'I', 'F', 'F'};
    Ajoute32(o, 36 + 2 * echantillons);
    o.insert(o.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Ajoute32(o, 16);
    Ajoute32(o, 1 | 1 << 16);
    Ajoute32(o, frequence);
    Ajoute32(o, 2 * frequence);
    Ajoute32(o, 2 | 16 << 16);
    o.insert(o.end(), {'d', 'a', 't', 'a'});
    Ajoute32(o, 2 * echantillons);
    for (uint32_t i = 0; i < echantillons; i++)
        o.insert(o.end(), {0, static_cast<unsigned char>(i / 50 % 2 ? 0x10 : 0xF0)});
    std::string chemin = "/tmp/bench_son_" + std::to_string(getpid()) + "_" + nom;
    FILE *f = fopen(chemin.c_str(), "wb");
    if (f == nullptr || fwrite(o.data(), 1, o.size(), f) != o.size() || fclose(f) != 0) {
        perror(chemin.c_str());
        exit(1);
    }
    return chemin;
}

// The process's peak resident memory, in kB.
long PicMemoire() {
    FILE *f = fopen("/proc/self/status", "r");
    char ligne[256];
    long ko = -1;
    while (f != nullptr && fgets(ligne, sizeof ligne, f) != nullptr)
        if (strncmp(ligne, "VmHWM:", 6) == 0)
            ko = atol(ligne + 6);
    if (f != nullptr)
        fclose(f);
    return ko;
}

double Millisecondes(Horloge::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Lets the program's events go by for that long, as a game waiting for a click does.
void Patiente(int millisecondes) {
    Horloge::time_point fin = Horloge::now() + std::chrono::milliseconds(millisecondes);
    while (Horloge::now() < fin) {
        while (plateforme.MessageEnAttente()) {
            Message m;
            plateforme.PrendMessage(&m);
        }
        usleep(10000);
    }
}

double Joue(Son *son) {
    Horloge::time_point debut = Horloge::now();
    JoueSon(son);
    return Millisecondes(Horloge::now() - debut);
}

void Resume(const char *quoi, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    printf("%-32s min %8.3f ms  median %8.3f ms  max %8.3f ms\n", quoi, v.front(), v[v.size() / 2], v.back());
}

int Hostile() {
    std::string chemin = EcritWav("hostile.wav", 1, 30);
    ActiveSon(false);  // the load alone, without opening the output
    long avant = PicMemoire();
    Horloge::time_point debut = Horloge::now();
    Son *son = ChargeSon(chemin.c_str());
    double duree = Millisecondes(Horloge::now() - debut);
    printf("104-byte WAV at 1 Hz: %s in %.3f ms; peak memory %ld kB before, %ld kB after\n",
           son ? "accepted" : "refused", duree, avant, PicMemoire());
    unlink(chemin.c_str());
    return 0;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc > 1 && strcmp(argv[1], "hostile") == 0)
        return Hostile();
    int tours = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    plateforme.Initialise();
    std::string chemin = EcritWav("tic.wav", 44100, 2000);
    Son *son = ChargeSon(chemin.c_str());
    unlink(chemin.c_str());
    if (son == nullptr) {
        fprintf(stderr, "no sound loaded\n");
        return 1;
    }
    std::vector<double> premiers, suivants;
    for (int i = 0; i < tours; i++) {
        // Two seconds of silence close the output; some sound servers take
        // more than a second to start consuming a new stream.
        Patiente(5000);
        premiers.push_back(Joue(son));
        Patiente(100);
        suivants.push_back(Joue(son));
        printf("round %d: first after silence %8.3f ms, following %8.3f ms\n", i + 1, premiers.back(), suivants.back());
    }
    Resume("first sound after silence", premiers);
    Resume("a sound that follows", suivants);
    return 0;
}
