/*
 * Supplies the game's random numbers, either from a seeded engine or from a script of expected
 * draws, behind one replaceable current source. Random forwards each draw to that source and
 * creates a randomly seeded one when none is set. Replacing the source affects every later draw
 * made through Random.
 */
#include "model/core/Random.h"

#include <stdexcept>

namespace model {

SeededRandom::SeededRandom(uint64_t seed) : engine(seed) {}

int SeededRandom::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without touching the engine, so it does not advance the sequence; the
    // distribution below also requires its lower bound not to exceed its upper.
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    std::uniform_int_distribution<int64_t> dist(minInclusive, int64_t(maxExclusive) - 1);
    return int(dist(engine));
}

// The shift keeps the top 24 of 64 bits, at most 16777215, which a float holds exactly, so all
// ones divide to exactly 1.
float SeededRandom::Value() {
    // 24 random bits over 2^24 - 1 reaches both ends of [0, 1].
    return float(engine() >> 40) / float((1u << 24) - 1);
}

namespace {
std::string RangeText(int minInclusive, int maxExclusive) {
    return "[" + std::to_string(minInclusive) + ", " + std::to_string(maxExclusive) + ")";
}
}  // namespace

ScriptedRandom& ScriptedRandom::Ints(int minInclusive, int maxExclusive, std::initializer_list<int> answers) {
    bool empty = maxExclusive <= minInclusive;
    // Answers are checked and queued one at a time: Ints(0, 3, {1, 5}) queues 1 and then throws on
    // 5.
    for (int v : answers) {
        if ((empty && v != minInclusive) || (!empty && (v < minInclusive || v >= maxExclusive))) {
            throw std::invalid_argument("scripted random: " + std::to_string(v) + " outside " +
                                        RangeText(minInclusive, maxExclusive));
        }
        script.push_back(IntAnswer{minInclusive, maxExclusive, v});
    }
    return *this;
}

ScriptedRandom& ScriptedRandom::Floats(std::initializer_list<float> values) {
    // Values are not checked here; one outside [0, 1] throws when Value draws it.
    for (float v : values)
        script.emplace_back(v);
    return *this;
}

int ScriptedRandom::Range(int minInclusive, int maxExclusive) {
    if (script.empty() || !std::holds_alternative<IntAnswer>(script.front())) {
        throw std::logic_error("scripted random: unexpected integer draw in " +
                               RangeText(minInclusive, maxExclusive));
    }
    IntAnswer next = std::get<IntAnswer>(script.front());
    // A mismatch throws before the entry is removed, so it stays at the front and nothing is
    // logged.
    if (next.minInclusive != minInclusive || next.maxExclusive != maxExclusive) {
        throw std::logic_error("scripted random: integer draw in " + RangeText(minInclusive, maxExclusive) +
                               " where the script answers one in " +
                               RangeText(next.minInclusive, next.maxExclusive));
    }
    script.pop_front();
    log.push_back({false, minInclusive, maxExclusive, double(next.answer)});
    return next.answer;
}

float ScriptedRandom::Value() {
    if (script.empty() || !std::holds_alternative<float>(script.front())) {
        throw std::logic_error("scripted random: unexpected float draw");
    }
    float v = std::get<float>(script.front());
    script.pop_front();
    if (v < 0.f || v > 1.f) {
        throw std::logic_error("scripted random: float outside [0, 1]");
    }
    log.push_back({true, 0, 0, double(v)});
    return v;
}

namespace {
std::shared_ptr<RandomSource>& Current() {
    static std::shared_ptr<RandomSource> current;
    return current;
}
}  // namespace

RandomSource& Random::Source() {
    auto& current = Current();
    // Creation waits for the first draw, which is why setting a null source is enough to get a
    // fresh generator.
    if (!current) {
        current = std::make_shared<SeededRandom>(std::random_device{}());
    }
    return *current;
}

void Random::SetSource(std::shared_ptr<RandomSource> source) {
    Current() = std::move(source);
}

std::shared_ptr<RandomSource> Random::ExchangeSource(std::shared_ptr<RandomSource> source) {
    // Does not create a source, so null can be returned; handing that null back later restores the
    // unset state.
    std::shared_ptr<RandomSource> previous = std::move(Current());
    Current() = std::move(source);
    return previous;
}

}  // namespace model
