// The level generator. Each stage gets a shape, its features, and a board made by replaying a
// random tap sequence through the rules from the target pattern; the exact solver then gives the
// stage its proven minimum, its hint positions and its star thresholds.
#include "levelgen/generator.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "levelgen/board.h"
#include "levelgen/random.h"
#include "levelgen/shapes.h"
#include "levelgen/solver.h"

namespace levelgen {
namespace {

using puzzle::LevelTemplate;
using puzzle::LocalizedText;
using puzzle::TileTemplate;

constexpr double kRowHeight = 1.7320508075688772;  // rows of a lattice with a spacing of 2 are sqrt(3) apart

// What one stage asks of the generator.
struct StagePlan {
  int stage = 0;
  int page = 0;
  std::string tutorial;
  bool time = false;
  bool mirror = false;
  int locks = 0;
  int maxLock = 0;
  int hidden = 0;
  int minTiles = 7, maxTiles = 7;
  int minTaps = 1, maxTaps = 1;
};

// A candidate board with its exact solution.
struct Puzzle {
  std::vector<Cell> cells;
  std::vector<TileTemplate> tiles;
  Solution solution;
};

const char* TutorialAt(int stage) {
  for (const TutorialStage& entry : kTutorialStages) {
    if (entry.stage == stage) return entry.component;
  }
  return "";
}

double Ramp(double t) { return std::sqrt(t * std::sqrt(t)); }  // t^0.75, exact on every platform

int RoundToInt(double value) { return static_cast<int>(std::lround(value)); }

// Features, size and difficulty of a stage: growing page by page, with some stages easier or harder
// than their neighbours so that the difficulty breathes.
StagePlan PlanStage(int stage, Random& random) {
  StagePlan plan;
  plan.stage = stage;
  plan.page = (stage - 1) / kStagesPerPage;
  plan.tutorial = TutorialAt(stage);
  const double t = (stage - 1) / static_cast<double>(kStageCount - 1);

  const double tiles = 8.0 + 30.0 * Ramp(t);
  plan.minTiles = std::clamp(RoundToInt(tiles) - 4, 7, 36);
  plan.maxTiles = std::clamp(RoundToInt(tiles) + 4, 9, 39);
  double taps = 1.5 + 15.5 * Ramp(t);
  if (stage % 10 == 0) taps *= 1.15;
  if (stage % 7 == 3 && stage % kStagesPerPage != 0) taps *= 0.75;  // a breather, never on a page's finale
  const int slack = 1 + RoundToInt(taps * 0.1);
  plan.minTaps = std::max(2, RoundToInt(taps) - slack);
  plan.maxTaps = RoundToInt(taps) + slack;

  // A feature appears on a share of the stages that grows with t. The stages that get it follow a
  // golden-ratio sequence, which spreads them evenly, so every page has about its share.
  const bool teaching = !plan.tutorial.empty();
  auto use = [&](int firstStage, const char* tutorial, double offset, double share) {
    if (stage < firstStage) return false;
    if (plan.tutorial == tutorial) return true;
    const double spread = stage * 0.6180339887498949 + offset;
    return !teaching && spread - std::floor(spread) < share;
  };
  plan.time = use(kFirstTimeStage, "Tutorial4_TimeMode", 0.1, 0.12 + 0.16 * t);
  plan.mirror = use(kFirstMirrorStage, "Tutorial5_MirrorMode", 0.35, 0.14 + 0.22 * t);
  if (use(kFirstLockStage, "Tutorial_Lock", 0.6, 0.25 + 0.45 * t)) {
    plan.locks = teaching ? 1 : 1 + random.Below(1 + static_cast<int>(t * 6.0));
    plan.maxLock = stage < 40 ? 1 : plan.page < 2 ? 2 : 3;
  }
  if (use(kFirstHiddenStage, "Tutorial_Hide", 0.85, 0.12 + 0.28 * t)) {
    plan.hidden = teaching ? 2 : 1 + random.Below(1 + static_cast<int>(t * 6.0));
  }

  if (stage <= 4) {  // the first stages: a single tap, then two, two and three
    const int firstTaps[] = {1, 2, 2, 3};
    plan.minTaps = plan.maxTaps = firstTaps[stage - 1];
    plan.minTiles = 7;
    plan.maxTiles = stage == 1 ? 7 : 12;
  }
  if (plan.tutorial == "Tutorial_Lock") plan.minTaps = std::max(plan.minTaps, 2);
  plan.maxTaps = std::min(plan.maxTaps, plan.maxTiles * 3 / 5);
  plan.minTaps = std::min(plan.minTaps, plan.maxTaps);
  return plan;
}

// ---- shapes ----

std::vector<Shape> FamilyShapes() {
  std::vector<Shape> shapes = {Disc(1), Disc(2)};
  auto without = [](Shape shape, const Shape& removed, std::string name) {
    std::erase_if(shape.cells, [&](Cell c) {
      return std::find(removed.cells.begin(), removed.cells.end(), c) != removed.cells.end();
    });
    shape.name = std::move(name);
    return shape;
  };
  shapes.push_back(without(Disc(2), Disc(1), "ring"));
  Shape ringWithCentre = without(Disc(2), Disc(1), "ring with centre");
  ringWithCentre.cells.insert(
      std::upper_bound(ringWithCentre.cells.begin(), ringWithCentre.cells.end(), CentreCell()), CentreCell());
  shapes.push_back(ringWithCentre);
  // Flowers: small discs around petal centres placed with three- or six-fold symmetry.
  std::set<std::vector<Cell>> seen;
  for (int row = 0; row < kRows; ++row) {
    for (int column = -kMaxColumn; column <= kMaxColumn; ++column) {
      const Cell petal{column, row};
      if (!InFrame(petal) || Distance(petal, CentreCell()) < 2) continue;
      for (Symmetry symmetry : {Symmetry::kThirdTurn, Symmetry::kSixthTurn}) {
        std::set<Cell> cells = {CentreCell()};
        bool fits = true;
        for (Cell centre : Orbit(petal, symmetry)) {
          cells.insert(centre);
          for (Cell c : Neighbours(centre)) cells.insert(c);
        }
        for (Cell c : cells) fits = fits && InFrame(c);
        const std::vector<Cell> sorted(cells.begin(), cells.end());
        if (fits && seen.insert(sorted).second) shapes.push_back({"flower", sorted});
      }
    }
  }
  return shapes;
}

// A compact cluster grown from the centre, adding whole orbits of a symmetry; cells with more
// neighbours already in the cluster are likelier to join, which keeps the outline round.
std::optional<Shape> GrowCluster(int minTiles, int maxTiles, Random& random) {
  static constexpr Symmetry kSymmetries[] = {Symmetry::kMirror, Symmetry::kMirrorBoth, Symmetry::kHalfTurn,
                                             Symmetry::kThirdTurn, Symmetry::kSixthTurn};
  static constexpr const char* kNames[] = {"mirror", "double mirror", "half-turn", "three-fold", "six-fold"};
  const int which = random.Below(5);
  const Symmetry symmetry = kSymmetries[which];
  const int target = random.Between(minTiles, maxTiles);
  std::set<Cell> cluster = {CentreCell()};
  while (static_cast<int>(cluster.size()) < target) {
    std::vector<std::pair<Cell, int>> frontier;
    int totalWeight = 0;
    for (Cell c : cluster) {
      for (Cell n : Neighbours(c)) {
        if (!InFrame(n) || cluster.count(n) != 0) continue;
        const std::vector<Cell> orbit = Orbit(n, symmetry);
        if (!std::all_of(orbit.begin(), orbit.end(), InFrame)) continue;
        int touching = 0;
        for (Cell m : Neighbours(n)) touching += static_cast<int>(cluster.count(m));
        frontier.push_back({n, touching * touching});
        totalWeight += touching * touching;
      }
    }
    if (frontier.empty()) break;
    int pick = random.Below(totalWeight);
    for (const auto& [cell, weight] : frontier) {
      if ((pick -= weight) < 0) {
        for (Cell c : Orbit(cell, symmetry)) cluster.insert(c);
        break;
      }
    }
  }
  const int size = static_cast<int>(cluster.size());
  if (size < minTiles || size > maxTiles) return std::nullopt;
  return Shape{std::string("cluster, ") + kNames[which], std::vector<Cell>(cluster.begin(), cluster.end())};
}

Shape PickShape(const StagePlan& plan, Random& random, std::deque<std::string>& recent) {
  if (plan.stage == 1) return Disc(1);
  auto fitting = [&](const std::vector<Shape>& shapes) {
    std::vector<Shape> result;
    for (const Shape& shape : shapes) {
      const int size = static_cast<int>(shape.cells.size());
      const bool fresh = std::find(recent.begin(), recent.end(), shape.name) == recent.end();
      if (size >= plan.minTiles && size <= plan.maxTiles && fresh) result.push_back(shape);
    }
    return result;
  };
  static const std::vector<Shape> family = FamilyShapes();
  const std::vector<Shape> designed = fitting(DesignedShapes());
  const std::vector<Shape> families = fitting(family);
  std::optional<Shape> shape;
  if (!designed.empty() && random.Chance(0.35)) {
    shape = random.Pick(designed);
  } else if (!families.empty() && random.Chance(0.3)) {
    shape = random.Pick(families);
  }
  for (int attempt = 0; !shape && attempt < 50; ++attempt)
    shape = GrowCluster(plan.minTiles, plan.maxTiles, random);
  if (!shape) shape = Disc(plan.maxTiles >= 19 ? 2 : 1);
  recent.push_back(shape->name);
  if (recent.size() > 6) recent.pop_front();
  return *shape;
}

// ---- boards ----

std::vector<TileTemplate> Layout(const std::vector<Cell>& cells) {
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (Cell c : cells) {
    const double y = kRowHeight * (kRows / 2 - c.row);
    minX = std::min(minX, double(c.column));
    maxX = std::max(maxX, double(c.column));
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  auto round4 = [](double v) {
    const double r = std::round(v * 1e4) / 1e4;
    return r == 0.0 ? 0.0 : r;
  };
  std::vector<TileTemplate> tiles(cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    tiles[i].x = round4(cells[i].column - (minX + maxX) / 2);
    tiles[i].y = round4(kRowHeight * (kRows / 2 - cells[i].row) - (minY + maxY) / 2);
  }
  return tiles;
}

// A target pattern for a mirror stage, symmetric under the left-right mirror, about half lit.
std::vector<bool> MirrorTarget(const std::vector<Cell>& cells, Random& random) {
  const int n = static_cast<int>(cells.size());
  for (;;) {
    std::map<Cell, bool> chosen;
    std::vector<bool> target(n);
    int lit = 0;
    for (int i = 0; i < n; ++i) {
      const Cell image{-cells[i].column, cells[i].row};
      const auto it = chosen.find(image);
      target[i] = it != chosen.end() ? it->second : random.Chance(0.5);
      chosen[cells[i]] = target[i];
      lit += target[i] ? 1 : 0;
    }
    if (lit * 4 >= n && lit * 4 <= 3 * n && lit >= 2 && n - lit >= 2) return target;
  }
}

Board MustMake(const std::vector<TileTemplate>& tiles, bool mirror) {
  return *MakeBoard(tiles, mirror, kLargestBoardScale).board;
}

// Taps `length` random free tiles (each at most twice), then taps next to every lock still standing
// until all are broken. Empty when a lock cannot be reached.
std::vector<int> RandomTaps(const Board& board, int length, bool allowRepeats, Random& random) {
  PlayState state(board);
  std::vector<int> count(board.size, 0);
  std::vector<int> taps;
  auto tap = [&](int tile) {
    state.Tap(tile);
    ++count[tile];
    taps.push_back(tile);
  };
  for (int step = 0; step < length; ++step) {
    const bool repeat = allowRepeats && random.Chance(0.1);
    std::vector<int> choices;
    for (int i = 0; i < board.size; ++i) {
      if (state.CanTap(i) && count[i] < 2 && (repeat || count[i] == 0)) choices.push_back(i);
    }
    if (choices.empty()) break;
    tap(random.Pick(choices));
  }
  for (int tile = 0; tile < board.size; ++tile) {
    while (state.lock(tile) > 0) {
      std::vector<int> choices;
      for (int i = 0; i < board.size; ++i) {
        if (i != tile && (board.reach[tile] & Bit(i)) && state.CanTap(i) && count[i] < 2)
          choices.push_back(i);
      }
      if (choices.empty()) return {};
      tap(random.Pick(choices));
    }
  }
  return taps;
}

// Replays the taps from the target pattern: toggles only depend on how often each tile is reached,
// so the pattern they leave is the start from which the same taps clear the board.
std::optional<Puzzle> PuzzleFromTaps(std::vector<Cell> cells, std::vector<TileTemplate> tiles, bool mirror,
                                     const std::vector<int>& taps) {
  const Board target = MustMake(tiles, mirror);
  PlayState state(target);
  for (int tap : taps) state.Tap(tap);
  for (int i = 0; i < target.size; ++i) tiles[i].Reverse = (state.lit() & Bit(i)) == 0;
  const Board board = MustMake(tiles, mirror);
  PlayState replay(board);
  for (int tap : taps) replay.Tap(tap);
  if (!replay.Cleared()) return std::nullopt;
  Puzzle puzzle{std::move(cells), std::move(tiles), Solve(board)};
  if (!puzzle.solution.solvable || puzzle.solution.taps == 0) return std::nullopt;
  return puzzle;
}

std::vector<TileTemplate> TargetTiles(const std::vector<Cell>& cells, const StagePlan& plan, Random& random) {
  std::vector<TileTemplate> tiles = Layout(cells);
  const std::vector<bool> target =
      plan.mirror ? MirrorTarget(cells, random) : std::vector<bool>(cells.size(), true);
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    tiles[i].Reverse = !target[i];
    tiles[i].MirrorModeNum = plan.mirror ? (target[i] ? 1 : 0) : 0;
  }
  for (int placed = 0; placed < plan.locks;) {
    TileTemplate& tile = tiles[random.Below(static_cast<int>(tiles.size()))];
    if (tile.b_Freeze > 0) continue;
    tile.b_Freeze = random.Between(1, plan.maxLock);
    ++placed;
  }
  return tiles;
}

int BandDistance(int taps, const StagePlan& plan) {
  return taps < plan.minTaps ? plan.minTaps - taps : taps > plan.maxTaps ? taps - plan.maxTaps : 0;
}

// Random boards on a few shapes until one's proven minimum falls in the stage's band (or the
// closest after a fixed number of tries).
Puzzle RandomPuzzle(const StagePlan& plan, Random& random, std::deque<std::string>& recent) {
  std::optional<Puzzle> best;
  int length = (plan.minTaps + 2 * plan.maxTaps) / 3;  // random taps often have a shorter solution
  Shape shape;
  for (int attempt = 0; attempt < 80; ++attempt) {
    if (attempt % 20 == 0) shape = PickShape(plan, random, recent);
    std::vector<TileTemplate> tiles = TargetTiles(shape.cells, plan, random);
    const Board target = MustMake(tiles, plan.mirror);
    const std::vector<int> taps = RandomTaps(target, std::max(1, length), plan.locks > 0, random);
    if (taps.empty()) continue;
    std::optional<Puzzle> puzzle = PuzzleFromTaps(shape.cells, std::move(tiles), plan.mirror, taps);
    if (!puzzle) continue;
    const int minimum = puzzle->solution.taps;
    if (!best || BandDistance(minimum, plan) < BandDistance(best->solution.taps, plan))
      best = std::move(puzzle);
    if (BandDistance(minimum, plan) == 0) break;
    length += minimum < plan.minTaps ? 1 : -1;
  }
  return std::move(*best);
}

// The turn item tutorial board: all lit but one tile, the one the single-tile turn should fix;
// the taps that also clear it are found by the solver.
Puzzle TurnItemPuzzle(Random& random) {
  std::optional<Puzzle> best;
  std::tuple<bool, int, std::size_t> bestScore;  // centred dark tile first, then fewer taps and tiles
  std::vector<Shape> shapes = {Disc(1)};
  for (int i = 0; i < 8; ++i) {
    if (std::optional<Shape> cluster = GrowCluster(8, 11, random)) shapes.push_back(*cluster);
  }
  for (const Shape& shape : shapes) {
    for (std::size_t dark = 0; dark < shape.cells.size(); ++dark) {
      std::vector<TileTemplate> tiles = Layout(shape.cells);
      tiles[dark].Reverse = true;
      Solution solution = Solve(MustMake(tiles, false));
      if (!solution.solvable || solution.taps < 3 || solution.taps > 6) continue;
      const std::tuple score(shape.cells[dark] != CentreCell(), solution.taps, shape.cells.size());
      if (!best || score < bestScore) {
        best = Puzzle{shape.cells, tiles, std::move(solution)};
        bestScore = score;
      }
    }
  }
  return std::move(*best);
}

Puzzle FirstTapPuzzle() {
  const Shape flower = Disc(1);
  const auto centre =
      std::find(flower.cells.begin(), flower.cells.end(), CentreCell()) - flower.cells.begin();
  return *PuzzleFromTaps(flower.cells, Layout(flower.cells), false, {static_cast<int>(centre)});
}

// ---- the template ----

void MarkHidden(const StagePlan& plan, Puzzle& puzzle, LevelTemplate& level, Random& random) {
  std::vector<int> order(puzzle.tiles.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  for (std::size_t i = order.size(); i > 1; --i)
    std::swap(order[i - 1], order[random.Below(static_cast<int>(i))]);
  if (plan.tutorial == "Tutorial_Hide") {  // the explained tile comes first: unlit and not locked
    const auto explained = std::find_if(order.begin(), order.end(), [&](int i) {
      return puzzle.tiles[i].Reverse && puzzle.tiles[i].b_Freeze == 0;
    });
    assert(explained != order.end() && "an unlocked start with unlit tiles");
    std::iter_swap(order.begin(), explained);
    level.tutorial->HTurn = order.front();
  }
  for (int i = 0; i < plan.hidden && i < static_cast<int>(order.size()); ++i)
    puzzle.tiles[order[i]].b_Hide = true;
}

void SetEntryWave(std::vector<TileTemplate>& tiles, const std::vector<Cell>& cells, Random& random) {
  const int pattern = random.Below(7);
  const int span = random.Between(12, kLatestStartNumber);
  std::vector<int> keys(cells.size());
  int maxDistance = 0;
  for (Cell c : cells) maxDistance = std::max(maxDistance, Distance(c, CentreCell()));
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Cell c = cells[i];
    const int distance = Distance(c, CentreCell());
    const int byPattern[] = {distance,
                             c.row,
                             kRows - 1 - c.row,
                             c.column,
                             2 * c.row + c.column,
                             static_cast<int>(i),
                             maxDistance - distance};
    keys[i] = byPattern[pattern];
  }
  const auto [low, high] = std::minmax_element(keys.begin(), keys.end());
  const int range = std::max(1, *high - *low);
  for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i].StartNumber = (keys[i] - *low) * span / range;
}

void SetHints(std::vector<TileTemplate>& tiles, const std::vector<int>& order) {
  for (std::size_t step = 0; step < order.size(); ++step) {
    TileTemplate& tile = tiles[order[step]];
    (tile.HintNum == 0 ? tile.HintNum : tile.HintNextNum) = static_cast<int>(step) + 1;
  }
}

std::map<std::string, LocalizedText> TutorialTexts(const std::string& component) {
  if (component == "Tutorial2") {
    return {{"Step2TextObj",
             {"Press the turn item. It flips one block alone, without its neighbours.",
              "턴 아이템을 눌러 보세요. 주변 블럭은 그대로 두고 한 블럭만 뒤집어요.",
              "ターンアイテムを押してみましょう。周りはそのままで、ブロックを一つだけ裏返します。"}},
            {"Step3TextObj",
             {"Well done! The turn item changes only the block you touch, and it costs no tap.",
              "잘했어요! 턴 아이템은 터치한 블럭만 바꾸고, 터치 횟수를 쓰지 않아요.",
              "よくできました！ターンアイテムはタッチしたブロックだけを変え、タッチ回数を使いません。"}}};
  }
  if (component == "Tutorial3") {
    return {{"TutoText1",
             {"Made a wrong move? Press the return item to take back your last move.",
              "실수했나요? 리턴 아이템을 눌러 마지막 터치를 되돌려 보세요.",
              "間違えましたか？リターンアイテムを押して、最後のタッチを元に戻しましょう。"}},
            {"TutoText2",
             {"The board is back as it was before your last move.", "마지막 터치 전으로 되돌아갔어요.",
              "最後のタッチの前の状態に戻りました。"}}};
  }
  return {};
}

void SetRewards(int stage, puzzle::LevelManagerValues& values) {
  if (stage % 10 != 0) return;
  if (stage % 100 == 0) {
    values.BonusHintNum = 3;
  } else if (stage % 20 == 0) {
    values.BonusHintNum = stage <= 2 * kStagesPerPage ? 1 : 2;
  } else {
    values.b_BonusCoins = true;
  }
}

LevelTemplate BuildStage(const StagePlan& plan, Random& random, std::deque<std::string>& recent) {
  Puzzle puzzle = plan.stage == 1                ? FirstTapPuzzle()
                  : plan.tutorial == "Tutorial2" ? TurnItemPuzzle(random)
                                                 : RandomPuzzle(plan, random, recent);
  LevelTemplate level;
  if (!plan.tutorial.empty())
    level.tutorial = puzzle::TutorialTemplate{plan.tutorial, 0, TutorialTexts(plan.tutorial)};
  MarkHidden(plan, puzzle, level, random);
  SetEntryWave(puzzle.tiles, puzzle.cells, random);
  SetHints(puzzle.tiles, puzzle.solution.order);

  const int m = puzzle.solution.taps;
  puzzle::LevelManagerValues& values = level.LevelManager;
  values.Star3Count = m;
  values.Star2Count = m + std::max(1, (m + 2) / 4);
  values.playCount = values.Star2Count + std::max(2, (m + 2) / 3);
  values.MirrorMode = plan.mirror;
  SetRewards(plan.stage, values);
  if (plan.time) level.timeModeEndTime = 2.0 * m + 6.0;
  level.hasModeMirror = plan.mirror;
  level.tiles = puzzle.tiles;
  if (plan.tutorial == "Tutorial2") level.tutoTiles = puzzle.tiles;
  return level;
}

}  // namespace

LevelTemplate GenerateBoard(std::uint64_t seed, int taps) {
  Random random(seed);
  // A stage of the last page lends its shapes, sizes and features; the proven minimum is the one asked for.
  StagePlan plan = PlanStage(random.Between(kStageCount - kStagesPerPage + 1, kStageCount), random);
  plan.minTaps = plan.maxTaps = std::clamp(taps, kFewestGeneratedTaps, kMostGeneratedTaps);
  std::deque<std::string> recent;
  LevelTemplate level = BuildStage(plan, random, recent);
  // A rare miss tries further boards from the same sequence, keeping the nearest.
  for (int retry = 0; retry < 8 && level.LevelManager.Star3Count != plan.minTaps; ++retry) {
    LevelTemplate next = BuildStage(plan, random, recent);
    if (std::abs(next.LevelManager.Star3Count - plan.minTaps) <
        std::abs(level.LevelManager.Star3Count - plan.minTaps))
      level = std::move(next);
  }
  // The rewards of the numbered stages' milestones do not come with it.
  level.LevelManager.b_BonusCoins = false;
  level.LevelManager.BonusHintNum = 0;
  return level;
}

std::vector<LevelTemplate> GenerateAll(std::uint64_t seed) {
  Random random(seed);
  std::deque<std::string> recent;
  std::vector<LevelTemplate> levels;
  for (int stage = 1; stage <= kStageCount; ++stage) {
    const StagePlan plan = PlanStage(stage, random);
    levels.push_back(BuildStage(plan, random, recent));
  }
  return levels;
}

bool WriteAll(const std::vector<LevelTemplate>& levels, const std::filesystem::path& directory,
              std::string* error) {
  std::error_code code;
  std::filesystem::create_directories(directory, code);
  if (code) {
    *error = directory.string() + ": " + code.message();
    return false;
  }
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const std::filesystem::path path = directory / puzzle::LevelFileName(static_cast<int>(i) + 1);
    std::ofstream out(path, std::ios::binary);
    out << puzzle::ToJson(levels[i]);
    if (!out) {
      *error = path.string() + ": cannot write";
      return false;
    }
  }
  return true;
}

}  // namespace levelgen
