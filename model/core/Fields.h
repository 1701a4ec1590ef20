#pragma once
// One description per persistent type: the list of its fields, each marked saved or not.
//
// A type describes itself with a member template
//
//     template <class V> void Describe(V& v) {
//         Base::Describe(v);                     // derived types describe their base first
//         v("characterNumber", characterNumber, Persist::NotSaved);
//         v("injured", injured, Persist::Saved);
//     }
//
// and every walker (the binary save format, the copy of catalogue fields onto a loaded card, the
// JSON form, equality in tests) visits that one list. A visitor is any callable taking
// (const char* name, T& field, Persist persist); field types are int32_t, bool, float, double,
// std::string, enums, std::vector of those, and nested types that have their own Describe.

#include <type_traits>

namespace model {

// Whether a field is part of the saved form of its object.
enum class Persist { Saved, NotSaved };

// True for types that describe their fields.
template <class T, class = void>
struct IsDescribed : std::false_type {};

struct NullFieldVisitor {
    template <class F>
    void operator()(const char*, F&, Persist) {}
};

template <class T>
struct IsDescribed<T, std::void_t<decltype(std::declval<T&>().Describe(std::declval<NullFieldVisitor&>()))>>
    : std::true_type {};

template <class T>
inline constexpr bool IsDescribedV = IsDescribed<T>::value;

}  // namespace model
