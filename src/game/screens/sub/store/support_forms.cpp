// The screens of support work: the inquiry form, the code analysis and the recovery data. The exchanges with the
// maker's support service are not made in this game, so sending and asking for recovery data end in their failure
// messages.

#include <climits>

#include "framework/core/caught_errors.h"
#include "framework/core/jstring.h"
#include "framework/core/storage.h"
#include "framework/draw/graphics.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/text_layout.h"
#include "framework/host/canvas.h"
#include "framework/host/keys.h"
#include "framework/host/main_panel.h"
#include "framework/host/scope_exit.h"
#include "framework/lang/language.h"
#include "game/app/form_manager.h"
#include "game/gameutil/windows.h"
#include "game/screens/sub/records/report_parts.h"
#include "game/screens/sub/store/store_parts.h"
#include "game/screens/sub/sub_form.h"
#include "game/screens/sub/sub_forms.h"
#include "game/state/app_data.h"
#include "game/state/share_code.h"
#include "game/view/game_view.h"
#include "generated/res_com.h"

namespace orvanta {
namespace {

constexpr int WAITING_FRAMES = 16;
constexpr int ANSWER_YES = 0;

const String MARK(std::u16string(1, Language::NO_TRANSLATION_MARK));

/// Without blanks at either end; a mark that keeps a typed text from being translated stays at its end.
String Trimmed(const String& text) {
  String plain = text;
  bool marked = false;
  while (plain.EndsWith(MARK)) {
    plain = plain.SubstringJ(0, plain.Length() - 1);
    marked = true;
  }
  plain = plain.Trim();
  return marked && !plain.IsEmpty() ? plain + MARK : plain;
}

/// The text as typed, without that mark.
String Unmarked(const String& text) {
  String plain = text;
  while (plain.EndsWith(MARK)) plain = plain.SubstringJ(0, plain.Length() - 1);
  return plain;
}

/// The field of an entry row, with its box and its highlight, and the finger at `fingerY` while it is selected.
void DrawEntryBox(Graphics& g, const Box& box, int fingerY, bool selected) {
  DrawBox(g, box.x, box.y, box.width, box.height);
  if (!selected) return;
  g.SetColor(COLOR_COMMAND_BG);
  g.FillRect(box.x + 3, box.y + 3, box.width - 6, box.height - 6);
  apdat().resCom_->DrawSeb(g, 10, fingerY, RESCOM_SEB_FINGER_R);
}

/// The one-line box of a form's first entry.
constexpr Box LINE_BOX = {9, 40, 204, 21};
/// The tall box of its second entry, and where the finger points at it.
constexpr Box TALL_BOX = {9, 80, 204, 75};
constexpr int TALL_BOX_FINGER_Y = 92;

/// The window of a form of entries, with its first entry: a one-line text under its label, or a red hint while it is
/// empty.
void DrawEntryWindow(Graphics& g, const String& title, const String& label, const String& text, const String& hint,
                     bool selected) {
  orvanta::DrawWindow(g, 223, 174, SubForm::WINDOW_OFFSET_Y, title, true);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString(label, 9, 26);
  DrawEntryBox(g, LINE_BOX, LINE_BOX.y + 11, selected);
  if (text.IsEmpty()) {
    g.SetColor(255, 0, 0);
    g.DrawString(hint, 17, 45);
    return;
  }
  const auto clip = g.ScopedImageClip(11, 42, 199, 17);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString(text, 17, 45);
}

/// Opens the text panel over `form`, whose soft labels the caller has blanked, and hands `take` the text entered, or
/// nothing when the player cancelled. The panel puts the blank labels back when it closes, so the form shows its own
/// again at each update.
template <typename Form>
void EnterText(Form& form, const String& label, const String& text, int maxLength,
               std::function<void(Form&, const std::optional<String>&)> take, bool code = false) {
  vomel::Canvas& canvas = vomel::Canvas::GetInstance();
  canvas.UpdateSoftLabel();
  std::weak_ptr<FormBase> self = form.shared_from_this();
  const auto panel = std::make_shared<MainPanel>(label, text, maxLength);
  if (code) panel->AcceptAnyCharacter();
  panel->Show(canvas, [self, take](std::optional<String> entered) {
    const auto alive = std::static_pointer_cast<Form>(self.lock());
    if (!alive) return;
    take(*alive, entered);
    FormManager::GetInstance().DrawAllForms();
  });
  FormManager::GetInstance().DrawAllForms();
}

/// A name and a question for the maker's support, sent by a worker.
class UserSendForm final : public SubForm {
 public:
  enum Step : int { USER_SEND_STEP_SELECT, USER_SEND_STEP_DATA_SEND, USER_SEND_STEP_MAIL };
  enum Row : int { NAME_INPUT, ASK_INPUT, SEND };

  UserSendForm() : SubForm(TYPE_USER_SEND) { BindTouchValue(GameView::VALUE_1, value1_); }

 private:
  void SetUp() override {
    sendName_ = String();
    sendAsk_ = String();
  }
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return processStep_; }

  bool ProSelect();
  bool ProSend();
  void StartSending() {
    worker_.Start();
    processStep_ = USER_SEND_STEP_DATA_SEND;
  }

  int value1_ = NAME_INPUT;  ///< The row chosen.
  String sendName_;
  String sendAsk_;
  std::optional<TextLayout> textLay_;
  ExchangeWorker worker_;
  bool sendState_ = false;  ///< Whether the sending got through.
  int sendStep_ = 0;        ///< Where it stopped.
  int processStep_ = USER_SEND_STEP_SELECT;
};

bool UserSendForm::Process() {
  switch (processStep_) {
    case USER_SEND_STEP_SELECT:
      return ProSelect();
    case USER_SEND_STEP_DATA_SEND:
      return ProSend();
    default:
      try {
        Pop();
      } catch (const std::exception& e) {
        ReportCaught(e, "closing the inquiry");
      }
      return true;
  }
}

bool UserSendForm::ProSelect() {
  SetSoftlabel();
  if (canvas().CheckKeyPulse(KEY_UP)) value1_ = (value1_ + 2) % 3;
  if (canvas().CheckKeyPulse(KEY_DOWN)) value1_ = (value1_ + 1) % 3;
  if (!canvas().CheckKeyPulse(KEY_SELECT)) {
    if (IsPushSoftLabel(SOFT_MODORU)) Pop();
    return true;
  }
  if (value1_ == SEND) {
    if (Unmarked(sendName_).IsEmpty()) return Push(MakeDialog(Language::LT("名前を入力してください")));
    sendStep_ = 0;
    StartSending();
    SetSoftLabel(SOFT_NONE, SOFT_NONE);
    return true;
  }
  SetSoftLabel("", "");
  const ScopeExit restore([this] { SetSoftlabel(); });
  if (value1_ == NAME_INPUT) {
    EnterText<UserSendForm>(*this, "お名前", sendName_, 36, [](UserSendForm& form, const std::optional<String>& text) {
      if (text) form.sendName_ = Trimmed(*text);
    });
  } else {
    EnterText<UserSendForm>(*this, "お問合せ内容", sendAsk_, 160,
                            [](UserSendForm& form, const std::optional<String>& text) {
                              if (!text) return;
                              form.sendAsk_ = Trimmed(*text);
                              form.textLay_.emplace();
                              form.textLay_->SetSize(200, 80);
                              form.textLay_->SetLineSpace(2);
                              form.textLay_->SetColor(Rgb(30, 30, 30));
                              form.textLay_->SetText(form.sendAsk_);
                              form.textLay_->Flush();
                            });
  }
  return true;
}

bool UserSendForm::ProSend() {
  if (const SubFormPtr question = TakeDialog()) {
    if (question->result_ == ANSWER_YES) {
      StartSending();
    } else {
      Pop();
    }
    return true;
  }
  if (worker_.IsRunning()) {
    frame_ = (frame_ + 1) % WAITING_FRAMES;
    return true;
  }
  if (sendState_) {
    processStep_ = USER_SEND_STEP_MAIL;
    return Push(MakeDialog(Language::LT("送信完了のメールの\n送信をお願いします")));
  }
  return PushDialog(
      MakeDialog(Language::LT("送信に失敗しました\nリトライしますか") + "E=" + sendStep_, "はい\tいいえ"));
}

void UserSendForm::Paint(Graphics& g) {
  if (processStep_ != USER_SEND_STEP_SELECT) {
    if (processStep_ == USER_SEND_STEP_DATA_SEND && worker_.IsRunning()) {
      DrawWaitingWindow(*this, g, WaitingText("データを送信しています", frame_));
    }
    return;
  }
  DrawEntryWindow(g, "お問合せ", "お名前", sendName_, "名前を入力してください", value1_ == NAME_INPUT);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString("お問合せ内容", 9, 65);
  DrawEntryBox(g, TALL_BOX, TALL_BOX_FINGER_Y, value1_ == ASK_INPUT);
  if (textLay_) textLay_->Draw(g, 15, 84);
  DrawCommand(g, "送信", 111, 157,
              {.anchor = Graphics::ANCHOR_CENTER,
               .active = value1_ == SEND,
               .cursor = value1_ == SEND,
               .margin = 4,
               .touch = Drug(Tv(GameView::VALUE_1, SEND))});
}

/// Decodes a transfer code and shows the bytes as text, to be copied from the text panel.
class PassDecodeForm final : public SubForm {
 public:
  enum Row : int { PASS_INPUT, PASS_COPY };

  PassDecodeForm() : SubForm(TYPE_PASS_DECODE) {}

  const std::optional<String>& GetDecoded() const { return passDecode_; }

 private:
  bool Process() override;
  void Paint(Graphics& g) override;

  int value1_ = PASS_INPUT;
  String passWord_;
  std::optional<String> passDecode_;
};

bool PassDecodeForm::Process() {
  SetSoftlabel();
  if (canvas().CheckKeyRepeat(KEY_UP) || canvas().CheckKeyRepeat(KEY_DOWN)) value1_ = 1 - value1_;
  if (!canvas().CheckKeyPulse(KEY_SELECT)) {
    if (IsPushSoftLabel(SOFT_MODORU)) Pop();
    return true;
  }
  SetSoftLabel("", "");
  const ScopeExit restore([this] { SetSoftlabel(); });
  if (value1_ == PASS_INPUT) {
    EnterText<PassDecodeForm>(
        *this, "暗号入力", passWord_, 2048,
        [](PassDecodeForm& form, const std::optional<String>& text) {
          if (!text) return;
          form.passWord_ = *text;
          try {
            form.passDecode_ = JString::New(PassworDecode(Unmarked(*text)));
          } catch (const std::exception&) {
            form.passDecode_ = Language::LT("解析に失敗しました");
          }
        },
        /*code=*/true);
  } else {
    // Offered for copying only; what comes back is not taken.
    EnterText<PassDecodeForm>(*this, "解析結果", passDecode_.value_or(String()), 2048,
                              [](PassDecodeForm&, const std::optional<String>&) {});
  }
  return true;
}

void PassDecodeForm::Paint(Graphics& g) {
  DrawEntryWindow(g, "解析所", "暗号", passWord_, "暗号の入力", value1_ == PASS_INPUT);
  DrawEntryBox(g, TALL_BOX, TALL_BOX_FINGER_Y, value1_ == PASS_COPY);
  if (passDecode_) {
    g.SetColor(COLOR_FONT_BLACK);
    g.DrawString(*passDecode_, 15, 84);
  }
}

/// Asks the maker's support service for recovery data of the system save, and puts it in place of the system save.
class RecoveryReceiveForm final : public SubForm {
 public:
  enum Step : int { RECOVERY_RECEIVE_STEP_ASK, RECOVERY_RECEIVE_STEP_CHECK, RECOVERY_RECEIVE_STEP_OVERWRITE };

  RecoveryReceiveForm() : SubForm(TYPE_RECOVERY_RECEIVE) {}

 private:
  bool Process() override;
  void Paint(Graphics& g) override;
  int ProcessStep() const override { return processStep_; }

  bool Ask();
  bool Check();
  bool Overwrite();
  bool Close(const String& message) {
    const std::shared_ptr<FormBase> self = shared_from_this();
    Pop();
    formMan().Push(MakeDialog(Language::LT(message)));
    return true;
  }

  bool asked_ = false;  ///< Whether the first question was put.
  ExchangeWorker worker_;
  std::optional<Bytes> receiveData_;  ///< What the service sent.
  int processStep_ = RECOVERY_RECEIVE_STEP_ASK;
};

bool RecoveryReceiveForm::Process() {
  switch (processStep_) {
    case RECOVERY_RECEIVE_STEP_ASK:
      return Ask();
    case RECOVERY_RECEIVE_STEP_CHECK:
      return Check();
    default:
      return Overwrite();
  }
}

bool RecoveryReceiveForm::Ask() {
  if (!std::exchange(asked_, true))
    return PushDialog(MakeDialog(Language::LT("復旧データがあるか\n問合せます"), "はい\tいいえ"));
  const SubFormPtr question = TakeDialog();
  if (!question) return true;
  if (question->result_ != ANSWER_YES) return Pop();
  worker_.Start();
  processStep_ = RECOVERY_RECEIVE_STEP_CHECK;
  return true;
}

bool RecoveryReceiveForm::Check() {
  if (const SubFormPtr retry = TakeDialog()) {
    if (retry->result_ != ANSWER_YES) return Pop();
    worker_.Start();
    return true;
  }
  frame_ = (frame_ + 1) % WAITING_FRAMES;
  if (worker_.IsRunning()) return true;
  if (!receiveData_) {
    return PushDialog(MakeDialog(Language::LT("通信に失敗しました\nリトライしますか"), "はい\tいいえ"));
  }
  if (!receiveData_->IsEmpty() && receiveData_->Size() == ScratchPad::GetSPSize(0)) {
    processStep_ = RECOVERY_RECEIVE_STEP_OVERWRITE;
    return PushDialog(MakeDialog(Language::LT("復旧データを現在の\nデータに上書きします"), "はい\tいいえ"));
  }
  return Close("復旧データはありません");
}

bool RecoveryReceiveForm::Overwrite() {
  const SubFormPtr question = TakeDialog();
  if (!question) return true;
  if (question->result_ != ANSWER_YES) return Pop();
  try {
    ScratchPad::WriteByteArray(0, 0, *receiveData_);
    apdat().LoadSystem();
  } catch (const std::exception& e) {
    // The message says that it is done all the same.
    ReportCaught(e, "overwriting with the recovery data");
  }
  return Close("復旧データの上書きが\n完了しました");
}

void RecoveryReceiveForm::Paint(Graphics& g) {
  if (processStep_ == RECOVERY_RECEIVE_STEP_CHECK && worker_.IsRunning()) {
    DrawWaitingWindow(*this, g, WaitingText("サーバーに問合せています", frame_));
  }
}

}  // namespace

SubFormPtr CreateUserSend() { return std::make_shared<UserSendForm>(); }
SubFormPtr CreatePassDecode() { return std::make_shared<PassDecodeForm>(); }
SubFormPtr CreateRecoveryReceive() { return std::make_shared<RecoveryReceiveForm>(); }

}  // namespace orvanta
