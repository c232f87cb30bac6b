// Looks at the SDL back end by eye: writes an offscreen render of the sample scene as a PNG, or
// runs the sample scene in a real window for a few seconds.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../sample_scene.h"
#include "engine/engine.h"
#include "engine/png_writer.h"
#include "engine/render_list.h"
#include "platform/sdl/mixer_audio.h"
#include "platform/sdl/offscreen_renderer.h"
#include "platform/sdl/window.h"

namespace {

// Turns the hexagon and closes the window after a while.
class DemoDriver : public engine::Behaviour<DemoDriver> {
 public:
  static constexpr const char* kTypeName = "DemoDriver";
  static void Describe(engine::TypeBuilder<DemoDriver>&) {}
  void Update() override {
    // Scaling by the frame's delta makes the turn 45 degrees per second at any frame rate. If the
    // scene has no such object, the countdown below still runs.
    if (auto* hexagon = engine().scene().Find("Hexagon"))
      hexagon->SetLocalEuler(hexagon->localEuler() +
                             engine::Vec3{0, 0, 45 * static_cast<float>(engine().deltaTime())});
    ++frames;
    if (engine().clock().realTime < seconds) return;
    std::printf("%d frames in %.2f s\n", frames, engine().clock().realTime);
    engine().RequestQuit();
  }
  int frames = 0;
  double seconds = 5;
};

int Usage() {
  std::fprintf(stderr,
               "usage: v7_platform_demo png FILE [WIDTH HEIGHT [LANGUAGE]]\n"
               "       v7_platform_demo window SECONDS [LANGUAGE]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string mode = argv[1];
  // The engine is handed pointers to these objects, so they are declared before it and, as locals,
  // destroyed after it.
  engine::ManualClock clock{engine::DateTime(2026, 1, 1)};
  platform::MixerAudio audio;
  engine::RecordingUrlOpener urls;
  engine::EngineServices services;
  services.clock = &clock;
  services.audio = &audio;
  services.urls = &urls;
  // The language sits at a different place in each mode: "png out.png 720 1280 ko" has it in
  // argv[5], "window 5 ko" in argv[3].
  services.language = mode == "png" ? (argc > 5 ? argv[5] : "en") : (argc > 3 ? argv[3] : "en");
  engine::Engine engine(services);
  // In png mode the infinite limit keeps the driver from ever asking to quit. A SECONDS text that
  // is not a number parses as 0.
  const double seconds = mode == "window" ? std::atof(argv[2]) : HUGE_VAL;
  engine.RegisterScene("Sample", [seconds](engine::Scene& scene) {
    platform::testing::BuildSampleScene(scene);
    auto driver = engine::GameObject::Create("Driver");
    driver->AddComponent<DemoDriver>().seconds = seconds;
    scene.Add(driver);
  });
  engine.LoadScene("Sample");
  if (mode == "window") {
    platform::WindowOptions options;
    // The word comes after the language, so the language must be spelled out to use it: "window 5
    // en software".
    options.softwareRenderer = argc > 4 && std::string(argv[4]) == "software";
    return platform::RunWindow(engine, options);
  }
  if (mode != "png") return Usage();
  engine.Frame(1.0 / 60);
  // Both sizes or neither: with "png FILE 400" argc is 4, so the lone width is ignored and the
  // picture is 720 x 1280.
  const int width = argc > 4 ? std::atoi(argv[3]) : 720, height = argc > 4 ? std::atoi(argv[4]) : 1280;
  const auto image =
      platform::RenderOffscreen(engine::BuildDrawList(engine.scene()), engine.language(), width, height);
  return image && engine::WritePng(*image, argv[2]) ? 0 : 1;
}
