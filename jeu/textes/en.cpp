// SPDX-License-Identifier: GPL-3.0-or-later
// The English column of the game's texts.
#include "jeu/tables.h"

// The 27 rows follow the TEXTE_ enumeration in order, so a row added or moved shifts every later
// text. Rows 15 to 18 are the four reproaches, 19 is the refused undo, 24 and 25 are the labels of
// strengths 4 and 5, and 26 is the notice shown while a searching strength thinks. Strength labels
// are bare digits.
const char *const textes_jeu[NB_TEXTES_JEU] = {"VERSUS",
                                               "BOARD SIZE",
                                               "HUMAN",
                                               "COMPUTER",
                                               "1",
                                               "2",
                                               "3",
                                               "EXIT",
                                               "START",
                                               "Scores",
                                               "Pawns",
                                               "HELP",
                                               "UNDO",
                                               "win",
                                               "Draw game",
                                               "not possible here",
                                               "one should not cheat",
                                               "please to consult the assistance",
                                               "please to consult the occuliste",
                                               "impossible to cancel",
                                               "Player 1",
                                               "Player 2",
                                               "Pass a turn",
                                               "Clic to continue",
                                               "4",
                                               "5",
                                               "Thinking..."};

// The members are filled by position, so the seven strings must keep the order of TextesOptions'
// members: a program name, a version, a usage line, the help text, then three error texts. The
// usage line repeats the program name. The help keeps its descriptions aligned on one column,
// wrapping long ones onto indented lines, and each help line ends with its own line feed.
const TextesOptions textes_options = {
    "ok_en",
    "1.0",
    "ok_en [--zoom=N] [--plein-ecran] [--muet] [--help] [--version]",
    "Flipora, the Reversi game, in English.\n"
    "\n"
    "  --zoom=N, --zoom N  shows the window N times larger (N from 1 to 4); otherwise\n"
    "                      FLIPORA_ZOOM, then the size of the screen and the desktop's\n"
    "                      scale (GDK_SCALE, QT_SCALE_FACTOR)\n"
    "  --plein-ecran       opens the window full screen; F11 puts it there and back\n"
    "  --muet              starts without sound (the M key turns it off and on in the game)\n"
    "  --help              shows this help and exits\n"
    "  --version           shows the version and exits\n"
    "\n"
    "Exit statuses: 0 normal end; 1 out of memory; 2 a wait with no window;\n"
    "3 an image name or text too long; 4 no window, font, display or image;\n"
    "5 an invalid number box; 64 usage error.\n",
    "unknown option",
    "invalid zoom (1 to 4)",
    "missing value after"};
