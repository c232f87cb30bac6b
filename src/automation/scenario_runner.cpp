// The scenario commands: time, input, set-up, restarts, services, expectations and screenshots.
#include "automation/scenario_runner.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <string_view>

#include "automation/expression.h"
#include "engine/former_name.h"
#include "engine/game_object.h"
#include "engine/png_writer.h"
#include "engine/render_list.h"
#include "engine/scene.h"
#include "engine/widgets.h"

namespace automation {

namespace {

// Executes a script one line at a time: blank and # lines are skipped, and the first word of each
// remaining line selects a branch of RunLine. Branches look up objects and values through
// Expressions, act on the host or its engine, and let game time pass through Frames. A failing
// line is reported with its file and number and the run goes on, so one pass can report several
// failures. Two flags outlive a line: killed_ waits for the next restart, and closed_ ends the run
// at the next command.
constexpr double kFrame = 1.0 / 60.0;
// The longest a single `wait` may run: a day of virtual time.
constexpr double kMaxWaitSeconds = 86400;
// 86400 * 60 = 5184000, the figure that the `frames` failure message spells out; the two must
// change together.
constexpr double kMaxFrames = kMaxWaitSeconds * 60;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Scripts are opened in binary mode, so a CRLF line still ends in \r here; stripping it keeps it
// out of names and values.
std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  const size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Splits "word rest" at the first space.
std::pair<std::string, std::string> Split(const std::string& s) {
  const std::string t = Trim(s);
  const size_t space = t.find_first_of(" \t");
  if (space == std::string::npos) return {t, ""};
  return {t.substr(0, space), Trim(t.substr(space + 1))};
}

// A double-quoted value with \" \\ \n escapes, or the trimmed text as it stands.
std::string Unquote(const std::string& raw) {
  const std::string t = Trim(raw);
  // The size test stops a lone quote from counting as both the opening and the closing one.
  if (t.size() < 2 || t.front() != '"' || t.back() != '"') return t;
  std::string out;
  for (size_t i = 1; i + 1 < t.size(); ++i) {
    // The bound keeps the closing quote from being taken as an escaped character, so a backslash
    // just before it stays literal. Any escaped character other than n stands for itself.
    if (t[i] == '\\' && i + 2 < t.size()) {
      const char n = t[++i];
      out += n == 'n' ? '\n' : n;
    } else {
      out += t[i];
    }
  }
  return out;
}

// The whole text must be consumed, so "12px" gives none, and so does empty text, on which stod
// throws. stod also accepts "inf" and "nan", which is why callers test the range themselves.
std::optional<double> Number(const std::string& s) {
  try {
    size_t used = 0;
    const double d = std::stod(s, &used);
    if (used == s.size()) return d;
  } catch (...) {
  }
  return std::nullopt;
}

// An offset from UTC, "+HH:MM" or "-HH:MM" (up to 14 hours), in seconds.
std::optional<int> UtcOffset(const std::string& s) {
  const auto digits = [&](size_t at) { return std::isdigit(static_cast<unsigned char>(s[at])) != 0; };
  // The length is tested first because the digit checks index up to position 5.
  if (s.size() != 6 || (s[0] != '+' && s[0] != '-') || s[3] != ':' || !digits(1) || !digits(2) ||
      !digits(4) || !digits(5))
    return std::nullopt;
  const int hours = std::stoi(s.substr(1, 2)), minutes = std::stoi(s.substr(4, 2));
  if (hours > 14 || minutes > 59) return std::nullopt;
  const int seconds = hours * 3600 + minutes * 60;
  // "-05:30" gives 5 * 3600 + 30 * 60 = 19800, returned as -19800.
  return s[0] == '-' ? -seconds : seconds;
}

// A whole number within int's range, written as an integer or as a float with no fraction.
std::optional<int> IntValue(const std::string& s) {
  const auto d = Number(s);
  // "3.0" passes and "2.5" does not. NaN differs from its own floor and infinity fails the range
  // test, so the cast below only sees values an int can hold.
  if (!d || *d != std::floor(*d) || *d < std::numeric_limits<int>::min() ||
      *d > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(*d);
}

// A screenshot name stays inside the screenshot folder: relative, with no step up.
bool InsideFolder(const std::filesystem::path& name) {
  if (name.empty() || name.is_absolute() || name.has_root_name()) return false;
  // Whole path parts are compared, so "a/../b" is refused while "a..b" is allowed.
  return std::none_of(name.begin(), name.end(), [](const auto& part) { return part == ".."; });
}

bool Compare(const engine::Value& actual, const std::string& op, const std::string& expectedText) {
  // A field that holds a renamed object still equals the object's former name.
  if (const auto* ref = std::get_if<engine::ObjectRef>(&actual); ref && *ref && (op == "==" || op == "!="))
    return engine::KnownAs(**ref, expectedText) == (op == "==");
  const std::string actualText = engine::ToText(actual);
  const auto a =
      std::holds_alternative<double>(actual) ? std::optional(std::get<double>(actual)) : Number(actualText);
  const auto b = Number(expectedText);
  // Numbers are compared only when both sides are numeric; otherwise the texts are compared
  // character by character, where "10" sorts before "9a".
  if (a && b) {
    const double d = *a - *b;
    // Values within 0.0001 count as equal for every operator: 1.00005 against 1 satisfies ==, <=
    // and >=, but neither < nor >.
    constexpr double eps = 1e-4;
    if (op == "==") return std::abs(d) <= eps;
    if (op == "!=") return std::abs(d) > eps;
    if (op == "<") return d < -eps;
    if (op == "<=") return d <= eps;
    if (op == ">") return d > eps;
    if (op == ">=") return d >= -eps;
    return false;
  }
  if (op == "==") return actualText == expectedText;
  if (op == "!=") return actualText != expectedText;
  if (op == "<") return actualText < expectedText;
  if (op == "<=") return actualText <= expectedText;
  if (op == ">") return actualText > expectedText;
  if (op == ">=") return actualText >= expectedText;
  return false;
}

// Finds the comparison operator of an `expect` line: " OP " between the expression and the value.
// The middle of where `o` is drawn this frame, in reference pixels.
std::optional<engine::Vec2> DrawnMiddle(engine::Engine& engine, const engine::GameObject& o) {
  // Takes the first draw item that belongs to the object and averages its corners 0 and 2: (100,
  // 200) and (300, 260) give (200, 230). An object without a draw item has no middle, even if it
  // is live.
  for (const engine::DrawItem& item : engine::BuildDrawList(engine.scene()).items) {
    if (item.object != &o) continue;
    const auto corners = item.Corners();
    return engine::Vec2{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  return std::nullopt;
}

// The leftmost padded operator wins, so a value may contain another one but the expression may
// not. In "score >= 100" the match is at 5 and the value starts at 5 + 2 + 2 = 9. Since RunLine's
// input is trimmed, an empty expected value has to be written as "".
bool SplitComparison(const std::string& rest, std::string& expr, std::string& op, std::string& value) {
  static const char* kOps[] = {"==", "!=", "<=", ">=", "<", ">"};
  size_t best = std::string::npos;
  std::string bestOp;
  for (const char* o : kOps) {
    const std::string padded = std::string(" ") + o + " ";
    const size_t at = rest.find(padded);
    if (at != std::string::npos && (at < best || (at == best && std::string(o).size() > bestOp.size()))) {
      best = at;
      bestOp = o;
    }
  }
  if (best == std::string::npos) return false;
  expr = Trim(rest.substr(0, best));
  op = bestOp;
  value = Unquote(rest.substr(best + bestOp.size() + 2));
  return true;
}

}  // namespace

// The host and both streams are held by reference and must outlive the runner.
ScenarioRunner::ScenarioRunner(GameHost& host, ScenarioOptions options, std::ostream& out,
                               std::ostream& errors)
    : host_(host), options_(std::move(options)), out_(out), errors_(errors) {}

bool ScenarioRunner::RunFile(const std::filesystem::path& script) {
  std::error_code ec;
  std::ifstream in(script, std::ios::binary);
  std::stringstream text;
  if (std::filesystem::is_regular_file(script, ec) && in) text << in.rdbuf();
  // An empty script is readable and succeeds: inserting its empty buffer sets the fail bit on
  // `text`, not on `in`.
  if (!std::filesystem::is_regular_file(script, ec) || !in || in.bad()) {
    errors_ << script.string() << ":1: cannot be read as a script\n";
    return false;
  }
  // Set before the lines run, because `service slotdata` looks here for relative files. RunText
  // called directly leaves the folder as it was.
  scriptFolder_ = script.parent_path();
  return RunText(text.str(), script.string());
}

bool ScenarioRunner::RunText(const std::string& text, const std::string& fileName) {
  std::istringstream lines(text);
  std::string line;
  bool ok = true;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Without this a leading byte order mark would become part of the first command's name.
    if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    const std::string t = Trim(line);
    if (t.empty() || t[0] == '#') continue;
    // Tested only when another command is due, so closing the window during the last command does
    // not fail the script.
    if (closed_) {
      errors_ << fileName << ":" << number << ": the window was closed\n";
      return false;
    }
    std::string failure;
    if (!RunLine(t, failure)) {
      errors_ << fileName << ":" << number << ": " << failure << "\n";
      ok = false;
    }
  }
  return ok;
}

void ScenarioRunner::Frames(int count) {
  if (options_.realTime) {
    // The whole span goes to the callback in one call. Once closed_ is set it stays set, and the
    // callback is not called again.
    closed_ = closed_ || !options_.realTime(count * kFrame);
    return;
  }
  for (int i = 0; i < count; ++i) {
    // The frame runs before the clock moves, so the game sees the time at which the frame begins.
    host_.engine().Frame(kFrame);
    host_.clock().Advance(kFrame);
  }
}

// On false, `failure` holds the message RunText prints. The `return failure = ..., false` form
// sets it and returns false through the comma operator.
bool ScenarioRunner::RunLine(const std::string& line, std::string& failure) {
  auto [command, rest] = Split(line);
  Expressions expressions(host_);
  engine::Engine& engine = host_.engine();

  if (command == "wait" || command == "frames") {
    const auto n = Number(rest);
    if (command == "wait") {
      // Written as a negated range so that NaN, which fails every comparison, is refused too.
      if (!n || !(*n >= 0 && *n <= kMaxWaitSeconds))
        return failure = "wait needs a number of seconds from 0 to 86400", false;
      // Part of a frame counts as a whole one: 0.01 s is 0.6 frames and runs 1. The small
      // subtraction keeps a quotient that rounds to just above 30 from running 31.
      Frames(static_cast<int>(std::ceil(*n / kFrame - 1e-6)));
    } else {
      if (!n || !(*n >= 0 && *n <= kMaxFrames) || *n != std::floor(*n))
        return failure = "frames needs a whole number from 0 to 5184000", false;
      Frames(static_cast<int>(*n));
    }
    return true;
  }
  if (command == "press") {
    engine::GameObject* o = expressions.Object(rest, failure);
    if (!o) return false;
    auto* button = o->GetComponent<engine::Button>();
    if (!button) return failure = rest + " has no button", false;
    // The checks run from missing to hidden to disabled, so the message names the first obstacle.
    // No frame runs after the click; a script that needs time to pass must wait.
    if (!o->IsLive()) return failure = rest + " is not shown", false;
    if (!button->interactable) return failure = rest + " is not interactable", false;
    if (!button->Click()) return failure = rest + ": its operation could not run", false;
    return true;
  }
  if (command == "tap" || command == "taphint") {
    // `tap 3` looks up "tile 3" and `taphint 0` looks up "GM.HintHexaObj[0]".
    const std::string ref = command == "tap" ? "tile " + rest : "GM.HintHexaObj[" + rest + "]";
    engine::GameObject* o = expressions.Object(ref, failure);
    if (!o) return false;
    if (!o->IsLive()) return failure = ref + " is not shown", false;
    for (auto& c : o->components()) c->OnMouseDown();
    return true;
  }
  if (command == "key" || command == "button") {
    const std::optional<engine::InputCommand> given = engine::CommandNamed(rest);
    if (!given) return failure = "no key or button named " + rest, false;
    engine.Command(*given);
    // One frame passes before the next script line, so that line sees the game after an update
    // with this input.
    Frames(1);
    return true;
  }
  if (command == "mouse") {
    engine.PointerMoved();
    Frames(1);
    return true;
  }
  if (command == "hover") {
    engine::GameObject* o = expressions.Object(rest, failure);
    if (!o) return false;
    const std::optional<engine::Vec2> middle = DrawnMiddle(engine, *o);
    if (!middle) return failure = rest + " is not drawn", false;
    engine.PointerMoved(middle);
    Frames(1);
    return true;
  }
  if (command == "back") {
    engine.PressBackKey();
    Frames(1);
    return true;
  }
  if (command == "call") {
    // Splits at the last dot, so the component's name may itself contain dots.
    const size_t dot = rest.rfind('.');
    if (dot == std::string::npos) return failure = "call needs NAME.Operation", false;
    engine::Component* c = expressions.Component(rest.substr(0, dot), failure);
    if (!c) return false;
    const std::string op = rest.substr(dot + 1);
    if (c->Call(op)) return true;
    // Coroutines are tried only after a plain operation of that name has failed to run.
    if (c->Type().routines.count(op)) return c->StartCoroutine(op), true;
    return failure = "no operation " + op + " on " + c->Type().name, false;
  }
  if (command == "set") {
    // The field expression ends at the first space outside a named head such as "tile 3".
    std::string expr, value;
    // Tries ever longer prefixes that end at a space until one names a field. For "tile 3.F 5"
    // that is "tile", then "tile 3.F"; if the latter is a field, the value is "5". The last try is
    // the whole text, with an empty value. Errors from failed tries are dropped.
    for (size_t i = 0; i <= rest.size(); ++i) {
      if (i == rest.size() || rest[i] == ' ') {
        std::string error;
        if (expressions.Field(rest.substr(0, i), error)) {
          expr = rest.substr(0, i);
          value = Unquote(i < rest.size() ? rest.substr(i + 1) : "");
          break;
        }
      }
    }
    if (expr.empty()) return failure = "no field in: " + rest, false;
    // Repeats a lookup that has just succeeded, with nothing run in between, so the result is used
    // unchecked.
    auto place = expressions.Field(expr, failure);
    engine::Value v = value;
    // What the field holds now decides how the value is read: for an object reference it is looked
    // up as an object, or clears the field when it is "null"; otherwise it is passed on as text.
    if (auto current = place->field->Get(*place->component, place->index);
        current && std::holds_alternative<engine::ObjectRef>(*current)) {
      engine::GameObject* o = value == "null" ? nullptr : expressions.Object(value, failure);
      if (!o && value != "null") return false;
      v = engine::ObjectRef(o);
    }
    if (!place->field->Set(*place->component, place->index, v))
      return failure = "cannot set " + expr + " to " + value, false;
    return true;
  }
  if (command == "setpref" || command == "setprefs" || command == "setraw" || command == "setraws") {
    auto [key, value] = Split(rest);
    value = Unquote(value);
    const bool integerCommand = command == "setpref" || command == "setraw";
    const std::optional<int> integer = IntValue(value);
    // After this test the integer commands can dereference `integer`; the string commands ignore
    // it.
    if (integerCommand && !integer)
      return failure = command + " needs an integer from -2147483648 to 2147483647", false;
    if (command == "setpref")
      host_.SetSealedInt(key, *integer);
    else if (command == "setprefs")
      host_.SetSealedString(key, value);
    else if (command == "setraw")
      engine.preferences().SetInt(key, *integer);
    else
      engine.preferences().SetString(key, value);
    return true;
  }
  if (command == "kill") {
    // Nothing stops yet: the next `restart` passes the flag to the host and resets it, so a later
    // restart is an ordinary one.
    killed_ = true;
    return true;
  }
  if (command == "restart") {
    host_.Restart(std::exchange(killed_, false));
    return true;
  }
  if (command == "pause" || command == "resume") {
    engine.SetPaused(command == "pause");
    return true;
  }
  if (command == "clock") {
    if (rest.rfind("zone ", 0) == 0) {
      const auto offset = UtcOffset(rest.substr(5));
      if (!offset) return failure = "clock zone needs an offset +HH:MM or -HH:MM", false;
      host_.clock().SwitchUtcOffset(*offset);
      return true;
    }
    if (!rest.empty() && rest[0] == '+') {
      const auto s = Number(rest.substr(1));
      if (!s || !std::isfinite(*s)) return failure = "clock +S needs seconds", false;
      // Moves the clock without running frames, unlike `wait`.
      host_.clock().Advance(*s);
      return true;
    }
    const auto t = engine::DateTime::ParseIso(Unquote(rest));
    if (!t) return failure = "clock needs \"YYYY-MM-DD HH:MM:SS\"", false;
    host_.clock().Set(*t);
    return true;
  }
  if (command == "service") {
    auto [name, outcome] = Split(rest);
    // A slot file may be named relative to the script.
    if (name == "slotdata" && std::filesystem::path(outcome).is_relative() &&
        std::filesystem::exists(scriptFolder_ / outcome))
      outcome = (scriptFolder_ / outcome).string();
    return host_.SetService(name, outcome, failure);
  }
  if (command == "expect") {
    std::string expr, op, expected;
    if (!SplitComparison(rest, expr, op, expected)) return failure = "expect needs EXPR OP VALUE", false;
    auto actual = expressions.Evaluate(expr, failure);
    if (!actual) return false;
    if (Compare(*actual, op, expected)) return true;
    failure = "expected " + expr + " " + op + " " + expected + ", got " + engine::ToText(*actual);
    return false;
  }
  if (command == "print") {
    auto value = expressions.Evaluate(rest, failure);
    if (!value) return false;
    out_ << rest << " = " << engine::ToText(*value) << std::endl;
    return true;
  }
  if (command == "screenshot") {
    if (!InsideFolder(rest)) return failure = "screenshot needs a name inside the screenshot folder", false;
    auto image = host_.Screenshot(options_.screenshotWidth, options_.screenshotHeight);
    if (!image) return failure = "the frame could not be rendered", false;
    std::error_code ec;
    // The error code is ignored here; if the folder could not be made, the write below reports it.
    std::filesystem::create_directories(options_.screenshotDirectory, ec);
    const auto path = options_.screenshotDirectory / (rest + ".png");
    if (!engine::WritePng(*image, path)) return failure = "cannot write " + path.string(), false;
    return true;
  }
  // Every branch above returns, so only an unmatched command gets here.
  failure = "unknown command " + command;
  return false;
}

}  // namespace automation
