// SPDX-License-Identifier: GPL-3.0-or-later
// Work on a worker thread. The main thread, which alone draws and handles
// the windows, starts a job, learns of its end through the platform's
// wake-up, and can ask it to stop and wait for it. The program may end while
// a job runs: the job is then stopped and waited for before the program's
// static objects go.
#pragma once

#include <atomic>
#include <thread>

#include "ecran/ecran.h"

// A job under way, from its start to the return of RejointFil.
struct Fil {
    Tache tache;
    std::atomic<bool> finie;
    std::thread fil;
};

// Starts the job on a worker thread; `reveil` is called there once the job has ended.
void LanceFil(Fil *fil, Tache tache, void (*reveil)());
// True once the job has ended; what it wrote is then visible to the main thread.
bool FilTermine(const Fil *fil);
// Asks the job to stop unless it has ended, and waits for the worker.
void RejointFil(Fil *fil);
