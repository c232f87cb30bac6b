// The presentation components: the spinner's pace and stop, the self-destroying effect, and the
// audio source that takes the stored mute setting each time it is shown.
#include "screens/presentation.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/sqlite_preferences.h"
#include "engine/widgets.h"
#include "persistence/sealed_store.h"

namespace {

namespace fs = std::filesystem;

class Presentation : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ =
        fs::temp_directory_path() /
        ("v7-presentation-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(path_);
    fs::create_directories(path_);
    prefs_ = std::make_unique<engine::SqlitePreferences>(path_ / "preferences.db");
    engine::EngineServices services;
    services.preferences = prefs_.get();
    services.clock = &clock_;
    services.audio = &audio_;
    services.urls = &urls_;
    engine_ = std::make_unique<engine::Engine>(services);
    engine_->RegisterScene("Test", [this](engine::Scene& scene) {
      object_ = &scene.root().AddChild(engine::GameObject::Create("Effect"));
    });
    engine_->LoadScene("Test");
    engine_->Frame(0);
  }
  void TearDown() override {
    engine_.reset();
    prefs_.reset();
    fs::remove_all(path_);
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine_->Frame(1.0 / 60);
  }

  fs::path path_;
  engine::ManualClock clock_{engine::DateTime(2026, 12, 23)};
  engine::SilentAudio audio_;
  engine::RecordingUrlOpener urls_;
  std::unique_ptr<engine::SqlitePreferences> prefs_;
  std::unique_ptr<engine::Engine> engine_;
  engine::GameObject* object_ = nullptr;
};

TEST_F(Presentation, TheSpinnerTurnsAHundredDegreesASecondUntilHidden) {
  object_->SetActive(false);
  object_->AddComponent<screens::Rotation>();
  object_->SetActive(true);
  Seconds(0.9);
  EXPECT_NEAR(object_->localEuler().z, 90, 2);
  Seconds(3.6);
  EXPECT_NEAR(object_->localEuler().z, 90, 2);  // a full turn later, round again
  object_->SetActive(false);
  EXPECT_EQ(engine_->tweens().CountFor(*object_), 0);
}

TEST_F(Presentation, TheEffectDestroysItselfAfterItsLiveTime) {
  engine::ObjectRef effect(object_);
  object_->AddComponent<screens::AutoDestroy>().liveTime = 0.5f;
  Seconds(0.4);
  EXPECT_TRUE(effect);
  Seconds(0.2);
  EXPECT_FALSE(effect);
}

TEST_F(Presentation, TheAudioSourceTakesTheStoredSettingWhenShown) {
  auto& source = object_->AddComponent<engine::AudioSource>();
  object_->AddComponent<screens::SoundMager>();
  object_->SetActive(false);
  persistence::Sealed(*engine_).SetInt(persistence::keys::Sound, 1);
  object_->SetActive(true);
  EXPECT_TRUE(source.mute);
  persistence::Sealed(*engine_).SetInt(persistence::keys::Sound, 0);
  EXPECT_TRUE(source.mute);  // it does not follow while shown
  object_->SetActive(false);
  object_->SetActive(true);
  EXPECT_FALSE(source.mute);
}

}  // namespace
