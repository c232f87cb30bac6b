// The statistics panel: its title, twelve lines of label and value on inset rows, and a close button.
#include "scene/menu_icons.h"
#include "scene/screens.h"
#include "scene/ui_kit.h"
#include "screens/select_menu.h"

namespace scene {

using art::ButtonStyle;
using art::IconId;
using engine::ObjectRef;
namespace palette = art::palette;

void BuildStatisticsPanel(GameObject& canvas, board::GameManager&, screens::SelectMenu& select) {
  constexpr float kRowStep = 70, kFirstRowY = 330;
  GameObject& root = Node(canvas, "StatisticsMenu", {}, false);
  Scrim(root, "Scrim");
  GameObject& panel = Panel(root, "Panel", {0, 0}, {660, 1100});
  // The emblem keeps the left corner, the title the centre, whatever the title's length.
  Image(panel, "Emblem", {-262, 470}, MenuIcon(MenuSymbol::kStatistics, 80), {80, 80});
  select.StatisticsTxt[0] =
      ObjectRef(&Label(panel, "Title", {0, 470}, "Statistics", font::kHeading, palette::kTextPrimary,
                       {400, 72}, engine::TextAlign::Center, true));
  IconButton(panel, "CloseBtn", {268, 470}, 84, IconId::kClose, ButtonStyle::kDanger,
             Bind(select.gameObject(), &screens::SelectMenu::CloseStatistics));
  for (int line = 1; line < screens::SelectMenu::kStatisticsLines; ++line) {
    const float y = kFirstRowY - kRowStep * static_cast<float>(line - 1);
    GameObject& row = Panel(panel, "Row" + std::to_string(line), {0, y}, {600, 58}, art::PanelStyle::kInset);
    select.StatisticsTxt[line] =
        ObjectRef(&Label(row, "StatisticsTxt" + std::to_string(line), {0, 0}, "", font::kSmall,
                         palette::kTextPrimary, {564, 44}, engine::TextAlign::Left));
  }
  select.StatisticsMenu = ObjectRef(&root);
}

}  // namespace scene
