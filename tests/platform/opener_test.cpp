#include "platform/device/opener.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "platform/engine/files.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

TEST(OpenerTest, PassesOneEncodedAddressAndNothingElse) {
  const support::TempFolder folder;
  // The folder is the whole search path, so an opener installed on the machine is not found.
  setenv("PATH", folder.Path().c_str(), 1);
  EXPECT_FALSE(StartOpener("https://example.test/")) << "no opener is installed";

  folder.WriteText("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.log\"\n");
  std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
  for (const char* refused : {"file:///etc/passwd", "--help", "/bin/sh", ""}) EXPECT_FALSE(StartOpener(refused));
  for (const std::string& url :
       {std::string("http://example.test/a%20b?q=\"é\" `x`&r=1"), MailtoUrl("A&b=c", "1\n2 %")}) {
    EXPECT_TRUE(StartOpener(url));
    // Lets the script finish, so that its line is in the log before the next start and the final
    // read.
    wait(nullptr);
  }
  // The existing %20 is kept, not escaped twice.
  EXPECT_EQ(files::ReadText(folder / "xdg-open.log"),
            "http://example.test/a%20b?q=%22%C3%A9%22%20%60x%60&r=1\n"
            "mailto:?subject=A%26b%3Dc&body=1%0D%0A2%20%25\n");
}

}  // namespace
}  // namespace platform
