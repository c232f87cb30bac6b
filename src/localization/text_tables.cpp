// Every player-facing text of the game in English, Korean and Japanese: the one place they are kept.
#include "localization/text_tables.h"

#include <cctype>

namespace localization {

// Turns a system language code into one of the three languages and holds the table that
// LocalizingManager writes from. LanguageFor cuts the code down to its language part and compares
// that with "ko" and "ja"; everything else becomes English. The result then serves as the index
// into an Entry, so the cells of each row below must stay in the order of the Language values.
// Within a list, position is the only link between a text and its widget or string, so moving a
// row moves its text to another place on screen. The views point at string literals, which live as
// long as the program.
Language LanguageFor(std::string_view code) {
  // Keeps what stands before the first separator: "ja_JP.UTF-8" has its first one at index 2 and
  // gives "ja", and "fr-CA" gives "fr". With no separator find_first_of returns npos, and substr
  // then takes the whole code, so a plain "ko" passes through. An empty code gives an empty view,
  // which matches neither language below.
  const std::string_view language = code.substr(0, code.find_first_of("_-.@"));
  // Compares without regard to case, but lowers only the code's side, so `wanted` has to be passed
  // in lower case. "KO-kr" is cut to "KO" and still matches "ko".
  auto is = [&](std::string_view wanted) {
    // Equal length is required first, for two reasons. It keeps the loop from reading past the end
    // of a shorter code, and it stops a longer code from matching by its beginning: "kok", the
    // code for Konkani, must not be taken for Korean.
    if (language.size() != wanted.size()) return false;
    // The cast to unsigned char matters because std::tolower is undefined for negative values
    // other than EOF, and a plain char outside ASCII can be negative. The first differing
    // character ends the comparison.
    for (std::size_t i = 0; i < wanted.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(language[i])) != wanted[i]) return false;
    return true;
  };
  if (is("ko")) return Language::Korean;
  if (is("ja")) return Language::Japanese;
  // The fallback also covers codes that name no language, such as "C" or an empty string, so
  // callers always get a valid index into an Entry and need no error path.
  return Language::English;
}

// Columns: English, Korean, Japanese. The cells marked "authored" stand where a language would
// otherwise keep the screen's own text; they are written like every other cell.
const TextTables kTextTables = {
    .title = {{
        {"", "Vesprin 7", "Vesprin 7"},
        {"Touch the screen.", "시작하려면 화면을 터치하세요.",
         "画面をタッチしてください。"},  // Japanese authored
    }},
    .level = {"Level ", "레벨 ", "レベル "},
    .mainMenu = {{
        {"Skins", "스킨", "スキン"},
        {"Shop", "상점", "ショップ"},
        {"Setting", "설정", "設定"},
        {"Hint shop", "힌트 상점", "ヒント ショップ"},
    }},
    .login = {"Log in", "로그인", "ログイン"},
    .logout = {"Log out", "로그아웃", "ログアウト"},
    // English authored
    .skinMenu = {{
        {"Buy", "구입하기", "購入"},
        {"Not enough coins.", "코인이 부족합니다.", "コインが不足します。"},
        {"Shop", "상점", "ショップ"},
        {"New skin obtained!", "새로운 스킨 획득!", "新しいスキン獲得！"},
        {"Apply skin", "스킨 적용", "スキンの適用"},
        {"Random skin", "랜덤 스킨", "ランダムスキン"},
    }},
    .statisticsTitle = {"Statistics", "통계", "統計"},  // English authored
    .statistics = {{
        {"First Play : ", "첫 플레이 : ", "最初プレイ : "},
        {"Play Time : ", "플레이 타임 : ", "プレイタイム : "},
        {"Spended Coins : ", "사용한 코인 : ", "使用したコイン : "},
        {"Random Skins : ", "랜덤 스킨 : ", "ランダムスキン : "},
        {"Bought Skins : ", "구입한 스킨 : ", "購入したスキン : "},
        {"Used Hints : ", "사용한 힌트 : ", "使用のヒント : "},
        {"Stage Clear (3Stars) : ", "스테이지 클리어 (별 3개 획득) : ", "ステージクリア（星3個獲得） : "},
        {"Game Over : ", "게임 오버 : ", "ゲームオーバー : "},
        {"Replay : ", "다시하기 : ", "やり直し : "},
        {"Continue : ", "이어하기 : ", "続いする : "},
        {"Destroyed Lock : ", "자물쇠 파괴 : ", "ロックの破壊 : "},
        {"Touch Hexa : ", "블럭 터치 : ", "ブロックタッチ : "},
    }},
    .clearUi = {{
        {"Clear!", "클리어!", "クリア！"},
        {"Clear bonus", "클리어 보너스", "クリアボーナス"},
    }},
    .bonus = {{
        {"Congratulations!\nYou got a'hint item'.", "축하합니다!\n'힌트 아이템'을 얻었어요.",
         "おめでとうございます！\n「ヒントアイテム」を得た。"},
        {"Congratulations!\nYou got a'bonus coins'.", "축하합니다!\n'보너스 코인'을 얻었어요.",
         "おめでとうございます！\n「ボーナスコイン」を得た。"},
    }},
    .hintUi = {{
        {"Do you want to use a hint?", "힌트를 사용하시겠습니까?", "ヒントを使用しますか？"},
        {"Yes", "네", "はい"},
        {"No", "아니오", "いいえ"},
        {"Hint", "힌트 다시 보기", "ヒント再び表示"},
    }},
    .tutorial = {{
        {"Touch the block.", "블럭을 터치하여 주변의 라이트를 모두 켜보세요.",
         "ブロックをタッチして周りのライトの電源をオンましょう。"},
        {"Use'hint'.", "'힌트 아이템'을 사용해 볼까요?", "ヒントアイテム」を使用してみましょう。"},
        {"Turn on all lights within the time limit.", "제한시간 안에 모든 라이트를 켜세요.",
         "制限時間内にすべてのライトをオンにします。"},
        {"Make the same shape.", "위 이미지와 같은 모양을 만들어보세요.",
         "上の画像のような形を作ってみましょう。"},
        {"Please break the lock.", "자물쇠를 제거하세요.", "ロックを削除します。"},
        {"This block will disappear when time is up.\nRemember it before disappearing!",
         "이 블럭은 시간이 지나면 보이지 않게 됩니다. 사라지기 전에 기억 해두세요!",
         "「このブロックは、時間が経過すると見えなくなります。\n消える前に覚えておいてください！」"},
    }},
    .review = {{
        {"If you enjoy playing this game,\nWould you mind taking a monemt to rate it ?\nThanks for your "
         "support! :) ",
         "'Vesprin 7'을 즐겨주셔서 감사합니다.\n리뷰를 작성해주시면 더욱 좋은 게임으로 보답해 드리겠습니다! "
         ":)",
         "「Vesprin7」を楽しんでいただきありがとうございます。\nレビューを書いてくだされば、\nより良いゲーム"
         "に報いるせていただきます！ "
         ":)"},
        {"Yes", "네", "はい"},
        {"No", "아니오", "いいえ"},
        {"Later", "다음에", "次の"},
    }},
    .exit = {{
        {"Exit?", "종료하시겠습니까?", "終了しますか？"},
        {"Yes", "네", "はい"},
        {"No", "아니오", "いいえ"},
    }},
    .pause = {{
        {"Pause", "일시정지", "一時停止"},
    }},
    .continueOffer = {{
        {"Continue?", "계속할까요?", "続行しますか？"},
        {"Move\n+5", "도전 횟수\n+5", "挑戦回数\n+5"},
    }},
    .shop = {{
        {"Free\nCoins", "무료\n코인", "無料\nコイン"},
    }},
    .cloud = {{
        {"Save it on Cloud.\nThe data will be loaded when the device is changed and the game is installed.",
         "클라우드에 데이터를 저장하세요.\n기기 변경 및 게임 재설치 시 저장 데이터를 불러옵니다.",
         "クラウドにデータを保存します。\n機器変更及びゲームを再インストールする場合に\n保存データをロードし"
         "ます。"},
        {"Save", "저장하기", "セーブ"},
        {"Load", "불러오기", "ロード"},
        {"Save complete", "클라우드 저장 완료!", "クラウド保存完了！"},
        {"Load complete!", "데이터 로드 완료!", "データの読み込み\n完了！"},
        {"You have data stored in the cloud.\nDo you want to load?",
         "클라우드에 저장된 데이터가 있습니다.\n불러오시겠습니까 ? ",
         "クラウドにデータがあります。\nロードしますか？ "},
        {"◈ If you cancel data load, the data stored in the cloud will be deleted.",
         "◈ 데이터 불러오기를 취소하면 클라우드에 저장된 데이터는 삭제됩니다.",
         "◈データの読み込みをキャンセルすると、クラウドに保存されたデータは削除されます。"},
    }},
};

}  // namespace localization
