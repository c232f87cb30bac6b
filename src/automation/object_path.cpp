// Paths of names through the scene tree, with sibling numbers where names repeat.
#include "automation/object_path.h"

#include <optional>
#include <vector>

#include "automation/expression.h"
#include "engine/former_name.h"
#include "engine/game_object.h"

namespace automation {

namespace {

struct Segment {
  std::string_view name;
  int nth = 0;  // among the siblings of that name
};

// "Name" or "Name[k]"; empty when the number is malformed.
std::optional<Segment> ParseSegment(std::string_view text) {
  if (text.empty() || text.back() != ']') return Segment{text, 0};
  const size_t open = text.rfind('[');
  if (open == std::string_view::npos) return Segment{text, 0};
  const std::optional<int> nth = ParseInt(text.substr(open + 1, text.size() - open - 2));
  if (!nth || *nth < 0) return std::nullopt;
  return Segment{text.substr(0, open), *nth};
}

// Renamed objects are found by their former names too, so that older paths still lead to them.
engine::GameObject* NthChildNamed(const engine::GameObject& parent, const Segment& segment) {
  int seen = 0;
  for (const auto& child : parent.children())
    if (engine::KnownAs(*child, segment.name) && seen++ == segment.nth) return child.get();
  return nullptr;
}

std::string SegmentOf(const engine::GameObject& object) {
  const engine::GameObject* parent = object.parent();
  if (!parent) return object.name();
  int nth = 0, sharing = 0;
  for (const auto& sibling : parent->children()) {
    if (sibling->name() != object.name()) continue;
    if (sibling.get() == &object) nth = sharing;
    ++sharing;
  }
  return sharing > 1 ? object.name() + "[" + std::to_string(nth) + "]" : object.name();
}

}  // namespace

std::string ObjectPath(const engine::GameObject& object) {
  std::vector<const engine::GameObject*> chain;
  for (const engine::GameObject* o = &object; o && o->parent(); o = o->parent()) chain.push_back(o);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += SegmentOf(**it);
  }
  return path;
}

engine::GameObject* ObjectAtPath(engine::GameObject& root, std::string_view path) {
  engine::GameObject* at = &root;
  while (at && !path.empty()) {
    const size_t slash = path.find('/');
    const std::optional<Segment> segment = ParseSegment(path.substr(0, slash));
    if (!segment) return nullptr;
    at = NthChildNamed(*at, *segment);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return at == &root ? nullptr : at;
}

}  // namespace automation
