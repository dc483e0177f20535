/*
 * Loads resources and lays out text on a worker thread while the test's own thread keeps running
 * frames. The work that needs the UI thread is handed over to it, so a worker can finish only
 * while frames go on; OnWorker starts the thread and then drives frames until it is done.
 * WaitingForm counts those frames, and SlowArchive notes in which of them a picture was read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <set>

#include "framework/core/core_services.h"
#include "framework/core/jthread.h"
#include "framework/draw/resource_manager.h"
#include "framework/draw/text_layout.h"
#include "framework/host/form_base.h"
#include "platform/engine/clock.h"
#include "support/bytes.h"
#include "support/resource_files.h"
#include "support/test_application.h"

namespace vomel {
namespace {

/// Counts its frames, and shows an animation of a set once that is ready.
class WaitingForm final : public FormBase {
 public:
  WaitingForm() : FormBase(0) {}

  void Draw(Graphics& g) override {
    ++frames;
    if (ready) set.DrawSeb(g, 10, 10, 0);
  }

  ResourceManager set;
  std::atomic<bool> ready = false;
  int frames = 0;
};

/// Makes each picture take 80 ms to read, and notes the frame in which it was read.
class SlowArchive final : public CoreServices {
 public:
  explicit SlowArchive(const WaitingForm& form) : form_(form) { Install(this); }
  ~SlowArchive() override { Install(&previous_); }

  Bytes ConvertLanguagePack(const String& file, Bytes data) override {
    if (file.EndsWith(".png")) {
      // Load is called on a worker, yet pictures are read on the UI thread, so the frame count and
      // the list need no lock.
      EXPECT_TRUE(IApplication::GetCurrentApp()->CheckUiThread());
      frames.push_back(form_.frames);
      platform::Clock::Sleep(80);
    }
    return data;
  }

  std::vector<int> frames;

 private:
  const WaitingForm& form_;
  // Set before the constructor's body installs this object, so it still refers to the service that
  // the destructor puts back.
  CoreServices& previous_ = Get();
};

class WorkerThreadLoadingTest : public testing::Test {
 protected:
  /// Runs frames until a worker has done `work`.
  void OnWorker(const std::function<void()>& work) {
    std::atomic<bool> done = false;
    JThread([&] {
      work();
      // Set last: once the flag is seen, OnWorker returns and the locals that the worker refers to
      // are gone.
      done = true;
    }).Start();
    driver.Until([&] { return done.load(); }, "the worker");
  }

  // Declared before the driver, whose application is built from it.
  std::shared_ptr<WaitingForm> form = std::make_shared<WaitingForm>();
  TestDriver driver{[this] { return std::make_unique<TestApplication>(form); }};
};

TEST_F(WorkerThreadLoadingTest, ASetLoadsInSlicesWhileFramesGoOn) {
  const Bytes archive =
      support::PackArchive({{"img.inf", support::BytesOf("a.png\na.png\ngone.png\na.png\na.png\na.png\na.png")},
                            {"a.png", support::PngFile(platform::Bitmap(4, 4, Graphics::RED))},
                            {"seb.inf", support::BytesOf("a.seb")},
                            {"a.seb", support::SebFile(1, 1, {{{.texId = 6, .w = 4, .h = 4}}})}});
  driver.Frames(3);
  const SlowArchive slow(*form);
  OnWorker([&] { form->set.Load(archive); });

  // Seven names are listed, but the missing file has nothing to convert. It leaves an empty place,
  // so the animation's texId 6 is still the last picture.
  ASSERT_EQ(slow.frames.size(), 6);
  EXPECT_EQ(std::set(slow.frames.begin(), slow.frames.end()).size(), 3) << "two pictures fill a slice";
  for (int i = 0; i < form->set.img.Size(); ++i) EXPECT_EQ(form->set.img[i] == nullptr, i == 2);
  driver.ExpectError();

  form->ready = true;
  driver.Frames(2);
  // The picture is 4 pixels wide and drawn at 10, so 12 is its middle.
  constexpr int middle = 12 * TestApplication::SCALE;
  EXPECT_EQ(driver.Screen().At(middle, middle), static_cast<uint32_t>(Graphics::RED));

  // Drawing has to stop first, because frames go on while the worker empties the set.
  form->ready = false;
  OnWorker([&] { form->set.Dispose(); });
  EXPECT_TRUE(form->set.img.IsEmpty());
}

TEST_F(WorkerThreadLoadingTest, ALayoutFromAWorkerIsOneHandOver) {
  driver.Frames(3);
  const int before = form->frames;
  int height = 0;
  OnWorker([&] {
    TextLayout layout;
    layout.SetSize(125, TextLayout::UNBOUNDED);
    layout.SetText(String(500, u'一'));
    height = layout.GetHeight();
  });
  // Ten characters of 12 pixels fit into 125, which makes 50 lines of the 500.
  EXPECT_EQ(height, 50 * 12);
  EXPECT_LE(form->frames - before, 2);
}

}  // namespace
}  // namespace vomel
