#pragma once

#include <atomic>
#include <exception>
#include <optional>

#include "framework/core/jthread.h"
#include "game/screens/main/my_form_base.h"

namespace orvanta {

/// The support screen: sends an error report with the chosen saves to the support server, or, in a debug build,
/// receives a save from it. The transfer runs on a thread of its own, in pieces of at most 51,200 bytes, and a failed
/// transfer can go on where it stopped.
class SpForm final : public MyFormBase, public JRunnable {
 public:
  enum State : int { STATE_MAIN, STATE_SEND, STATE_RECV };
  /// The commands that are not a slot's save.
  enum Command : int { COMMAND_ALL = -1, COMMAND_SCRATCH = -2, COMMAND_ERROR = -3, COMMAND_RECEIVE = -4 };
  static constexpr int PIECE_SIZE = 51200;

  SpForm();
  /// After a crash: the report carries the error's text.
  explicit SpForm(const std::exception& th);
  ~SpForm() override;

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Resume() override { return true; }
  bool Finish() override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  String ToString() const override;

  /// The transfer thread.
  void Run() override;

  /// One row of the list: a slot's save (0, 1, and 10, 11 for the autosaves) or a `Command`.
  struct Row {
    int id;
    String label = {};
    int size = -1;  ///< In bytes; -1 for none.
    bool hasSave = false;
    String name = {};
    int date = -1;
    String money = {};
  };

  int GetState() const { return state_; }
  const Vector<Row>& GetCommands() const { return commands_; }
  bool IsTransferring() const { return running_; }
  /// The share of the transfer that is done.
  int GetPercent() const;

  /// The save stream in the pieces that the upload sends: all but the last `PIECE_SIZE` bytes long.
  static Vector<Bytes> SplitIntoPieces(const Bytes& stream);

 private:
  struct Upload {
    Bytes data;
    String file;
    String index;
  };
  struct Download {
    int position;
    int length;
  };

  void ChangeState(int state);
  void AddCommand(int id, const String& label);
  void ShowDialog(const String& text, const String& buttons);
  void StartTransfer();
  bool ProMain();
  void ProDialogAnswer();
  void ProSendEnd();
  void ProReceiveEnd();
  void DrawMain(Graphics& g, const WindowLayout& box);
  void DrawProgress(Graphics& g, const WindowLayout& box) const;

  // The transfer, on its thread.
  void MakeSendDataTask();
  String MakeReport() const;
  void Send();
  void Receive();
  // Storing what was received, on the UI thread. False when it could not be stored.
  bool StoreReceived();
  static bool StoreSave(int record, const Bytes& data);

  int frame_ = 0;
  std::optional<String> text_;
  String date_;
  std::atomic<bool> succeed_ = false;
  int state_ = STATE_MAIN;
  Vector<Row> commands_;
  int select_ = 0;
  int send_ = 0;
  JThread th_;
  std::atomic<bool> running_ = false;
  std::optional<Vector<Upload>> uploads_;
  std::optional<Vector<Download>> downloads_;
  std::atomic<int> taskLeft_ = 0;
  Bytes recv_;
  std::atomic<int> taskMax_ = 0;
};

}  // namespace orvanta
