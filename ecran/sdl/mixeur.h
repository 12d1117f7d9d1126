// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL port's mixer and the keeper of its audio output, in plain C++: a
// few voices mixed in 16-bit mono at 44.1 kHz by the output's callback, and
// a thread of their own that opens the output when a sound comes and closes
// it after two seconds of silence. Opening a device costs tens of
// milliseconds on a desktop sound server, and it would fall on the first
// pawn of almost every move between two people; so the game's thread only
// hands the mixer a sound, under a lock held for a few instructions, and the
// keeper opens the device while the sound waits in its voice. The keeper
// sleeps until it is needed: an idle program uses no processor. Opening the
// device ahead of need, when a person's turn begins, would not do: a person
// thinks for longer than the output stays open, and keeping it open
// meanwhile would cost the processor what closing it saves.
#pragma once

#include <cstdint>
#include <vector>

#include "ecran/plateforme.h"

// A sound decoded for the mixer.
struct SonPf {
    std::vector<int16_t> echantillons;  // mono, at the mixer's rate
    uint64_t prochainDebut;             // the mixer's clock at which it may start again
};

enum : int {
    FREQUENCE_MIXEUR = 44100,  // samples a second
    NB_VOIX = 32,              // sounds at once, those waiting for their turn in a run included
};
enum : uint64_t {
    ECART_SONS = FREQUENCE_MIXEUR / 40,     // the least time between two starts of one sound, in samples: 25 ms
    RETENUE_SORTIE = 2 * FREQUENCE_MIXEUR,  // silence after the last sound before the output closes: 2 s
    ATTENTE_REESSAI = 5000,                 // milliseconds before an output that failed to open is tried again
};

// The device the mixer plays on: SDL's in the programs, a stand-in in tests.
struct SortieAudio {
    // Opens the device and starts its callback, which calls MixeSons; true
    // when it did. Runs on the keeper's thread, and may take long.
    bool (*ouvre)(void *donnee);
    // Stops the callback and closes the device; on the keeper's thread.
    void (*ferme)(void *donnee);
    // A clock in milliseconds, which spaces the tries of a failing device.
    uint64_t (*millisecondes)(void *donnee);
    // Runs the keeper's body on a thread of the output's own; false when none starts.
    bool (*lanceFil)(void (*corps)(), void *donnee);
    // Waits for the end of that thread.
    void (*attendFil)(void *donnee);
    void *donnee;
};

// Starts the keeper on that output and waits until it has opened it once;
// true when it did. Without an output no thread runs and every sound is
// silent. Later calls change nothing and give the first answer.
bool DemarreMixeur(const SortieAudio &sortie);
// Stops the keeper, which closes the output, and silences every voice: the
// programs at exit, tests between two outputs.
void ArreteMixeur();
// Starts the sound on a free voice and returns at once, the keeper opening
// the output meanwhile if it is closed. A sound started again within
// ECART_SONS of its last start waits until then. Nothing when every voice is
// taken, or when the output failed to open less than ATTENTE_REESSAI ago.
void LanceSon(SonPf *son);
// Silences every voice, playing or waiting to start.
void CoupeVoix();
// The output's callback: mixes the next n samples. Once RETENUE_SORTIE of
// silence has been mixed after the last sound, the keeper closes the output.
void MixeSons(int16_t *echantillons, int n);
// Waits until the keeper has done what it was asked for: the output open
// while sounds want it, closed once they no longer do.
void AttendGardien();
