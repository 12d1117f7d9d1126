// SPDX-License-Identifier: GPL-3.0-or-later
// Bit sets of the engine's boards: cell (x, y) of an N x N board is bit
// y * N + x. 6 x 6 and 8 x 8 fit one 64-bit word; 10 x 10 and 12 x 12 take a
// small array of words. Moves and flips are found by shifts and masks.
#pragma once

#include <cstdint>
#include <type_traits>

namespace moteur {

// Two, or three, 64-bit words, the low bits first.
template <int W>
struct Mots {
    uint64_t m[W] = {};
};

template <int W>
constexpr Mots<W> operator&(Mots<W> a, Mots<W> b) {
    for (int i = 0; i < W; i++)
        a.m[i] &= b.m[i];
    return a;
}
template <int W>
constexpr Mots<W> operator|(Mots<W> a, Mots<W> b) {
    for (int i = 0; i < W; i++)
        a.m[i] |= b.m[i];
    return a;
}
template <int W>
constexpr Mots<W> operator^(Mots<W> a, Mots<W> b) {
    for (int i = 0; i < W; i++)
        a.m[i] ^= b.m[i];
    return a;
}
template <int W>
constexpr Mots<W> operator~(Mots<W> a) {
    for (int i = 0; i < W; i++)
        a.m[i] = ~a.m[i];
    return a;
}
template <int W>
constexpr Mots<W> &operator|=(Mots<W> &a, Mots<W> b) {
    return a = a | b;
}
template <int W>
constexpr Mots<W> &operator&=(Mots<W> &a, Mots<W> b) {
    return a = a & b;
}
template <int W>
constexpr Mots<W> &operator^=(Mots<W> &a, Mots<W> b) {
    return a = a ^ b;
}
template <int W>
constexpr bool operator==(Mots<W> a, Mots<W> b) {
    for (int i = 0; i < W; i++)
        if (a.m[i] != b.m[i])
            return false;
    return true;
}

// Shifts towards the higher bits by k, 0 < k < 64.
template <int k>
constexpr uint64_t Monte(uint64_t a) {
    return a << k;
}
template <int k, int W>
constexpr Mots<W> Monte(Mots<W> a) {
    Mots<W> r{};
    for (int i = W - 1; i > 0; i--)
        r.m[i] = (a.m[i] << k) | (a.m[i - 1] >> (64 - k));
    r.m[0] = a.m[0] << k;
    return r;
}
// Shifts towards the lower bits by k, 0 < k < 64.
template <int k>
constexpr uint64_t Descend(uint64_t a) {
    return a >> k;
}
template <int k, int W>
constexpr Mots<W> Descend(Mots<W> a) {
    Mots<W> r{};
    for (int i = 0; i < W - 1; i++)
        r.m[i] = (a.m[i] >> k) | (a.m[i + 1] << (64 - k));
    r.m[W - 1] = a.m[W - 1] >> k;
    return r;
}

// Bits set, by the classic parallel sum: the library's builtin is a call on a baseline x86-64 build.
inline int Compte(uint64_t a) {
    a = a - ((a >> 1) & 0x5555555555555555ull);
    a = (a & 0x3333333333333333ull) + ((a >> 2) & 0x3333333333333333ull);
    a = (a + (a >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((a * 0x0101010101010101ull) >> 56);
}
template <int W>
int Compte(const Mots<W> &a) {
    int n = 0;
    for (int i = 0; i < W; i++)
        n += Compte(a.m[i]);
    return n;
}

constexpr bool Nul(uint64_t a) {
    return a == 0;
}
template <int W>
constexpr bool Nul(const Mots<W> &a) {
    uint64_t o = 0;
    for (int i = 0; i < W; i++)
        o |= a.m[i];
    return o == 0;
}

// The set holding cell i alone.
template <typename P>
constexpr P Singleton(int i) {
    if constexpr (std::is_same_v<P, uint64_t>) {
        return uint64_t{1} << i;
    } else {
        P r{};
        r.m[i >> 6] = uint64_t{1} << (i & 63);
        return r;
    }
}

constexpr bool Contient(uint64_t a, int i) {
    return (a >> i) & 1;
}
template <int W>
constexpr bool Contient(const Mots<W> &a, int i) {
    return (a.m[i >> 6] >> (i & 63)) & 1;
}

// Index of the lowest cell of a non-empty set.
inline int Premier(uint64_t a) {
    return __builtin_ctzll(a);
}
template <int W>
int Premier(const Mots<W> &a) {
    for (int i = 0; i < W - 1; i++)
        if (a.m[i])
            return 64 * i + __builtin_ctzll(a.m[i]);
    return 64 * (W - 1) + __builtin_ctzll(a.m[W - 1]);
}
// Removes the lowest cell of a non-empty set and returns its index.
template <typename P>
int Extrait(P &a) {
    int i = Premier(a);
    a ^= Singleton<P>(i);
    return i;
}
inline int Extrait(uint64_t &a) {
    int i = __builtin_ctzll(a);
    a &= a - 1;
    return i;
}

// The set type of an N x N board.
template <int N>
using Plan = std::conditional_t<(N * N <= 64), uint64_t, Mots<(N * N + 63) / 64>>;

// The cells of an N x N board for which f(x, y) holds.
template <int N, typename F>
constexpr Plan<N> Cellules(F f) {
    Plan<N> r{};
    for (int y = 0; y < N; y++)
        for (int x = 0; x < N; x++)
            if (f(x, y))
                r |= Singleton<Plan<N>>(y * N + x);
    return r;
}

// The fixed masks of one board size.
template <int N>
struct Masques {
    static constexpr Plan<N> tout = Cellules<N>([](int, int) { return true; });
    static constexpr Plan<N> sansColonne0 = Cellules<N>([](int x, int) { return x != 0; });
    static constexpr Plan<N> sansDerniere = Cellules<N>([](int x, int) { return x != N - 1; });
    static constexpr Plan<N> coins =
        Cellules<N>([](int x, int y) { return (x == 0 || x == N - 1) && (y == 0 || y == N - 1); });
    static constexpr Plan<N> bords =
        Cellules<N>([](int x, int y) { return x == 0 || y == 0 || x == N - 1 || y == N - 1; });
};

// One of the eight directions: a shift by its bit step, masked so that no run wraps round a side of the board.
// 0 east, 1 west, 2 south, 3 north, 4 south-east, 5 south-west, 6 north-east, 7 north-west.
template <int N, int d>
constexpr Plan<N> Decale(const Plan<N> &a) {
    if constexpr (d == 0)
        return Monte<1>(a) & Masques<N>::sansColonne0;
    if constexpr (d == 1)
        return Descend<1>(a) & Masques<N>::sansDerniere;
    if constexpr (d == 2)
        return Monte<N>(a) & Masques<N>::tout;
    if constexpr (d == 3)
        return Descend<N>(a);
    if constexpr (d == 4)
        return Monte<N + 1>(a) & Masques<N>::sansColonne0;
    if constexpr (d == 5)
        return Monte<N - 1>(a) & Masques<N>::sansDerniere;
    if constexpr (d == 6)
        return Descend<N - 1>(a) & Masques<N>::sansColonne0;
    return Descend<N + 1>(a) & Masques<N>::sansDerniere;
}

// A set with the cells next to it in any of the eight directions.
template <int N>
Plan<N> Entoure(const Plan<N> &a) {
    Plan<N> ligne = a | Decale<N, 0>(a) | Decale<N, 1>(a);
    return ligne | Decale<N, 2>(ligne) | Decale<N, 3>(ligne);
}

}  // namespace moteur
