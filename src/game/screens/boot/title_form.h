#pragma once

#include "game/screens/main/my_form_base.h"

namespace orvanta {

class NewGameForm;

/// The title screen: an intro that scrolls from the sky down to the island, then a menu and the panel of the two save
/// slots, each with its manual save and its autosave. It leads into a new or a saved game.
///
/// One object lives as long as the application; every time it becomes current, `Init` builds its state anew.
class TitleForm final : public MyFormBase {
 public:
  enum State : int { STATE_MENU = 0, STATE_SAVESLOT = 1 };
  enum Menu : int { MENU_START, MENU_TOTAL_RANK, MENU_LAST_WEEK_MENU, MENU_END };
  /// The rows of the slot panel.
  enum SaveType : int { SAVE_TYPE_AUTO = 0, SAVE_TYPE_MANUAL = 1 };
  static constexpr int INTRO_OVER = 3;

  TitleForm();
  ~TitleForm() override;

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Resume() override { return true; }
  bool Finish() override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  bool OnTouchEvent(TouchEvent& e) override;
  String ToString() const override;

  /// Decodes ahead, beside the boot's last pauses, the pictures that `Init` loads. The boot thread calls it.
  void PreparePictures();

  /// Starts the title tune once the jingle has ended. The new-game screen calls it, since the title is not updated
  /// while that is on top.
  void PlayBGM();

  int GetState() const { return state_; }
  bool IsIntroOver() const { return processStep_ == INTRO_OVER; }
  int GetSelectedSlot() const { return selectSave_; }
  int GetSelectedSaveType() const { return selectSaveType_; }

  /// The date of a slot's row, -1 when it is empty.
  static int SaveDate(int slot, int saveType);

 private:
  enum ObjectType : int { OBJTYPE_CHAR, OBJTYPE_ENEMY };
  enum Fade : int { FADE_NONE = -1, FADE_IN = 0, FADE_OUT = 1 };
  static constexpr int FADE_MAX_FRAME = 10;
  static constexpr int FIXED = 4096;

  /// A figure that walks in during the intro. Positions are in 4096ths of a pixel.
  struct IntroObject {
    int type;
    int x, y;
    int seb;
    int frame = 0;
    int endX, endY;
    int wait;
    int step = 0;  ///< 0 waiting, 1 walking, 2 arrived.
    int startX, startY;
    int index;  ///< The creature's row; 0 for the leader.
  };
  /// A row of the scenery: a cloud layer that drifts, or the island, which is last.
  struct SceneryRow {
    int texId, u, v, w, h;
    int transX, transY;  ///< In 4096ths of a pixel.
  };

  void ChangeState(int state);
  void AddObject(int type, int x, int y, int endX, int endY, int seb, int wait, int index);
  void AddIntroObjects();
  void AddCapturedCreatures();
  void AddFirstFriends();
  void ProCloud();
  void ProObject(bool skip);
  bool ProIntro();
  bool StartChosenGame();
  bool ProSaveSlot();
  bool ProMenu();
  void NewGame(bool take);
  void ContinueGame();
  int ObjectFrames(const IntroObject& object) const;

  // Drawing.
  void DrawSky(Graphics& g, int x, int y) const;
  void DrawLayOut(Graphics& g, int x, int y, int ratio) const;
  /// The sky, side by side across a wide view.
  void DrawWideSky(Graphics& g, int y) const;
  /// The island's sea and beach carried on beside its picture, out to the edges of a wide view.
  void DrawIslandSides(Graphics& g, const SceneryRow& row, int x, int y) const;
  void DrawSun(Graphics& g, int x, int y, int ratio) const;
  static void FillArcCenter(Graphics& g, int x, int y, int size);
  void DrawObject(Graphics& g, int ofy);
  /// The left edge of the scene, which a wide window shows in its middle.
  int SceneLeft() const;
  /// The right edge of the view, from the scene's left edge.
  int SceneRight() const;
  void DrawIntro(Graphics& g, int h);
  void DrawScene(Graphics& g, int h);
  void DrawMenu(Graphics& g);
  void DrawMenuRows(Graphics& g) const;
  void DrawCaption(Graphics& g) const;
  void DrawDebugLines(Graphics& g) const;
  void DrawRanking(Graphics& g) const;
  /// In a debug build, the purchase log's two restore checks while they count down.
  void DrawRestoreTimers(Graphics& g) const;
  void DrawSaveSlot(Graphics& g);
  void DrawSlotRow(Graphics& g, int row, int oy);
  void DrawFade(Graphics& g) const;

  int state_ = STATE_MENU;
  int selMenu_ = 0;
  int POUND_PRESS_CNT = 0;
  bool STAR = false;
  int selectSave_ = 0;
  Vector<IntroObject> objects_;
  int fadeFrame_ = 0;
  int fadeType_ = FADE_IN;
  std::shared_ptr<NewGameForm> newGameDialog_;
  bool intro_ = false;
  int processStep_ = 0;
  int moveFrame_ = 0;
  Vector<SceneryRow> sprite_;
  SubFormPtr takeDataDialog_;
  bool alphaOff_ = false;
  int selectSaveType_ = SAVE_TYPE_MANUAL;
  bool adOffMarket_ = false;
  int logoFrame_ = 0;
  int frame_ = 0;
  /// The pictures that the boot had decoded ahead, until `Init` has loaded the set that takes them.
  struct PreparedPictures;
  std::unique_ptr<PreparedPictures> prepared_;
};

}  // namespace orvanta
