// Draws the game's desktop icons: a cluster of seven board tiles, three of them lit, on the
// night-blue backdrop. The scalable and symbolic icons are SVG; the picture is a 256-pixel PNG
// painted with the same shapes the tile art uses.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "art/palette.h"
#include "art/shapes.h"
#include "art/tile_art.h"
#include "engine/png_writer.h"

namespace {

namespace palette = art::palette;
using art::Vec2;

constexpr float kLattice = 2.0f;    // centre-to-centre distance of neighbouring tiles
constexpr float kBoxHalf = 3.7f;    // half side of the backdrop square, in tile units
constexpr float kBoxCorner = 0.9f;  // its corner rounding
constexpr int kPicturePixels = 256;

struct Tile {
  Vec2 centre;
  bool lit;
};

// The middle tile and its six neighbours on the board's lattice; every other one lit.
std::vector<Tile> Cluster() {
  std::vector<Tile> tiles{{{0, 0}, true}};
  for (int k = 0; k < 6; ++k) tiles.push_back({art::Polar(kLattice, k * art::kPi / 3), k % 2 == 1});
  return tiles;
}

// Corners of a pointy-top hexagon whose flat edges stand `apothem` from its centre.
std::vector<Vec2> Corners(Vec2 centre, float apothem) {
  const float radius = apothem / std::cos(art::kPi / 6);
  std::vector<Vec2> corners;
  for (int k = 0; k < 6; ++k) corners.push_back(centre + art::Polar(radius, art::kPi / 2 + k * art::kPi / 3));
  return corners;
}

std::string Css(const engine::Color& c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f),
                int(c.b * 255 + 0.5f));
  return text;
}

// A hexagon with rounded corners as an SVG polygon: the corners pulled in by the rounding, then
// stroked with round joins of that width.
std::string Hexagon(Vec2 centre, float apothem, float rounding, const std::string& style) {
  std::ostringstream svg;
  svg << "<polygon points=\"";
  for (Vec2 p : Corners(centre, apothem - rounding)) svg << p.x << ',' << -p.y << ' ';
  svg << "\" stroke-width=\"" << 2 * rounding << "\" stroke-linejoin=\"round\" " << style << "/>\n";
  return svg.str();
}

std::string ScalableIcon() {
  std::ostringstream svg;
  const float side = 2 * kBoxHalf;
  const engine::Color night = art::Mix(palette::kBackgroundTop, palette::kBackgroundBottom, 0.4f);
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"128\" viewBox=\"" << -kBoxHalf
      << ' ' << -kBoxHalf << ' ' << side << ' ' << side << "\">\n"
      << "<rect x=\"" << -kBoxHalf << "\" y=\"" << -kBoxHalf << "\" width=\"" << side << "\" height=\""
      << side << "\" rx=\"" << kBoxCorner << "\" fill=\"" << Css(night) << "\"/>\n";
  auto solid = [](const engine::Color& c) { return "fill=\"" + Css(c) + "\" stroke=\"" + Css(c) + "\""; };
  for (const Tile& tile : Cluster()) {
    svg << Hexagon(tile.centre, art::kTileApothem, art::kTileCornerRadius, solid(palette::kSlate));
    if (!tile.lit) continue;
    svg << Hexagon(tile.centre, art::kTileApothem * 0.78f, art::kTileCornerRadius, solid(palette::kAmber))
        << Hexagon(tile.centre, art::kTileApothem * 0.45f, art::kTileCornerRadius,
                   solid(art::Lighten(palette::kAmber, 0.35f)));
  }
  svg << "</svg>\n";
  return svg.str();
}

// The one-colour icon for panels and menus: lit tiles filled, the others drawn as outlines.
std::string SymbolicIcon() {
  constexpr float kHalf = 3.0f;
  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"" << -kHalf << ' '
      << -kHalf << ' ' << 2 * kHalf << ' ' << 2 * kHalf << "\">\n";
  for (const Tile& tile : Cluster()) {
    const float outline = 0.22f;
    svg << (tile.lit
                ? Hexagon(tile.centre, art::kTileApothem, 0.12f, "fill=\"#2e3436\" stroke=\"#2e3436\"")
                : Hexagon(tile.centre, art::kTileApothem, outline / 2, "fill=\"none\" stroke=\"#2e3436\""));
  }
  svg << "</svg>\n";
  return svg.str();
}

// The same icon painted with the tile art's soft edges and bevels.
engine::Image Picture() {
  const float unitPx = kPicturePixels / (2 * kBoxHalf);
  art::Canvas canvas(kPicturePixels, kPicturePixels, unitPx);
  const float feather = 1.0f / unitPx;
  canvas.Fill(
      [](Vec2 p) {
        return art::SdRoundBox(p, {kBoxHalf, kBoxHalf}, kBoxCorner);
      },
      [](Vec2 p) {
        return art::Mix(palette::kBackgroundBottom, palette::kBackgroundTop, 0.5f + p.y / (2 * kBoxHalf));
      },
      feather);
  for (const Tile& tile : Cluster()) {
    auto body = [&](Vec2 p) {
      return art::SdHexagonPointy(p - tile.centre, art::kTileApothem, art::kTileCornerRadius);
    };
    canvas.Fill(
        body, [&](Vec2 p) { return art::BevelEdge(palette::kSlate, body, p, body(p), 0.12f, 0.5f, 0.01f); },
        feather);
    if (!tile.lit) continue;
    auto face = [&](Vec2 p) {
      return art::SdHexagonPointy(p - tile.centre, art::kTileApothem * 0.78f, art::kTileCornerRadius);
    };
    canvas.Fill(
        face,
        [&](Vec2 p) {
          const float glow = art::Clamp01(1.0f - art::Length(p - tile.centre) / art::kTileApothem);
          return art::Mix(palette::kAmber, art::Lighten(palette::kAmber, 0.45f), glow);
        },
        feather);
  }
  return canvas.ToImage();
}

bool WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: appicons OUTDIR APP_ID\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  const std::string id = argv[2];
  std::filesystem::create_directories(dir);
  const bool ok = WriteText(dir / (id + ".svg"), ScalableIcon()) &&
                  WriteText(dir / (id + "-symbolic.svg"), SymbolicIcon()) &&
                  engine::WritePng(Picture(), dir / (id + ".png"));
  if (!ok) std::fprintf(stderr, "appicons: cannot write the icons to %s\n", dir.c_str());
  return ok ? 0 : 1;
}
