// SPDX-License-Identifier: GPL-3.0-or-later
// The mixer's promises, on a stand-in output that the test mixes by hand:
// the mixer's time is the samples it has mixed, never the wall clock.
#include "ecran/sdl/mixeur.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "banc.h"
#include "ecran/son.h"

namespace {

struct Mixeur : ::testing::Test {
    void SetUp() override {
        DemarreSortieEssai();
    }
    void TearDown() override {
        ArreteMixeur();
    }
};

// The next n samples, as the output's callback gets them.
std::vector<int16_t> Mixe(uint64_t n) {
    std::vector<int16_t> e(n);
    MixeSons(e.data(), int(n));
    return e;
}

// Where the samples are not silence.
std::vector<uint64_t> Sonores(const std::vector<int16_t> &e) {
    std::vector<uint64_t> positions;
    for (size_t i = 0; i < e.size(); i++)
        if (e[i] != 0)
            positions.push_back(i);
    return positions;
}

// Mixes the silence that closes the output, and lets the keeper close it.
void FermeSortie() {
    Mixe(RETENUE_SORTIE);
    AttendGardien();
    ASSERT_FALSE(sortieEssai.ouverte);
}

TEST_F(Mixeur, UnSonRelanceAttendVingtCinqMillisecondesApresSonDernierDebut) {
    SonPf tic{{1000}, 0};
    for (int i = 0; i < 3; i++)
        LanceSon(&tic);
    EXPECT_EQ(Sonores(Mixe(3 * ECART_SONS)), (std::vector<uint64_t>{0, ECART_SONS, 2 * ECART_SONS}));
}

TEST_F(Mixeur, TrenteDeuxVoixAuPlusEtUneVoixFinieResert) {
    std::vector<SonPf> sons(NB_VOIX + 1, SonPf{{100}, 0});
    for (SonPf &son : sons)
        LanceSon(&son);
    EXPECT_EQ(Mixe(1)[0], 100 * NB_VOIX);
    LanceSon(&sons.back());
    EXPECT_EQ(Mixe(1)[0], 100);
}

TEST_F(Mixeur, MuetCoupeCeQuiJoueEtCeQuiAttendSonTour) {
    SonPf tic{std::vector<int16_t>(10, 1000), 0};
    JoueSon(&tic);
    JoueSon(&tic);  // waits its turn, 25 ms on
    Mixe(5);
    BasculeSon();
    JoueSon(&tic);
    EXPECT_EQ(Sonores(Mixe(3 * ECART_SONS)), std::vector<uint64_t>{});
    BasculeSon();
    ASSERT_TRUE(SonActif());
    JoueSon(&tic);
    EXPECT_EQ(Sonores(Mixe(10)).size(), 10u);
}

// A sound, 2.4 s of silence (the output closes), a sound again: the output
// stays open until two seconds after the second one ends, not less.
TEST_F(Mixeur, LaSortieFermeDeuxSecondesApresLeDernierSonMemeRouverte) {
    SonPf tic{std::vector<int16_t>(100, 1000), 0};
    LanceSon(&tic);
    Mixe(100 + RETENUE_SORTIE + FREQUENCE_MIXEUR * 4 / 10);
    AttendGardien();
    EXPECT_EQ(sortieEssai.fermetures, 1);
    LanceSon(&tic);
    AttendGardien();
    ASSERT_TRUE(sortieEssai.ouverte) << "the next sound opens it again";
    Mixe(100 + RETENUE_SORTIE - 1);
    AttendGardien();
    EXPECT_TRUE(sortieEssai.ouverte) << "closed before two seconds of silence";
    Mixe(1);
    AttendGardien();
    EXPECT_FALSE(sortieEssai.ouverte);
    EXPECT_EQ(sortieEssai.essais, 2);
}

TEST_F(Mixeur, LeSonQuiRouvreLaSortieRevientAvantElleEtSEntendApres) {
    FermeSortie();
    SonPf tic{{1000}, 0};
    RetientOuverture(true);
    LanceSon(&tic);
    bool ouverteAuRetour = sortieEssai.ouverte;
    RetientOuverture(false);
    AttendGardien();
    EXPECT_FALSE(ouverteAuRetour) << "the game's thread waited for the output to open";
    EXPECT_TRUE(sortieEssai.ouverte);
    EXPECT_NE(sortieEssai.fil, std::this_thread::get_id());
    EXPECT_EQ(Mixe(1)[0], 1000);
}

TEST_F(Mixeur, UneSortieQuiNeSOuvrePlusNEstReessayeeQueToutesLesCinqSecondes) {
    FermeSortie();
    SonPf tic{{1000}, 0}, toc{{1000}, 0};
    sortieEssai.refuse = true;
    LanceSon(&tic);
    AttendGardien();
    EXPECT_EQ(sortieEssai.essais, 2);
    sortieEssai.millisecondes += ATTENTE_REESSAI - 1;
    for (int i = 0; i < 10; i++)  // the pawns a move turns over
        LanceSon(&tic);
    AttendGardien();
    EXPECT_EQ(sortieEssai.essais, 2);
    sortieEssai.millisecondes += 1;
    sortieEssai.refuse = false;
    LanceSon(&toc);
    AttendGardien();
    EXPECT_EQ(sortieEssai.essais, 3);
    EXPECT_EQ(Mixe(1)[0], 1000) << "heard once the output opens again";
}

}  // namespace
