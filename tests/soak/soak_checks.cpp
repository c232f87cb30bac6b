// The soak's rules, each giving the scenario line that a replay of the failing run stops at.
#include "soak/soak_checks.h"

#include <algorithm>

#include "automation/expression.h"
#include "board/hexagon_turn.h"
#include "engine/date_time.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/render_list.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "persistence/cooldown_stamp.h"
#include "persistence/pref_keys.h"
#include "screens/key_navigator.h"
#include "soak/screen_table.h"

namespace soak {

namespace {

namespace keys = persistence::keys;
using board::GameState;

// The enum's value is used directly as an index, with no bounds check, so the names must stand in
// the order of the states, counted from zero.
std::string StateName(GameState s) {
  return std::string(engine::EnumNames<GameState>::names[static_cast<size_t>(s)]);
}

bool Playing(GameState s) { return s == GameState::Play || s == GameState::Turn; }

// Both ends belong to the range: StoredValues reports only values below lo or above hi.
struct Range {
  int lo, hi;
};
constexpr int kMost = 2147483647;

// The values the game writes under a fixed integer key.
Range FixedRange(const keys::Key& key) {
  if (key == keys::LastclearStage) return {0, keys::kStageCount};
  // The last index of a zero-based count of hundreds: 1000 stages, say, would give 0 to 9.
  if (key == keys::CurrentLevelID) return {0, keys::kStageCount / 100 - 1};
  if (key == keys::TutoClear) return {0, 6};
  if (key == keys::SkinNum) return {0, board::GameManager::kSkinCount - 1};
  if (key == keys::Review) return {0, 2};
  if (key == keys::Sound || key == keys::Bijungsang || key == keys::GooglePlayLogin) return {0, 1};
  if (key == keys::StageID) return {0, 0};
  if (key == keys::CloudOffset || key == keys::CoinOffset)
    return {-persistence::kMostUtcOffset, persistence::kMostUtcOffset};
  // Any key not named above ends here, so a new key with a narrower range needs its own line. Text
  // keys get this range too, but StoredValues never applies it to them.
  return {0, kMost};  // the wallet, the stocks and the statistics' counters
}

Range FamilyRange(const keys::Family& family) {
  if (family.prefix == keys::kStages.prefix) return {0, 3};  // best stars, 0 reached
  if (family.prefix == keys::kLastStages.prefix) return {0, keys::kStageCount};
  if (family.prefix == keys::kSkins.prefix) return {0, 1};
  return {0, kMost};
}

struct StoredKey {
  keys::Key key;
  Range range;
};

// Every key of the registry with the values the game writes under it.
const std::vector<StoredKey>& StoredKeys() {
  // Built on the first call and kept for the rest of the run, as the sweep goes through it again
  // and again. The families' first and last numbers are both included.
  static const std::vector<StoredKey> all = [] {
    std::vector<StoredKey> list;
    for (const keys::Key& key : keys::kFixedKeys) list.push_back({key, FixedRange(key)});
    for (const keys::Family& family : keys::kFamilies)
      for (int n = family.first; n <= family.last; ++n) list.push_back({family(n), FamilyRange(family)});
    return list;
  }();
  return all;
}

// The pattern a time key is written in; empty for other texts.
std::string_view TimePattern(const keys::Key& key) {
  // Each pattern has to match the one its key is written with, or StoredValues reports a good time
  // as broken. Text keys that get no pattern are held to their seal alone.
  if (key == keys::FirstPlayTime) return "MM/dd/yyyy hh:mm:ss";
  if (key == keys::CloudDailycheckTime || key == keys::CloudOffsetStamp) return engine::kStampPattern;
  if (key == keys::DailycheckTimeCoin || key == keys::CoinOffsetStamp) return "yyyy-MM-dd HH:mm:ss";
  return {};
}

// Puts a stored text into a scenario line. Quotes and backslashes gain a backslash and a line
// break becomes the two characters \n, so the value stays on one line; other control characters
// pass unchanged.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c == '\n' ? std::string("\\n") : std::string(1, c);
  }
  return out + "\"";
}

// Halfway between two opposite corners, which holds for a rotated rectangle too: (0,0) and (4,2)
// give (2,1). It relies on the corners coming in order around the shape.
engine::Vec2 Centre(const engine::DrawItem& item) {
  const std::vector<engine::Vec2> corners = item.Corners();
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// The amount is a copy taken at the call, but the key is a reference, so it must be bound to a key
// that outlives the list, such as the registry's constants.
struct Amount {
  const char* field;
  int held;
  const keys::Key& key;
};

std::vector<Amount> Amounts(const board::GameManager& hub) {
  return {{"Coins", hub.Coins, keys::Coins},
          {"HintItemNum", hub.HintItemNum, keys::HintItemNum},
          {"i_TurnItemNum", hub.i_TurnItemNum, keys::TurnItemNum},
          {"i_ReturnItemNum", hub.i_ReturnItemNum, keys::ReturnItemNum}};
}

}  // namespace

// Walks the draw list and puts a hit test at the centre of each button's item. An object may have
// several items: it is added once, and if the centre of one is covered another can still qualify
// it.
std::vector<const engine::GameObject*> TappableButtons(const engine::Scene& scene) {
  const engine::DrawList list = engine::BuildDrawList(scene);
  std::vector<const engine::GameObject*> buttons;
  for (const engine::DrawItem& item : list.items) {
    // Items not drawn in screen space get no button here and are skipped.
    auto* button = item.screen ? item.object->GetComponent<engine::Button>() : nullptr;
    if (!button || !button->interactable ||
        std::find(buttons.begin(), buttons.end(), item.object) != buttons.end())
      continue;
    const engine::Vec2 centre = Centre(item);
    // A centre outside the clip area is not visible, as with a row scrolled out of its list, so it
    // is no place to tap.
    if (item.clip && !item.clip->Contains(centre)) continue;
    // The hit test sees the whole list, so a button lying under something else that takes the tap
    // fails this comparison.
    if (engine::Engine::ScreenHitAt(list, centre) == button) buttons.push_back(item.object);
  }
  return buttons;
}

// Found once per scene: a search of the scene each frame would cost more than the checks.
board::GameManager* Checks::Hub() {
  // The remembered object is tried first. While a scene has no hub nothing can be remembered, so
  // each call searches again until one appears.
  if (auto* hub = hubObject_ ? hubObject_->GetComponent<board::GameManager>() : nullptr) return hub;
  auto* hub = game_.engine().scene().FindObjectOfType<board::GameManager>();
  hubObject_ = engine::ObjectRef(hub ? &hub->gameObject() : nullptr);
  return hub;
}

// Looks the panels up again only when the scene's root is another object than last time, since
// each REF has to be evaluated. The references found in the old scene are dropped first.
void Checks::ResolvePanels() {
  const engine::GameObject* root = &game_.engine().scene().root();
  if (root == sceneRoot_) return;
  sceneRoot_ = root;
  panels_.clear();
  automation::Expressions expressions(game_);
  auto add = [&](const std::string& ref) {
    // The tables overlap, GM.GameUi being in both for instance, so each REF is kept once.
    // Otherwise LivePanels would list it twice.
    if (std::any_of(panels_.begin(), panels_.end(), [&](const Panel& p) { return p.ref == ref; })) return;
    std::string error;
    // The error text is not used: a REF that yields no object stays in the list and simply counts
    // as not live.
    panels_.push_back({ref, engine::ObjectRef(expressions.Object(ref, error))});
  };
  for (const StateScreen& row : StateScreens())
    for (const std::string& ref : row.shows) add(ref);
  for (const PanelStates& row : PanelRows()) add(row.panel);
  for (const std::string& ref : ReportedScreens()) add(ref);
}

bool Checks::Live(const std::string& ref) {
  for (const Panel& p : panels_)
    if (p.ref == ref) return p.object && p.object->IsLive();
  return false;
}

// The panels must be resolved before Screen, which asks Live about them. Only the first broken
// rule is returned, so a later one may be hidden behind it until the first is gone.
std::optional<Violation> Checks::AfterFrame() {
  board::GameManager* hub = Hub();
  if (!hub) return std::nullopt;
  ResolvePanels();
  if (auto v = Screen(*hub)) return v;
  if (auto v = Counts(*hub)) return v;
  if (auto v = Wallet(*hub)) return v;
  return HiddenLoops();
}

// Reads the panels as AfterFrame last resolved them and does not refresh them itself, so the list
// is empty before the first frame with a hub.
std::vector<std::string> Checks::LivePanels() {
  std::vector<std::string> live;
  for (const Panel& p : panels_)
    if (p.object && p.object->IsLive()) live.push_back(p.ref);
  return live;
}

// While the ring shows, what it frames is a button a tap at its centre would press.
std::optional<Violation> Checks::FocusRing() {
  const auto* navigator = game_.engine().scene().FindObjectOfType<screens::KeyNavigator>();
  if (!navigator || !navigator->Ring || !navigator->Ring->IsLive()) return std::nullopt;
  const engine::GameObject* focused = navigator->Focused.get();
  if (!focused)
    return Violation{"the focus ring shows with no button", "expect shown KeyNavigator.Ring == false"};
  const std::vector<const engine::GameObject*> pressable = TappableButtons(game_.engine().scene());
  if (std::find(pressable.begin(), pressable.end(), focused) != pressable.end()) return std::nullopt;
  return Violation{"the focus ring frames " + focused->name() + ", which a tap could not press",
                   "expect KeyNavigator.Focused != " + focused->name()};
}

// An endless tween in a panel that is not shown keeps the frame loop busy for nothing. One on a
// part hidden alone (a tile's lit face) keeps its phase for when the part shows again.
std::optional<Violation> Checks::HiddenLoops() {
  for (const auto& tween : game_.engine().tweens().Running()) {
    const engine::GameObject* target = tween->target.get();
    // A loop count of -1 means endless. Tweens already killed but still listed, and those whose
    // target is gone, are no concern here.
    if (tween->killed || tween->loops != -1 || !target || target->IsLive()) continue;
    if (target->parent() && target->parent()->IsLive()) continue;
    return Violation{"an endless tween keeps moving hidden " + target->name(),
                     "# (a looping tween on " + target->name() + " outlives its panel)"};
  }
  return std::nullopt;
}

// Compares the hub's counters with the values read back through their seals. The line given
// expects the held amount: with 120 held and 100 stored it expects 120, which fails in a replay
// because the store says 100.
std::optional<Violation> Checks::WalletStored() {
  board::GameManager* hub = Hub();
  if (!hub || !hub->Started()) return std::nullopt;  // the counters are read in its start
  for (const Amount& amount : Amounts(*hub)) {
    const int stored = game_.SealedInt(amount.key.Text());
    if (stored != amount.held)
      return Violation{std::string(amount.field) + " is " + std::to_string(amount.held) + ", stored " +
                           std::to_string(stored),
                       "expect pref " + amount.key.Text() + " == " + std::to_string(amount.held)};
  }
  return std::nullopt;
}

// Applies the table both ways: the state must have one of its own screens live, and no listed
// panel may be live outside its states. A panel without a row in PanelRows is not held to the
// second rule.
std::optional<Violation> Checks::Screen(const board::GameManager& hub) {
  const std::string state = StateName(hub.GS);
  const auto& screens = StateScreens();
  const auto row =
      std::find_if(screens.begin(), screens.end(), [&](const StateScreen& s) { return s.state == hub.GS; });
  if (row == screens.end())
    return Violation{"state " + state + " has no row in the screen table", "expect GM.GS != " + state};
  // One live screen is enough, so Gameover passes with either of its two. A state with an empty
  // list asks for nothing. The line names just the first screen, which also fails in a replay
  // since none is live.
  if (!row->shows.empty() &&
      std::none_of(row->shows.begin(), row->shows.end(), [&](const std::string& ref) { return Live(ref); }))
    return Violation{state + " shows none of its screen", "expect shown " + row->shows.front() + " == true"};
  for (const PanelStates& panel : PanelRows()) {
    if (!Live(panel.panel) ||
        std::find(panel.states.begin(), panel.states.end(), hub.GS) != panel.states.end())
      continue;
    return Violation{panel.panel + " is live in " + state, "expect shown " + panel.panel + " == false"};
  }
  return std::nullopt;
}

std::optional<Violation> Checks::Counts(const board::GameManager& hub) {
  // The recount is made only in Play and Turn; in other states the counters need not agree with
  // the tiles.
  if (!Playing(hub.GS)) return std::nullopt;
  int unlit = 0, locked = 0;
  for (const engine::ObjectRef& tile : hub.AllHexa) {
    const auto* turn = tile ? tile->GetComponent<board::HexagonTurn>() : nullptr;
    if (!turn) continue;
    unlit += turn->Reverse ? 1 : 0;
    // A tile counts once however high its value: b_Freeze of 3 adds one, not three. Empty
    // references and objects without a HexagonTurn add nothing to either count.
    locked += turn->b_Freeze > 0 ? 1 : 0;
  }
  // The recount is taken as the truth: a counter of 4 with 5 unlit tiles gives a line expecting 5,
  // which the counter of 4 fails in the replay.
  if (hub.LightOffNUM != unlit)
    return Violation{"LightOffNUM is " + std::to_string(hub.LightOffNUM) + ", the tiles show " +
                         std::to_string(unlit) + " unlit",
                     "expect GM.LightOffNUM == " + std::to_string(unlit)};
  if (hub.FreezeHexaNum != locked)
    return Violation{"FreezeHexaNum is " + std::to_string(hub.FreezeHexaNum) + ", the tiles show " +
                         std::to_string(locked) + " locked",
                     "expect GM.FreezeHexaNum == " + std::to_string(locked)};
  return std::nullopt;
}

// Looks at the sign alone, which is cheap enough for every frame; agreement with the store is left
// to WalletStored.
std::optional<Violation> Checks::Wallet(const board::GameManager& hub) {
  for (const Amount& amount : Amounts(hub))
    if (amount.held < 0)
      return Violation{std::string(amount.field) + " is " + std::to_string(amount.held),
                       "expect GM." + std::string(amount.field) + " >= 0"};
  return std::nullopt;
}

// Must be called right before the tap, since AfterTap compares against this copy. Without a hub it
// reports Title with no turns.
BeforeTap Checks::Before() {
  const auto* hub = Hub();
  return hub ? BeforeTap{hub->GS, hub->TurnCount, hub->b_TurnItem} : BeforeTap{GameState::Title, 0, false};
}

// A changed TurnCount is the sign that a tap was resolved; an unchanged one passes in any state.
// For example, going from 4 to 5 after a tap in Pause is reported with a line expecting 4.
std::optional<Violation> Checks::AfterTap(const BeforeTap& before) {
  board::GameManager* hub = Hub();
  if (!hub || hub->TurnCount == before.TurnCount) return std::nullopt;
  // The armed turn item also turns its tile while a tap is being resolved.
  const bool allowed = before.GS == GameState::Play || (before.b_TurnItem && before.GS == GameState::Turn);
  if (allowed) return std::nullopt;
  return Violation{"a tap was resolved in " + StateName(before.GS),
                   "expect GM.TurnCount == " + std::to_string(before.TurnCount)};
}

// Each value goes through the same steps: skip it if untouched or absent, check its seal, then its
// time pattern or its range. The first one that fails ends the sweep.
std::optional<Violation> Checks::StoredValues(const std::set<std::string>* written) {
  engine::Preferences& store = game_.engine().preferences();
  auto touched = [&](const std::string& name) {
    // Without a set every key is checked. With one, a key counts when a written name begins with
    // it, so a write to the seal alone also brings its key in. A key whose name begins a longer
    // one may be checked needlessly, which does no harm.
    return !written || std::any_of(written->begin(), written->end(),
                                   [&](const std::string& w) { return w.rfind(name, 0) == 0; });
  };
  for (const auto& [key, range] : StoredKeys()) {
    const std::string name = key.Text();
    if (!touched(name)) continue;
    const std::optional<std::string> raw = store.RawText(name);
    // A key that was never stored has nothing to break.
    if (!raw) continue;
    if (key.type() == keys::Type::String) {
      const std::string value = key.store() == keys::Store::Sealed ? game_.SealedString(name) : *raw;
      // A sealed read that differs from the raw text means the seal did not hold. An unsealed text
      // is compared with itself here and always passes.
      if (value != *raw)
        return Violation{"stored " + name + " fails its seal",
                         "expect prefs " + name + " == " + Quoted(*raw)};
      const std::string_view pattern = TimePattern(key);
      // An empty text is accepted for a time key; any other text has to parse with the key's
      // pattern.
      if (!value.empty() && !pattern.empty() && !engine::DateTime::Parse(value, pattern))
        return Violation{"stored " + name + " is not a time: " + value, "expect prefs " + name + " == \"\""};
      continue;
    }
    const int value = key.store() == keys::Store::Sealed ? game_.SealedInt(name) : store.GetInt(name);
    // Comparing texts also catches a number in a form the game would not write: a raw "007" can
    // never equal the printed integer. The range is checked only after this, on a value known to
    // match the store.
    if (std::to_string(value) != *raw)
      return Violation{"stored " + name + " = " + *raw + " fails its seal",
                       "expect pref " + name + " == " + *raw};
    // The replay line has to read the value the way this check did: through the seal for sealed
    // keys, directly for the others.
    const std::string read = key.store() == keys::Store::Sealed ? "pref " : "raw ";
    // The two bounds are tested apart so that the line names the broken one: a 5 stored where 0 to
    // 3 is allowed gives "<= 3".
    if (value < range.lo)
      return Violation{"stored " + name + " = " + *raw,
                       "expect " + read + name + " >= " + std::to_string(range.lo)};
    if (value > range.hi)
      return Violation{"stored " + name + " = " + *raw,
                       "expect " + read + name + " <= " + std::to_string(range.hi)};
  }
  return std::nullopt;
}

}  // namespace soak
