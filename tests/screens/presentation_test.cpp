// The presentation components: the spinner's pace and stop, the self-destroying effect, and the
// audio source that takes the stored mute setting each time it is shown.
#include "screens/presentation.h"

#include <gtest/gtest.h>

#include "../engine/engine_fixture.h"
#include "engine/widgets.h"
#include "persistence/sealed_store.h"

namespace {

class Presentation : public ::testing::Test {
 protected:
  void SetUp() override { world_.engine->Frame(0); }
  void Seconds(double s) { world_.Frames(static_cast<int>(s * 60 + 0.5)); }

  engine::GameObject* object_ = nullptr;  // set while the fixture below builds its scene
  engine::testing::EngineFixture world_{[this](engine::Scene& scene) {
    object_ = &scene.root().AddChild(engine::GameObject::Create("Effect"));
  }};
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
  EXPECT_EQ(world_.engine->tweens().CountFor(*object_), 0);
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
  persistence::Sealed(*world_.engine).SetInt(persistence::keys::Sound, 1);
  object_->SetActive(true);
  EXPECT_TRUE(source.mute);
  persistence::Sealed(*world_.engine).SetInt(persistence::keys::Sound, 0);
  EXPECT_TRUE(source.mute);  // it does not follow while shown
  object_->SetActive(false);
  object_->SetActive(true);
  EXPECT_FALSE(source.mute);
}

}  // namespace
