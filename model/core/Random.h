#pragma once
// The one random generator of the game. Every draw goes through Random so tests can script it.
// Semantics are the engine's: an integer range excludes its upper bound, a float lies in [0, 1].

#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <variant>
#include <vector>

namespace model {

// A source of uniform draws.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // A uniform float in [0, 1].
    virtual float Value() = 0;
};

// A seedable Mersenne Twister.
class SeededRandom : public RandomSource {
  public:
    explicit SeededRandom(uint64_t seed);
    int Range(int minInclusive, int maxExclusive) override;
    float Value() override;

  private:
    std::mt19937_64 engine;
};

// Answers draws from a script, in order; a draw that does not match the script throws. Each integer entry
// names the range it answers, and a draw asking any other range fails, so a script pins both the order
// and the ranges of the draws.
class ScriptedRandom : public RandomSource {
  public:
    struct Draw {
        bool isFloat;
        int minInclusive;
        int maxExclusive;
        double answer;
    };

    ScriptedRandom() = default;
    // Queue integer answers, each for one draw from [minInclusive, maxExclusive) (an empty range answers
    // its minInclusive). Throws when an answer lies outside its range.
    ScriptedRandom& Ints(int minInclusive, int maxExclusive, std::initializer_list<int> answers);
    // Queue one integer answer.
    ScriptedRandom& Int(int minInclusive, int maxExclusive, int answer) {
        return Ints(minInclusive, maxExclusive, {answer});
    }
    // Queue float answers.
    ScriptedRandom& Floats(std::initializer_list<float> values);
    int Range(int minInclusive, int maxExclusive) override;
    float Value() override;
    // Draws not yet consumed.
    size_t Remaining() const { return script.size(); }
    // Every draw made so far, with the range that was asked.
    const std::vector<Draw>& Log() const { return log; }

  private:
    struct IntAnswer {
        int minInclusive;
        int maxExclusive;
        int answer;
    };
    std::deque<std::variant<IntAnswer, float>> script;
    std::vector<Draw> log;
};

// Static front to the current source.
class Random {
  public:
    static int Range(int minInclusive, int maxExclusive) {
        return Source().Range(minInclusive, maxExclusive);
    }
    // A random integer from a to b, both ends included.
    static int RangeInclusive(int a, int b) { return Source().Range(a, b + 1); }
    static float Value() { return Source().Value(); }
    static RandomSource& Source();
    // Replace the source; nullptr restores a fresh unseeded generator.
    static void SetSource(std::shared_ptr<RandomSource> source);
    // Replace the source and answer the one it replaces (possibly null).
    static std::shared_ptr<RandomSource> ExchangeSource(std::shared_ptr<RandomSource> source);
};

// Lends a generator to the code that draws through Random for the lifetime of the scope, then puts
// back the source that was current (an operation given its generator runs the simulation with it).
class BorrowedRandom {
  public:
    explicit BorrowedRandom(RandomSource& source)
        : previous(Random::ExchangeSource(std::shared_ptr<RandomSource>(&source, [](RandomSource*) {}))) {}
    ~BorrowedRandom() { Random::ExchangeSource(std::move(previous)); }
    BorrowedRandom(const BorrowedRandom&) = delete;
    BorrowedRandom& operator=(const BorrowedRandom&) = delete;

  private:
    std::shared_ptr<RandomSource> previous;
};

// Installs a source for the lifetime of the scope (tests).
class ScopedRandom {
  public:
    explicit ScopedRandom(std::shared_ptr<RandomSource> source) { Random::SetSource(std::move(source)); }
    ~ScopedRandom() { Random::SetSource(nullptr); }
    ScopedRandom(const ScopedRandom&) = delete;
    ScopedRandom& operator=(const ScopedRandom&) = delete;
};

}  // namespace model
