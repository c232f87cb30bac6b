// Writing and verifying sealed entries; the secrets come from the build settings.
#include "persistence/sealed_prefs.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "engine/log.h"
#include "persistence/md5/md5.h"

#if !defined(V7_SEALED_PRIVATE_KEY) || !defined(V7_SEALED_KEY_LIST)
#error "V7_SEALED_PRIVATE_KEY and V7_SEALED_KEY_LIST are set by src/persistence/CMakeLists.txt"
#endif

namespace persistence {

namespace {

// Keeps each preference readable in the store beside a check, so that a value that no longer
// matches reads as its default. SetInt and SetString turn the value into text and hand it to Seal,
// which draws a key string, computes the check with CheckValue and writes value, check and
// position together. GetInt and GetString read the value back and let Verifies recompute the check
// from the stored position. The overloads taking a keys::Key assert its store and type, then pass
// on its name and default. The build settings are split and validated while compiling.
constexpr std::string_view kIntWord = "int";
constexpr std::string_view kStringWord = "string";
constexpr std::size_t kPrivateKeyLength = 20;
constexpr std::size_t kKeyStringLength = 8;

// Spelled out because the static_asserts need a constant expression, and so that the locale has no
// say.
constexpr bool IsLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

constexpr bool IsKeyText(std::string_view text, std::size_t length) {
  return text.size() == length && std::all_of(text.begin(), text.end(), IsLetterOrDigit);
}

// The key list setting: the five key strings joined by commas.
constexpr std::array<std::string_view, SealedPrefs::kKeyStringCount> SplitKeyList(std::string_view list) {
  // The views point into the setting's literal, so nothing is copied. Missing strings stay empty
  // and text after the fifth is dropped; the assertions below refuse both.
  std::array<std::string_view, SealedPrefs::kKeyStringCount> strings{};
  for (auto& string : strings) {
    std::size_t comma = list.find(',');
    string = list.substr(0, comma);
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
  }
  return strings;
}

constexpr std::string_view kPrivateKey = V7_SEALED_PRIVATE_KEY;
constexpr std::string_view kKeyListSetting = V7_SEALED_KEY_LIST;
constexpr auto kKeyStrings = SplitKeyList(kKeyListSetting);

static_assert(IsKeyText(kPrivateKey, kPrivateKeyLength), "V7_SEALED_PRIVATE_KEY: 20 ASCII letters or digits");
// 5 * (8 + 1) - 1 = 44 characters: five strings and four commas. The length test catches a sixth
// string, which SplitKeyList would drop unnoticed.
static_assert(kKeyListSetting.size() == SealedPrefs::kKeyStringCount * (kKeyStringLength + 1) - 1 &&
                  std::all_of(kKeyStrings.begin(), kKeyStrings.end(),
                              [](std::string_view s) { return IsKeyText(s, kKeyStringLength); }),
              "V7_SEALED_KEY_LIST: five texts of 8 ASCII letters or digits, separated by commas");

// High half of each byte first, so 0x3a gives "3a" and a 16-byte digest 32 characters. Checks are
// compared as text, so a change of case would fail the stored ones.
std::string LowercaseHex(const unsigned char* bytes, unsigned int size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(size * 2);
  for (unsigned int i = 0; i < size; ++i) {
    hex += kDigits[bytes[i] >> 4];
    hex += kDigits[bytes[i] & 0x0f];
  }
  return hex;
}

// The check value of a value text with the key string at `position`; empty if no digest could be made.
std::string CheckValue(std::string_view typeWord, int position, std::string_view valueText) {
  // The hashed text is type word, private key, key string and value joined by "_". Changing its
  // order or separators would make values already stored read as their defaults.
  std::string text;
  text.append(typeWord).append("_").append(kPrivateKey).append("_");
  text.append(kKeyStrings[position]).append("_").append(valueText);
  const std::optional<Md5Digest> digest = Md5(text);
  if (!digest) {
    engine::log::Error("sealed preferences: MD5 digest unavailable");
    return {};
  }
  return LowercaseHex(digest->data(), static_cast<unsigned int>(digest->size()));
}

}  // namespace

// Keeps a reference to the store, which must outlive this object.
SealedPrefs::SealedPrefs(engine::Preferences& store, RandomRange random)
    : store_(store), random_(std::move(random)) {}

// For "coins" this gives "coins_encryption_check"; stored entries are found by this exact suffix.
std::string SealedPrefs::CheckEntry(std::string_view key) { return std::string(key) + "_encryption_check"; }

std::string SealedPrefs::PositionEntry(std::string_view key) { return std::string(key) + "_used_key"; }

void SealedPrefs::SetInt(std::string_view key, int32_t value) {
  const std::string name(key);
  Seal(name, kIntWord, std::to_string(value), [&] { store_.SetInt(name, value); });
}

void SealedPrefs::SetString(std::string_view key, std::string_view value) {
  const std::string name(key);
  const std::string text(value);
  Seal(name, kStringWord, text, [&] { store_.SetString(name, text); });
}

int32_t SealedPrefs::GetInt(std::string_view key, int32_t defaultValue) const {
  const std::string name(key);
  if (!store_.HasKey(name)) return defaultValue;
  const int32_t value = store_.GetInt(name);
  // The number is turned back into text just as SetInt did, since the check covers the text.
  return Verifies(name, kIntWord, std::to_string(value)) ? value : defaultValue;
}

std::string SealedPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string name(key);
  if (!store_.HasKey(name)) return std::string(defaultValue);
  std::string value = store_.GetString(name);
  return Verifies(name, kStringWord, value) ? value : std::string(defaultValue);
}

bool SealedPrefs::HasKey(std::string_view key) const { return store_.HasKey(std::string(key)); }

void SealedPrefs::SetInt(const keys::Key& key, int32_t value) {
  // These asserts vanish in a build with NDEBUG; the call then goes on with the key's name alone.
  assert(key.store() == keys::Store::Sealed && key.type() == keys::Type::Int);
  SetInt(key.name(), value);
}

void SealedPrefs::SetString(const keys::Key& key, std::string_view value) {
  assert(key.store() == keys::Store::Sealed && key.type() == keys::Type::String);
  SetString(key.name(), value);
}

int32_t SealedPrefs::GetInt(const keys::Key& key) const {
  assert(key.store() == keys::Store::Sealed && key.type() == keys::Type::Int);
  return GetInt(key.name(), key.intDefault());
}

std::string SealedPrefs::GetString(const keys::Key& key) const {
  assert(key.store() == keys::Store::Sealed && key.type() == keys::Type::String);
  return GetString(key.name(), key.textDefault());
}

bool SealedPrefs::HasKey(const keys::Key& key) const { return HasKey(key.name()); }

// Without a digest the value is still written, but with an empty check, so it later reads as the
// default. RestoreCloudCopy reaches this inside its own Atomically call, so the units nest.
void SealedPrefs::Seal(const std::string& key, std::string_view typeWord, std::string_view valueText,
                       const std::function<void()>& storeValue) {
  // Clamped so that a random source outside its contract cannot index past the key strings.
  const int position = std::clamp(random_(0, kKeyStringCount), 0, kKeyStringCount - 1);
  const std::string check = CheckValue(typeWord, position, valueText);
  // One unit, so that a crash never leaves a new value beside an old check (which would read as 0).
  store_.Atomically([&] {
    storeValue();
    store_.SetString(CheckEntry(key), check);
    store_.SetInt(PositionEntry(key), position);
  });
}

bool SealedPrefs::Verifies(const std::string& key, std::string_view typeWord,
                           std::string_view valueText) const {
  const int32_t position = store_.GetInt(PositionEntry(key));
  // The position comes from the store and indexes kKeyStrings in CheckValue, so it must be tested
  // first.
  if (position < 0 || position >= kKeyStringCount) return false;
  const std::string expected = CheckValue(typeWord, position, valueText);
  // An empty result means that no digest could be made; without this test it would match an empty
  // stored check.
  return !expected.empty() && store_.GetString(CheckEntry(key)) == expected;
}

}  // namespace persistence
