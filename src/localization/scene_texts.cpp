// The scenes' own texts. Columns: English, Korean, Japanese.
#include "localization/scene_texts.h"

namespace localization {

// Holds the scenes' texts as constant data, grouped by screen. Cells follow the order of the
// Language values, because TextOf uses the language as an index; swapping two cells would show the
// wrong language without any error. Designated initializers must keep the order in which
// SceneTexts and its groups declare their members. Placeholders such as {stage} are spelled alike
// in all three columns but may change places: the achievement summary puts {unlocked} first in
// English and {total} first in Korean, so they have to be filled by name. Amounts such as "20
// coins" are plain text and do not follow the game's values.
const SceneTexts kSceneTexts = {
    .logo = {.tagline = {"a hexagon light puzzle", "육각형 빛 퍼즐", "六角形の光のパズル"}},
    .result =
        {
            .perfect = {"Perfect!", "퍼펙트!", "パーフェクト！"},
            .ok = {"OK", "확인", "OK"},
        },
    .signIn =
        {
            .signIn = {"Sign in", "로그인", "サインイン"},
            .service = {"Game services on this computer", "이 컴퓨터의 게임 서비스",
                        "このコンピューターのゲームサービス"},
            .continueAs = {"Continue as", "다음 계정으로 계속", "このアカウントで続行"},
            .cancel = {"Cancel", "취소", "キャンセル"},
        },
    .services =
        {
            .achievements = {"Achievements", "업적", "実績"},
            .leaderboards = {"Leaderboards", "리더보드", "リーダーボード"},
            .player = {"Player", "플레이어", "プレイヤー"},
            .noScores = {"No scores yet", "아직 기록이 없습니다", "まだ記録がありません"},
            .loading = {"Loading...", "불러오는 중...", "読み込み中..."},
        },
    .settings =
        {
            .sound = {"Sound", "사운드", "サウンド"},
            .reduceMotion = {"Reduce motion", "동작 줄이기", "動きを減らす"},
            .account = {"Account", "계정", "アカウント"},
            .statistics = {"Statistics", "통계", "統計"},
            .cloudSave = {"Cloud save", "클라우드 저장", "クラウドセーブ"},
            .rateTheGame = {"Rate the game", "게임 평가하기", "ゲームを評価する"},
            .contactSupport = {"Contact support", "고객 지원", "お問い合わせ"},
            .logIn = {"Log in", "로그인", "ログイン"},
        },
    .shop =
        {
            .hints = {"Hints", "힌트", "ヒント"},
            .hintNote = {"A hint shows the next tap of the solution.",
                         "힌트는 정답의 다음 터치를 보여줍니다.", "ヒントは正解の次のタッチを教えます。"},
            .coins = {"Coins", "코인", "コイン"},
            .earnByStars = {"Clear stages: a coin for each new star", "스테이지 클리어: 새 별마다 코인 1개",
                            "ステージクリア：新しい星ごとにコイン1枚"},
            .earnByBonus = {"First clears of bonus stages pay extra",
                            "보너스 스테이지 첫 클리어 시 추가 코인",
                            "ボーナスステージの初クリアで追加コイン"},
            .earnByGift = {"A free gift of 20 coins every 2 hours", "2시간마다 무료 코인 20개",
                           "2時間ごとに無料コイン20枚"},
            .prices = {"Hint 20 coins  ·  Continue 20 coins", "힌트 20코인  ·  이어하기 20코인",
                       "ヒント 20コイン  ·  コンティニュー 20コイン"},
            .freeItems = {"Free items", "무료 아이템", "無料アイテム"},
        },
    .stageList =
        {
            .levels = {"Levels", "레벨 선택", "レベル選択"},
            .unlockRule = {"Clear a level's last stage to open the next one.",
                           "마지막 스테이지를 깨면 다음 레벨이 열려요.",
                           "最後のステージをクリアで次のレベルが開きます"},
        },
    .endless =
        {
            .endless = {"Endless", "무한 모드", "エンドレス"},
            .stageNumber = {"Stage {stage}", "스테이지 {stage}", "ステージ {stage}"},
            .unlockRule = {"Clear stage 500 to open", "스테이지 500을 깨면 열려요",
                           "ステージ500クリアで解放"},
            .daily = {"Daily", "일일 퍼즐", "デイリー"},
            .streak = {"{days}-day streak", "{days}일 연속", "{days}日連続"},
            .noStreak = {"Today's puzzle", "오늘의 퍼즐", "今日のパズル"},
            .pastStages = {"Endless stages", "무한 모드 기록", "エンドレス記録"},
            .fewestTaps = {"Best: {taps} taps", "최소 {taps}번", "最少 {taps}手"},
            .notCleared = {"Not cleared", "미클리어", "未クリア"},
        },
    .stage =
        {
            .taps = {"TAPS", "남은 횟수", "残り回数"},
            .nothingToUndo = {"Nothing to undo", "되돌릴 수가 없습니다", "戻せる手がありません"},
            .loadError = {"This stage could not be loaded.", "스테이지를 불러올 수 없습니다.",
                          "ステージを読み込めませんでした。"},
        },
    .mirror =
        {
            .target = {"TARGET", "목표", "目標"},
            .mirror = {"MIRROR", "미러", "ミラー"},
            .matchTarget = {"Match the target pattern", "목표 모양을 맞추세요", "目標の模様に合わせよう"},
        },
    .achievements =
        {
            .unlocked = {"Unlocked ", "달성 ", "達成 "},
            .locked = {"Locked", "미달성", "未達成"},
            .summary = {"{unlocked} / {total} unlocked", "{total}개 중 {unlocked}개 달성",
                        "{total}個中{unlocked}個達成"},
        },
    .achievementList =
        {
            .tutorialClear = {"First Light", "첫 불빛", "はじめての光"},
            .tutorialClearTask = {"Clear the tutorial while signed in.", "로그인 상태로 튜토리얼 클리어",
                                  "サインイン中にチュートリアルをクリア"},
            .useHintItem = {"Bright Idea", "번뜩이는 아이디어", "ひらめき"},
            .useHintItemTask = {"Complete the hint tutorial.", "힌트 튜토리얼 완료",
                                "ヒントのチュートリアルを完了"},
            .newSkin = {"New Look", "새로운 모습", "ニュールック"},
            .newSkinTask = {"Draw your first random skin.", "첫 랜덤 스킨 뽑기",
                            "はじめてランダムスキンを引く"},
            .stageClear = {"Stage {stage} Cleared", "스테이지 {stage} 돌파", "ステージ{stage}突破"},
            .stageClearTask = {"Clear stage {stage}.", "스테이지 {stage} 클리어", "ステージ{stage}をクリア"},
            .bijungsang = {"Under Watch", "감시 대상", "要注意"},
            .bijungsangTask = {"Clear stage 2 on a flagged account.", "비정상 계정으로 스테이지 2 클리어",
                               "異常アカウントでステージ2をクリア"},
            .clear3StarsBoard = {"Three-Star Stages", "별 세 개 스테이지", "星3つのステージ"},
            .clear3StarsUnit = {"Stages", "스테이지", "ステージ"},
        },
    .skinDraw =
        {
            .randomSkin = {"Random skin", "랜덤 스킨", "ランダムスキン"},
            .firstDrawFree = {"Your first random skin is free!", "첫 번째 랜덤 스킨은 무료예요!",
                              "最初のランダムスキンは無料です！"},
            .drawForFree = {"Draw for free", "무료로 뽑기", "無料で引く"},
        },
    .coinGift =
        {
            .nextFreeCoins = {"Next free coins in", "다음 무료 코인까지", "次の無料コインまで"},
        },
    .cloud =
        {
            .cloudSave = {"Cloud save", "클라우드 저장", "クラウドセーブ"},
            .load = {"Load", "불러오기", "ロード"},
            .notNow = {"Not now", "나중에", "今はしない"},
            .ok = {"OK", "확인", "OK"},
            .notSignedIn = {"Not signed in.\nSign in to use the cloud.",
                            "로그인되지 않았습니다.\n로그인 후 이용해 주세요.",
                            "サインインしていません。\nサインインしてご利用ください。"},
            .failed = {"Something went wrong.\nPlease try again later.",
                       "문제가 발생했습니다.\n잠시 후 다시 시도해 주세요.",
                       "エラーが発生しました。\nしばらくしてからお試しください。"},
            .noConnection = {"No connection.\nCheck your network.",
                             "인터넷에 연결되어 있지 않습니다.\n네트워크를 확인해 주세요.",
                             "インターネットに接続されていません。\nネットワークを確認してください。"},
        },
    .storeNotice =
        {
            .damagedSetAside = {"Damaged saved progress was set aside.\nThe game starts fresh.",
                                "손상된 저장 데이터를 따로 보관했습니다.\n처음부터 시작합니다.",
                                "壊れたセーブデータを別に保管しました。\n最初から始まります。"},
            .cannotSave = {"Progress cannot be saved right now.\nYou can play, but it will not be kept.",
                           "지금은 진행 상황을 저장할 수 없습니다.\n플레이는 할 수 있지만 기록되지 않습니다.",
                           "現在、進行状況を保存できません。\nプレイはできますが、記録は残りません。"},
        },
};

}  // namespace localization
