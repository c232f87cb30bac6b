// Field, operation and routine tables of component classes, addressed by name: delayed calls,
// timed routines, button bindings and scenario scripts reach components through them.
#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/image.h"
#include "engine/object_ref.h"
#include "engine/routine.h"

namespace engine {

class Component;

// A field's value as scripts see it.
using Value = std::variant<std::monostate, double, bool, std::string, ObjectRef>;

std::string ToText(const Value& value);
std::optional<double> ToNumber(const Value& value);

// Enumerations reachable by name specialise this with a `names` array in declaration order.
template <class E>
struct EnumNames;

template <class T, class = void>
struct HasEnumNames : std::false_type {};
template <class T>
struct HasEnumNames<T, std::void_t<decltype(EnumNames<T>::names)>> : std::true_type {};

// How one field type converts to and from a Value.
template <class T, class = void>
struct FieldTraits;

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static Value Get(const T& v) { return static_cast<double>(v); }
  // An integer field takes only a whole number within its range.
  static bool Set(T& v, const Value& in) {
    auto n = ToNumber(in);
    if (!n) return false;
    if constexpr (std::is_integral_v<T>) {
      if (!(*n >= static_cast<double>(std::numeric_limits<T>::min()) &&
            *n < static_cast<double>(std::numeric_limits<T>::max()) + 1.0 && *n == std::floor(*n)))
        return false;
    }
    v = static_cast<T>(*n);
    return true;
  }
};
template <>
struct FieldTraits<bool> {
  static Value Get(const bool& v) { return v; }
  static bool Set(bool& v, const Value& in);
};
template <>
struct FieldTraits<std::string> {
  static Value Get(const std::string& v) { return v; }
  static bool Set(std::string& v, const Value& in) {
    v = ToText(in);
    return true;
  }
};
template <>
struct FieldTraits<ObjectRef> {
  static Value Get(const ObjectRef& v) { return v; }
  static bool Set(ObjectRef& v, const Value& in);
};
template <>
struct FieldTraits<SpriteRef> {
  static Value Get(const SpriteRef& v) { return v ? v->name : std::string(); }
  static bool Set(SpriteRef&, const Value&) { return false; }
};
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E> && HasEnumNames<E>::value>> {
  static Value Get(const E& v) {
    const auto i = static_cast<size_t>(v);
    const auto& names = EnumNames<E>::names;
    return i < names.size() ? std::string(names[i]) : std::to_string(i);
  }
  static bool Set(E& v, const Value& in) {
    const std::string text = ToText(in);
    const auto& names = EnumNames<E>::names;
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == text) return (v = static_cast<E>(i)), true;
    return false;
  }
};

// Access to one field of a component, type-erased.
class FieldAccess {
 public:
  virtual ~FieldAccess() = default;
  // index is the list position for list fields, nullopt for the field as a whole.
  virtual std::optional<Value> Get(const Component& c, std::optional<int> index) const = 0;
  virtual bool Set(Component& c, std::optional<int> index, const Value& v) const = 0;
  virtual int Count(const Component&) const { return -1; }  // list length; -1 for scalars
  virtual void Remap(Component&, const RefMap&) const {}
};

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};
template <class T, size_t N>
struct IsList<std::array<T, N>> : std::true_type {};

template <class C, class T>
class MemberField : public FieldAccess {
 public:
  explicit MemberField(T C::*member) : member_(member) {}

  std::optional<Value> Get(const Component& c, std::optional<int> index) const override {
    const T& field = Self(c).*member_;
    if constexpr (IsList<T>::value) {
      if (!index) return std::nullopt;
      if (*index < 0 || *index >= static_cast<int>(field.size())) return std::nullopt;
      return FieldTraits<typename T::value_type>::Get(field[*index]);
    } else {
      if (index) return std::nullopt;
      return FieldTraits<T>::Get(field);
    }
  }
  bool Set(Component& c, std::optional<int> index, const Value& v) const override {
    T& field = Self(c).*member_;
    if constexpr (IsList<T>::value) {
      if (!index || *index < 0 || *index >= static_cast<int>(field.size())) return false;
      return FieldTraits<typename T::value_type>::Set(field[*index], v);
    } else {
      return !index && FieldTraits<T>::Set(field, v);
    }
  }
  int Count(const Component& c) const override {
    if constexpr (IsList<T>::value) return static_cast<int>((Self(c).*member_).size());
    return -1;
  }
  void Remap(Component& c, const RefMap& map) const override {
    T& field = const_cast<T&>(Self(c).*member_);
    if constexpr (std::is_same_v<T, ObjectRef>) {
      engine::Remap(field, map);
    } else if constexpr (IsList<T>::value) {
      if constexpr (std::is_same_v<typename T::value_type, ObjectRef>)
        for (auto& ref : field) engine::Remap(ref, map);
    }
  }

 private:
  static const C& Self(const Component& c) { return static_cast<const C&>(c); }
  static C& Self(Component& c) { return static_cast<C&>(c); }
  T C::*member_;
};

struct TypeInfo {
  std::string name;
  std::map<std::string, std::unique_ptr<FieldAccess>, std::less<>> fields;
  std::map<std::string, std::function<void(Component&)>, std::less<>> operations;
  std::map<std::string, std::function<Routine(Component&)>, std::less<>> routines;

  const FieldAccess* FindField(std::string_view n) const {
    auto it = fields.find(n);
    return it == fields.end() ? nullptr : it->second.get();
  }
};

// The names under which class C's operations and routines were described, so that code can name
// them by member and still reach them through the by-name scheduler.
template <class C>
struct MemberNames {
  static inline std::vector<std::pair<void (C::*)(), std::string>> operations;
  static inline std::vector<std::pair<engine::Routine (C::*)(), std::string>> routines;
};

// Filled by each component class's static Describe(TypeBuilder<C>&): one line per field.
template <class C>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class T>
  TypeBuilder& Field(std::string name, T C::*member) {
    info_.fields[std::move(name)] = std::make_unique<MemberField<C, T>>(member);
    return *this;
  }
  TypeBuilder& Op(std::string name, void (C::*fn)()) {
    MemberNames<C>::operations.emplace_back(fn, name);
    info_.operations[std::move(name)] = [fn](Component& c) { (static_cast<C&>(c).*fn)(); };
    return *this;
  }
  TypeBuilder& Routine(std::string name, engine::Routine (C::*fn)()) {
    MemberNames<C>::routines.emplace_back(fn, name);
    info_.routines[std::move(name)] = [fn](Component& c) { return (static_cast<C&>(c).*fn)(); };
    return *this;
  }

 private:
  TypeInfo& info_;
};

template <class C>
const TypeInfo& TypeOf() {
  static const TypeInfo info = [] {
    TypeInfo t;
    t.name = C::kTypeName;
    TypeBuilder<C> builder(t);
    C::Describe(builder);
    return t;
  }();
  return info;
}

// The described name of an operation or routine of C; a member missing from C's table is a
// programming error, reported and answered with an empty name that reaches nothing.
std::string_view UndescribedMember(std::string_view typeName);
template <class C, class Fn>
std::string_view NameOfMember(Fn C::*member) {
  TypeOf<C>();
  auto find = [&](const auto& table) -> std::string_view {
    for (const auto& [fn, name] : table)
      if (fn == member) return name;
    return UndescribedMember(C::kTypeName);
  };
  if constexpr (std::is_same_v<Fn, void()>)
    return find(MemberNames<C>::operations);
  else
    return find(MemberNames<C>::routines);
}

}  // namespace engine
