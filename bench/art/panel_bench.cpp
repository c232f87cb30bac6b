// Painting the large panels of the service popups (the achievements window and its list frame) at
// full size and at the size a 540 x 960 window shows them, on one thread: every pixel worked out
// from the shapes, against the inside painted a row at a time.
#include <benchmark/benchmark.h>

#include "art/panel_painting.h"

namespace {

void PaintLargePanel(benchmark::State& state, bool byRows) {
  engine::LimitDrawingThreads(1);
  const auto style = static_cast<art::PanelStyle>(state.range(0));
  const float unitPx = static_cast<float>(state.range(1)) / 100.0f;
  const art::PanelShape shape = style == art::PanelStyle::kWindow ? art::PanelShapeOf(660, 1000, style)
                                                                  : art::PanelShapeOf(616, 836, style);
  const int m = art::kUiShadowMargin;
  const int w = static_cast<int>((shape.half.x * 2 + 2 * m) * unitPx);
  const int h = static_cast<int>((shape.half.y * 2 + 2 * m) * unitPx);
  for (auto _ : state) {
    engine::Image image = art::Canvas::PaintInBands(w, h, unitPx, [&](art::Canvas& canvas) {
      if (byRows) {
        art::PaintPanel(canvas, shape);
      } else {
        canvas.Paint([&](art::Vec2 p) { return art::PanelColour(p, shape); });
      }
    });
    benchmark::DoNotOptimize(image);
  }
}

void BM_PanelEveryPixel(benchmark::State& state) { PaintLargePanel(state, false); }
void BM_PanelByRows(benchmark::State& state) { PaintLargePanel(state, true); }

// Arguments: the style (0 window, 1 inset) and canvas pixels per unit, in hundredths.
void Sizes(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"style", "unitPx%"})->Args({0, 200})->Args({0, 150})->Args({1, 150});
  bench->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_PanelEveryPixel)->Apply(Sizes);
BENCHMARK(BM_PanelByRows)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
