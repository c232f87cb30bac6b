/*
 * Turns a seed into a run of scenario scripts against a live game, so that writes come from
 * ordinary play on whatever progress is already stored. Play goes from the title to the main menu,
 * then alternates one randomly chosen activity with a return to that menu. Scripts pass through
 * one long-lived runner whose errors collect in errors_, while conditions are probed by separate
 * throwaway runners. Activities that must restart from the title report failure and end the
 * session; the others may stop halfway, since BackToMenu tidies up after them.
 */
#include "session_player.h"

#include <algorithm>

#include "engine/engine.h"

namespace kill_harness {

namespace {

constexpr int kHighestStage = 12;  // the stages played: the first-run and hint tutorials lie within
constexpr int kMenuSteps = 12;     // steps tried to get back to the menu before it counts as stuck
constexpr const char* kSignedIn = "service signin ok\nservice signedin yes\n";
constexpr const char* kSignedOut = "service signin fail\nservice signedin no\n";

}  // namespace

// The streams are declared before runner_ in the class, so they already exist when runner_ is
// given them.
SessionPlayer::SessionPlayer(app::Game& game, uint64_t seed)
    : game_(game), random_(seed), runner_(game, {}, out_, errors_) {}

bool SessionPlayer::Run(const std::string& script) {
  last_ = script;
  return runner_.RunText(script, "session.scn");
}

// The probe has its own streams and leaves last_ alone: a condition that does not hold adds
// nothing to errors(), and the failure message still names the last real script.
bool SessionPlayer::Holds(const std::string& condition) {
  std::ostringstream out, errors;
  automation::ScenarioRunner probe(game_, {}, out, errors);
  return probe.RunText("expect " + condition + "\n", "probe.scn");
}

// Looked up afresh on each call, because restores reload the scene and a kept reference could
// outlive its object. A GameManager must be in the scene.
board::GameManager& SessionPlayer::Hub() {
  return *game_.engine().scene().FindObjectOfType<board::GameManager>();
}

int SessionPlayer::Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

bool SessionPlayer::Play(int activities) {
  if (!StartFromTitle()) return false;
  for (int i = 0; i < activities; ++i) {
    // Ten equally likely values: 0 and 1 both clear a stage, giving that two chances in ten, and 9
    // falls through to the restart.
    activity_ = Pick(0, 9);
    switch (activity_) {
      case 0:
      case 1:
        ClearStage();
        break;
      case 2:
        LoseStage();
        break;
      case 3:
        BuyAndUseHints();
        break;
      case 4:
        BuySkin();
        break;
      case 5:
        Draw();
        break;
      case 6:
        ClaimGift();
        break;
      case 7:
        SaveToCloud();
        break;
      case 8:
        if (!RestoreFromCloud()) return false;
        break;
      default:
        if (!Restart()) return false;
    }
    if (!BackToMenu()) return false;
  }
  return true;
}

bool SessionPlayer::StartFromTitle() {
  if (Run("wait 5.2\npress GM.StartBtnOBJ\nwait 0.8\nexpect GM.GS == Main\n")) return true;
  errors_ << "the game did not reach the main menu from its title\n";
  return false;
}

// Leaves whatever the last activity left open: a stage by the way home, a panel by the back key.
bool SessionPlayer::BackToMenu() {
  // The menu is probed before each step, so an activity that already ended there costs no step.
  // The probe after the loop is needed because the twelfth step may be the one that arrives.
  for (int step = 0; step < kMenuSteps && !Holds("GM.GS == Main"); ++step) {
    const board::GameState state = Hub().GS;
    const bool inStage = state == board::GameState::Play || state == board::GameState::End ||
                         state == board::GameState::Gameover || state == board::GameState::GameClear ||
                         state == board::GameState::Turn || state == board::GameState::PauseMenu;
    Run(inStage ? "call GM.GoHome\nwait 2.5\n" : "back\nwait 0.6\n");
  }
  if (Holds("GM.GS == Main")) return true;
  errors_ << "the game did not get back to the main menu from "
          << engine::EnumNames<board::GameState>::names[static_cast<int>(Hub().GS)] << " after activity "
          << activity_ << ", " << last_ << "\n";
  return false;
}

// Raises the balance but does not lower it, in both the stored preference and the running game's
// copy, so that the two agree. Callers pass 0 to try a purchase with whatever coins are there.
void SessionPlayer::TopUpCoins(int atLeast) {
  if (Hub().Coins >= atLeast) return;
  Run("setpref coins " + std::to_string(atLeast) + "\nset GM.Coins " + std::to_string(atLeast) + "\n");
}

bool SessionPlayer::EnterStage(int stage) {
  return Run("set GM.CurrentStageID " + std::to_string(stage) + "\ncall GM.PlayButton\nwait 2.2\n") &&
         Holds("GM.GS == Play");
}

void SessionPlayer::ClearStage() {
  const int next = std::min(Hub().LastClearStageID + 1, kHighestStage);
  // One time in three a random stage up to `next` is played, otherwise `next` itself. With stage 4
  // cleared last, `next` is 5; with 12 cleared, the cap keeps it at 12.
  if (!EnterStage(Pick(0, 2) == 0 ? Pick(1, next) : next)) return;
  const auto& hints = Hub().HintHexaObj;
  // The state is read again before each tap, so tapping stops once the stage leaves Play. Empty
  // slots are skipped but still counted, as taphint takes the slot's index.
  for (int k = 0; k < static_cast<int>(hints.size()) && Hub().GS == board::GameState::Play; ++k)
    if (hints[k]) Run("taphint " + std::to_string(k) + "\nwait 0.6\n");
  Run("wait 7\n");
}

void SessionPlayer::LoseStage() {
  if (!EnterStage(Pick(1, std::min(Hub().LastClearStageID + 1, kHighestStage)))) return;
  // The cap of 40 taps ends the attempt even if the stage never leaves Play.
  for (int tap = 0; tap < 40 && Hub().GS == board::GameState::Play; ++tap) Run("tap 0\nwait 0.3\n");
  Run("wait 1.5\n");
  if (Hub().GS == board::GameState::Gameover && Pick(0, 1) == 0) {
    TopUpCoins(Pick(0, 1) == 0 ? 20 : 0);
    Run("call GM.SelectCoincontinue\nframes 2\n");
  }
}

void SessionPlayer::BuyAndUseHints() {
  if (!EnterStage(Pick(1, std::min(Hub().LastClearStageID + 1, kHighestStage)))) return;
  TopUpCoins(Pick(0, 2) == 0 ? 0 : 100);
  Run("call GM.SelectAddHintItem01\nframes 2\n");
  // If the purchase ended in the coin shop, that is closed first, so the hint is tried from the
  // stage.
  if (Hub().GS == board::GameState::CoinsShop) Run("call GM.CloseItemShopUI\ncall GM.CloseItemShopUI\n");
  Run("call GM.SelectHintItem_Use\nframes 2\n");
}

// The skins page; on the first visit its tutorial prompt offers the free draw, taken here.
void SessionPlayer::BuySkin() {
  Run("call SelectMenu.SelectSkinBtn\nwait 0.6\n");
  if (Holds("shown GM.Tuto_Randomskin == true")) {
    Run("press GM.Tuto_RandomskinBtn\nwait 7\n");
    return;
  }
  const int skin = Pick(1, 79);
  TopUpCoins(Pick(0, 2) == 0 ? 0 : 3000);
  const std::string button = "skinbtn " + std::to_string(skin);
  // The order matters: the buy button is looked for only after the unlock text has been pressed
  // and has had its 0.6 to act. A condition that does not hold simply ends the visit.
  if (Holds(button + ".SkinLock == 0") && Run("press " + button + ".UnLockGoalTxt\nwait 0.6\n") &&
      Holds("shown GM.SkinBuyBtn == true"))
    Run("press GM.SkinBuyBtn\nframes 2\n");
}

void SessionPlayer::Draw() {
  Run("call SelectMenu.SelectSkinBtn\nwait 0.6\n");
  // Backs out of the tutorial prompt, so that this draw goes through the ordinary call and not the
  // prompt's button.
  if (Holds("shown GM.Tuto_Randomskin == true")) Run("back\n");
  TopUpCoins(Pick(0, 3) == 0 ? 0 : 20);
  Run("call RandomSkin.SelectRandomSkinUi\nwait 7\n");
  if (Hub().GS == board::GameState::RandomSkinMenu && Pick(0, 1) == 0)
    Run("call RandomSkin.Select_ApplySkinRandom\n");
}

void SessionPlayer::ClaimGift() {
  if (Pick(0, 1) == 0) Run("clock +7300\nwait 1.5\n");
  Run("call SelectMenu.SelectMarketBtn\ncall CoinGift.GetFreeCoins\nwait 1\n");
}

void SessionPlayer::SaveToCloud() {
  if (Pick(0, 1) == 0) Run("clock +7300\n");
  Run(std::string(kSignedIn) +
      "call SelectMenu.SelectOptionBtn\ncall SocialManager.SelectCloudMenu\n"
      "call SocialManager.SaveToCloud\nframes 3\n");
  // Signing in lasts only for this activity; later ones run signed out.
  Run(kSignedOut);
}

// A restore reloads the scene: the title comes back and the player starts again from it.
bool SessionPlayer::RestoreFromCloud() {
  Run(std::string(kSignedIn) +
      "call SelectMenu.SelectOptionBtn\ncall SocialManager.SelectCloudMenu\n"
      "call SocialManager.LoadFromCloud\nframes 3\n");
  if (Holds("shown SocialManager.CloudPopUpOBJ_Load == true"))
    Run(Pick(0, 3) == 0 ? "call SocialManager.CloseCloudMenu_Load\n"
                        : "call SocialManager.LoadFromCloud_Auto\nframes 3\n");
  Run(kSignedOut);
  // Without the completion panel there was no restore to finish, and BackToMenu can take over.
  // With it, closing the panel leads to the title, so the start must be played again.
  if (!Holds("shown SocialManager.CompleteUiOBJ_Load == true")) return true;
  return Run("call SocialManager.CloseCompleteUI_Load\nwait 0.5\n") && StartFromTitle();
}

bool SessionPlayer::Restart() {
  if (Pick(0, 1) == 0) Run("pause\nresume\n");
  return Run("restart\n") && StartFromTitle();
}

}  // namespace kill_harness
