// Resolving scenario expressions: a head (a component by class, GM, or a named object such as
// "tile 3"), then `.Field` and `[index]` steps through fields and the objects they hold.
#include "automation/expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

#include "automation/object_path.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/widgets.h"

namespace automation {

// Turns a line of scenario text into a value, or into the place of a field. Evaluate looks at the
// first word: a query word such as "shown" or "count" is applied to the rest, and other text goes
// whole to Resolve. Resolve finds the head, has ParseSteps split what follows, and walks the steps
// from component to held object to component. Object, Field and the list count are built on that
// same walk. Failure is an empty result with the reason in `error`, which is not cleared by a
// successful Resolve.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return value;
}

namespace {

constexpr const char* kNamedKinds[] = {"tile", "stagebtn", "pagebtn", "skinbtn"};
// The trailing space belongs to the head, so cutting off its length leaves just the path.
constexpr std::string_view kPathHead = "object ";

std::string Trim(const std::string& s) {
  // Only spaces and tabs are stripped. Blank text returns early, so the second search is sure to
  // find a character.
  const size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  const size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

// One `.Field` or `.Field[index]`. An empty index means that no brackets were written, which
// differs from [0].
struct Step {
  std::string field;
  std::optional<int> index;
};

// Splits "Head.Field[2].Other" after the head into its steps; false when malformed.
bool ParseSteps(const std::string& rest, std::vector<Step>& steps) {
  // Each round must start at a dot, so ".Tiles[3].Name" gives {Tiles, 3} and {Name, none}, while
  // "[3]" straight after the head or a second index as in ".A[1][2]" is malformed. Empty text is
  // valid and gives no steps.
  size_t i = 0;
  while (i < rest.size()) {
    if (rest[i] != '.') return false;
    size_t j = ++i;
    while (j < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[j])) || rest[j] == '_')) ++j;
    if (j == i) return false;
    Step step{rest.substr(i, j - i), std::nullopt};
    if (j < rest.size() && rest[j] == '[') {
      const size_t close = rest.find(']', j);
      if (close == std::string::npos) return false;
      // ParseInt takes the whole text or nothing, so "", " 2" and "2x" are refused. "-1" does
      // parse, and is left for the field's Get to judge.
      step.index = ParseInt(std::string_view(rest).substr(j + 1, close - j - 1));
      if (!step.index) return false;
      j = close + 1;
    }
    steps.push_back(step);
    i = j;
  }
  return true;
}

// The first component of the object that has the field.
engine::Component* WithField(engine::GameObject& o, const std::string& field) {
  // When several components have a field of this name, their order on the object decides.
  for (auto& c : o.components())
    if (c->Type().FindField(field)) return c.get();
  return nullptr;
}

}  // namespace

engine::Component* Expressions::Head(const std::string& name) {
  engine::Scene& scene = host_.engine().scene();
  // "GM" is shorthand for the GameManager component; other names are used as written.
  const std::string type = name == "GM" ? "GameManager" : name;
  // On the hub's object first, then unique in the scene.
  if (auto* hub = scene.FindUniqueComponent("GameManager"))
    if (auto* c = hub->gameObject().FindComponent(type)) return c;
  return scene.FindUniqueComponent(type);
}

engine::Component* Expressions::Component(const std::string& name, std::string& error) {
  engine::Component* c = Head(Trim(name));
  if (!c) error = "no component " + Trim(name);
  return c;
}

// If `place` is given, it receives the last step's component, field and index, even when reading
// that field then fails. Field and the "count" query depend on this to reach a whole list, which
// has no single value.
std::optional<engine::Value> Expressions::Resolve(const std::string& text, std::string& error,
                                                  FieldPlace* place) {
  const std::string expr = Trim(text);
  // A path names an object and nothing after it: object names may hold dots.
  if (expr.rfind(kPathHead, 0) == 0) {
    engine::GameObject* found = ObjectAtPath(host_.engine().scene().root(), expr.substr(kPathHead.size()));
    if (found) return engine::Value(engine::ObjectRef(found));
    error = "no " + expr;
    return std::nullopt;
  }
  // Head: a named object ("tile 3") or a component name.
  engine::GameObject* object = nullptr;
  engine::Component* component = nullptr;
  size_t headEnd = 0;
  for (const char* kind : kNamedKinds) {
    const std::string prefix = std::string(kind) + " ";
    if (expr.rfind(prefix, 0) != 0) continue;
    size_t j = prefix.size();
    while (j < expr.size() && std::isdigit(static_cast<unsigned char>(expr[j]))) ++j;
    // A kind without digits, as in "tile x", is not a named object and is tried below as a
    // component name.
    if (j == prefix.size()) break;
    const std::optional<int> number =
        ParseInt(std::string_view(expr).substr(prefix.size(), j - prefix.size()));
    // A number too large for int parses to nothing and is reported just like an object that does
    // not exist.
    object = number ? host_.NamedObject(kind, *number) : nullptr;
    if (!object) {
      error = "no " + expr.substr(0, j);
      return std::nullopt;
    }
    headEnd = j;
  }
  if (!object) {
    // With no dot or bracket the whole text is the head, leaving no steps.
    headEnd = expr.find_first_of(".[");
    if (headEnd == std::string::npos) headEnd = expr.size();
    component = Head(expr.substr(0, headEnd));
    if (!component) {
      error = "no component " + expr.substr(0, headEnd);
      return std::nullopt;
    }
  }
  std::vector<Step> steps;
  if (!ParseSteps(expr.substr(headEnd), steps)) {
    error = "cannot read " + expr;
    return std::nullopt;
  }
  if (steps.empty()) {
    if (object) return engine::Value(engine::ObjectRef(object));
    error = expr + " names a component, not a value";
    return std::nullopt;
  }
  engine::Value value;
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    // Only a first step after a component head arrives with the component already chosen; the
    // others search the current object for one that has the field.
    if (!component) {
      component = object ? WithField(*object, step.field) : nullptr;
      if (!component) {
        error = "no field " + step.field + " on " + (object ? object->name() : "nothing");
        return std::nullopt;
      }
    }
    const engine::FieldAccess* field = component->Type().FindField(step.field);
    if (!field) {
      error = "no field " + step.field + " on " + component->Type().name;
      return std::nullopt;
    }
    // Must come before Get, since a list read without an index fails there and callers still need
    // its place.
    if (place && i + 1 == steps.size()) *place = {component, field, step.index};
    auto got = field->Get(*component, step.index);
    if (!got) {
      error =
          step.field + (step.index ? "[" + std::to_string(*step.index) + "] is out of range" : " is a list");
      return std::nullopt;
    }
    value = *got;
    // Both are reset so that the next step starts from the object just read. In "GM.A.B", A is
    // read from GameManager and B is then looked up among the components of the object that A
    // holds.
    component = nullptr;
    object = nullptr;
    if (auto* ref = std::get_if<engine::ObjectRef>(&value)) object = ref->get();
    // A null reference is an error only when more steps follow; as the last step it is returned as
    // an ordinary value.
    if (i + 1 < steps.size() && !object) {
      error = step.field + " holds no object";
      return std::nullopt;
    }
  }
  return value;
}

engine::GameObject* Expressions::Object(const std::string& ref, std::string& error) {
  auto value = Resolve(ref, error, nullptr);
  if (!value) return nullptr;
  auto* object = std::get_if<engine::ObjectRef>(&*value);
  // Covers both a value of another type, such as a number, and a reference that is null.
  if (!object || !*object) {
    error = Trim(ref) + " holds no object";
    return nullptr;
  }
  return object->get();
}

std::optional<FieldPlace> Expressions::Field(const std::string& expr, std::string& error) {
  FieldPlace place;
  // A failed read is accepted once the place is filled, as happens for a whole list. With no place
  // the walk broke off earlier, and its error stands.
  if (!Resolve(expr, error, &place) && !place.field) return std::nullopt;
  // Reached when the text resolves without any step, such as "tile 3" alone.
  if (!place.field) {
    error = Trim(expr) + " is not a field";
    return std::nullopt;
  }
  // Removes the message that Resolve leaves when the field is a list read without an index.
  error.clear();
  return place;
}

std::optional<engine::Value> Expressions::Evaluate(const std::string& text, std::string& error) {
  const std::string expr = Trim(text);
  const size_t space = expr.find(' ');
  // Without a space the whole text becomes the word and `rest` is empty.
  const std::string word = expr.substr(0, space);
  const std::string rest = space == std::string::npos ? "" : Trim(expr.substr(space + 1));

  // Runs `fn` on the object named by `rest`; if there is none, Object has already written the
  // error and `fn` is not called.
  auto objectValue = [&](auto fn) -> std::optional<engine::Value> {
    engine::GameObject* o = Object(rest, error);
    if (!o) return std::nullopt;
    return fn(*o);
  };
  if (word == "shown") return objectValue([](engine::GameObject& o) { return engine::Value(o.IsLive()); });
  if (word == "coming") {
    return objectValue([](engine::GameObject& o) {
      // An object outside any scene gets an empty list, so the answer is false rather than an
      // error.
      const auto coming = o.scene() ? o.scene()->ComingScreens() : std::vector<const engine::GameObject*>{};
      return engine::Value(std::find(coming.begin(), coming.end(), &o) != coming.end());
    });
  }
  if (word == "active")
    return objectValue([](engine::GameObject& o) { return engine::Value(o.activeSelf()); });
  if (word == "text")
    return objectValue([](engine::GameObject& o) {
      auto* t = o.GetComponent<engine::UiText>();
      // An object without a UiText answers with empty text, not an error.
      return engine::Value(t ? t->text : std::string());
    });
  if (word == "scale")
    return objectValue(
        [](engine::GameObject& o) { return engine::Value(static_cast<double>(o.localScale().x)); });
  if (word == "pos")
    return objectValue([](engine::GameObject& o) {
      std::ostringstream s;
      s << o.position().x << "," << o.position().y;
      return engine::Value(s.str());
    });
  if (word == "count") {
    FieldPlace place;
    if (!Resolve(rest, error, &place) && !place.field) return std::nullopt;
    // A negative Count marks a field that is not a list; an empty list passes and counts 0.
    if (!place.field || place.field->Count(*place.component) < 0) {
      error = rest + " is not a list";
      return std::nullopt;
    }
    // Only references to live objects are counted: five entries with one null and one not live
    // give 3, and a list of plain numbers gives 0.
    int live = 0;
    for (int i = 0; i < place.field->Count(*place.component); ++i) {
      auto v = place.field->Get(*place.component, i);
      auto* ref = v ? std::get_if<engine::ObjectRef>(&*v) : nullptr;
      if (ref && *ref && (*ref)->IsLive()) ++live;
    }
    error.clear();
    return engine::Value(static_cast<double>(live));
  }
  if (word == "pref") return engine::Value(static_cast<double>(host_.SealedInt(rest)));
  if (word == "prefs") return engine::Value(host_.SealedString(rest));
  // A key with no stored text reads as empty here; "has" tells the two cases apart.
  if (word == "raw") return engine::Value(host_.engine().preferences().RawText(rest).value_or(""));
  if (word == "has") return engine::Value(host_.engine().preferences().HasKey(rest));
  if (word == "sound" || word == "event" || word == "eventparam" || word == "achievement" ||
      word == "score" || word == "slot") {
    // These words are answered by the host, which gets the word and its argument separately; an
    // empty answer becomes an error.
    auto v = host_.Query(word, rest);
    if (!v) error = "cannot tell " + expr;
    return v;
  }
  // The whole text is passed on, because in "tile 3.Field" the first word is part of the head.
  return Resolve(expr, error, nullptr);
}

}  // namespace automation
