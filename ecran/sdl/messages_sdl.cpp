// SPDX-License-Identifier: GPL-3.0-or-later
// The message queue: SDL events become messages one at a time, and waiting
// blocks in SDL so that an idle program uses no processor. The requests to
// end (a window's close, the platform's quit) are noted as SDL receives
// them: SDL's queue holds at most 65,535 events and drops what comes once it
// is full, close requests included.
#include <algorithm>
#include <cstdlib>

#include "sdl_interne.h"

std::deque<Message> postes;
uint32_t typeReveil = 0;

namespace {

// The close requests (by window id) and quit requests (id 0) SDL has
// received and the queue has not yet handed over, oldest first.
std::vector<uint32_t> demandesFin;

bool EstDemandeFin(const SDL_Event &e, uint32_t *id) {
    if (e.type == SDL_QUIT) {
        *id = 0;
        return true;
    }
    *id = e.window.windowID;
    return e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE;
}

// Called on the thread that sends the event: the window system's run on the
// main thread, which alone sends these two; a worker's wake-up is only looked at.
int NoteDemandeFin(void *, SDL_Event *e) {
    uint32_t id;
    if (EstDemandeFin(*e, &id))
        demandesFin.push_back(id);
    return 1;
}

// Requests that SDL's full queue dropped: once the queue is empty, those
// still noted will never come out of it.
void RecupereDemandesPerdues() {
    for (uint32_t id : demandesFin) {
        FenetrePf *f = id == 0 ? nullptr : FenetreDeId(id);
        if (id == 0 || f)
            postes.push_back(Message{f, id == 0 ? MSG_QUITTE : MSG_FERME, 0, 0});
    }
    demandesFin.clear();
}

// One SDL event, waiting for it no longer than `delai` ms (for ever when
// negative); false when none came.
bool PrendEvenement(SDL_Event *e, int delai) {
    if (SDL_PollEvent(e))
        return true;
    RecupereDemandesPerdues();
    if (!postes.empty() || delai == 0)
        return false;
    return delai < 0 ? SDL_WaitEvent(e) != 0 : SDL_WaitEventTimeout(e, delai) != 0;
}

// Moves SDL's events into the message queue until it holds one; SDL events
// the toolkit has no use for are dropped on the way, so that "a message is
// waiting" never means an event that would then be thrown away. Windows
// exposed or resized meanwhile are painted again at once.
bool Remplit(int delai) {
    const uint32_t limite = SDL_GetTicks() + static_cast<uint32_t>(std::max(delai, 0));
    while (postes.empty()) {
        SDL_Event e;
        const int reste = delai <= 0 ? delai : std::max(0, static_cast<int>(limite - SDL_GetTicks()));
        bool pris = PrendEvenement(&e, reste);
        RepeintFenetres();
        if (!pris)
            return !postes.empty();
        Message m;
        if (Traduit(e, &m))
            postes.push_back(m);
    }
    return true;
}

// A close or quit request that could end the program now: the quit
// request, or a close request for the only window, or Escape pressed there.
bool FinDemandee() {
    SDL_PumpEvents();
    if (std::find(demandesFin.begin(), demandesFin.end(), 0u) != demandesFin.end())
        return true;
    if (fenetres.size() != 1)
        return false;
    if (std::find(demandesFin.begin(), demandesFin.end(), fenetres[0]->id) != demandesFin.end())
        return true;
    SDL_Event touches[64];
    int n = SDL_PeepEvents(touches, 64, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN);
    for (int i = 0; i < n; i++)
        if (VirtuelDeTouche(touches[i].key.keysym) == 0x1B && FenetreDeId(touches[i].key.windowID))
            return true;
    return false;
}

}  // namespace

void PrepareMessages() {
    typeReveil = SDL_RegisterEvents(1);
    SDL_AddEventWatch(NoteDemandeFin, nullptr);
}

void DemandeFinLue(const SDL_Event &e) {
    uint32_t id;
    if (!EstDemandeFin(e, &id))
        return;
    auto d = std::find(demandesFin.begin(), demandesFin.end(), id);
    if (d != demandesFin.end())
        demandesFin.erase(d);
}

void NoteFermeture(uint32_t id) {
    demandesFin.push_back(id);
}

void OublieDemandesFin() {
    demandesFin.clear();
}

bool PfMessageEnAttente() {
    return Remplit(0);
}

void PfAttendMessage() {
    while (!Remplit(-1)) {}
}

bool PfAttendMessageAvant(int millisecondes) {
    return Remplit(std::max(millisecondes, 1));
}

void PfPrendMessage(Message *message) {
    while (!Remplit(-1)) {}
    *message = postes.front();
    postes.pop_front();
}

void PfPosteMessage(const Message &message) {
    if (message.type == MSG_QUITTE || (message.fenetre && message.fenetre->sdl))
        postes.push_back(message);
}

void PfTraduitMessage(const Message &message) {
    if (message.type != MSG_TOUCHE)
        return;
    uint32_t v = message.param1;
    if (v == 0x08 || v == 0x09 || v == 0x0D || v == 0x1B)
        postes.push_front(Message{message.fenetre, MSG_CARACTERE, v, message.param2});
}

// SDL_PushEvent may be called from any thread.
void PfReveille() {
    SDL_Event e;
    SDL_zero(e);
    e.type = typeReveil;
    SDL_PushEvent(&e);
}

// The pauses of a move's animation are all a game between two computer
// sides lets the platform have until its end: a player who closes the
// window or presses Escape then means to quit, and does at once. Windows
// exposed or resized meanwhile are painted again; the pointer's motion,
// which nobody reads before the game ends, is let go so that it cannot fill
// the queue; other input stays queued.
void PfDort(int millisecondes) {
    SDL_Delay(static_cast<uint32_t>(millisecondes));
    if (FinDemandee())
        exit(0);
    SDL_FlushEvent(SDL_MOUSEMOTION);
    RepeintFenetres();
}
