// The registry of every preference key the game stores: its text, its store, its type and its default.
// Every reader and writer names keys through these constants, so each key text exists once.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace persistence::keys {

enum class Store { Sealed, Plain };
enum class Type { Int, String };

// One stored key. Holds its text inline so that the registry is a table of constants.
class Key {
 public:
  static constexpr std::size_t kMaxLength = 32;

  constexpr Key(std::string_view name, Store store, Type type, int32_t intDefault,
                std::string_view textDefault)
      : length_(name.size()), store_(store), type_(type), intDefault_(intDefault), textDefault_(textDefault) {
    assert(name.size() <= kMaxLength);
    for (std::size_t i = 0; i < length_; ++i) chars_[i] = name[i];
  }

  constexpr std::string_view name() const { return {chars_.data(), length_}; }
  std::string Text() const { return std::string(name()); }
  constexpr Store store() const { return store_; }
  constexpr Type type() const { return type_; }
  // What a read gives when the key is absent (or, when sealed, fails its check).
  constexpr int32_t intDefault() const { return intDefault_; }
  constexpr std::string_view textDefault() const { return textDefault_; }

  // This key's text followed by `n` in decimal, with the same store, type and default.
  Key WithNumber(int n) const;

  constexpr bool operator==(const Key&) const = default;

 private:
  std::array<char, kMaxLength> chars_{};
  std::size_t length_;
  Store store_;
  Type type_;
  int32_t intDefault_;
  std::string_view textDefault_;
};

constexpr Key SealedInt(std::string_view name) { return Key(name, Store::Sealed, Type::Int, 0, ""); }
constexpr Key SealedText(std::string_view name) { return Key(name, Store::Sealed, Type::String, 0, ""); }
constexpr Key PlainInt(std::string_view name) { return Key(name, Store::Plain, Type::Int, 0, ""); }

// Progress.
inline constexpr Key LastclearStage = SealedInt("LastclearStage");  // highest stage cleared
inline constexpr Key CurrentLevelID = SealedInt("currentLevelID");  // level page shown last, from 0
inline constexpr Key TutoClear = SealedInt("tutoclear");            // tutorial step, 0 to 6
// Wallet, stocks and skins.
inline constexpr Key Coins = SealedInt("coins");
inline constexpr Key HintItemNum = SealedInt("hintitemnum");
inline constexpr Key TurnItemNum = SealedInt("turnitemnum");
inline constexpr Key ReturnItemNum = SealedInt("returnitemnum");
inline constexpr Key SkinNum = SealedInt("skinNum");  // skin in use
// Statistics.
inline constexpr Key FirstPlayTime = SealedText("firstPlayTime");  // "MM/dd/yyyy hh:mm:ss"
inline constexpr Key PlayTimer = SealedInt("playtimer");           // seconds
inline constexpr Key SpendCoins = SealedInt("spendcoins");
inline constexpr Key RandomSkins = SealedInt("randomskins");
inline constexpr Key BoughtSkins = SealedInt("boughtskins");
inline constexpr Key UsedHints = SealedInt("usedhints");
inline constexpr Key StageClear = SealedInt("stageclear");
inline constexpr Key Clear3Stars = SealedInt("clear3stars");
inline constexpr Key GameOver = SealedInt("gameover");
inline constexpr Key Replay = SealedInt("replay");
inline constexpr Key Continue = SealedInt("continue");
inline constexpr Key DestroyLock = SealedInt("destroylock");
inline constexpr Key TouchHexa = SealedInt("touchhexa");
// Settings, flags and timers.
inline constexpr Key Review = SealedInt("review");              // 0 not asked, 1 later, 2 done for good
inline constexpr Key Sound = SealedInt("sound");                // 1 muted
inline constexpr Key ReduceMotion = SealedInt("reducemotion");  // 1 decorative animations held still
inline constexpr Key Bijungsang = SealedInt("bijungsang");      // 1 abnormal account
inline constexpr Key CloudDailycheckTime = SealedText("CloudDailycheckTime");  // cloud-save cooldown start
inline constexpr Key DailycheckTimeCoin = SealedText("DailycheckTime_Coin");   // free-coin cooldown start
inline constexpr Key GooglePlayLogin = SealedInt("GooglePlayLogin");           // 1 after a sign-in
inline constexpr Key StageID = PlainInt("StageID");  // written 0 on a reset to template 0
// The offset from UTC, in seconds, that each cooldown start was written in; absent for older starts.
inline constexpr Key CloudOffset = SealedInt("CloudDailycheckTimeOffset");
inline constexpr Key CoinOffset = SealedInt("DailycheckTime_CoinOffset");
// The start each offset was written with: an older build rewrites the start alone, and the offset
// then belongs to a start that is no longer there.
inline constexpr Key CloudOffsetStamp = SealedText("CloudDailycheckTimeOffsetStamp");
inline constexpr Key CoinOffsetStamp = SealedText("DailycheckTime_CoinOffsetStamp");
// Endless stages and the daily board, apart from the numbered stages' progress.
inline constexpr Key EndlessOpen = SealedInt("endlessOpen");    // 1 opens endless before stage 500 (testing)
inline constexpr Key EndlessStage = SealedInt("endlessStage");  // newest endless stage reached, from 501
inline constexpr Key EndlessLevel = SealedInt("endlessLevel");  // proven minimum of the next new board
inline constexpr Key EndlessSeed = SealedText("endlessSeed");   // this install's endless sequence
inline constexpr Key DailyBestDate = SealedText("dailyBestDate");    // the board of DailyBest, "yyyy-MM-dd"
inline constexpr Key DailyBest = SealedInt("dailyBest");             // best stars on that date's board
inline constexpr Key DailyBonusDate = SealedText("dailyBonusDate");  // latest date whose clear paid
inline constexpr Key DailyStreak = SealedInt("dailyStreak");         // days cleared in a row up to it

inline constexpr Key kFixedKeys[] = {
    LastclearStage,     CurrentLevelID,  TutoClear,   Coins,         HintItemNum,
    TurnItemNum,        ReturnItemNum,   SkinNum,     FirstPlayTime, PlayTimer,
    SpendCoins,         RandomSkins,     BoughtSkins, UsedHints,     StageClear,
    Clear3Stars,        GameOver,        Replay,      Continue,      DestroyLock,
    TouchHexa,          Review,          Sound,       Bijungsang,    CloudDailycheckTime,
    DailycheckTimeCoin, GooglePlayLogin, StageID,     ReduceMotion,  EndlessOpen,
    EndlessStage,       EndlessLevel,    EndlessSeed, DailyBestDate, DailyBest,
    DailyBonusDate,     DailyStreak,     CloudOffset, CoinOffset,    CloudOffsetStamp,
    CoinOffsetStamp,
};

// Keys made of a prefix and a number, for every number from `first` to `last`.
struct Family {
  Key prefix;  // its text, store, type and default, shared by every member
  int first;
  int last;

  Key operator()(int n) const { return prefix.WithNumber(n); }
};

inline constexpr int kStageCount = 500;
inline constexpr Family kStages{SealedInt(""), 1, kStageCount};      // best stars, 0 = reached, not cleared
inline constexpr Family kLastStages{SealedInt("LastStage"), 0, 19};  // per level page, the stage last played
inline constexpr Family kSkins{SealedInt("skin"), 1, 150};           // 1 when owned (80 in use)
// Endless stages by their number on screen: best stars, the fewest taps of a clear, and the board as
// "seed taps" (its seed and the proven minimum asked of the generator), so that a replay shows the
// same board.
inline constexpr int kFirstEndlessStage = kStageCount + 1;
inline constexpr int kLastEndlessStage = 5500;
inline constexpr Family kEndlessStars{SealedInt("endless"), kFirstEndlessStage, kLastEndlessStage};
inline constexpr Family kEndlessBoards{SealedText("endlessBoard"), kFirstEndlessStage, kLastEndlessStage};
inline constexpr Family kEndlessTaps{SealedInt("endlessTaps"), kFirstEndlessStage, kLastEndlessStage};

inline constexpr Family kFamilies[] = {kStages,       kLastStages,    kSkins,
                                       kEndlessStars, kEndlessBoards, kEndlessTaps};

inline Key Stage(int n) { return kStages(n); }
inline Key LastStage(int page) { return kLastStages(page); }
inline Key Skin(int n) { return kSkins(n); }
inline Key EndlessStars(int n) { return kEndlessStars(n); }
inline Key EndlessBoard(int n) { return kEndlessBoards(n); }
inline Key EndlessTaps(int n) { return kEndlessTaps(n); }

// Every key of the registry: the fixed keys in table order, then each family's members in order.
std::vector<Key> AllKeys();

}  // namespace persistence::keys
