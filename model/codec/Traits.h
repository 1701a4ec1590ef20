/*
 * Compile-time tests that tell vectors, maps and shared pointers apart and decide, recursively
 * through containers, whether a type can be archived. The shape tests match the plain type only,
 * so a const or reference type answers false.
 */
#pragma once
// Shape traits shared by the binary and JSON archives.

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "model/core/Fields.h"

namespace model {

class BaseCard;

namespace codec_traits {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};

template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

// Declared ahead of its definition so that kEncodable can name it and the map case below can in
// turn use kEncodable on its values.
template <class T>
struct Encodable;

// Whether an archive can write and read a value of type T.
template <class T>
inline constexpr bool kEncodable = Encodable<T>::value;

template <class T>
struct Encodable : std::bool_constant<std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                                      std::is_same_v<T, std::string> || IsDescribedV<T>> {};
template <class T, class A>
struct Encodable<std::vector<T, A>> : Encodable<T> {};
template <class K, class V, class C, class A>
struct Encodable<std::map<K, V, C, A>> : std::bool_constant<(std::is_integral_v<K> || std::is_enum_v<K> ||
                                                             std::is_same_v<K, std::string>)&&kEncodable<V>> {
};
// The pointee is not put through Encodable, so a pointer to a number is not accepted merely
// because numbers are.
template <class T>
struct Encodable<std::shared_ptr<T>> : std::bool_constant<std::is_same_v<T, BaseCard> || IsDescribedV<T>> {};

// Depends on T, so a static_assert on it fires only when the template branch holding it is
// instantiated.
template <class T>
inline constexpr bool kAlwaysFalse = false;

}  // namespace codec_traits
}  // namespace model
