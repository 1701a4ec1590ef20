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

struct Boxes {
    std::array<uint8_t, 256> sbox{};
    std::array<uint8_t, 256> inverse{};
    constexpr Boxes() {
        // The S-box: multiplicative inverse in GF(2^8) followed by the affine map.
        for (int x = 0; x < 256; ++x) {
            uint8_t inv = 0;
            if (x != 0) {
                for (int y = 1; y < 256; ++y) {
                    if (Mul(static_cast<uint8_t>(x), static_cast<uint8_t>(y)) == 1) {
                        inv = static_cast<uint8_t>(y);
                        break;
                    }
                }
            }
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
    }
};

const Boxes& Tables() {
    static const Boxes boxes;
    return boxes;
}

uint32_t SubWord(uint32_t w) {
    const auto& s = Tables().sbox;
    return (uint32_t(s[(w >> 24) & 0xff]) << 24) | (uint32_t(s[(w >> 16) & 0xff]) << 16) |
           (uint32_t(s[(w >> 8) & 0xff]) << 8) | uint32_t(s[w & 0xff]);
}

uint32_t RotWord(uint32_t w) {
    return (w << 8) | (w >> 24);
}

// Row shift offsets by block columns (4, 6, 8).
size_t Shift(size_t nb, size_t row) {
    if (nb == 8 && row >= 2)
        return row + 1;
    return row;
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
    schedule.resize(nb * (rounds + 1));
    for (size_t i = 0; i < nk; ++i) {
        schedule[i] = (uint32_t(key[4 * i]) << 24) | (uint32_t(key[4 * i + 1]) << 16) |
                      (uint32_t(key[4 * i + 2]) << 8) | uint32_t(key[4 * i + 3]);
    }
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
    valid = true;
}

void Rijndael::AddRoundKey(State& s, size_t round) const {
    for (size_t c = 0; c < nb; ++c) {
        uint32_t w = schedule[round * nb + c];
        s[4 * c] ^= uint8_t(w >> 24);
        s[4 * c + 1] ^= uint8_t(w >> 16);
        s[4 * c + 2] ^= uint8_t(w >> 8);
        s[4 * c + 3] ^= uint8_t(w);
    }
}

void Rijndael::ShiftRows(State& s, bool inverse) const {
    State t = s;
    for (size_t r = 1; r < 4; ++r) {
        size_t k = Shift(nb, r);
        for (size_t c = 0; c < nb; ++c) {
            size_t from = inverse ? (c + nb - k) % nb : (c + k) % nb;
            s[4 * c + r] = t[4 * from + r];
        }
    }
}

void Rijndael::EncryptBlock(uint8_t* block) const {
    if (!valid)
        return;
    const auto& sbox = Tables().sbox;
    State s{};
    std::copy(block, block + BlockBytes(), s.begin());
    AddRoundKey(s, 0);
    for (size_t round = 1; round <= rounds; ++round) {
        for (size_t i = 0; i < BlockBytes(); ++i)
            s[i] = sbox[s[i]];
        ShiftRows(s, false);
        if (round != rounds) {
            for (size_t c = 0; c < nb; ++c) {
                uint8_t* col = &s[4 * c];
                uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
                col[0] = Mul(a0, 2) ^ Mul(a1, 3) ^ a2 ^ a3;
                col[1] = a0 ^ Mul(a1, 2) ^ Mul(a2, 3) ^ a3;
                col[2] = a0 ^ a1 ^ Mul(a2, 2) ^ Mul(a3, 3);
                col[3] = Mul(a0, 3) ^ a1 ^ a2 ^ Mul(a3, 2);
            }
        }
        AddRoundKey(s, round);
    }
    std::copy(s.begin(), s.begin() + static_cast<long>(BlockBytes()), block);
}

void Rijndael::DecryptBlock(uint8_t* block) const {
    if (!valid)
        return;
    const auto& inv = Tables().inverse;
    State s{};
    std::copy(block, block + BlockBytes(), s.begin());
    AddRoundKey(s, rounds);
    for (size_t round = rounds; round-- > 0;) {
        ShiftRows(s, true);
        for (size_t i = 0; i < BlockBytes(); ++i)
            s[i] = inv[s[i]];
        AddRoundKey(s, round);
        if (round != 0) {
            for (size_t c = 0; c < nb; ++c) {
                uint8_t* col = &s[4 * c];
                uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
                col[0] = Mul(a0, 14) ^ Mul(a1, 11) ^ Mul(a2, 13) ^ Mul(a3, 9);
                col[1] = Mul(a0, 9) ^ Mul(a1, 14) ^ Mul(a2, 11) ^ Mul(a3, 13);
                col[2] = Mul(a0, 13) ^ Mul(a1, 9) ^ Mul(a2, 14) ^ Mul(a3, 11);
                col[3] = Mul(a0, 11) ^ Mul(a1, 13) ^ Mul(a2, 9) ^ Mul(a3, 14);
            }
        }
    }
    std::copy(s.begin(), s.begin() + static_cast<long>(BlockBytes()), block);
}

}  // namespace model
