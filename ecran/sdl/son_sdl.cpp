// SPDX-License-Identifier: GPL-3.0-or-later
// Sound on SDL's audio: the mixer (mixeur.h) plays on an SDL device, which
// the mixer's keeper opens and closes on its own thread; SDL converts the
// mixer's format to the device's. SDL's thread wakes at every buffer while
// the device is open, even in silence, and some of its sound back ends keep
// another that polls for devices: SDL's audio is started with the device and
// shut down with it, so an idle program uses no processor for its sound.
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "mixeur.h"
#include "sdl_interne.h"

namespace {

// The longest sound the mixer takes, in seconds.
const int DUREE_MAX = 30;

// The open device, 0 when none; only the keeper's thread touches it.
SDL_AudioDeviceID peripherique = 0;

// SDL's callback, on its audio thread.
void Rappel(void *, Uint8 *flux, int octets) {
    MixeSons(reinterpret_cast<int16_t *>(flux), octets / int(sizeof(int16_t)));
}

// The sound libraries under SDL (ALSA's above all) complain on standard
// error when no device answers, and SDL announces its file driver there:
// while the output opens, standard error goes nowhere. The toolkit's
// diagnostics, written meanwhile on the game's thread, have their own
// channel (CanalDiagnostics). Returns the saved descriptor, -1 when it could
// not be saved.
int TaitErreurs() {
    fflush(stderr);
    int copie = dup(STDERR_FILENO);
    int nulle = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (copie >= 0 && nulle >= 0)
        dup2(nulle, STDERR_FILENO);
    if (nulle >= 0)
        close(nulle);
    return copie;
}

void RendErreurs(int copie) {
    if (copie < 0)
        return;
    dup2(copie, STDERR_FILENO);
    close(copie);
}

// Opens the default device, quietly, and starts it; true when it is open.
bool OuvrePeripherique(void *) {
    int copie = TaitErreurs();
    SDL_AudioSpec voulu = {};
    voulu.freq = FREQUENCE_MIXEUR;
    voulu.format = AUDIO_S16SYS;
    voulu.channels = 1;
    voulu.samples = 512;  // about 12 ms: a sound starts with the picture it goes with
    voulu.callback = Rappel;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        peripherique = SDL_OpenAudioDevice(nullptr, 0, &voulu, nullptr, 0);
        if (peripherique == 0)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    RendErreurs(copie);
    if (peripherique != 0)
        SDL_PauseAudioDevice(peripherique, 0);
    return peripherique != 0;
}

void FermePeripherique(void *) {
    SDL_CloseAudioDevice(peripherique);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    peripherique = 0;
}

uint64_t Millisecondes(void *) {
    return SDL_GetTicks64();
}

// The keeper runs on a thread SDL starts: SDL keeps an error buffer for
// each thread that calls it, and frees it only for the threads it started.
SDL_Thread *filGardien = nullptr;
void (*corpsGardien)() = nullptr;

int CorpsGardien(void *) {
    corpsGardien();
    return 0;
}

bool LanceGardien(void (*corps)(), void *) {
    corpsGardien = corps;
    filGardien = SDL_CreateThread(CorpsGardien, "gardien audio", nullptr);
    return filGardien != nullptr;
}

void AttendGardien(void *) {
    SDL_WaitThread(filGardien, nullptr);
    filGardien = nullptr;
}

// The decoded samples in the mixer's format, or null.
SonPf *Convertit(const SDL_AudioSpec &spec, const Uint8 *donnees, Uint32 longueur) {
    uint32_t trame = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (trame == 0 || spec.freq <= 0 || longueur < trame ||
        longueur / trame > uint64_t(DUREE_MAX) * uint64_t(spec.freq))
        return nullptr;
    SDL_AudioStream *flux =
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, FREQUENCE_MIXEUR);
    if (flux == nullptr)
        return nullptr;
    SonPf *son = nullptr;
    if (SDL_AudioStreamPut(flux, donnees, int(longueur)) == 0 && SDL_AudioStreamFlush(flux) == 0) {
        son = new SonPf{std::vector<int16_t>(size_t(SDL_AudioStreamAvailable(flux)) / sizeof(int16_t)), 0};
        int lus = SDL_AudioStreamGet(flux, son->echantillons.data(), int(son->echantillons.size() * sizeof(int16_t)));
        son->echantillons.resize(lus > 0 ? size_t(lus) / sizeof(int16_t) : 0);
        if (son->echantillons.empty()) {
            delete son;
            son = nullptr;
        }
    }
    SDL_FreeAudioStream(flux);
    return son;
}

}  // namespace

bool PfOuvreAudio() {
    // The diagnostics' own channel is taken before the keeper first silences standard error.
    CanalDiagnostics();
    bool disponible = DemarreMixeur(
        SortieAudio{OuvrePeripherique, FermePeripherique, Millisecondes, LanceGardien, AttendGardien, nullptr});
    // At exit the output stops cleanly, SDL's threads ending before the program does.
    static bool inscrit = false;
    if (disponible && !inscrit)
        inscrit = atexit(ArreteMixeur) == 0;
    return disponible;
}

SonPf *PfDecodeSon(const void *octets, size_t taille) {
    // A file cut short is a damaged one, not a shorter sound; a RIFF size
    // that disagrees with the file is common enough to let pass. Set once,
    // before the keeper's thread may read SDL's hints as it opens a device.
    static bool strict = false;
    if (!strict)
        strict = SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_RWops *fichier = taille <= INT_MAX ? SDL_RWFromConstMem(octets, int(taille)) : nullptr;
    SDL_AudioSpec spec;
    Uint8 *donnees = nullptr;
    Uint32 longueur = 0;
    if (fichier == nullptr || SDL_LoadWAV_RW(fichier, 1, &spec, &donnees, &longueur) == nullptr)
        return nullptr;
    SonPf *son = Convertit(spec, donnees, longueur);
    SDL_FreeWAV(donnees);
    return son;
}

void PfJoueSon(SonPf *son) {
    LanceSon(son);
}

void PfCoupeSons() {
    CoupeVoix();
}
