// SPDX-License-Identifier: GPL-3.0-or-later
// The test port's input: events queued as the window system would deliver
// them, in the SDL port's own terms; the one piece of the test port that
// sees SDL. Only the test programs link this file.
#include "ecran/sdl/sdl_interne.h"
#include "port/port_essai.h"

namespace {

// Every injected event goes onto SDL's own event queue through here, so it is read back like one
// from the window system.
void Pousse(SDL_Event &e) {
    SDL_PushEvent(&e);
}

// A window event of a live window, as the window system would queue it.
void PousseFenetre(FenetrePf *fenetre, uint8_t genre, int donnee1, int donnee2) {
    // A window with no SDL window gets nothing queued; the event names its window by id, not by
    // pointer.
    if (!fenetre->sdl)
        return;
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = fenetre->id;
    e.window.event = genre;
    e.window.data1 = donnee1;
    e.window.data2 = donnee2;
    Pousse(e);
}

}  // namespace

void PfInjecteSouris(FenetrePf *fenetre, int type, int x, int y, uint32_t boutons) {
    if (!fenetre->sdl)
        return;
    SDL_Event e;
    SDL_zero(e);
    // A move carries the whole set of held buttons as a mask, while a press or release names one
    // button.
    if (type == MSG_SOURIS) {
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = fenetre->id;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = ((boutons & PF_MK_GAUCHE) ? SDL_BUTTON_LMASK : 0) |
                         ((boutons & PF_MK_MILIEU) ? SDL_BUTTON_MMASK : 0) |
                         ((boutons & PF_MK_DROIT) ? SDL_BUTTON_RMASK : 0);
    } else {
        // Any type other than a move or a left press is queued as a release.
        e.type = type == MSG_BOUTON_GAUCHE_BAS ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = fenetre->id;
        // When several bits are set, right wins over middle and middle over left: PF_MK_DROIT |
        // PF_MK_GAUCHE gives SDL_BUTTON_RIGHT.
        e.button.button = (boutons & PF_MK_DROIT)    ? SDL_BUTTON_RIGHT
                          : (boutons & PF_MK_MILIEU) ? SDL_BUTTON_MIDDLE
                                                     : SDL_BUTTON_LEFT;
        e.button.state = e.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        // Each injected press counts as a single click.
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    Pousse(e);
}

namespace {

void PousseTouche(FenetrePf *fenetre, const SDL_Keysym &touche) {
    if (!fenetre->sdl)
        return;
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_KEYDOWN;
    e.key.windowID = fenetre->id;
    e.key.state = SDL_PRESSED;
    e.key.keysym = touche;
    Pousse(e);
    // The same event is reused, so the release keeps the press's keysym and window; each key
    // injection is a full press and release.
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    Pousse(e);
}

}  // namespace

void PfInjecteTouche(FenetrePf *fenetre, int codeVirtuel, uint32_t modificateurs) {
    SDL_Keysym touche = ToucheDeVirtuel(codeVirtuel);
    // Shift and control are added to whatever modifiers the mapped keysym already has.
    touche.mod |= ((modificateurs & PF_MK_MAJ) ? KMOD_LSHIFT : 0) | ((modificateurs & PF_MK_CTRL) ? KMOD_LCTRL : 0);
    PousseTouche(fenetre, touche);
}

void PfInjecteToucheDisposee(FenetrePf *fenetre, char place, uint32_t symbole) {
    SDL_Keysym touche = {};
    // SDL's letter scancodes run in order, so 'C' gives SDL_SCANCODE_A + 2; symbole stands apart,
    // so a key's place and its symbol can differ.
    touche.scancode = static_cast<SDL_Scancode>(SDL_SCANCODE_A + (place - 'A'));
    touche.sym = static_cast<SDL_Keycode>(symbole);
    PousseTouche(fenetre, touche);
}

void PfInjecteTexte(FenetrePf *fenetre, const char *utf8) {
    if (!fenetre->sdl)
        return;
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_TEXTINPUT;
    e.text.windowID = fenetre->id;
    // Text longer than the event's fixed buffer is cut to fit and still ends in a terminator.
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    Pousse(e);
}

void PfInjecteFermeture(FenetrePf *fenetre) {
    PousseFenetre(fenetre, SDL_WINDOWEVENT_CLOSE, 0, 0);
}

void PfInjecteTraversee(FenetrePf *fenetre) {
    PousseFenetre(fenetre, SDL_WINDOWEVENT_ENTER, 0, 0);
    PousseFenetre(fenetre, SDL_WINDOWEVENT_LEAVE, 0, 0);
}

void PfInjecteDeplacement(FenetrePf *fenetre, int x, int y) {
    // The window is moved before the move is announced, so a reader of the event finds it already
    // there.
    if (fenetre->sdl)
        SDL_SetWindowPosition(fenetre->sdl, x, y);
    PousseFenetre(fenetre, SDL_WINDOWEVENT_MOVED, x, y);
}

void PfInjecteTaille(FenetrePf *fenetre, int largeur, int hauteur) {
    // Unlike a move, no window event is queued here by hand.
    if (fenetre->sdl)
        SDL_SetWindowSize(fenetre->sdl, largeur, hauteur);
}

void PfInjecteExposition(FenetrePf *fenetre) {
    PousseFenetre(fenetre, SDL_WINDOWEVENT_EXPOSED, 0, 0);
}

void PfInjecteChangementAffichage() {
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_DISPLAYEVENT;
    e.display.event = SDL_DISPLAYEVENT_ORIENTATION;
    Pousse(e);
}

void PfVideMessages() {
    postes.clear();
    // Pumping first brings events still pending with the system into SDL's queue, so the flush
    // removes them too.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    OublieDemandesFin();
}
