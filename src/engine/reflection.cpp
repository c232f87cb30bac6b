// Conversions between field values and the text scripts use.
#include "engine/reflection.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/game_object.h"
#include "engine/log.h"

namespace engine {

// Converts field values to the text, numbers, flags and references that scripts exchange, and
// reports members missing from a Describe table. The numeric and bool setters both read their
// input through ToNumber, so they accept the same number texts. A setter that cannot use its input
// returns false and leaves the field as it was.
std::string_view UndescribedMember(std::string_view typeName) {
  log::Error("an operation or routine of " + std::string(typeName) + " is missing from its Describe table");
  assert(false && "member missing from its Describe table");
  return {};
}

std::string ToText(const Value& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(double d) const {
      // Whole numbers print without a decimal part, 3.0 as "3". The finite and size checks come
      // before the cast, which is undefined for values long long cannot hold. Others get the
      // stream's six significant digits: 0.1234567 gives "0.123457".
      if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 1e15)
        return std::to_string(static_cast<long long>(d));
      std::ostringstream out;
      out << d;
      return out.str();
    }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(const ObjectRef& r) const { return r ? r->name() : "null"; }
  };
  return std::visit(Visitor{}, value);
}

std::optional<double> ToNumber(const Value& value) {
  if (auto* d = std::get_if<double>(&value)) return *d;
  if (auto* b = std::get_if<bool>(&value)) return *b ? 1.0 : 0.0;
  if (auto* s = std::get_if<std::string>(&value)) {
    double d = 0;
    auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), d);
    // The whole text must be a number: "12px" stops early and gives nothing, as does an empty
    // string.
    if (ec == std::errc() && end == s->data() + s->size()) return d;
  }
  return std::nullopt;
}

bool FieldTraits<bool>::Set(bool& v, const Value& in) {
  if (auto* s = std::get_if<std::string>(&in)) {
    // The words are tried first because ToNumber cannot read them; other text must be a number,
    // and any nonzero one is true.
    if (*s == "true") return (v = true), true;
    if (*s == "false") return (v = false), true;
  }
  auto n = ToNumber(in);
  if (!n) return false;
  v = *n != 0;
  return true;
}

bool FieldTraits<ObjectRef>::Set(ObjectRef& v, const Value& in) {
  if (auto* r = std::get_if<ObjectRef>(&in)) return (v = *r), true;
  // An empty value clears the reference. Text is refused, even an object's name.
  if (std::holds_alternative<std::monostate>(in)) return (v = nullptr), true;
  return false;
}

}  // namespace engine
