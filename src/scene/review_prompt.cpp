// The review prompt: five stars, the request, "Yes", and either "Later" or "No" in the same place.
#include "localization/localizing_manager.h"
#include "scene/screens.h"
#include "scene/ui_kit.h"

namespace scene {

using art::ButtonStyle;
using art::IconId;
using engine::ObjectRef;

// Builds the prompt hidden and gives the hub its root last. LocalMng must be set, with elements 0
// to 3 present in its ReviewText.
void BuildReviewPrompt(GameObject& canvas, board::GameManager& hub) {
  GameObject& camera = hub.gameObject();
  auto& texts = hub.LocalMng->ReviewText;
  GameObject& review = Node(canvas, "ReviewUI", {}, false);
  Scrim(review, "Scrim");
  GameObject& panel = Panel(review, "Panel", {0, 20}, {680, 540});
  // The centres run from -160 to 160 in steps of 80, symmetric about the panel's middle, with 4
  // between icons of 76.
  for (int i = 0; i < 5; ++i)
    Icon(panel, "Star" + std::to_string(i), {-160.0f + 80 * i, 190}, IconId::kStarFilled, 76);
  texts[0] = ObjectRef(&Label(panel, "Request", {0, 40}, "If you enjoy playing this game, please rate it!",
                              font::kSmall, art::palette::kTextPrimary, {640, 150}));
  constexpr float kAnswerY = -160;
  constexpr engine::Vec2 size{260, 96};
  texts[1] = ObjectRef(&TextButton(panel, "YesBtn", {-140, kAnswerY}, size, ButtonStyle::kPrimary, "Yes",
                                   Bind(camera, &board::GameManager::GoReview)));
  // Later and No share one place and size, so just one of them should be active at a time; No is
  // switched off below. They differ in the operation they call: CloseReviewMenu or
  // CloseReviewMenu_forever.
  GameObject& later = TextButton(panel, "ReviewBtn_Later", {140, kAnswerY}, size, ButtonStyle::kSecondary,
                                 "Later", Bind(camera, &board::GameManager::CloseReviewMenu));
  GameObject& no = TextButton(panel, "ReviewBtn_No", {140, kAnswerY}, size, ButtonStyle::kNeutral, "No",
                              Bind(camera, &board::GameManager::CloseReviewMenu_forever));
  no.SetActive(false);
  // The text order is No at 2 and Later at 3, the reverse of the order in which the buttons are
  // built.
  texts[2] = ObjectRef(&no);
  texts[3] = ObjectRef(&later);
  hub.ReviewBtn_Later = ObjectRef(&later);
  hub.ReviewBtn_No = ObjectRef(&no);
  hub.ReviewUI = ObjectRef(&review);
}

}  // namespace scene
