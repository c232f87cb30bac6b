// Endless stages: the board of each stage, the level that follows the player, and the results.
#include "endless/endless_stages.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "levelgen/generator.h"
#include "localization/scene_texts.h"
#include "persistence/sealed_store.h"

namespace endless {

namespace keys = persistence::keys;

namespace {

// Runs endless play from the sealed store: which stage is newest, which board each stage has, and
// how hard the next one should be. A request to play ends in Play, which settles the board's order
// and starts it at once or waits for the worker to make it. Once a stage has started, the boards
// that may follow it are ordered ahead. Results and losses on the newest stage move the stored
// level, which is read when a stage without a board gets one.
int ClampTaps(int taps) {
  return std::clamp(taps, levelgen::kFewestGeneratedTaps, levelgen::kMostGeneratedTaps);
}

// Seed, a space, then taps, as in "12345 14"; ParseRecord reads the same form back.
std::string BoardRecord(BoardOrder order) {
  return std::to_string(order.seed) + " " + std::to_string(order.taps);
}

// Both numbers must be read, so an empty or cut-off record counts as none. The taps are clamped,
// so a stored value cannot ask for more or fewer than the generator makes.
std::optional<BoardOrder> ParseRecord(const std::string& text) {
  BoardOrder order;
  if (std::sscanf(text.c_str(), "%" SCNu64 " %d", &order.seed, &order.taps) != 2) return std::nullopt;
  order.taps = ClampTaps(order.taps);
  return order;
}

}  // namespace

void EndlessStages::Describe(engine::TypeBuilder<EndlessStages>& t) {
  t.Field("EndlessCardOBJ", &EndlessStages::EndlessCardOBJ)
      .Field("EndlessListOBJ", &EndlessStages::EndlessListOBJ)
      .Field("StageNum", &EndlessStages::StageNum)
      .Field("BoardTaps", &EndlessStages::BoardTaps)
      .Field("ChosenStage", &EndlessStages::ChosenStage)
      .Field("WaitingStage", &EndlessStages::WaitingStage)
      .Op("OpenEndless", &EndlessStages::OpenEndless)
      .Op("PlayChosenStage", &EndlessStages::PlayChosenStage)
      .Routine("AwaitBoard", &EndlessStages::AwaitBoard);
}

void EndlessStages::Start() { GM = board::FindHub(*this); }

bool EndlessStages::Unlocked() const {
  auto sealed = persistence::Sealed(engine());
  return sealed.GetInt(keys::Stage(keys::kStageCount)) >= 1 || sealed.GetInt(keys::EndlessOpen) == 1;
}

// The clamp also turns a stored 0 into the first stage.
int EndlessStages::NewestStage() const {
  const int stored = persistence::Sealed(engine()).GetInt(keys::EndlessStage);
  return std::clamp(stored, keys::kFirstEndlessStage, keys::kLastEndlessStage);
}

// The first stage's board is kept from its first start on.
bool EndlessStages::AnyReached() const {
  return persistence::Sealed(engine()).HasKey(keys::EndlessBoard(keys::kFirstEndlessStage));
}

// With 510 as the newest, this is 510 until it has a star and 511 after. The last stage is offered
// again even when cleared.
int EndlessStages::StageToOpen() const {
  const int newest = NewestStage();
  const bool cleared = persistence::Sealed(engine()).GetInt(keys::EndlessStars(newest)) >= 1;
  return cleared ? std::min(newest + 1, keys::kLastEndlessStage) : newest;
}

void EndlessStages::OpenEndless() {
  if (!GM || !Unlocked()) return;
  GM->SoundPlay(0);
  Reach(StageToOpen());
}

// The newest stage only rises here; playing an earlier one leaves it alone.
void EndlessStages::Reach(int stage) {
  if (stage > NewestStage()) persistence::Sealed(engine()).SetInt(keys::EndlessStage, stage);
  Play(stage);
}

void EndlessStages::PlayChosenStage() {
  if (!GM || !Unlocked() || ChosenStage < keys::kFirstEndlessStage || ChosenStage > NewestStage()) return;
  Play(ChosenStage);
}

void EndlessStages::Play(int stage) {
  // A second press while a board is awaited, or while a stage starts, is ignored.
  if (WaitingStage != 0 || GM->StageRoutineRunning()) return;
  // Set before any waiting, since a nonzero WaitingStage is what turns further presses away.
  WaitingStage = stage;
  waitingOrder_ = OrderOf(stage);
  if (BoardWorker::Of(engine()).Ready(waitingOrder_))
    StartWaitingStage();
  else
    StartCoroutine(&EndlessStages::AwaitBoard);
}

// Looks once a frame. waitingOrder_ cannot change meanwhile, because Play refuses new stages until
// WaitingStage is cleared.
engine::Routine EndlessStages::AwaitBoard() {
  while (!BoardWorker::Of(engine()).Ready(waitingOrder_)) co_await engine::NextFrame();
  StartWaitingStage();
}

void EndlessStages::StartWaitingStage() {
  // Cleared before the start is tried, so that a failed start does not block later presses.
  const int stage = std::exchange(WaitingStage, 0);
  const BoardOrder order = waitingOrder_;
  const auto level = BoardWorker::Of(engine()).Made(order);
  // On failure StageNum and BoardTaps still describe the board before.
  if (!StartBoard(*GM, level.get(), stage, "Endless" + std::to_string(stage))) return;
  StageNum = stage;
  BoardTaps = order.taps;
  OrderFollowers(stage, order.taps);
}

BoardOrder EndlessStages::OrderOf(int stage) {
  auto sealed = persistence::Sealed(engine());
  if (const auto stored = ParseRecord(sealed.GetString(keys::EndlessBoard(stage)))) return *stored;
  // A level of 0 means none has been stored yet, and the first board's taps are used.
  const int level = sealed.GetInt(keys::EndlessLevel);
  const BoardOrder order{levelgen::MixSeed(SequenceSeed(), static_cast<uint64_t>(stage)),
                         ClampTaps(level == 0 ? kFirstTaps : level)};
  // Stored before the board is made, so that playing the stage again gives the same board after
  // the level has moved.
  sealed.SetString(keys::EndlessBoard(stage), BoardRecord(order));
  return order;
}

void EndlessStages::OrderFollowers(int stage, int taps) {
  if (stage >= keys::kLastEndlessStage) return;
  BoardWorker& worker = BoardWorker::Of(engine());
  auto sealed = persistence::Sealed(engine());
  if (const auto stored = ParseRecord(sealed.GetString(keys::EndlessBoard(stage + 1)))) {
    worker.Order(*stored);
    return;
  }
  const uint64_t seed = levelgen::MixSeed(SequenceSeed(), static_cast<uint64_t>(stage + 1));
  // The next stage's seed is already fixed, but its taps depend on how this one ends. From 20
  // taps, boards of 20, 21 and 19 are ordered, the unchanged level first.
  for (int step : {0, 1, -1}) worker.Order({seed, ClampTaps(taps + step)});
}

// Seeds of boards not yet recorded derive from this number, so replacing it would change the
// stages ahead but not those already stored.
uint64_t EndlessStages::SequenceSeed() {
  auto sealed = persistence::Sealed(engine());
  uint64_t seed = 0;
  if (std::sscanf(sealed.GetString(keys::EndlessSeed).c_str(), "%" SCNu64, &seed) == 1) return seed;
  // Each install has a sequence of its own, drawn once.
  engine::Random& random = engine().random();
  // Three steps of 21 bits spread the draws over 63 bits.
  for (int part = 0; part < 3; ++part) seed = (seed << 21) ^ static_cast<uint64_t>(random.Range(0, 1 << 21));
  sealed.SetString(keys::EndlessSeed, std::to_string(seed));
  return seed;
}

void EndlessStages::SetLevel(int taps) {
  persistence::Sealed(engine()).SetInt(keys::EndlessLevel, ClampTaps(taps));
}

std::string EndlessStages::Label() const { return std::to_string(StageNum); }

int EndlessStages::StoredStars() const {
  return persistence::Sealed(engine()).GetInt(keys::EndlessStars(StageNum));
}

// Stars and taps are bettered separately: two stars in 12 taps followed by three stars in 14
// leaves three stars and 12 taps. A stored count of 0 means no clear is recorded, so the first one
// is taken.
void EndlessStages::StoreResult(int stars) {
  auto sealed = persistence::Sealed(engine());
  if (sealed.GetInt(keys::EndlessStars(StageNum)) < stars) sealed.SetInt(keys::EndlessStars(StageNum), stars);
  const int taps = GM->TurnCount, fewest = sealed.GetInt(keys::EndlessTaps(StageNum));
  if (taps > 0 && (fewest <= 0 || taps < fewest)) sealed.SetInt(keys::EndlessTaps(StageNum), taps);
  // Only the newest stage moves the level; a three-star clear asks more of the next board.
  if (StageNum == NewestStage() && stars == 3) SetLevel(BoardTaps + 1);
}

// Counted from the board's own taps, not the stored level, so losing repeatedly on one board
// lowers it by one only. The board itself stays as recorded; the change is for the next new stage.
void EndlessStages::Lost() {
  if (StageNum == NewestStage()) SetLevel(BoardTaps - 1);
}

// After the last stage this plays the last stage again.
void EndlessStages::Next() { Reach(std::min(StageNum + 1, keys::kLastEndlessStage)); }

}  // namespace endless
