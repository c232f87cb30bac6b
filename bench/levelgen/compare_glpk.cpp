// Times the exact solver against GLPK's glpsol on the same integer program for every committed
// stage, checks that both find the same minimum, and prints the figures per size group.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "levelgen/solver.h"
#include "stage_boards.h"

namespace levelgen::bench {
namespace {

// Every stage board takes two routes: the in-process solver, timed in repeated batches, and a
// glpsol process fed an LP text built from the same board. The loop in main compares the two tap
// counts, keeps one timing record per stage, and afterwards turns the records into quantile rows.
// Model, solution and log sit in one work folder under fixed names and are overwritten stage after
// stage, so stages must run one at a time. A stage without a proven optimum counts as a timeout,
// not a mismatch, and mismatches alone decide the value main returns.
constexpr int kTimeLimitSeconds = 10;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The stage as an integer program in CPLEX LP form. s_i / d_i: tile i tapped once / twice.
// Parity: the taps reaching i, less its lock, less twice k_i, give the toggle it needs.
// Locks: w_ji taps of neighbour j count towards breaking i's lock, only when j comes earlier in
// an order given by the levels u (z_ji = 1 forces u_j < u_i), so no two locks wait for each other.
std::string LpModel(const Board& board) {
  const int n = board.size;
  std::ostringstream obj, rows, bounds, generals, binaries;
  auto taps = [](int j) { return " + s" + std::to_string(j) + " + 2 d" + std::to_string(j); };
  for (int i = 0; i < n; ++i) {
    const std::string t = std::to_string(i);
    obj << taps(i);
    binaries << " s" << t << " d" << t;
    rows << " once" << t << ": s" << t << " + d" << t << " <= 1\n";
    rows << " parity" << t << ":";
    for (int j = 0; j < n; ++j) {
      if (board.reach[j] & Bit(i)) rows << taps(j);
    }
    // The toggle is 1 when the tile's present and required light differ. With lock 1 and toggle 1
    // the parity row reads taps - 2k = 2, and as k cannot be negative, 2, 4, 6... taps may reach
    // the tile, but never fewer than lock plus toggle.
    const int toggle = ((board.lit ^ board.mustBeLit) >> i) & 1;
    rows << " - 2 k" << t << " = " << board.lock[i] + toggle << "\n";
    bounds << " 0 <= k" << t << " <= " << 2 * n << "\n 0 <= u" << t << " <= " << n << "\n";
    generals << " k" << t << " u" << t;
    if (board.lock[i] == 0) continue;
    std::string breakRow = " break" + t + ":";
    for (int j = 0; j < n; ++j) {
      // A tile's own taps count in its parity row but never towards breaking its own lock.
      if (j == i || (board.reach[j] & Bit(i)) == 0) continue;
      const std::string ji = std::to_string(j) + "_" + t;
      breakRow += " + w" + ji;
      // The cap row keeps w within the taps j really gets (0, 1 or 2), and the use row lets w rise
      // above 0 only when z is 1.
      rows << " cap" << ji << ": w" << ji << " - s" << j << " - 2 d" << j << " <= 0\n";
      rows << " use" << ji << ": w" << ji << " - 2 z" << ji << " <= 0\n";
      // With z = 1 the row becomes u_j - u_i <= -1, which puts j strictly earlier. With z = 0 it
      // is u_j - u_i <= n, which levels between 0 and n always meet, so unused pairs stay
      // unconstrained.
      rows << " order" << ji << ": u" << j << " - u" << t << " + " << n + 1 << " z" << ji << " <= " << n
           << "\n";
      bounds << " 0 <= w" << ji << " <= 2\n";
      generals << " w" << ji;
      binaries << " z" << ji;
    }
    rows << breakRow << " >= " << board.lock[i] << "\n";
  }
  return "Minimize\n obj:" + obj.str() + "\nSubject To\n" + rows.str() + "Bounds\n" + bounds.str() +
         "Generals\n" + generals.str() + "\nBinaries\n" + binaries.str() + "\nEnd\n";
}

struct GlpkRun {
  double seconds = 0;
  bool optimal = false;
  // Stays -1 when no objective line was read.
  long objective = -1;
};

GlpkRun RunGlpsol(const std::filesystem::path& model, const std::filesystem::path& work) {
  const std::filesystem::path solution = work / "solution.txt";
  const std::string command = "glpsol --lp '" + model.string() + "' --tmlim " +
                              std::to_string(kTimeLimitSeconds) + " -o '" + solution.string() + "' > '" +
                              (work / "log.txt").string() + "' 2>&1";
  GlpkRun run;
  const Clock::time_point start = Clock::now();
  const int status = std::system(command.c_str());
  run.seconds = SecondsSince(start);
  std::ifstream in(solution);
  // After a failed run nothing is parsed, since the file may still be the previous stage's
  // solution.
  for (std::string line; status == 0 && std::getline(in, line);) {
    // "INTEGER NON-OPTIMAL" does not contain the searched text, so a solution found but not proven
    // leaves the flag false.
    if (line.rfind("Status:", 0) == 0) run.optimal = line.find("INTEGER OPTIMAL") != std::string::npos;
    if (line.rfind("Objective:", 0) == 0) run.objective = std::atol(line.substr(line.find('=') + 1).c_str());
  }
  return run;
}

// Seconds per solve: the best of three batches, each long enough to time reliably.
double SolverSeconds(const Board& board) {
  // Doubling goes on until one batch exceeds 2 ms: a 50 us solve passes 32 repeats (1.6 ms) and
  // settles at 64 (3.2 ms). This trial batch is not among the three that count.
  int repeats = 1;
  for (;;) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < repeats; ++i) Solve(board);
    if (SecondsSince(start) > 2e-3) break;
    repeats *= 2;
  }
  double best = 1e9;
  for (int batch = 0; batch < 3; ++batch) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < repeats; ++i) Solve(board);
    best = std::min(best, SecondsSince(start) / repeats);
  }
  return best;
}

// Nearest-rank quantile on a sorted copy, so the caller's order survives. Needs at least one
// value. For ten values, q = 0.5 gives index 5 (the upper middle one) and q = 0.9 gives int(8.6) =
// 8.
double Quantile(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(q * (values.size() - 1) + 0.5))];
}

struct Measured {
  int group;
  double solver;
  double glpk;
};

void PrintRow(const std::string& name, const std::vector<Measured>& rows) {
  std::vector<double> solver, glpk, ratio;
  for (const Measured& m : rows) {
    solver.push_back(m.solver * 1e6);
    glpk.push_back(m.glpk * 1e3);
    // The ratio is taken stage by stage, so its median is generally not the quotient of the two
    // printed medians.
    ratio.push_back(m.glpk / m.solver);
  }
  std::printf("%-14s %4zu | %8.1f %8.1f %8.1f us | %8.1f %8.1f %8.1f ms | %9.0f x\n", name.c_str(),
              rows.size(), Quantile(solver, 0.5), Quantile(solver, 0.9), Quantile(solver, 1.0),
              Quantile(glpk, 0.5), Quantile(glpk, 0.9), Quantile(glpk, 1.0), Quantile(ratio, 0.5));
}

}  // namespace
}  // namespace levelgen::bench

int main(int argc, char** argv) {
  using namespace levelgen::bench;
  const std::filesystem::path levels = argc > 1 ? argv[1] : CommittedLevelDirectory();
  const std::vector<StageBoard> boards = LoadStageBoards(levels);
  const std::filesystem::path work =
      std::filesystem::temp_directory_path() / ("v7_glpk_" + std::to_string(getpid()));
  std::filesystem::create_directories(work);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);

  std::vector<Measured> measured;
  int timeouts = 0, mismatches = 0;
  double solverTotal = 0;
  for (const StageBoard& stage : boards) {
    const levelgen::Solution solution = levelgen::Solve(stage.board);
    const std::filesystem::path model = work / "model.lp";
    // The temporary stream closes at the end of this statement, which puts the whole model on disk
    // before glpsol opens it.
    std::ofstream(model) << LpModel(stage.board);
    const GlpkRun glpk = RunGlpsol(model, work);
    const double solver = SolverSeconds(stage.board);
    solverTotal += solver;
    if (!glpk.optimal) {
      ++timeouts;
      std::printf("stage %d: glpsol stopped at the %d s limit without proving a minimum\n", stage.stage,
                  kTimeLimitSeconds);
    } else if (glpk.objective != solution.taps) {
      ++mismatches;
      std::printf("stage %d: glpsol found %ld, the solver %d\n", stage.stage, glpk.objective, solution.taps);
    }
    // Stages without a proven optimum are recorded too; their glpsol figure is the time spent, not
    // the time to a minimum.
    measured.push_back({SizeGroup(stage.board), solver, glpk.seconds});
    std::fprintf(stderr, "stage %3d: %2d tiles, minimum %2d, solver %8.1f us, glpsol %8.1f ms\n", stage.stage,
                 stage.board.size, solution.taps, solver * 1e6, glpk.seconds * 1e3);
  }
  std::filesystem::remove_all(work);

  std::printf("\n%-14s %4s | %-29s | %-29s | %s\n", "group", "n", "solver median / p90 / max",
              "glpsol median / p90 / max", "median ratio");
  for (int group = 0; group < kGroupCount; ++group) {
    std::vector<Measured> rows;
    for (const Measured& m : measured) {
      if (m.group == group) rows.push_back(m);
    }
    if (!rows.empty()) PrintRow(GroupName(group), rows);
  }
  PrintRow("all stages", measured);
  std::printf("\nsolver total for %zu stages: %.2f ms on one core\n", measured.size(), solverTotal * 1e3);
  std::printf("glpsol timeouts (%d s limit): %d; minimum mismatches: %d\n", kTimeLimitSeconds, timeouts,
              mismatches);
  std::printf("glpsol times are wall times of the whole process (start-up, reading the model, solving)\n");
  return mismatches == 0 ? 0 : 1;
}
