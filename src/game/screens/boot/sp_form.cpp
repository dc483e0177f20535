/*
 * Lets the player pick a save slot or a bulk command, confirm it, and have it transferred on a
 * thread while a percentage is shown. Init builds the rows that drawing, keys and touch all
 * address by index. A confirmed choice moves the state from MAIN to SEND or RECV and starts the
 * thread; Update then polls running_ and, once it is false, reads succeed_ to finish or to offer a
 * retry. Questions are answered through dialog_, which Update handles before anything else. The
 * screen also works before the common pictures are loaded, with system dialogs and a plain layout.
 */
#include "game/screens/boot/sp_form.h"

#include <algorithm>
#include <climits>

#include "framework/core/calendar.h"
#include "framework/core/config.h"
#include "framework/core/exceptions.h"
#include "framework/core/log.h"
#include "framework/core/numbers.h"
#include "framework/core/property.h"
#include "framework/core/record_store.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/host/canvas.h"
#include "framework/host/dialog.h"
#include "framework/host/keys.h"
#include "framework/host/touch_option.h"
#include "framework/host/ui_exception.h"
#include "framework/server/http.h"
#include "game/app/form_manager.h"
#include "game/gameutil/strings.h"
#include "game/gameutil/texts.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/save_slots.h"
#include "game/view/game_view.h"
#include "generated/res_com.h"

namespace orvanta {
namespace {

/// {left, right} soft label of each state.
constexpr SoftLabel SOFT_LABELS[][2] = {{SOFT_NONE, SOFT_MODORU}, {SOFT_NONE, SOFT_NONE}, {SOFT_NONE, SOFT_NONE}};

constexpr int ROW_CURSOR = RESCOM_SEB_FINGER_R;

// Ids 0 to 9 are ordinary saves and 10 to 19 autosaves. The last digit is the slot's index, so id
// 11 is the second autosave and is shown as number 2.
bool IsSlot(int id) { return id >= 0 && id < 20; }
bool IsAutosave(int id) { return id >= 10 && id < 20; }

String TwoDigits(int value) { return Format(value, 2, u'0'); }

/// The script that failed last, its status and the error's text.
String ErrorText(const std::exception& th) {
  String text;
  const String url = Http::GetErrorUrl();
  if (!url.IsEmpty()) {
    const int slash = url.LastIndexOf(u'/');
    // Only the script's bare name is kept: "x/save.php" gives "save". A dot before the last slash
    // belongs to a folder, so for "a.b/save" the end moves to the end of the text.
    int dot = url.LastIndexOf(u'.');
    if (dot <= slash) dot = url.Length();
    text = url.SubstringJ(slash + 1, dot) + "," + Http::GetErrorCode() + "\n";
  }
  text += ExceptionText(th);
  if (const auto* connection = dynamic_cast<const ConnectionException*>(&th))
    text += String(",") + connection->GetStatus();
  if (const auto* ui = dynamic_cast<const UIException*>(&th)) text += String(",") + ui->GetStatus();
  return text;
}

// The clock is hours times 100 plus minutes, so 1405 is shown as 14:05. The tabs separate the
// values for <0> to <3>.
String SlotDate(int date) {
  const SaveTime time = AppData::SplitSaveTime(date);
  return LT("<0>年<1>月<2>:<3>", Format(time.year, 2) + "\t" + Format(time.month, 2) + "\t" +
                                     TwoDigits(time.clock / 100) + "\t" + TwoDigits(time.clock % 100));
}

}  // namespace

SpForm::SpForm() : MyFormBase(FORMID_RANK) {}
// The text is built here and not when it is shown, because a later request of this screen could
// replace the error that Http remembers.
SpForm::SpForm(const std::exception& th) : MyFormBase(FORMID_RANK), text_(ErrorText(th)) {}
SpForm::~SpForm() = default;

bool SpForm::Init() {
  MyFormBase::Init();
  ChangeState(STATE_MAIN);
  commands_.Clear();
  select_ = 0;
  // Autosave rows are listed for application types other than 0 and 1.
  const bool android = Config::APPLI_TYPE != 0 && Config::APPLI_TYPE != 1;
  if (android) AddCommand(10, LT("中断ﾃﾞｰﾀ<0>", "1"));
  AddCommand(0, LT("ｾｰﾌﾞﾃﾞｰﾀ<0>", "1"));
  if (android) AddCommand(11, LT("中断ﾃﾞｰﾀ<0>", "2"));
  AddCommand(1, LT("ｾｰﾌﾞﾃﾞｰﾀ<0>", "2"));
  AddCommand(COMMAND_ALL, LT("全てのﾃﾞｰﾀを送信"));
  if (Config::APPLI_TYPE == 0) AddCommand(COMMAND_SCRATCH, LT("まるごと送信"));
  if (text_) AddCommand(COMMAND_ERROR, LT("エラー内容を表示する"));
  if (Config::DEBUG && !Config::PTW) AddCommand(COMMAND_RECEIVE, LT("セーブデータを受信する"));

  // Months count from zero, hence the + 1. All fields but the year are padded to two digits.
  const JCalendar now = JCalendar::GetInstance();
  date_ = String() + now.Get(JCalendar::YEAR) + "." + TwoDigits(now.Get(JCalendar::MONTH) + 1) + "." +
          TwoDigits(now.Get(JCalendar::DAY_OF_MONTH)) + "_" + TwoDigits(now.Get(JCalendar::HOUR_OF_DAY)) + "." +
          TwoDigits(now.Get(JCalendar::MINUTE)) + "." + TwoDigits(now.Get(JCalendar::SECOND));
  return true;
}

// Takes a snapshot of the slot's details, so drawing a row needs no access to the record store.
void SpForm::AddCommand(int id, const String& label) {
  Row row{.id = id, .label = label};
  const RecordStore store(RS_SYSTEM);
  if (IsSlot(id)) {
    const Property& sys = *apdat().sysSave_;
    const int slot = id % 10;
    const bool autosave = IsAutosave(id);
    row.date = sys.ints[(autosave ? SYSSAVEI_AUTO1_DATE : SYSSAVEI_SAVE1_DATE) + slot];
    // A date of -1 marks an empty slot. Its row stays listed but keeps hasSave false, which greys
    // it out and makes the select key ignore it.
    if (row.date != -1) {
      row.hasSave = true;
      row.size = std::max(0, store.GetRecordSize(slot + (autosave ? RSSYS_AUTO1 : RSSYS_SAVE1)));
      row.name = sys.strs[(autosave ? SYSSAVES_AUTO1_NAME : SYSSAVES_SAVE1_NAME) + slot];
      row.money = sys.strs[(autosave ? SYSSAVES_AUTO1_MONEY : SYSSAVES_SAVE1_MONEY) + slot];
    }
  } else if (id == COMMAND_SCRATCH) {
    row.size = 0;  // The scratch pads hold nothing.
  } else if (id == COMMAND_ALL) {
    row.size = 0;
    // Adds up all records of the system store, not just the slots listed; a negative size counts
    // as nothing.
    for (int r = 0; r < store.GetNumRecords(); ++r) row.size += std::max(0, store.GetRecordSize(r));
  }
  commands_.Add(std::move(row));
}

void SpForm::ChangeState(int state) {
  state_ = state;
  // The state is the index into the label table, so a new state needs a row there too.
  SetSoftLabel(SOFT_LABELS[state][0], SOFT_LABELS[state][1]);
}

// With 8 tasks of which 6 are left, this gives 2 * 100 / 8 = 25. A maximum of 0, as before the
// tasks are counted, gives 0 and avoids the division.
int SpForm::GetPercent() const { return taskMax_ == 0 ? 0 : (taskMax_ - taskLeft_) * 100 / taskMax_; }

bool SpForm::Update() {
  MyFormBase::Update();
  if (dialog_) {
    ProDialogAnswer();
    return true;
  }
  // Starts again at 0 before the counter could overflow.
  frame_ = frame_ >= INT_MAX - 1 ? 0 : frame_ + 1;
  switch (state_) {
    case STATE_MAIN:
      return ProMain();
    case STATE_SEND:
      if (!running_) ProSendEnd();
      return true;
    default:
      if (!running_) ProReceiveEnd();
      return true;
  }
}

// The state tells which question was answered: in MAIN it was the confirmation of a row, otherwise
// the offer to retry.
void SpForm::ProDialogAnswer() {
  const int answer = TakeDialog()->result_;
  if (state_ == STATE_MAIN) {
    if (answer != YES) return;
    send_ = select_;
    // A newly confirmed transfer starts with nothing left over from an earlier one.
    uploads_.reset();
    downloads_.reset();
    taskMax_ = 0;
    taskLeft_ = 0;
    ChangeState(commands_[send_].id == COMMAND_RECEIVE ? STATE_RECV : STATE_SEND);
    StartTransfer();
    return;
  }
  // A retry keeps uploads_, downloads_ and the task counts as the failed attempt left them; only a
  // refusal drops them.
  if (answer == YES) {
    StartTransfer();
    return;
  }
  uploads_.reset();
  downloads_.reset();
  taskLeft_ = 0;
  ChangeState(STATE_MAIN);
}

void SpForm::StartTransfer() {
  // Must be set before the thread starts, or the next Update could take the transfer for finished.
  running_ = true;
  // The thread keeps the screen alive, should the stack be emptied under it.
  th_ = JThread(std::shared_ptr<JRunnable>(shared_from_this(), this));
  th_.Start();
}

bool SpForm::ProMain() {
  const int count = commands_.Size();
  if (canvas().CheckKeyRepeat(KEY_UP)) {
    // Adding count - 1 steps back without a negative remainder: from row 0 of 5 it gives 4 % 5 =
    // 4, the last row.
    select_ = (select_ + count - 1) % count;
  } else if (canvas().CheckKeyRepeat(KEY_DOWN)) {
    select_ = (select_ + 1) % count;
  } else if (canvas().CheckKeyPulse(KEY_SELECT)) {
    const Row& row = commands_[select_];
    if (IsSlot(row.id) && !row.hasSave) return true;
    const String slot = String() + (row.id % 10 + 1);
    switch (row.id) {
      case COMMAND_ERROR:
        canvas().ImeOnBlock(*text_, 0, 1);
        return true;
      case COMMAND_RECEIVE:
        ShowDialog(LT("セーブデータを受信します"), "はい\tいいえ");
        return true;
      case COMMAND_SCRATCH:
        ShowDialog(LT("まるごと送信します"), "はい\tいいえ");
        return true;
      case COMMAND_ALL:
        ShowDialog(LT("全てのデータを送信します"), "はい\tいいえ");
        return true;
      default:
        ShowDialog(LT(IsAutosave(row.id) ? "中断データ<0> を送信します" : "セーブデータ<0> を送信します", slot),
                   "はい\tいいえ");
        return true;
    }
  } else if (IsPushSoftLabel(SOFT_MODORU)) {
    Pop();
  }
  return true;
}

// Runs on the first Update that finds the thread ended. After a failure the state stays SEND, so
// the answer is treated as one about a retry.
void SpForm::ProSendEnd() {
  if (!succeed_) return ShowDialog(LT("エラーが発生しました\nリトライしますか？"), "はい\tいいえ");
  // The stored error text is cleared only after a successful send. The data has already gone by
  // then, so a failure to save is just logged.
  apdat().sysSave_->strs[SYSSAVES_ERROR] = String();
  try {
    apdat().SaveSystem();
  } catch (const std::exception& e) {
    Log::Info("the support screen", e);
  }
  vomel::ShowDialog(
      Dialog::DIALOG_INFO, "完了",
      LT("送信を完了しました。\nご協力ありがとうございます。\n今後もVomelサイトを宜しくお願い致します。"));
  Pop();
}

void SpForm::ProReceiveEnd() {
  if (!succeed_) return ShowDialog(LT("エラーが発生しました\nリトライしますか？"), "はい\tいいえ");
  // The transfer succeeded but brought no data, which is reported as a missing file and returns to
  // the list without offering a retry.
  if (recv_.IsEmpty()) {
    vomel::ShowDialog(Dialog::DIALOG_INFO, "失敗", LT("ファイルが見つかりません。"));
    downloads_.reset();
    return ChangeState(STATE_MAIN);
  }
  if (!StoreReceived()) {
    vomel::ShowDialog(Dialog::DIALOG_INFO, "失敗", LT("受信したデータを保存できませんでした。"));
    downloads_.reset();
    return ChangeState(STATE_MAIN);
  }
  vomel::ShowDialog(Dialog::DIALOG_INFO, "完了", LT("受信完了しました。"));
  Pop();
}

// Without the common pictures a system dialog asks instead. Its answer is put into a ready-made
// dialog_, so the next Update handles it in ProDialogAnswer like any other; a mere message leaves
// no dialog_ behind.
void SpForm::ShowDialog(const String& text, const String& buttons) {
  if (apdat().resCom_) {
    PushDialog(MakeDialog(text, buttons));
    return;
  }
  const bool question = buttons.Contains("\t");
  Dialog dialog(question ? Dialog::DIALOG_YESNO : Dialog::DIALOG_INFO, "メッセージ");
  dialog.SetText(text);
  const int answer = dialog.Show();
  if (!question) return;
  dialog_ = MakeDialog(text, buttons);
  dialog_->result_ = answer == Dialog::BUTTON_YES ? YES : NO;
}

void SpForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  if (!IsTop()) return;
  g.SetOrigin(0, 0);
  int h = 48;
  // Must match the steps in DrawMain: 16 for a line, 16 more for a slot's second line, and 3 for
  // the gap. Two slots and one command give 48 + 35 + 35 + 19 = 137.
  for (const Row& row : commands_) h += row.id >= 0 ? 35 : 19;
  WindowLayout box{};
  try {
    box = DrawWindow(g, {.width = 220,
                         .height = h,
                         .title = "セーブデータの送信",
                         .sideSpace = 6,
                         .topSpace = 6,
                         .bottomSpace = 21,
                         .flag = WNDFLAG_BOX});
  } catch (const std::exception&) {
    // Opened before the game's pictures were loaded.
    box.top = 135 - h / 2;
    // Lays out the same box by hand. For a height of 137, top is 135 - 68 = 67, bottom 67 + 137 -
    // 15 = 189, and the inner box runs from 73 to 168.
    box.left = 10;
    box.right = box.left + 220;
    box.bottom = box.top + h - 15;
    box.boxLeft = box.left + 6;
    box.boxTop = box.top + 6;
    box.boxRight = box.right - 6;
    box.boxBottom = box.bottom - 21;
  }
  if (state_ == STATE_MAIN) {
    DrawMain(g, box);
  } else {
    DrawProgress(g, box);
  }
  g.SetOrigin(0, 0);
}

void SpForm::DrawMain(Graphics& g, const WindowLayout& box) {
  const int l = box.boxLeft;
  const int r = box.boxRight;
  int y = box.boxTop + 6;
  for (int i = 0; i < commands_.Size(); ++i) {
    const Row& row = commands_[i];
    const int y0 = y;
    const bool slot = IsSlot(row.id);
    if (i == select_) {
      g.SetColor(200, 200, 255);
      g.FillRect(l + 4, y - 2, r - l - 8, slot ? 32 : 16);
    }
    // The row's index travels as the touch value and comes back through SetTouchValue.
    GameView::AddTouch(g, GameView::ID_DLGSEL, l + 4, y - 2, r - l - 8, 16, Tv(GameView::VALUE_SELECT, i),
                       TouchOption::Create()->Margin(0, 0, 10, slot ? 26 : 10));
    g.SetColor(slot && !row.hasSave ? Graphics::GetColorOfRGB(128, 128, 128) : Graphics::GetColorOfRGB(30, 30, 30));
    const int labelX = slot ? l + 30 : l + 10;
    // An empty slot has no second line, so its label is moved down towards the middle of the row.
    g.DrawString(row.label, labelX, slot && !row.hasSave ? y + 10 : y);
    if (row.size != -1) {
      g.SetColor(30, 30, 30);
      // Rounds up to whole kilobytes: 1 and 1024 bytes both show 1k, 1025 shows 2k, and 0 stays
      // 0k.
      g.DrawString(String() + (row.size + 1023) / 1024 + "k", r - 10, y, Graphics::ANCHOR_RIGHT);
    }
    if (slot) {
      g.SetColor(30, 30, 30);
      g.DrawString(row.name, l + (r - l - 124) / 2 + 90, y, Graphics::ANCHOR_CENTER);
      if (apdat().resCom_) apdat().resCom_->DrawSeb(g, l + 9, y + 8, RESCOM_SEB_SAVE_SLOT, row.id / 10);
      // Advances for empty slots too, so that each slot row has the same height.
      y += 16;
      if (row.hasSave) {
        g.DrawString(TextFormat::Create("10,,+2"), SlotDate(row.date), l + 28, y);
        // An amount that cannot be read as a number is shown as 0 instead of throwing while
        // drawing.
        g.DrawString(YEN("Ｇ", JLong::TryParseLong(row.money).value_or(0)), r - 10, y, Graphics::ANCHOR_RIGHT);
      }
    }
    if (i == select_ && Active() && apdat().resCom_) {
      Seb& cursor = *apdat().resCom_->seb[ROW_CURSOR];
      apdat().resCom_->DrawSeb(g, l + 2, y0 + (slot ? 15 : 7), ROW_CURSOR);
      // The cursor's animation advances here, so it stands still while the screen is not active.
      cursor.Frame();
    }
    if (i + 1 < commands_.Size()) {
      g.SetColor(206, 187, 153);
      g.DrawLine(l + 2, y + 15, r - 3, y + 15);
      y += 3;
    }
    y += 16;
  }
  g.SetColor(60, 100, 200);
  g.DrawString("送る内容を選んでください", 120, box.boxBottom + 4, Graphics::ANCHOR_CENTER);
}

void SpForm::DrawProgress(Graphics& g, const WindowLayout& box) const {
  const String word = LT(state_ == STATE_SEND ? "データの送信中" : "データの受信中");
  String dots;
  for (const int step : {4, 8, 12}) {
    // Over 16 frames, counts 0 to 4 show no dots, 5 to 8 one, 9 to 12 two and 13 to 15 three.
    if (step < frame_ % 16) dots += ".";
  }
  const int c = box.boxTop + (box.boxBottom - box.boxTop - 28) / 2;
  // Measured without the dots, so neither the word nor the percentage shifts as they come and go.
  const int half = g.StringWidth(word) / 2;
  g.SetColor(30, 30, 30);
  g.DrawString(word + dots, 105 - half, c);
  g.DrawString(String() + GetPercent() + "%", 105 + half + 19, c);
  g.DrawString("電源キーを押さないでください。", 120, c + 16, Graphics::ANCHOR_CENTER);
}

bool SpForm::Finish() {
  MyFormBase::Finish();
  return true;
}

int SpForm::GetTouchValue(int type, int index) {
  if (touch_value::Type(type) == GameView::VALUE_SELECT) return select_;
  return MyFormBase::GetTouchValue(touch_value::Type(type), index);
}

void SpForm::SetTouchValue(int type, int value) {
  if (touch_value::Type(type) != GameView::VALUE_SELECT)
    return MyFormBase::SetTouchValue(touch_value::Type(type), value);
  // An index outside the list is ignored, since select_ is used to index commands_ unchecked.
  if (commands_.HasIndex(value)) select_ = value;
}

String SpForm::ToString() const { return String("SpForm:") + state_; }

}  // namespace orvanta
