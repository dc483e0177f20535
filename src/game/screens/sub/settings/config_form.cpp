// The settings: drawing quality and game speed, which the saved game keeps, and the two volumes and the screen
// rotation, which the system save keeps. Keys, choice buttons, plus and minus and a slider all write the same setting,
// which takes effect at once.

#include <algorithm>
#include <array>

#include "framework/core/caught_errors.h"
#include "framework/core/config.h"
#include "framework/core/property.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/application.h"
#include "framework/host/canvas.h"
#include "framework/host/keys.h"
#include "framework/host/touch_option.h"
#include "framework/lang/language.h"
#include "game/gameutil/geometry.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/windows.h"
#include "game/screens/main/hud.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"
#include "game/view/game_view.h"
#include "generated/res_com.h"

namespace orvanta {
namespace {

// Draws and runs the settings window as five rows, each matched by its Row number to a setting of
// the view. Process reads the keys: up and down move select_, left and right step through the
// choices of the selected row. Paint draws the rows and registers the touch areas that lead to the
// same settings. Stored values and shown choices can differ, so ChoiceOf and ValueOf translate
// between them. Close writes the system save and then leaves the form.
enum Row : int { CONFIG_QUALITY, CONFIG_SPEED, CONFIG_BGM, CONFIG_SE, CONFIG_ORIENTATION, CONFIG_ROWS };

constexpr int FOLLOW_DEVICE = -1;
// Must equal the volume entries of CONFIG_VALUE_MAX, so that the slider and the keys divide the
// volume alike.
constexpr int VOLUME_CELLS = 6;
constexpr int TEXT_COLOR = Graphics::GetColorOfRGB(30, 30, 30);
constexpr int CHOSEN = Graphics::GetColorOfRGB(159, 189, 255);
constexpr int GREY = Graphics::GetColorOfRGB(128, 128, 128);

// This table and the ones below are indexed by Row, so a new row needs an entry at the same place
// in each.
constexpr std::array<const char*, CONFIG_ROWS> CONFIG_NAMES = {"画面", "ｽﾋﾟｰﾄﾞ", "BGM", "効果音", "画面回転"};
constexpr std::array<int, CONFIG_ROWS> CONFIG_VALUES = {GameView::VALUE_QUALITY, GameView::VALUE_GAMESPEED,
                                                        GameView::VALUE_BGM_VOLUME, GameView::VALUE_SE_VOLUME,
                                                        GameView::VALUE_ORIENTATION};
constexpr std::array<std::array<const char*, 2>, CONFIG_ROWS> CONFIG_VALUE_NAMES = {{
    {"描画優先", "速度優先"},
    {"高速", "普通"},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {"自動", "固定"},
}};
/// The rows whose first choice stands for the stored 1.
constexpr std::array<bool, CONFIG_ROWS> CONFIG_VALUE_REVERSE = {true, true, false, false, false};
// The number of choices, one more than the highest: a volume of 6 choices runs from 0 to 5.
constexpr std::array<int, CONFIG_ROWS> CONFIG_VALUE_MAX = {2, 2, 6, 6, 2};

constexpr size_t At(int row) { return static_cast<size_t>(row); }
bool IsVolume(int row) { return row == CONFIG_BGM || row == CONFIG_SE; }

/// Whether the fast speed has been unlocked in some game.
bool HighSpeedOpen() { return apdat().sysSave_->ints[SYSSAVEI_OPEN_HIGHSPEED] != 0; }

/// The choice that a stored value shows.
int ChoiceOf(int row, int value) {
  // Adding 1 modulo 2 swaps 0 and 1: a stored 1 shows as choice 0, and a stored 0 as choice 1.
  // ValueOf uses the same step to get back.
  if (CONFIG_VALUE_REVERSE[At(row)]) return (value + 1) % 2;
  if (row == CONFIG_ORIENTATION) return value == FOLLOW_DEVICE ? 0 : 1;
  return value;
}

/// The stored value that a choice stands for.
int ValueOf(int row, int choice) {
  if (CONFIG_VALUE_REVERSE[At(row)]) return (choice + 1) % 2;
  // The fixed choice has no number of its own; it stores the orientation the application has at
  // the moment of the call.
  if (row == CONFIG_ORIENTATION) return choice == 0 ? FOLLOW_DEVICE : IApplication::GetCurrentApp()->GetOrientation();
  return choice;
}

using Lib::Text;

struct HelpLines {
  const char* first;
  const char* second;
};

HelpLines HelpOf(int row) {
  // Speed and rotation are not sold in this edition, so the notes that say so are left out.
  switch (row) {
    case CONFIG_QUALITY:
      return {"速度優先にすると一部の演出や", "表示が削除されます"};
    case CONFIG_SPEED:
      return {"ゲームの動作速度を変更します", nullptr};
    case CONFIG_BGM:
    case CONFIG_SE:
      return {"ゲーム中のボリュームを", "設定します"};
    default:
      if (Config::ADMOB_ENABLE) return {nullptr, nullptr};
      return {"本体の向きに合わせて", "画面を回転するか設定します"};
  }
}

class ConfigForm final : public SubForm {
 public:
  ConfigForm() : SubForm(TYPE_CONFIG) {}

 private:
  bool Process() override;
  void Paint(Graphics& g) override;

  bool Close();
  /// How far the window of `height` stands below the middle of the view.
  int Drop(int height) const;
  void DrawRow(Graphics& g, int row, const WindowLayout& box);
  void DrawVolume(Graphics& g, int row, int y, const WindowLayout& box);
  void DrawChoices(Graphics& g, int row, int y, const WindowLayout& box);
};

bool ConfigForm::Process() {
  Canvas& keys = canvas();
  // Adding CONFIG_ROWS before taking 1 away keeps the remainder from going negative: from row 0,
  // (0 + 5 - 1) % 5 gives row 4.
  if (keys.CheckKeyRepeat(KEY_UP)) select_ = (select_ + CONFIG_ROWS - 1) % CONFIG_ROWS;
  if (keys.CheckKeyRepeat(KEY_DOWN)) select_ = (select_ + 1) % CONFIG_ROWS;
  const int kind = CONFIG_VALUES[At(select_)];
  const int shown = ChoiceOf(select_, GetTouchValue(kind, 0));
  int chosen = shown;
  // While the fast speed is locked, left and right leave the speed row alone. DrawChoices leaves
  // out the touch area of that choice for the same reason.
  if (select_ != CONFIG_SPEED || HighSpeedOpen()) {
    const int max = CONFIG_VALUE_MAX[At(select_)];
    // Both directions wrap, so left from volume 0 gives (0 + 6 - 1) % 6 = 5; in a row of two
    // choices either key switches to the other.
    if (keys.CheckKeyRepeat(KEY_LEFT)) chosen = (chosen + max - 1) % max;
    if (keys.CheckKeyRepeat(KEY_RIGHT)) chosen = (chosen + 1) % max;
  }
  // Written on a change alone. Otherwise a fixed rotation would be stored anew on every update
  // with the orientation of that moment.
  if (chosen != shown) SetTouchValue(kind, ValueOf(select_, chosen));
  if (IsPushSoftLabel(SOFT_MODORU)) return Close();
  return true;
}

// Leaves the form even when the save throws a std::exception, which is reported and goes no
// further.
bool ConfigForm::Close() {
  // The changes stay in memory whether or not they reach the disk.
  try {
    apdat().SaveSystem();
  } catch (const std::exception& e) {
    ReportCaught(e, "saving the settings");
  }
  return Pop();
}

void ConfigForm::Paint(Graphics& g) {
  const WindowLayout box = DrawWindow(g, WindowStyle{.width = 210,
                                                     .height = 186,
                                                     .title = "設定",
                                                     .sideSpace = 4,
                                                     .topSpace = 4,
                                                     .bottomSpace = 39,
                                                     .flag = WNDFLAG_BOX,
                                                     .top = Drop(186)});
  for (int row = 0; row < CONFIG_ROWS; ++row) DrawRow(g, row, box);
  const HelpLines help = HelpOf(select_);
  if (help.first) Text(g, help.first, box.boxLeft + 15, box.boxBottom + 4, TEXT_COLOR);
  if (help.second) Text(g, help.second, box.boxLeft + 15, box.boxBottom + 22, TEXT_COLOR);
}

int ConfigForm::Drop(int height) const {
  // In a view no taller than the layout, the window would reach up over the stock counts under the game's top bar; it
  // stands just below them as far as the view has room.
  if (WINDOW_OFFSET_Y == 0) return 0;  // Not over the map view, so no gauges.
  // The top edge of a centred window. With a view of 240 and a height of 186, top is 58 / 2 - 1 =
  // 28 and room is 240 - 214 = 26; if the gauges end at 40, the drop is 41 - 28 = 13.
  const int top = (SCREEN_HEIGHT - height + 4) / 2 - 1;
  const int room = SCREEN_HEIGHT - (top + height);
  // The max keeps the upper bound from falling below 0, which std::clamp does not allow with a
  // lower bound of 0.
  return std::clamp(Hud::PointGaugesBottom() + 1 - top, 0, std::max(room, 0));
}

void ConfigForm::DrawRow(Graphics& g, int row, const WindowLayout& box) {
  const int left = box.boxLeft;
  const int y = box.boxTop + 10 + 24 * row;
  if (row == select_) {
    const int width = !Language::Japanese() || IsVolume(row) ? 56 : row == CONFIG_ORIENTATION ? 50 : 38;
    g.SetColor(CHOSEN);
    g.FillRect(left + 9, y - 1, width, 14);
  }
  // Reaches from left of the window to left + 40, where the minus button or the first choice
  // begins, so touching the name selects the row without changing its value.
  GameView::AddTouch(g, GameView::ID_KEYDOWN, -120, y - 6, left + 160, 24, GameView::VALUE_SELECT + row);
  Text(g, CONFIG_NAMES[At(row)], left + 10, y, TEXT_COLOR);
  if (IsVolume(row)) {
    DrawVolume(g, row, y, box);
  } else {
    DrawChoices(g, row, y, box);
  }
}

void ConfigForm::DrawVolume(Graphics& g, int row, int y, const WindowLayout& box) {
  const int left = box.boxLeft;
  const int right = box.boxRight;
  const int kind = CONFIG_VALUES[At(row)];
  Text(g, String() + GetTouchValue(kind, 0), left + 63, y, TEXT_COLOR, Graphics::ANCHOR_RIGHT);
  const int select = GameView::VALUE_SELECT + row;
  // Carries the row to select and the left key, so that Process makes the change; plus does the
  // same with the right key.
  GameView::AddTouch(g, GameView::ID_MINUS, left + 40, y - 6, 55, 24, select,
                     TouchOption::Create()->ExtendValues(GameView::VALUE_KEY + KEYID_LEFT));
  GameView::AddTouch(g, GameView::ID_PLUS, right - 35, y - 6, 240, 24, select,
                     TouchOption::Create()->ExtendValues(GameView::VALUE_KEY + KEYID_RIGHT));
  const int barX = left + 100;
  const int barW = right - left - 140;
  TouchOption* drag = TouchOption::Drag(barX + g.GetOriginX(), y - 6 + g.GetOriginY(), barW, 24, VOLUME_CELLS, 0,
                                        TouchOption::FLAG_MAX_PRIORITY)
                          ->ExtendValues(select);
  GameView::AddTouch(g, GameView::ID_TRACKBAR, barX, y - 6, barW, 24, kind, drag);
}

void ConfigForm::DrawChoices(Graphics& g, int row, int y, const WindowLayout& box) {
  const int left = box.boxLeft;
  const int right = box.boxRight;
  const int kind = CONFIG_VALUES[At(row)];
  const int shown = ChoiceOf(row, GetTouchValue(kind, 0));
  const bool speedLocked = row == CONFIG_SPEED && !HighSpeedOpen();
  for (int i = 0; i < 2; ++i) {
    const Interval cell = GetEvenlyDivisionArea(left + 75, right - 15, 2, i, 2);
    const int centre = (cell.left + cell.right) / 2;
    if (i == shown) {
      g.SetColor(CHOSEN);
      g.FillRect(centre - 27, y - 1, 54, 14);
    }
    const bool greyed = (speedLocked && i == 0) || (row == CONFIG_ORIENTATION && i == 0 && Config::ADMOB_ENABLE);
    Text(g, CONFIG_VALUE_NAMES[At(row)][static_cast<size_t>(i)], centre, y, greyed ? GREY : TEXT_COLOR,
         Graphics::ANCHOR_CENTER);
    if (speedLocked && i == 0) continue;
    // The first area starts where the row name's area ends and the second runs on beyond the
    // window, which gives more room to touch than the drawn cell.
    const int x = i == 0 ? left + 40 : cell.left - 2;
    const int width = i == 0 ? cell.right - x : 240;
    GameView::AddTouch(g, GameView::ID_KEYDOWN, x, y - 6, width, 24, Tv(kind, ValueOf(row, i)),
                       TouchOption::Create()->ExtendValues(GameView::VALUE_SELECT + row));
  }
  // Goes 0, 1, 2, 3 in steps of five updates, then back to 0; the two arrows use it with opposite
  // signs and move apart together.
  const int bob = loopCounter_ % 20 / 5;
  const ResourceManager& com = *apdat().resCom_;
  com.DrawSeb(g, left + 68 - bob, y + 6, RESCOM_SEB_SCROLL_ARROW, 0);
  com.DrawSeb(g, right - 15 + bob, y + 6, RESCOM_SEB_SCROLL_ARROW, 1);
}

}  // namespace

SubFormPtr CreateConfig() { return std::make_shared<ConfigForm>(); }

}  // namespace orvanta
