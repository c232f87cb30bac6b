// Texts the scenes write themselves (no LocalizingManager list holds them), in English, Korean and
// Japanese; a scene picks its column with TextFor.
#pragma once

#include "localization/text_tables.h"

namespace localization {

// The line under the game's name on the logo.
struct LogoTexts {
  Entry tagline;
};
// The texts of the result panel.
struct ResultTexts {
  Entry perfect, ok;
};
// The texts of the sign-in panel.
struct SignInTexts {
  Entry signIn, service, continueAs, cancel;
};
// The texts of the achievements and leaderboard panels and the loading spinner.
struct ServicePanelTexts {
  Entry achievements, leaderboards, player, noScores, loading;
};
// The texts of the settings page rows.
struct SettingsTexts {
  Entry sound, reduceMotion, account, statistics, cloudSave, rateTheGame, contactSupport, logIn;
};
// The texts of the coin and hint shop.
struct ShopTexts {
  Entry hints, hintNote, coins, earnByStars, earnByBonus, earnByGift, prices, freeItems;
};
// The texts of the level list.
struct StageListTexts {
  Entry levels, unlockRule;
};
// The texts of the endless card, the list of reached endless stages and the daily button; {stage},
// {taps} and {days} stand for numbers.
struct EndlessTexts {
  Entry endless, stageNumber, unlockRule, daily, streak, noStreak, pastStages, fewestTaps, notCleared;
};
// The texts of the stage screen.
struct StageTexts {
  Entry taps, nothingToUndo, loadError;
};
// The texts of the mirror stage overlay.
struct MirrorTexts {
  Entry target, mirror, matchTarget;
};
// The texts of achievement rows and the summary; {unlocked} and {total} stand for numbers.
struct AchievementTexts {
  Entry unlocked, locked, summary;
};

// The achievements (a title, then its task) and the leaderboard; {stage} stands for a number.
struct AchievementListTexts {
  Entry tutorialClear, tutorialClearTask, useHintItem, useHintItemTask, newSkin, newSkinTask, stageClear,
      stageClearTask, bijungsang, bijungsangTask, clear3StarsBoard, clear3StarsUnit;
};
// The texts of the random skin draw and its first free draw.
struct SkinDrawTexts {
  Entry randomSkin, firstDrawFree, drawForFree;
};
// The text of the free-coin gift's wait.
struct CoinGiftTexts {
  Entry nextFreeCoins;
};
// The texts of the cloud save panel, its load question and its messages.
struct CloudPanelTexts {
  Entry cloudSave, load, notNow, ok, notSignedIn, failed, noConnection;
};

// What the player is told when saved progress was set aside or cannot be saved.
struct StoreNoticeTexts {
  Entry damagedSetAside, cannotSave;
};

struct SceneTexts {
  LogoTexts logo;
  ResultTexts result;
  SignInTexts signIn;
  ServicePanelTexts services;
  SettingsTexts settings;
  ShopTexts shop;
  StageListTexts stageList;
  EndlessTexts endless;
  StageTexts stage;
  MirrorTexts mirror;
  AchievementTexts achievements;
  AchievementListTexts achievementList;
  SkinDrawTexts skinDraw;
  CoinGiftTexts coinGift;
  CloudPanelTexts cloud;
  StoreNoticeTexts storeNotice;
};

extern const SceneTexts kSceneTexts;

}  // namespace localization
