// Board shapes on the hex lattice: designed figures and letters, rings, flowers, symmetric clusters.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace levelgen {

// A lattice cell. Rows run from 0 (top) to 6; `column` is the x position in units of half the tile
// spacing, odd on the even rows and even on the odd rows, so that the centre row holds x = 0.
struct Cell {
  int column = 0;
  int row = 0;

  // Reading order: row by row, left to right.
  friend auto operator<=>(const Cell& a, const Cell& b) {
    return a.row != b.row ? a.row <=> b.row : a.column <=> b.column;
  }
  friend bool operator==(const Cell&, const Cell&) = default;
};

// The cells that fit the board area of a 9:16 window at the largest board scale: seven rows of
// six and five tiles.
inline constexpr int kRows = 7;
inline constexpr int kMaxColumn = 5;
bool InFrame(Cell cell);

struct Shape {
  std::string name;
  std::vector<Cell> cells;  // in reading order
};

// The designed shapes: figures and letters drawn on the frame.
const std::vector<Shape>& DesignedShapes();

// The hexagonal disc of the given radius around the centre cell.
Shape Disc(int radius);

enum class Symmetry { kMirror, kMirrorBoth, kHalfTurn, kThirdTurn, kSixthTurn };

// The images of a cell under a symmetry (the cell itself first).
std::vector<Cell> Orbit(Cell cell, Symmetry symmetry);

// Hex distance between two cells.
int Distance(Cell a, Cell b);
Cell CentreCell();
std::vector<Cell> Neighbours(Cell cell);

}  // namespace levelgen
