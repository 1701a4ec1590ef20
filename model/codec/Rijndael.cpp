#include "model/codec/Rijndael.h"

#include <algorithm>

namespace model {

namespace {

constexpr uint8_t Xtime(uint8_t x) {
    return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0));
}

constexpr uint8_t Mul(uint8_t a, uint8_t b) {
    uint8_t r = 0;
    while (b) {
        if (b & 1)
            r ^= a;
        a = Xtime(a);
        b >>= 1;
    }
    return r;
}

constexpr uint32_t Word(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
    return (uint32_t(b0) << 24) | (uint32_t(b1) << 16) | (uint32_t(b2) << 8) | uint32_t(b3);
}

constexpr uint32_t Ror8(uint32_t w) {
    return (w >> 8) | (w << 24);
}

// The S-boxes and the round tables: enc[k][x] is SubBytes then MixColumns of byte x in row k of a
// column; dec[k][x] the same for InvSubBytes and InvMixColumns.
struct Tables {
    std::array<uint8_t, 256> sbox{};
    std::array<uint8_t, 256> inverse{};
    std::array<std::array<uint32_t, 256>, 4> enc{};
    std::array<std::array<uint32_t, 256>, 4> dec{};
    constexpr Tables() {
        // The multiplicative inverse in GF(2^8) from logarithms to the generator 3.
        std::array<uint8_t, 256> exp{}, log{};
        uint8_t v = 1;
        for (int i = 0; i < 255; ++i) {
            exp[static_cast<size_t>(i)] = v;
            log[v] = static_cast<uint8_t>(i);
            v = static_cast<uint8_t>(v ^ Xtime(v));
        }
        for (int x = 0; x < 256; ++x) {
            uint8_t inv = x == 0 ? 0 : exp[static_cast<size_t>((255 - log[static_cast<size_t>(x)]) % 255)];
            // The affine map.
            uint8_t s = inv;
            uint8_t r = inv;
            for (int i = 0; i < 4; ++i) {
                r = static_cast<uint8_t>((r << 1) | (r >> 7));
                s ^= r;
            }
            s ^= 0x63;
            sbox[static_cast<size_t>(x)] = s;
            inverse[s] = static_cast<uint8_t>(x);
        }
        for (int x = 0; x < 256; ++x) {
            uint8_t s = sbox[static_cast<size_t>(x)];
            uint8_t i = inverse[static_cast<size_t>(x)];
            uint32_t e = Word(Mul(s, 2), s, s, Mul(s, 3));
            uint32_t d = Word(Mul(i, 14), Mul(i, 9), Mul(i, 13), Mul(i, 11));
            for (size_t k = 0; k < 4; ++k) {
                enc[k][static_cast<size_t>(x)] = e;
                dec[k][static_cast<size_t>(x)] = d;
                e = Ror8(e);
                d = Ror8(d);
            }
        }
    }
};

constexpr Tables kTables;

uint32_t SubWord(uint32_t w) {
    const auto& s = kTables.sbox;
    return Word(s[(w >> 24) & 0xff], s[(w >> 16) & 0xff], s[(w >> 8) & 0xff], s[w & 0xff]);
}

uint32_t RotWord(uint32_t w) {
    return (w << 8) | (w >> 24);
}

// InvMixColumns of one column word.
uint32_t InvMix(uint32_t w) {
    const auto& s = kTables.sbox;
    const auto& d = kTables.dec;
    // dec[] applies InvSubBytes first; the S-box in front cancels it.
    return d[0][s[w >> 24]] ^ d[1][s[(w >> 16) & 0xff]] ^ d[2][s[(w >> 8) & 0xff]] ^ d[3][s[w & 0xff]];
}

uint32_t Load(const uint8_t* p) {
    return Word(p[0], p[1], p[2], p[3]);
}

void Store(uint8_t* p, uint32_t w) {
    p[0] = uint8_t(w >> 24);
    p[1] = uint8_t(w >> 16);
    p[2] = uint8_t(w >> 8);
    p[3] = uint8_t(w);
}

// Whole rounds on a block of NB columns, forwards with the SubBytes/MixColumns tables or backwards
// (the equivalent inverse cipher) with the inverse tables and the inverse schedule.
template <size_t NB, bool Forward>
void Cipher(uint8_t* block, const uint32_t* rk, size_t rounds) {
    // Rows 1..3 shift by 1, 2, 3 columns; by 1, 3, 4 in a 256-bit block. Column c takes row r
    // from column c + shift (forwards) or c - shift (backwards).
    constexpr size_t k1 = 1, k2 = NB == 8 ? 3 : 2, k3 = NB == 8 ? 4 : 3;
    constexpr size_t m1 = Forward ? k1 : NB - k1, m2 = Forward ? k2 : NB - k2, m3 = Forward ? k3 : NB - k3;
    const auto& t = Forward ? kTables.enc : kTables.dec;
    const auto& last = Forward ? kTables.sbox : kTables.inverse;
    uint32_t a[NB], b[NB];
    for (size_t c = 0; c < NB; ++c)
        a[c] = Load(block + 4 * c) ^ rk[c];
    for (size_t round = 1; round < rounds; ++round) {
        rk += NB;
        for (size_t c = 0; c < NB; ++c) {
            b[c] = t[0][a[c] >> 24] ^ t[1][(a[(c + m1) % NB] >> 16) & 0xff] ^
                   t[2][(a[(c + m2) % NB] >> 8) & 0xff] ^ t[3][a[(c + m3) % NB] & 0xff] ^ rk[c];
        }
        for (size_t c = 0; c < NB; ++c)
            a[c] = b[c];
    }
    rk += NB;
    for (size_t c = 0; c < NB; ++c) {
        uint32_t w = Word(last[a[c] >> 24], last[(a[(c + m1) % NB] >> 16) & 0xff],
                          last[(a[(c + m2) % NB] >> 8) & 0xff], last[a[(c + m3) % NB] & 0xff]);
        Store(block + 4 * c, w ^ rk[c]);
    }
}

}  // namespace

Rijndael::Rijndael(std::span<const uint8_t> key, size_t blockBytes) {
    const size_t nk = key.size() / 4;
    bool sizesOk = (key.size() == 16 || key.size() == 24 || key.size() == 32) &&
                   (blockBytes == 16 || blockBytes == 24 || blockBytes == 32);
    if (!sizesOk)
        return;
    nb = blockBytes / 4;
    rounds = std::max(nb, nk) + 6;
    // Rows shift by 1, 2, 3 columns; by 1, 3, 4 in a 256-bit block.
    schedule.resize(nb * (rounds + 1));
    for (size_t i = 0; i < nk; ++i)
        schedule[i] = Load(&key[4 * i]);
    uint8_t rcon = 1;
    for (size_t i = nk; i < schedule.size(); ++i) {
        uint32_t t = schedule[i - 1];
        if (i % nk == 0) {
            t = SubWord(RotWord(t)) ^ (uint32_t(rcon) << 24);
            rcon = Xtime(rcon);
        } else if (nk > 6 && i % nk == 4) {
            t = SubWord(t);
        }
        schedule[i] = schedule[i - nk] ^ t;
    }
    inverseSchedule.resize(schedule.size());
    for (size_t round = 0; round <= rounds; ++round) {
        for (size_t c = 0; c < nb; ++c) {
            uint32_t w = schedule[(rounds - round) * nb + c];
            inverseSchedule[round * nb + c] = (round == 0 || round == rounds) ? w : InvMix(w);
        }
    }
    valid = true;
}

namespace {

// The rounds for the block size of nb columns.
template <bool Forward>
void CipherOf(size_t nb, uint8_t* block, const uint32_t* rk, size_t rounds) {
    if (nb == 4)
        Cipher<4, Forward>(block, rk, rounds);
    else if (nb == 6)
        Cipher<6, Forward>(block, rk, rounds);
    else
        Cipher<8, Forward>(block, rk, rounds);
}

}  // namespace

void Rijndael::EncryptBlock(uint8_t* block) const {
    if (valid)
        CipherOf<true>(nb, block, schedule.data(), rounds);
}

void Rijndael::DecryptBlock(uint8_t* block) const {
    if (valid)
        CipherOf<false>(nb, block, inverseSchedule.data(), rounds);
}

}  // namespace model
