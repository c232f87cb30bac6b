// The banner that tells the player mid-play that progress cannot be saved: under the top bar, over every
// panel, in the logo notice's colours, and never in the way of a tap.
#include "screens/store_notice_banner.h"

#include "engine/widgets.h"
#include "scene/screens.h"
#include "scene/ui_kit.h"

namespace scene {

void BuildStoreNoticeBanner(engine::Scene& scene) {
  constexpr int kNoticeCanvasOrder = 45;  // above the service panels
  engine::GameObject& canvas = Canvas(scene, "NoticeCanvas", kNoticeCanvasOrder);
  auto& banner = canvas.AddComponent<screens::StoreNoticeBanner>();
  engine::GameObject& panel = Panel(canvas, "StoreNoticeOBJ", {0, 372}, {660, 120}, art::PanelStyle::kInset);
  panel.GetComponent<engine::UiImage>()->raycastTarget = false;
  engine::GameObject& text =
      Label(panel, "Text", {0, 2}, "", font::kSmall, art::palette::kTextWarning, {620, 104});
  panel.SetActive(false);
  banner.BannerOBJ = engine::ObjectRef(&panel);
  banner.BannerTxt = engine::ObjectRef(&text);
}

}  // namespace scene
