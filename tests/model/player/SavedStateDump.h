/*
 * Turns a player's state into one string, so that two states can be compared as plain text and a
 * difference shows up under the name of its part. DumpSavedState goes through the parts in a fixed
 * order and sends them all to the stream of a single SavedDump. For described objects the work is
 * recursive: Write passes the dump to the object's Describe, which hands fields back to
 * operator(), and that calls Write again for the values to be kept.
 */
#pragma once
// A text of every saved field of the player state, to compare two states field by field.

#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "model/cards/CardKinds.h"
#include "model/core/Fields.h"
#include "model/player/PlayerController.h"
#include "model/show/Show.h"

namespace model::testing {

// Lets Write choose its list branch at compile time; the specialisation matches a vector with any
// element type and allocator, but not a const vector.
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// Writes the saved fields of described objects, recursively.
class SavedDump {
  public:
    // Fields with another Persist value leave no trace, so two states that differ only in those
    // give the same text.
    template <class F>
    void operator()(const char* name, F& field, Persist persist) {
        if (persist != Persist::Saved)
            return;
        out << name << '=';
        Write(field);
        out << ';';
    }

    // The order of the branches matters: bool and floating types are arithmetic too, and in the
    // integer branch 2.5 would be written as 2.
    template <class F>
    void Write(F& value) {
        if constexpr (std::is_same_v<F, bool>) {
            out << (value ? "true" : "false");
        } else if constexpr (std::is_floating_point_v<F>) {
            // Hexadecimal notation keeps the value exact, so two numbers that differ in their last
            // bit give different texts, which rounded decimals could hide.
            char text[64];
            std::snprintf(text, sizeof text, "%a", static_cast<double>(value));
            out << text;
        } else if constexpr (std::is_arithmetic_v<F>) {
            // The cast makes one-byte integers come out as digits; the stream would write them as
            // characters.
            out << static_cast<long long>(value);
        } else if constexpr (std::is_enum_v<F>) {
            out << "#" << static_cast<long long>(value);
        } else if constexpr (std::is_same_v<F, std::string>) {
            out << '"' << value << '"';
        } else if constexpr (IsSharedPtr<F>::value) {
            if (!value) {
                out << "null";
            } else if constexpr (std::is_base_of_v<BaseCard, typename F::element_type>) {
                // The lambda is compiled for the card types WithKind passes, and that type selects
                // the Write that runs. The type name goes first so that cards of different kinds
                // with equal fields still differ. Such names depend on the compiler, so texts are
                // comparable within one build.
                WithKind(static_cast<BaseCard&>(*value), [&](auto& card) {
                    out << typeid(card).name();
                    Write(card);
                });
            } else {
                Write(*value);
            }
        } else if constexpr (IsVector<F>::value) {
            out << '[';
            // The elements of vector<bool> are temporary proxies that cannot bind to the auto& of
            // the general loop. True and false are written as [tf].
            if constexpr (std::is_same_v<F, std::vector<bool>>) {
                for (bool b : value)
                    out << (b ? 't' : 'f');
            } else {
                for (auto& element : value) {
                    Write(element);
                    out << ',';
                }
            }
            out << ']';
        } else if constexpr (IsDescribedV<F>) {
            out << '{';
            value.Describe(*this);
            out << '}';
        } else {
            // The condition depends on F, so it stops the build only when a field type reaches
            // this branch.
            static_assert(sizeof(F) == 0, "field type not handled by the dump");
        }
    }

    std::string Text() const { return out.str(); }
    std::ostringstream out;
};

// Every saved part of the player state, one line per part.
inline std::string DumpSavedState(PlayerController& player) {
    SavedDump d;
    auto line = [&](const char* name) { d.out << '\n' << name << ": "; };
    line("scalars");
    d.out << player.Year() << ',' << player.Month() << ',' << player.StartYear() << ',' << player.Federation()
          << ',' << player.Commissioner() << ',' << player.ColorScheme() << ',' << player.Cash() << ','
          << player.Tokens() << ',' << player.Gimmicks();
    line("calendar");
    d.Write(player.Calendar());
    line("cards");
    // Write takes a non-const reference, which a temporary could not bind to, so the list gets a
    // name first.
    auto cards = player.MyCards();
    d.Write(cards);
    line("shows");
    d.Write(player.MyShows);
    line("gimmicks");
    for (const auto& [character, id] : player.MyGimmicks)
        d.out << character << "->" << id << ',';
    line("favourites");
    d.Write(player.FavoriteCards);
    d.Write(player.Favorite2Cards);
    line("loans");
    d.Write(player.Fed1RosterCards);
    d.Write(player.Fed2RosterCards);
    line("awards");
    // The reference is not const because IsVector does not match a const vector, and Write would
    // then miss its list branch.
    for (auto& [yearIndex, ids] : player.Awards) {
        d.out << yearIndex << "->";
        d.Write(ids);
    }
    line("achievements");
    for (const auto& [type, achievement] : player.MyAchievements) {
        d.out << static_cast<int>(type) << "->";
        d.Write(*achievement);
    }
    line("champions");
    // The loop runs over pointers, so no card pointer is copied. A champion is written as its card
    // id and an empty slot as -1; slots holding different objects with the same id therefore
    // compare equal.
    for (const auto* slot : {&player.titleChampion, &player.worldChampion, &player.ladiesChampion,
                             &player.cruiserChampion, &player.tagChampions[0], &player.tagChampions[1]}) {
        d.out << (*slot ? (*slot)->id : -1) << ',';
    }
    return d.Text();
}

}  // namespace model::testing
