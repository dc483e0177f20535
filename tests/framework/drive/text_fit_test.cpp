#include "drive/text_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vomel {
namespace {

using platform::DrawnBox;
using platform::DrawnText;
using platform::TextRect;

const TextRoom ROOM{.window = {0, 0, 480, 640}, .view = {0, 0, 480, 640}, .slack = 1};

DrawnText Text(const std::string& text, TextRect line, int order) {
  return {.text = text, .rect = line, .line = line, .order = order};
}

struct MarkCase {
  const char* what;
  std::vector<DrawnBox> boxes;
  std::vector<DrawnText> texts;
  bool fault;
};

class MarkFitTest : public testing::TestWithParam<MarkCase> {};

TEST_P(MarkFitTest, MeetsATextOnlyWhereBothAreSeen) {
  const MarkCase& c = GetParam();
  const std::vector<std::string> faults = MisplacedTexts(c.texts, c.boxes, ROOM);
  EXPECT_EQ(!faults.empty(), c.fault) << (faults.empty() ? std::string("no fault") : faults.front());
}

INSTANTIATE_TEST_SUITE_P(Marks, MarkFitTest,
                         testing::Values(
                             // A figure on a window, run into a word written on the same window.
                             MarkCase{"OnTheWord",
                                      {{{0, 0, 300, 200}, 0}, {{100, 50, 20, 18}, 1, true}},
                                      {Text("Left", {60, 50, 40, 18}, 2)},
                                      true},
                             MarkCase{"ClearOfTheWord",
                                      {{{0, 0, 300, 200}, 0}, {{104, 50, 20, 18}, 1, true}},
                                      {Text("Left", {60, 50, 40, 18}, 2)},
                                      false},
                             // A figure of the island, under a window that a later screen drew over it, is not seen.
                             MarkCase{"UnderALaterWindow",
                                      {{{100, 50, 20, 18}, 0, true}, {{0, 0, 300, 200}, 1}},
                                      {Text("Part Ways", {90, 52, 80, 18}, 2)},
                                      false},
                             // A word under a window drawn before the figure on it is not seen either.
                             MarkCase{"OverAnEarlierWord",
                                      {{{0, 0, 300, 200}, 1}, {{100, 50, 20, 18}, 2, true}},
                                      {Text("No den", {90, 52, 80, 18}, 0)},
                                      false},
                             // A mark drawn over a word on the same window hides part of it.
                             MarkCase{"OverAWordOnItsWindow",
                                      {{{0, 0, 300, 200}, 0}, {{100, 50, 20, 18}, 2, true}},
                                      {Text("No den", {90, 52, 80, 18}, 1)},
                                      true}),
                         [](const testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace vomel
