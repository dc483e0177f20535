#include "game/state/app_data.h"

namespace orvanta {

const Vector<String> AppData::softLabels_ = {
    "",          // SOFT_NONE
    "決定",      // SOFT_KETTEI
    "終了",      // SOFT_SYURYOU
    "戻る",      // SOFT_MODORU
    "はい",      // SOFT_HAI
    "いいえ",    // SOFT_IIE
    "確認",      // SOFT_KAKUNIN
    "セーブ",    // SOFT_SAVE
    "メニュー",  // SOFT_MENU
    "自分",      // SOFT_MY
    "上位",      // SOFT_HIGH_RANK
    "ｻｲﾄ",       // SOFT_SITE
    "捕捉",      // SOFT_HOSOKU
    "解除",      // SOFT_KAIZYO
    "詳細",      // SOFT_SYOUSAI
    "外す",      // SOFT_HAZUSU
    "改名",      // SOFT_KAIMEI
    "回転",      // SOFT_ROTATE
    "開始",      // SOFT_KAISI
    "切替",      // SOFT_KIRIKAE
    "省略",      // SOFT_SKIP
    "地図",      // SOFT_MAP
    "ｽﾃｰﾀｽ",     // SOFT_STATUS
    "説明",      // SOFT_HELP
    "自動",      // SOFT_AUTO
    "解除",      // SOFT_KAIJO
    "設定",      // SOFT_SETTEI
    "右へ",      // SOFT_MIGIHE
    "中止",      // SOFT_CANCEL
    "逃げる",    // SOFT_ESCAPE
    "オーラ",    // SOFT_AURA
    "履歴",      // SOFT_RIREKI
    "規約",      // SOFT_KIYAKU
    "フレンド",  // SOFT_RENAME
    "ｻﾎﾟｰﾄ",     // SOFT_SUPPORT
    "復元",      // SOFT_RESTORE
};

const Vector<String> AppData::BalloonTexts = {
    "大ケガ",        // BALLOON_OOKEGA
    "治療中",        // BALLOON_TIRYOUTYUU
    "家がない",      // BALLOON_IE_GA_NAI
    "行く所ない",    // BALLOON_IKU_TOKORO_NAI
    "不足…",         // BALLOON_HUSOKU
    "空き",          // BALLOON_AKI
    "移動元",        // BALLOON_IDOU_MOTO
    "楽勝だよ",      // BALLOON_RAKUSYOU
    "やや簡単",      // BALLOON_YAYA_KANTAN
    "恐れるな",      // BALLOON_OSORERUNA
    "イケるよ",      // BALLOON_IKERUYO
    "難しい…",       // BALLOON_MUZUKASII
    "…がんばって",   // BALLOON_GANBATTE
    "賢さ",          // BALLOON_KASHIKOSA
    "仲良し",        // BALLOON_NAKAYOSHI
    "できました",    // BALLOON_DEKIMASHITA
    "研究所がない",  // BALLOON_KENKYUUJO_GA_NAI
    "いらっしゃい",  // BALLOON_IRASSYAI
    "スタート!",     // BALLOON_START
    "最初の仲間",    // BALLOON_SAISYONO_NAKAMA
    "出発!!",        // BALLOON_SYUPPATU
    "どうぞ",        // BALLOON_DOUZO
    "ありがとう",    // BALLOON_ARIGATOU
    "到着!!",        // BALLOON_TOUTYAKU
    "お腹すいた",    // BALLOON_ONAKA_SUITA
    "完成",          // BALLOON_KANSEI
    "回復",          // BALLOON_KAIHUKU
    "修理完了!!",    // BALLOON_SYUURI_KANRYOU
    "修理中",        // BALLOON_SYUURI_TYU
    "改築済み",      // BALLOON_KAITIKUSUMU
    "牧場ない",      // BALLOON_BOKUJOU_NAI
    "工事待ち",      // BALLOON_KOUJI_MATI
    "経験値",        // BALLOON_KEIKENTI
    "店が遠い…",     // BALLOON_MISEGA_TOOI
    "満員か…",       // BALLOON_MANINKA
    "名物",          // BALLOON_MEIBUTU
    "宿が遠い…",     // BALLOON_YADO_GA_TOOI
    "収穫できない",  // BALLOON_SYUUKAKU_DEKINAI
};

const Vector<bool> AppData::isBalloonTextRed = [] {
  Vector<bool> red(BALLOON_ID_MAX, false);
  for (const int id : {BALLOON_OOKEGA, BALLOON_TIRYOUTYUU, BALLOON_IE_GA_NAI, BALLOON_IKU_TOKORO_NAI, BALLOON_HUSOKU,
                       BALLOON_KENKYUUJO_GA_NAI, BALLOON_BOKUJOU_NAI, BALLOON_MANINKA, BALLOON_SYUUKAKU_DEKINAI}) {
    red[id] = true;
  }
  return red;
}();

}  // namespace orvanta
