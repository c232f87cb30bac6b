// The daily puzzle: the board of the date, its best stars, the bonus once per date and the streak.
#include "endless/daily_puzzle.h"

#include "engine/date_time.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "persistence/sealed_store.h"

namespace endless {

namespace keys = persistence::keys;

namespace {

// Gives each date one board and records what playing it earned. OpenDaily fixes the date in
// WaitingDate, waits for the worker if needed, and StartWaitingBoard moves it to BoardDate once
// the board has started. StoreResult then works from BoardDate, so a board finished after midnight
// still counts for its own day. Best stars and bonus each have their own stored date, compared as
// text in this form.
constexpr const char* kDateForm = "yyyy-MM-dd";
constexpr int kMaxStars = 3;
constexpr uint64_t kDailySequence = 0x5EED0DA11ull;

std::string DayBefore(const std::string& date) {
  const auto day = engine::DateTime::Parse(date, kDateForm);
  return day ? day->AddSeconds(-24 * 3600).Format(kDateForm) : std::string();
}

// ISO 8601 dates order as texts do; an empty or damaged stored date comes before every date.
bool Later(const std::string& date, const std::string& than) {
  return !engine::DateTime::Parse(than, kDateForm) || date > than;
}

}  // namespace

void DailyPuzzle::Describe(engine::TypeBuilder<DailyPuzzle>& t) {
  t.Field("DailyBtnOBJ", &DailyPuzzle::DailyBtnOBJ)
      .Field("BoardDate", &DailyPuzzle::BoardDate)
      .Field("WaitingDate", &DailyPuzzle::WaitingDate)
      .Op("OpenDaily", &DailyPuzzle::OpenDaily)
      .Routine("AwaitDailyBoard", &DailyPuzzle::AwaitDailyBoard);
}

void DailyPuzzle::Start() { GM = board::FindHub(*this); }

std::string DailyPuzzle::Today() const { return engine().localClock().Now().Format(kDateForm); }

BoardOrder DailyPuzzle::OrderFor(const std::string& date) {
  const auto day = engine::DateTime::Parse(date, kDateForm);
  // The date becomes one number, 2024-03-05 giving 20240305, so a date leads to the same seed
  // every time. A text that does not parse gives 0.
  const uint64_t number =
      day ? static_cast<uint64_t>(day->Year() * 10000 + day->Month() * 100 + day->Day()) : 0;
  return {levelgen::MixSeed(kDailySequence, number), kTaps};
}

int DailyPuzzle::ShownStreak() const {
  auto sealed = persistence::Sealed(engine());
  const std::string paid = sealed.GetString(keys::DailyBonusDate);
  const std::string today = Today();
  // The streak still stands if the last paid date is today or yesterday. On 2024-03-05, a payment
  // on 03-04 keeps it and one on 03-03 shows 0.
  if (paid.empty() || Later(DayBefore(today), paid)) return 0;
  return sealed.GetInt(keys::DailyStreak);
}

bool DailyPuzzle::ClearedToday() const {
  auto sealed = persistence::Sealed(engine());
  return sealed.GetString(keys::DailyBestDate) == Today() && sealed.GetInt(keys::DailyBest) >= 1;
}

void DailyPuzzle::OpenDaily() {
  // A press while a board is awaited is ignored, so only one wait runs at a time.
  if (!GM || !WaitingDate.empty() || GM->StageRoutineRunning()) return;
  GM->SoundPlay(0);
  WaitingDate = Today();
  if (BoardWorker::Of(engine()).Ready(OrderFor(WaitingDate)))
    StartWaitingBoard();
  else
    StartCoroutine(&DailyPuzzle::AwaitDailyBoard);
}

engine::Routine DailyPuzzle::AwaitDailyBoard() {
  while (!BoardWorker::Of(engine()).Ready(OrderFor(WaitingDate))) co_await engine::NextFrame();
  StartWaitingBoard();
}

void DailyPuzzle::StartWaitingBoard() {
  // Cleared before the start is tried, so the button works again even if StartBoard refuses.
  const std::string date = std::exchange(WaitingDate, std::string());
  auto level = BoardWorker::Of(engine()).Made(OrderFor(date));
  // The worker's board is shared and const, so the bonus flag is set on a copy. Made may also
  // return null, when no board could be proven.
  if (level) {
    // The clear bonus comes with the board while its date has not paid yet.
    auto board = std::make_shared<puzzle::LevelTemplate>(*level);
    board->LevelManager.b_BonusCoins =
        Later(date, persistence::Sealed(engine()).GetString(keys::DailyBonusDate));
    level = std::move(board);
  }
  if (StartBoard(*GM, level.get(), kStageId, "Daily" + date)) BoardDate = date;
}

std::string DailyPuzzle::Label() const { return BoardDate; }

int DailyPuzzle::StoredStars() const {
  auto sealed = persistence::Sealed(engine());
  const std::string best = sealed.GetString(keys::DailyBestDate);
  if (best == BoardDate) return sealed.GetInt(keys::DailyBest);
  // A date before the latest one played (the clock moved back) has nothing left to earn.
  return Later(BoardDate, best) ? 0 : kMaxStars;
}

void DailyPuzzle::StoreResult(int stars) {
  auto sealed = persistence::Sealed(engine());
  // A later date replaces the record even with fewer stars, while the same date needs more than it
  // has. An earlier date reads as having three already, so it changes nothing.
  if (Later(BoardDate, sealed.GetString(keys::DailyBestDate)) || stars > StoredStars()) {
    sealed.SetString(keys::DailyBestDate, BoardDate);
    sealed.SetInt(keys::DailyBest, stars);
  }
  const std::string paid = sealed.GetString(keys::DailyBonusDate);
  // A date pays once; a replay stops here and leaves the streak alone.
  if (!Later(BoardDate, paid)) return;
  // Worked out before the paid date is overwritten below. For a board of 2024-03-05, a payment on
  // 03-04 turns a streak of 4 into 5, and an older one starts again at 1.
  const bool onFromYesterday = paid == DayBefore(BoardDate);
  sealed.SetInt(keys::DailyStreak, onFromYesterday ? sealed.GetInt(keys::DailyStreak) + 1 : 1);
  sealed.SetString(keys::DailyBonusDate, BoardDate);
}

void DailyPuzzle::Next() { GM->GoHome(); }

}  // namespace endless
