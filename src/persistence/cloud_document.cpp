// Building, reading and restoring the cloud document.
#include "persistence/cloud_document.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>
#include <sstream>

namespace persistence {

namespace {

// Turns the player's progress into one XML element whose attributes are read back by position, not
// by name. BuildCloudDocument writes counters, skins, last cleared stage, level page, page entries
// and stages in the order the position constants describe, so writer and readers must change
// together. ReadCloudDocument parses the markup, lets Positions number the attributes and fills a
// CloudCopy through ReadCounters and ReadProgress; the first failure gives a reason and no copy.
// RestoreCloudCopy writes such a copy into the store as one unit, merging its skins and stages
// with the local ones.
struct Column {
  const char* attribute;
  keys::Key key;
};

// Positions 0 to 18, in document order.
const Column kCounters[kCloudCounterCount] = {
    {"coin", keys::Coins},
    {"Hintitemnum", keys::HintItemNum},
    {"Turnitemnum", keys::TurnItemNum},
    {"Returnitemnum", keys::ReturnItemNum},
    {"SkinNum", keys::SkinNum},
    {"Tutoclear", keys::TutoClear},
    {"FirstPlayTime", keys::FirstPlayTime},
    {"Playtimer", keys::PlayTimer},
    {"Spendcoins", keys::SpendCoins},
    {"Randomskins", keys::RandomSkins},
    {"Boughtskins", keys::BoughtSkins},
    {"Usedhints", keys::UsedHints},
    {"Stageclear", keys::StageClear},
    {"Clear3stars", keys::Clear3Stars},
    {"Gameover", keys::GameOver},
    {"Replay", keys::Replay},
    {"Continue", keys::Continue},
    {"Destroylock", keys::DestroyLock},
    {"Touchhexa", keys::TouchHexa},
};

// Index of the "SkinNum" row in kCounters, counted from 0; it must follow that row if the table
// changes.
constexpr int kSkinNumPosition = 4;
constexpr int kSkinsInUse = 80;
// 500 / 100 = 5 pages, so a level page from 0 to 4 is accepted.
constexpr int kLevelPages = keys::kStageCount / 100;

void Add(pugi::xml_node save, const std::string& name, const std::string& value) {
  save.append_attribute(name.c_str()).set_value(value.c_str());
}

// The attributes of a document by position, filled up with "Id" + position = "0".
class Positions {
 public:
  explicit Positions(pugi::xml_node save) {
    for (pugi::xml_attribute a = save.first_attribute(); a; a = a.next_attribute())
      values_.push_back(a.value());
    // Taken before the padding, so that ReadProgress can tell attributes the document had from
    // zeros filled in here.
    held_ = static_cast<int>(values_.size());
    values_.resize(std::max<size_t>(values_.size(), kCloudAttributeCount), "0");
  }

  int held() const { return held_; }
  const std::string& Text(int position) const { return values_[position]; }

  // A non-negative decimal integer; false (with the reason) otherwise.
  bool Count(int position, int32_t& out, std::string& reason) const {
    const std::string& text = values_[position];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars takes no leading space or plus sign and reports overflow as an error. The end
    // check refuses trailing text: "12a" parses as 12 but stops before the "a".
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || out < 0) {
      reason = "position " + std::to_string(position) + " holds \"" + text + "\", not a count";
      return false;
    }
    return true;
  }

 private:
  std::vector<std::string> values_;
  int held_ = 0;
};

// Tests the upper limit alone, since Count has already refused negative values. The limit itself
// is out: skin 79 passes, 80 does not.
bool InRange(int32_t value, int32_t limit, const char* what, std::string& reason) {
  if (value < limit) return true;
  reason = std::string(what) + " " + std::to_string(value) + " out of range";
  return false;
}

// Searches the whole tree, so "Save" may sit at any depth; gives a null node when there is none.
pugi::xml_node FirstSave(const pugi::xml_document& document) {
  return document.find_node([](pugi::xml_node n) { return std::string_view(n.name()) == "Save"; });
}

// Finds a doctype only because the document was loaded with parse_doctype; pugixml's default
// parsing drops the node.
bool HasDoctype(const pugi::xml_document& document) {
  for (pugi::xml_node n = document.first_child(); n; n = n.next_sibling())
    if (n.type() == pugi::node_doctype) return true;
  return false;
}

// Position 6 is taken as text without a check, and counters[6] stays 0.
bool ReadCounters(const Positions& at, CloudCopy& copy, std::string& reason) {
  for (int p = 0; p < kCloudCounterCount; ++p) {
    if (p == kCloudFirstPlayPosition) {
      copy.firstPlayTime = at.Text(p);
    } else if (!at.Count(p, copy.counters[p], reason)) {
      return false;
    }
  }
  return InRange(copy.counters[kSkinNumPosition], kSkinsInUse, "skin", reason);
}

// Checks "LastclearStage" before the stages are read, because it decides how many there are.
bool ReadProgress(const Positions& at, CloudCopy& copy, std::string& reason) {
  for (int n = 1; n <= kCloudSkinCount; ++n)
    if (!at.Count(kCloudCounterCount - 1 + n, copy.skins[n - 1], reason)) return false;
  int32_t& last = copy.lastclearStage;
  if (!at.Count(kCloudLastclearPosition, last, reason) ||
      !at.Count(kCloudLastclearPosition + 1, copy.currentLevelID, reason) ||
      !InRange(copy.currentLevelID, kLevelPages, "level page", reason) ||
      !InRange(last, keys::kStageCount + 1, "last cleared stage", reason))
    return false;
  for (int page = 0; page < kCloudPageCount; ++page)
    if (!at.Count(kCloudLastclearPosition + 2 + page, copy.lastStages[page], reason)) return false;
  // Stage n sits at position 190 + n, so last = 3 needs position 193 and at least 194 attributes.
  // Without this test the padding would pass for stages with no stars.
  if (last > 0 && kCloudFirstStagePosition - 1 + last >= at.held()) {
    reason = "the document ends before stage " + std::to_string(last);
    return false;
  }
  // The range check above keeps last at 500 or less, which bounds this allocation.
  copy.stageStars.resize(last);
  for (int n = 1; n <= last; ++n)
    if (!at.Count(kCloudFirstStagePosition - 1 + n, copy.stageStars[n - 1], reason)) return false;
  return true;
}

// Scans downwards, so the first hit is the highest; 0 when no stage has stars.
int HighestStarredStage(const SealedPrefs& prefs) {
  for (int n = keys::kStageCount; n >= 1; --n)
    if (prefs.GetInt(keys::Stage(n)) > 0) return n;
  return 0;
}

}  // namespace

std::string BuildCloudDocument(const SealedPrefs& prefs) {
  pugi::xml_document document;
  pugi::xml_node save = document.append_child("ROOT").append_child("Save");
  for (const Column& column : kCounters) {
    // The key's type picks the getter, as SealedPrefs asserts that type and "FirstPlayTime" is
    // text.
    const bool text = column.key.type() == keys::Type::String;
    Add(save, column.attribute,
        text ? prefs.GetString(column.key) : std::to_string(prefs.GetInt(column.key)));
  }
  for (int n = 1; n <= kCloudSkinCount; ++n)
    Add(save, "skin" + std::to_string(n), std::to_string(prefs.GetInt(keys::Skin(n))));
  const int last = prefs.GetInt(keys::LastclearStage);
  Add(save, "LastclearStage", std::to_string(last));
  Add(save, "CurrentLevelID", std::to_string(prefs.GetInt(keys::CurrentLevelID)));
  for (int page = 0; page < kCloudPageCount; ++page)
    Add(save, "lastStage" + std::to_string(page), std::to_string(prefs.GetInt(keys::LastStage(page))));
  // Goes one past the last cleared stage: with last = 3, stages 1 to 4 land at positions 191 to
  // 194.
  for (int n = 1; n <= last + 1; ++n)
    Add(save, "stage" + std::to_string(n), std::to_string(prefs.GetInt(keys::Stage(n))));
  std::ostringstream markup;
  document.save(markup, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return markup.str();
}

std::optional<CloudCopy> ReadCloudDocument(std::string_view bytes, std::string& reason) {
  pugi::xml_document document;
  // pugixml never reads a DTD or expands declared entities; a document that carries one is refused.
  const auto parsed = document.load_buffer(bytes.data(), bytes.size(),
                                           pugi::parse_default | pugi::parse_doctype, pugi::encoding_utf8);
  if (!parsed) return reason = std::string("not well-formed: ") + parsed.description(), std::nullopt;
  if (HasDoctype(document)) return reason = "a DTD", std::nullopt;
  const pugi::xml_node save = FirstSave(document);
  if (!save) return reason = "no Save element", std::nullopt;
  const Positions at(save);
  CloudCopy copy;
  if (!ReadCounters(at, copy, reason) || !ReadProgress(at, copy, reason)) return std::nullopt;
  return copy;
}

// Expects stageStars to hold lastclearStage entries, as ReadProgress leaves it. Counters are
// overwritten even when the copy holds 0.
void RestoreCloudCopy(SealedPrefs& prefs, const CloudCopy& copy) {
  prefs.Atomically([&] {
    for (int p = 0; p < kCloudCounterCount; ++p) {
      if (p == kCloudFirstPlayPosition)
        prefs.SetString(kCounters[p].key, copy.firstPlayTime);
      else
        prefs.SetInt(kCounters[p].key, copy.counters[p]);
    }
    for (int n = 1; n <= kCloudSkinCount; ++n)
      if (copy.skins[n - 1] != 0) prefs.SetInt(keys::Skin(n), copy.skins[n - 1]);
    // Reads the local stars before the loop below adds the copy's, which lie at or under
    // copy.lastclearStage and cannot change the maximum. A copy at 12 with local stars on stage 30
    // gives 30.
    prefs.SetInt(keys::LastclearStage, std::max(copy.lastclearStage, HighestStarredStage(prefs)));
    prefs.SetInt(keys::CurrentLevelID, copy.currentLevelID);
    for (int page = 0; page < kCloudPageCount; ++page)
      prefs.SetInt(keys::LastStage(page), copy.lastStages[page]);
    for (int n = 1; n <= copy.lastclearStage; ++n)
      if (copy.stageStars[n - 1] > 0) prefs.SetInt(keys::Stage(n), copy.stageStars[n - 1]);
  });
}

}  // namespace persistence
