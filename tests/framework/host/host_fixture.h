/*
 * Gives the host tests a running application whose forms and services are scripted and logged. A
 * ScriptedForm writes a call into the Journal as name.operation before it lets the test's function
 * decide the answer, and MockServices takes the calls to the host's services. HostFixture ties
 * them together: it installs the services, starts the application with main and offers Frame(),
 * which returns what one frame did.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "framework/host/host_services.h"
#include "support/test_application.h"

namespace vomel {

/// What happened, in order. Workers write to it too.
class Journal {
 public:
  void Add(const std::string& entry) {
    const std::scoped_lock lock(lock_);
    entries_.push_back(entry);
  }
  /// The entries since the last call.
  std::vector<std::string> Take() {
    const std::scoped_lock lock(lock_);
    // Reads and empties the list under one lock, so an entry that a worker adds at that moment is
    // not lost.
    return std::exchange(entries_, {});
  }

 private:
  std::mutex lock_;
  std::vector<std::string> entries_;
};

/// Writes each call it gets into a journal, and lets a test decide the answers.
class ScriptedForm : public FormBase {
 public:
  ScriptedForm(Journal& journal, std::string name, bool mainWindow)
      : FormBase(0), journal_(journal), name_(std::move(name)), mainWindow_(mainWindow) {}

  bool Init() override { return Call("Init", onInit); }
  bool Update() override { return Call("Update", onUpdate); }
  bool Resume() override { return Call("Resume", onResume); }
  bool Finish() override { return Call("Finish", onFinish); }
  void Suspend() override { Call("Suspend", onSuspend); }
  void Draw(Graphics& g) override {
    Call("Draw", {});
    if (onDraw) onDraw(g);
  }
  bool ProcessEvent(const AppEvent& evt) override {
    // Indexed by the numeric value of the event type, so the order here must follow the
    // enumeration.
    constexpr const char* NAMES[] = {"Hidden", "Sleep", "Browser", "Exit", "Resumed"};
    Call(NAMES[static_cast<int>(evt.Type)], {});
    return consumesEvents;
  }
  bool CheckMainWindow() override { return mainWindow_; }
  String ToString() const override { return name_; }

  // An empty function counts as success. onSuspend returns a bool like the rest, although Suspend
  // has no result to pass on.
  std::function<bool()> onInit, onUpdate, onResume, onFinish, onSuspend;
  std::function<void(Graphics&)> onDraw;
  bool consumesEvents = false;

 private:
  bool Call(const char* operation, const std::function<bool()>& answer) {
    // Written before the answer, so a function that throws or blocks still leaves its entry.
    journal_.Add(name_ + "." + operation);
    return !answer || answer();
  }

  Journal& journal_;
  std::string name_;
  bool mainWindow_;
};

class MockServices : public HostServices {
 public:
  MOCK_METHOD(void, Update, (), (override));
  MOCK_METHOD(void, Finish, (), (override));
  MOCK_METHOD(bool, IsGamePlaying, (), (override));
  MOCK_METHOD(void, SetGameState, (bool), (override));
  MOCK_METHOD(DeferredSave, TakeDeferredSave, (), (override));
  MOCK_METHOD(void, AllowDeferredSave, (), (override));
  MOCK_METHOD(void, Save, (), (override));
  MOCK_METHOD(void, SaveAll, (), (override));
  MOCK_METHOD(bool, HasQueuedRequests, (), (override));
  MOCK_METHOD(void, SendQueuedRequests, (), (override));
  MOCK_METHOD(void, ScheduleNotifications, (), (override));
  MOCK_METHOD(void, CancelNotifications, (), (override));
};

/// A running application whose only form, "main", has had one frame.
class HostFixture : public testing::Test {
 protected:
  HostFixture() {
    // The first frame carries main's Init. Emptying the journal afterwards lets the tests start
    // from a form that already runs.
    driver.Frames();
    journal.Take();
  }

  std::shared_ptr<ScriptedForm> Window(const std::string& name) {
    return std::make_shared<ScriptedForm>(journal, name, true);
  }
  std::shared_ptr<ScriptedForm> Popup(const std::string& name) {
    return std::make_shared<ScriptedForm>(journal, name, false);
  }
  /// The journal of one more frame.
  std::vector<std::string> Frame() {
    // Drops what was logged between frames, so the result is this frame alone.
    journal.Take();
    driver.Frames();
    return journal.Take();
  }

  Journal journal;
  // Calls without an expectation pass silently and return defaults, false for a bool.
  testing::NiceMock<MockServices> services;
  // The form and the services come before the driver, which uses both while it is being built and
  // is destroyed ahead of them.
  std::shared_ptr<ScriptedForm> main = Window("main");
  TestDriver driver{[this] {
    HostServices::Install(services);
    return std::make_unique<TestApplication>(main);
  }};
  TestApplication& app = driver.GetApp<TestApplication>();
  FormManagerBase& forms = app.forms;
};

}  // namespace vomel
