// SPDX-License-Identifier: GPL-3.0-or-later
// The text format of positions that Othello programs share, and cell names.
#include <cstring>

#include "jeu/moteur/moteur.h"

namespace {

// The board size whose cell count is n, or 0.
int TailleDe(size_t n) {
    // Only even sizes from 6 up to MOTEUR_TAILLE_MAX are tried, so 64 cells give 8 while 49 give
    // 0.
    for (int taille = 6; taille <= MOTEUR_TAILLE_MAX; taille += 2)
        if (n == static_cast<size_t>(taille * taille))
            return taille;
    return 0;
}

int Camp(char c) {
    if (c == 'X' || c == 'x' || c == '*')
        return -1;
    if (c == 'O' || c == 'o')
        return 1;
    return 0;
}

}  // namespace

bool LitPosition(const char *ligne, PositionMoteur *position, const char **raison) {
    // The line ends at its first ';', carriage return or line feed, and any blanks just before
    // that end are trimmed.
    size_t fin = strcspn(ligne, ";\r\n");
    while (fin > 0 && (ligne[fin - 1] == ' ' || ligne[fin - 1] == '\t'))
        fin--;
    size_t cases = strcspn(ligne, " \t");
    if (cases > fin)
        cases = fin;
    int taille = TailleDe(cases);
    if (taille == 0) {
        *raison = "the board needs 36, 64, 100 or 144 cells";
        return false;
    }
    size_t trait = cases;
    while (trait < fin && (ligne[trait] == ' ' || ligne[trait] == '\t'))
        trait++;
    // There must be at least one blank after the cells and exactly one side character ending the
    // line: "… X" passes, but "…X" and "… XO" fail.
    if (trait == cases || trait + 1 != fin || Camp(ligne[trait]) == 0) {
        *raison = "the side to move, X or O, must follow the cells after a space";
        return false;
    }
    // The position is built in a local copy, so a rejected line leaves *position unchanged; cells
    // beyond the board size stay 0.
    PositionMoteur p = {};
    p.taille = taille;
    p.trait = Camp(ligne[trait]);
    for (int i = 0; i < taille * taille; i++) {
        char c = ligne[i];
        if (c != '-' && c != '.' && Camp(c) == 0) {
            *raison = "a cell is neither X, O nor -";
            return false;
        }
        // Cells are read row after row: with size 8, character 10 goes to column 2, row 1.
        p.cases[i % taille][i / taille] = static_cast<int8_t>(Camp(c));
    }
    *position = p;
    return true;
}

// texte needs n + 3 chars, which is 67 for size 8; any side that is not negative is written as O.
void EcritPosition(const PositionMoteur &position, char *texte) {
    int n = position.taille * position.taille;
    for (int i = 0; i < n; i++) {
        int v = position.cases[i % position.taille][i / position.taille];
        texte[i] = v < 0 ? 'X' : v > 0 ? 'O' : '-';
    }
    texte[n] = ' ';
    texte[n + 1] = position.trait < 0 ? 'X' : 'O';
    texte[n + 2] = '\0';
}

// The column letter counts from a and the row from 1, so (2, 9) gives c10; a cell outside the grid
// writes pass.
void NommeCase(int x, int y, char *nom) {
    if (x < 0 || y < 0 || x >= MOTEUR_TAILLE_MAX || y >= MOTEUR_TAILLE_MAX) {
        memcpy(nom, "pass", 5);
        return;
    }
    int k = 0;
    nom[k++] = static_cast<char>('a' + x);
    if (y + 1 >= 10)
        nom[k++] = '1';
    nom[k++] = static_cast<char>('0' + (y + 1) % 10);
    nom[k] = '\0';
}
