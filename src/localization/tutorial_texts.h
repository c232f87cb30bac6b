// The tutorials' own overlay texts (headings and button labels), in the three languages. The
// instructions come from the text tables; the step texts of a stage come with its level template.
#pragma once

#include "localization/text_tables.h"

namespace localization::tutorial_texts {

inline constexpr Entry kOk = {"OK", "확인", "OK"};
inline constexpr Entry kGotIt = {"Got it!", "알겠어요!", "わかった！"};
inline constexpr Entry kTurnItem = {"Turn item", "턴 아이템", "ターンアイテム"};
inline constexpr Entry kReturnItem = {"Return item", "리턴 아이템", "リターンアイテム"};
inline constexpr Entry kHint = {"Hint", "힌트", "ヒント"};
inline constexpr Entry kTimeLimit = {"Time limit", "제한 시간", "制限時間"};
inline constexpr Entry kMirror = {"Mirror stage", "미러 스테이지", "ミラーステージ"};
inline constexpr Entry kLocked = {"Locked block", "잠긴 블럭", "ロックブロック"};
inline constexpr Entry kHidden = {"Hidden block", "숨겨진 블럭", "隠れブロック"};
inline constexpr Entry kFirstTap = {"How to play", "플레이 방법", "遊び方"};

}  // namespace localization::tutorial_texts
