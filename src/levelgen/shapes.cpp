// The shape library: lattice geometry, symmetries and the designed figures.
#include "levelgen/shapes.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <set>

namespace levelgen {
namespace {

// Cube coordinates of a cell, centred on the centre cell.
struct Cube {
  // The three sum to zero, which both ToCube and Rotate60 keep; FromCube relies on it and ignores
  // `s`.
  int q, r, s;
};

// The division is exact only for lattice cells, where column and centred row have the same parity.
// Cell {3, 4} gives r = 1, q = (3 - 1) / 2 = 1 and s = -2; FromCube turns that back into column 2
// + 1 and row 1 + 3.
Cube ToCube(Cell cell) {
  const int r = cell.row - kRows / 2;
  const int q = (cell.column - r) / 2;
  return {q, r, -q - r};
}

Cell FromCube(Cube cube) { return {2 * cube.q + cube.r, cube.r + kRows / 2}; }

// One step clockwise on screen, as rows grow downwards: the cell right of the centre, {1, 0, -1},
// becomes {0, 1, -1}, its lower right neighbour. Three steps negate all three coordinates, and six
// restore them.
Cube Rotate60(Cube c) { return {-c.r, -c.s, -c.q}; }

// Figures drawn on the frame: one string per row, a character per half spacing; 'o' is a tile.
struct Design {
  const char* name;
  const char* rows[kRows];
};

// Even rows hold their tiles at even character positions and odd rows at odd ones, hence the
// leading space in every second string.
constexpr Design kDesigns[] = {
    {"letter V",
     {"o . . . . o", " o . . . o ", ". o . . o .", " . o . o . ", ". . o o . .", " . . o . . ",
      ". . . . . ."}},
    {"bold V",
     {"o o . . o o", " o o . o o ", ". o o o o .", " . o o o . ", ". . o o . .", " . . o . . ",
      ". . . . . ."}},
    {"seven",
     {"o o o o o o", " . . . o o ", ". . . o o .", " . . o o . ", ". . o o . .", " . o o . . ",
      ". o o . . ."}},
    {"letter H",
     {"o . . . . o", " o . . . o ", "o . . . . o", " o o o o o ", "o . . . . o", " o . . . o ",
      "o . . . . o"}},
    {"letter X",
     {"o . . . . o", " o . . . o ", ". o . . o .", " . o o o . ", ". o . . o .", " o . . . o ",
      "o . . . . o"}},
    {"letter Y",
     {"o . . . . o", " o . . . o ", ". o . . o .", " . o o o . ", ". . o o . .", " . . o . . ",
      ". . o o . ."}},
    {"letter T",
     {"o o o o o o", " o o o o o ", ". . o o . .", " . . o . . ", ". . o o . .", " . . o . . ",
      ". . o o . ."}},
    {"letter A",
     {". . o o . .", " . o . o . ", ". o . . o .", " o o o o o ", "o . . . . o", " o . . . o ",
      "o . . . . o"}},
    {"heart",
     {". o . . o .", " o o . o o ", "o o o o o o", " o o o o o ", ". o o o o .", " . o o o . ",
      ". . o o . ."}},
    {"arrow",
     {". . o o . .", " . o o o . ", ". o o o o .", " o o o o o ", ". . o o . .", " . . o . . ",
      ". . o o . ."}},
    {"diamond",
     {". . o o . .", " . o o o . ", ". o o o o .", " o o o o o ", ". o o o o .", " . o o o . ",
      ". . o o . ."}},
    {"hourglass",
     {"o o o o o o", " . o o o . ", ". . o o . .", " . . o . . ", ". . o o . .", " . o o o . ",
      "o o o o o o"}},
    {"crown",
     {". . . . . .", " o . o . o ", "o o o o o o", " o o o o o ", "o o o o o o", " . . . . . ",
      ". . . . . ."}},
    {"butterfly",
     {"o o . . o o", " o o . o o ", ". o o o o .", " . . o . . ", ". o o o o .", " o o . o o ",
      "o o . . o o"}},
    {"tree",
     {". . o o . .", " . o o o . ", ". o o o o .", " o o o o o ", "o o o o o o", " . . o . . ",
      ". . o o . ."}},
    {"star",
     {". . . . . .", " . o . o . ", ". . o o . .", " o o o o o ", ". . o o . .", " . o . o . ",
      ". . . . . ."}},
    {"full frame",
     {"o o o o o o", " o o o o o ", "o o o o o o", " o o o o o ", "o o o o o o", " o o o o o ",
      "o o o o o o"}},
    {"frame without corners",
     {". o o o o .", " o o o o o ", "o o o o o o", " o o o o o ", "o o o o o o", " o o o o o ",
      ". o o o o ."}},
    {"window",
     {"o o o o o o", " o . o . o ", "o o o o o o", " o . o . o ", "o o o o o o", " o . o . o ",
      "o o o o o o"}},
    {"lantern",
     {". . o o . .", " o o o o o ", "o o . . o o", " o . o . o ", "o o . . o o", " o o o o o ",
      ". . o o . ."}},
};

Shape FromDesign(const Design& design) {
  Shape shape{design.name, {}};
  for (int row = 0; row < kRows; ++row) {
    for (int i = 0; design.rows[row][i] != '\0'; ++i) {
      if (design.rows[row][i] != 'o') continue;
      // Position 0 is column -5 and position 10 is column 5, so a row string is 11 characters
      // long. The scan by row and then by position leaves the cells in reading order.
      const Cell cell{i - kMaxColumn, row};
      // This runs only in builds with asserts on, so a new design needs one such build to be
      // checked.
      assert(InFrame(cell) && "a design puts a tile off the lattice");
      shape.cells.push_back(cell);
    }
  }
  return shape;
}

}  // namespace

bool InFrame(Cell cell) {
  // An odd negative difference leaves -1, so comparing with 0 works on both sides of the centre.
  // Row 0 accepts the six odd columns from -5 to 5, row 3 the five even ones from -4 to 4.
  return cell.row >= 0 && cell.row < kRows && std::abs(cell.column) <= kMaxColumn &&
         (cell.column - (cell.row - kRows / 2)) % 2 == 0;
}

const std::vector<Shape>& DesignedShapes() {
  // Built once, on the first call; the returned reference stays valid afterwards.
  static const std::vector<Shape> shapes = [] {
    std::vector<Shape> list;
    for (const Design& design : kDesigns) list.push_back(FromDesign(design));
    return list;
  }();
  return shapes;
}

Cell CentreCell() { return {0, kRows / 2}; }

int Distance(Cell a, Cell b) {
  const Cube ca = ToCube(a);
  const Cube cb = ToCube(b);
  // A step changes two of the coordinates by one, so the largest difference counts the steps. The
  // corner {-5, 0} is {-1, -3, 4}, 4 steps from the centre.
  return std::max({std::abs(ca.q - cb.q), std::abs(ca.r - cb.r), std::abs(ca.s - cb.s)});
}

std::vector<Cell> Neighbours(Cell cell) {
  // The cells are not held to the frame: the corner {-5, 0} yields {-7, 0}, so a caller that needs
  // board cells filters with InFrame.
  return {{cell.column - 2, cell.row},     {cell.column + 2, cell.row},     {cell.column - 1, cell.row - 1},
          {cell.column + 1, cell.row - 1}, {cell.column - 1, cell.row + 1}, {cell.column + 1, cell.row + 1}};
}

Shape Disc(int radius) {
  Shape shape{"disc " + std::to_string(radius), {}};
  for (int row = 0; row < kRows; ++row) {
    for (int column = -kMaxColumn; column <= kMaxColumn; ++column) {
      const Cell cell{column, row};
      // InFrame goes first because the loop also visits columns between lattice cells, for which
      // Distance is not exact. The frame clips larger discs: radius 3 gives 35 cells, without {-6,
      // 3} and {6, 3}.
      if (InFrame(cell) && Distance(cell, CentreCell()) <= radius) shape.cells.push_back(cell);
    }
  }
  return shape;
}

std::vector<Cell> Orbit(Cell cell, Symmetry symmetry) {
  const int mid = kRows / 2;
  const Cell mirrored{-cell.column, cell.row};
  const Cell flipped{cell.column, 2 * mid - cell.row};
  const Cell turned{-cell.column, 2 * mid - cell.row};
  std::vector<Cell> orbit;
  switch (symmetry) {
    case Symmetry::kMirror:
      orbit = {cell, mirrored};
      break;
    case Symmetry::kMirrorBoth:
      orbit = {cell, mirrored, flipped, turned};
      break;
    case Symmetry::kHalfTurn:
      orbit = {cell, turned};
      break;
    case Symmetry::kThirdTurn:
    case Symmetry::kSixthTurn: {
      // The cube turns on every pass, but a third turn keeps only passes 0, 2 and 4. Turned images
      // can leave the frame, as the corner {-5, 0} does.
      const int step = symmetry == Symmetry::kThirdTurn ? 2 : 1;
      Cube cube = ToCube(cell);
      for (int i = 0; i < 6; ++i) {
        if (i % step == 0) orbit.push_back(FromCube(cube));
        cube = Rotate60(cube);
      }
      break;
    }
  }
  std::set<Cell> unique;
  std::vector<Cell> result;
  for (const Cell& c : orbit) {
    // Cells on an axis or at the centre are their own images, so repeats are dropped while the
    // order stays, the cell itself first. Under kMirrorBoth {2, 3} gives just {2, 3} and {-2, 3}.
    if (unique.insert(c).second) result.push_back(c);
  }
  return result;
}

}  // namespace levelgen
