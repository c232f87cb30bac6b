// The folders of src/ include only folders of their own or a lower layer, and never in a circle.
#include "include_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace layering {
namespace {

// Lowest first; a folder includes folders of lower layers, and of its own layer where no circle forms.
const std::map<std::string, int> kLayers = {
    {"engine", 1},  //
    {"persistence", 2},  {"localization", 2},     {"art", 2},          {"puzzle", 2},
    {"levelgen", 2},     {"services", 2},  //
    {"board", 3},                          //
    {"social", 4},       {"stages", 4},           {"economy", 4},      {"screens", 4},
    {"tutorials", 4},    {"endless", 4},     //
    {"scene", 5},        {"automation", 5},  //
    {"platform/sdl", 6}, {"platform/desktop", 6}, {"platform/web", 6}, {"app", 6},
};

const std::filesystem::path kSource = std::filesystem::path(V7_SOURCE_DIR) / "src";

// The union of the layer table and the folders on disk. The disk part brings in a folder that has
// no layer yet, so that a test can report it. Names must have the form FolderOf returns, such as
// "platform/sdl", because ReadIncludes drops an include whose folder is not in this set.
std::set<std::string> Folders() {
  std::set<std::string> folders;
  for (const auto& [folder, layer] : kLayers) folders.insert(folder);
  for (const auto& entry : std::filesystem::directory_iterator(kSource))
    if (entry.is_directory() && entry.path().filename() != "platform")
      folders.insert(entry.path().filename());
  for (const auto& entry : std::filesystem::directory_iterator(kSource / "platform"))
    if (entry.is_directory()) folders.insert("platform/" + entry.path().filename().string());
  return folders;
}

std::string Describe(const std::vector<Include>& includes) {
  std::ostringstream out;
  for (const Include& include : includes) out << "\n  " << include.from << " includes " << include.header;
  return out.str();
}

// In the second case c is reached both through b and straight from a, which is no cycle because c
// is already done by then. In the last, the walk a, b, c meets b again while it is open, so the
// result is b, c, b without the lead-in a. The graph is an ordered map, so the walk starts at a
// and the expected order is fixed.
TEST(IncludeGraph, FindsACycleOnlyWhereThereIsOne) {
  const Include any{"x.cpp:1", "y.h"};
  struct Case {
    IncludeGraph graph;
    std::optional<std::vector<std::string>> cycle;
  };
  const Case cases[] = {
      {{{"a", {{"b", {any}}}}, {"b", {{"c", {any}}}}}, std::nullopt},
      {{{"a", {{"b", {any}}, {"c", {any}}}}, {"b", {{"c", {any}}}}, {"c", {}}}, std::nullopt},
      {{{"a", {{"b", {any}}}}, {"b", {{"a", {any}}}}}, std::vector<std::string>{"a", "b", "a"}},
      {{{"a", {{"b", {any}}}}, {"b", {{"c", {any}}}}, {"c", {{"b", {any}}}}},
       std::vector<std::string>{"b", "c", "b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(FindCycle(c.graph), c.cycle);
}

TEST(IncludeGraph, EveryFolderOfTheSourceHasALayer) {
  for (const std::string& folder : Folders())
    EXPECT_TRUE(kLayers.contains(folder)) << folder << " has no layer";
}

TEST(IncludeGraph, NoFolderIncludesAHigherLayer) {
  const IncludeGraph graph = ReadIncludes(kSource, Folders());
  // An empty graph would pass the loops below without checking anything, so one edge that must
  // exist is asked for first.
  ASSERT_TRUE(graph.contains("board") && graph.at("board").contains("engine")) << "no includes were read";
  for (const auto& [from, edges] : graph) {
    // Skipped because at() would throw for a folder without a layer;
    // EveryFolderOfTheSourceHasALayer reports those found on disk.
    if (!kLayers.contains(from)) continue;
    for (const auto& [to, includes] : edges) {
      if (!kLayers.contains(to)) continue;
      // Equal layers pass here, and the cycle test covers circles among them. For example, board
      // (3) may include puzzle (2), but not the other way round.
      EXPECT_LE(kLayers.at(to), kLayers.at(from)) << from << " reaches up to " << to << Describe(includes);
    }
  }
}

TEST(IncludeGraph, FoldersIncludeEachOtherWithoutACycle) {
  const IncludeGraph graph = ReadIncludes(kSource, Folders());
  const auto cycle = FindCycle(graph);
  if (!cycle) return;
  std::string circle, where;
  // The first folder is repeated at the end, so pairs of neighbours cover each edge: a, b, a gives
  // a -> b and b -> a. Each pair is an edge of the graph, so the at() calls find it.
  for (std::size_t i = 0; i + 1 < cycle->size(); ++i) {
    circle += (*cycle)[i] + " -> ";
    where += Describe(graph.at((*cycle)[i]).at((*cycle)[i + 1]));
  }
  ADD_FAILURE() << "include cycle " << circle << cycle->back() << where;
}

// Every #include matching `header` is in one of `folders`.
void ExpectIncludedOnlyIn(const std::regex& header, const std::set<std::string>& folders) {
  // Reads files of every extension and matches raw lines, since ReadIncludes keeps only quoted
  // includes of known folders and would miss <SDL.h>.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kSource)) {
    if (!entry.is_regular_file()) continue;
    // FolderOf keeps the platform folders apart, so allowing "platform/sdl" still leaves
    // "platform/web" checked.
    if (folders.contains(FolderOf(std::filesystem::relative(entry.path(), kSource)))) continue;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
      EXPECT_FALSE(std::regex_search(line, header)) << entry.path().string() << ":" << number;
  }
}

TEST(IncludeGraph, OnlyThePlatformAndTheProgramIncludeSdl) {
  ExpectIncludedOnlyIn(std::regex(R"(^\s*#\s*include\s*[<"]SDL)"), {"platform/sdl", "app"});
}

TEST(IncludeGraph, OnlyTheBrowserFolderIncludesEmscripten) {
  ExpectIncludedOnlyIn(std::regex(R"(^\s*#\s*include\s*[<"]emscripten)"), {"platform/web"});
}

// The solver and generator build on the level format and the move rule alone, not on the game; the
// levelgen command builds on them alone.
TEST(IncludeGraph, TheLevelLibraryIncludesOnlyThePuzzleFolder) {
  const IncludeGraph graph = ReadIncludes(kSource, Folders());
  // ReadIncludes makes an entry for each folder with a source file, even one without edges, so
  // this proves that levelgen was read.
  ASSERT_TRUE(graph.contains("levelgen"));
  for (const auto& [to, includes] : graph.at("levelgen"))
    EXPECT_EQ(to, "puzzle") << "levelgen includes " << to << Describe(includes);
  // With tools/ as the root, tools/levelgen is also named "levelgen", so its includes of levelgen
  // headers count as its own folder and form no edge.
  const IncludeGraph tools = ReadIncludes(std::filesystem::path(V7_SOURCE_DIR) / "tools", Folders());
  for (const auto& [to, includes] : tools.at("levelgen"))
    EXPECT_TRUE(to == "levelgen" || to == "puzzle") << "tools/levelgen includes " << to << Describe(includes);
}

}  // namespace
}  // namespace layering
