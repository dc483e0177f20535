#pragma once

// Numbers that the whole game shares.

#include <array>
#include <cstdint>

#include "framework/draw/rectangle.h"

namespace orvanta {

constexpr int APPLI_VERSION = 204;
constexpr int8_t ERR_NUM = -1;

enum FormId : int {
  FORMID_BOOT,
  FORMID_TITLE,
  FORMID_GAME,
  FORMID_BATTLE,
  FORMID_RANK,
  FORMID_SUB,
  FORMID_DEBUG,
  FORMID_PRINT
};

/// The record stores: saves, read-only resources, the purchase log.
enum RecordStoreId : int { RS_SYSTEM, RS_RESOURCE, RS_MARKET };

/// The records of `RS_SYSTEM`.
enum SystemRecord : int { RSSYS_SYSSAVE, RSSYS_SAVE1, RSSYS_SAVE2, RSSYS_AUTO1, RSSYS_AUTO2 };

/// The records of `RS_RESOURCE`, one for each archive.
enum ResourceRecord : int {
  RSRES_XLS = 0,
  RSRES_COM = 1,
  RSRES_CHIP = 2,
  RSRES_MAP = 3,
  RSRES_TITLE = 4,
  RSRES_SOUND = 5,
  RSRES_GAME = 6,
  RSRES_EVENT = 7,
  RSRES_VEHICLE = 8,
  RSRES_BODY = 9,
  RSRES_EFFECT = 10,
  RSRES_HEAD = 11,
  RSRES_ENEMY = 12,
  RSRES_BATTLE_FAR = 13,
  RSRES_BATTLE_GROUND = 14,
  RSRES_BATTLE_LEFT = 15,
  RSRES_BATTLE_NEAR = 16,
  RSRES_BATTLE = 17,
  RSRES_WORLD_CHIP = 18,
  RSRES_WORLD_MAP = 19,
  RSRES_SEARCH_BACK = 20,
  RSRES_SKILL = 21,
  RSRES_WINDOW_ITEM = 22,
  RSRES_MOKIRAN = 23,
  RSRES_BANNER = 24,
  RSRES_LINEUP = 25,
  RSRES_INSTALL_BONUS = 26,
};

/// The lists of people on the island.
enum HumanKind : int { HUMAN_RESIDENT, HUMAN_GUEST, HUMAN_ENEMY, HUMAN_END };

/// Why the number of medals changed; kept in the medal history.
enum class GET_COIN_TYPE { IN_GAME, COMMUNICATION, PURCHASE, START_UP, EXPIRED, OFFER_WALL, VOMEL_CLUB, SUPPORT, MAX };

/// Indexes of `AppData::softLabels_`.
enum SoftLabel : int {
  SOFT_NONE = 0,
  SOFT_KETTEI = 1,
  SOFT_SYURYOU = 2,
  SOFT_MODORU = 3,
  SOFT_HAI = 4,
  SOFT_IIE = 5,
  SOFT_KAKUNIN = 6,
  SOFT_SAVE = 7,
  SOFT_MENU = 8,
  SOFT_MY = 9,
  SOFT_HIGH_RANK = 10,
  SOFT_SITE = 11,
  SOFT_HOSOKU = 12,
  SOFT_KAIZYO = 13,
  SOFT_SYOUSAI = 14,
  SOFT_HAZUSU = 15,
  SOFT_KAIMEI = 16,
  SOFT_ROTATE = 17,
  SOFT_KAISI = 18,
  SOFT_KIRIKAE = 19,
  SOFT_SKIP = 20,
  SOFT_MAP = 21,
  SOFT_STATUS = 22,
  SOFT_HELP = 23,
  SOFT_AUTO = 24,
  SOFT_KAIJO = 25,
  SOFT_SETTEI = 26,
  SOFT_MIGIHE = 27,
  SOFT_CANCEL = 28,
  SOFT_ESCAPE = 29,
  SOFT_AURA = 30,
  SOFT_RIREKI = 31,
  SOFT_KIYAKU = 32,
  SOFT_RENAME = 33,
  SOFT_SUPPORT = 34,
  SOFT_RESTORE = 35,
};

/// Indexes of `AppData::BalloonTexts`.
enum BalloonId : int {
  BALLOON_OOKEGA = 0,
  BALLOON_TIRYOUTYUU = 1,
  BALLOON_IE_GA_NAI = 2,
  BALLOON_IKU_TOKORO_NAI = 3,
  BALLOON_HUSOKU = 4,
  BALLOON_AKI = 5,
  BALLOON_IDOU_MOTO = 6,
  BALLOON_RAKUSYOU = 7,
  BALLOON_YAYA_KANTAN = 8,
  BALLOON_OSORERUNA = 9,
  BALLOON_IKERUYO = 10,
  BALLOON_MUZUKASII = 11,
  BALLOON_GANBATTE = 12,
  BALLOON_KASHIKOSA = 13,
  BALLOON_NAKAYOSHI = 14,
  BALLOON_DEKIMASHITA = 15,
  BALLOON_KENKYUUJO_GA_NAI = 16,
  BALLOON_IRASSYAI = 17,
  BALLOON_START = 18,
  BALLOON_SAISYONO_NAKAMA = 19,
  BALLOON_SYUPPATU = 20,
  BALLOON_DOUZO = 21,
  BALLOON_ARIGATOU = 22,
  BALLOON_TOUTYAKU = 23,
  BALLOON_ONAKA_SUITA = 24,
  BALLOON_KANSEI = 25,
  BALLOON_KAIHUKU = 26,
  BALLOON_SYUURI_KANRYOU = 27,
  BALLOON_SYUURI_TYU = 28,
  BALLOON_KAITIKUSUMU = 29,
  BALLOON_BOKUJOU_NAI = 30,
  BALLOON_KOUJI_MATI = 31,
  BALLOON_KEIKENTI = 32,
  BALLOON_MISEGA_TOOI = 33,
  BALLOON_MANINKA = 34,
  BALLOON_MEIBUTU = 35,
  BALLOON_YADO_GA_TOOI = 36,
  BALLOON_SYUUKAKU_DEKINAI = 37,
  BALLOON_ID_MAX = 38,
};

/// An opaque ARGB colour from components of 0 to 255.
constexpr int Rgb(int r, int g, int b) { return static_cast<int>(0xFF000000) | r << 16 | g << 8 | b; }

constexpr int COLOR_COMMAND_BG = Rgb(245, 181, 105);
constexpr int COLOR_COMMAND_TEXT = Rgb(0, 0, 0);
constexpr int COLOR_SELECT_BG = Rgb(245, 181, 105);
constexpr int COLOR_FONT_BLACK = Rgb(30, 30, 30);
constexpr int COLOR_FONT_LIGHTBLUE = Rgb(60, 100, 200);
constexpr int COLOR_FONT_GRAY = Rgb(128, 128, 128);
constexpr int COLOR_FONT_BLUE = Rgb(0, 132, 255);
constexpr int DEF_COLOR_BLACK = Rgb(30, 30, 30);

/// The steps to a cell's four neighbours, by direction.
constexpr std::array<vomel::Point, 4> DIRECT1 = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
/// The order in which the island's route search tries them, and the direction of each.
constexpr std::array<vomel::Point, 4> DIRECT3 = {{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
constexpr std::array<int, 4> DIRECT3_DIR = {2, 0, 1, 3};

/// The height of a figure that pops up on the map, frame by frame.
constexpr std::array<int, 18> jumpTable = {2, 3, 4, 5, 6, 6, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0};
/// The places in a building's queue, before they are turned to its facing. Latecomers share the last.
constexpr std::array<vomel::Point, 5> VISIT_QUEUE_OFFSET = {{{0, 0}, {0, -1}, {0, -2}, {0, -3}, {0, -4}}};

}  // namespace orvanta
