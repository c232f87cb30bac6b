// Painting the pictures of the skins page: the twenty skins a screen shows, lit and unlit faces,
// at full size, halved, and at the size they show (104 canvas pixels), one after the other or all
// together on several threads.
#include <benchmark/benchmark.h>

#include <vector>

#include "art/tile_art.h"
#include "engine/image.h"

namespace {

constexpr int kShownSkins = 20;
constexpr float kShownPx = 104;

// The faces at the size painted: `steps` smaller than drawn, or at the size shown when negative.
std::vector<engine::Picture> Faces(int steps) {
  std::vector<engine::Picture> faces;
  for (int skin = 0; skin < kShownSkins; ++skin) {
    const art::SkinArt art = art::SkinFaces(skin);
    for (const engine::SpriteRef& face : {art.lit, art.unlit}) {
      const engine::Picture& picture = face->image;
      faces.push_back(picture.Smaller(steps >= 0 ? steps : picture.StepsToShow(kShownPx, kShownPx)));
    }
  }
  return faces;
}

void PaintFaces(benchmark::State& state, int steps, bool together) {
  const std::vector<engine::Picture> faces = Faces(steps);
  for (auto _ : state) {
    for (const engine::Picture& face : faces) face.Release();
    if (together) {
      engine::DrawTogether(faces, 4);
    } else {
      for (const engine::Picture& face : faces) face.DrawAhead();
    }
    benchmark::DoNotOptimize(faces.back().Pixels());
  }
}

void BM_SkinFacesFullSize(benchmark::State& state) { PaintFaces(state, 0, false); }
void BM_SkinFacesHalved(benchmark::State& state) {
  PaintFaces(state, engine::Picture::kStepsPerHalving, false);
}
void BM_SkinFacesAtShownSize(benchmark::State& state) { PaintFaces(state, -1, false); }
void BM_SkinFacesAtShownSizeTogether(benchmark::State& state) { PaintFaces(state, -1, true); }

BENCHMARK(BM_SkinFacesFullSize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkinFacesHalved)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkinFacesAtShownSize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SkinFacesAtShownSizeTogether)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
