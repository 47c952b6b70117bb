/*
 * Checks the desktop substitutes for phone services: the ad break, the report log, the browser's
 * address check and the number prompt. Each is driven directly, without a window. Time in an ad
 * passes only through calls to watch, so the tests need not wait.
 */
#include <gmock/gmock.h>

#include "platform/ad_break.h"
#include "platform/browser.h"
#include "platform/overlays.h"
#include "platform/reporter.h"
#include "support/temporary_folder.h"

namespace pb {
namespace {

TEST(AdBreak, OnlyAVideoWatchedToItsEndRaisesTheEvent) {
  AdBreak ad;
  ad.showVideo();
  EXPECT_FALSE(ad.showing()) << "none is loaded";

  ad.loadVideo("");
  ad.showVideo();
  // A video ends at three seconds, so this one is a tenth short when it is skipped.
  ad.watch(2.9);
  EXPECT_EQ(ad.showing(), AdBreak::Kind::Video);
  EXPECT_EQ(ad.videoStatus(), AdNetwork::Status::NotReady);
  ad.skip();
  ad.watch(1);
  ad.loadInterstitial();
  ad.showInterstitial();
  EXPECT_EQ(ad.showing(), AdBreak::Kind::Interstitial);
  ad.watch(3);
  // Neither the skipped video nor the interstitial watched to its end may raise an event.
  EXPECT_FALSE(ad.pollEvent());

  ad.loadVideo("");
  ad.showVideo();
  ad.watch(3);
  EXPECT_FALSE(ad.showing());
  EXPECT_EQ(ad.pollEvent(), (TextMap{{"type", "rewardedvideo_watched"}}));
  // Polling takes the event away, so a reward is given once.
  EXPECT_FALSE(ad.pollEvent());
}

TEST(ReportLog, KeepsTheNewestLinesWithinItsBounds) {
  const TemporaryFolder folder;
  const ReportLog log(folder.path / "log", 200);
  // The line break within the text must come out as a space, since each report is one line. A
  // hundred lines overrun 200 bytes many times, so older ones move to log.old or are lost.
  for (int i = 0; i < 100; ++i) log.add({"analytics", "Won", "level\n" + std::to_string(i)}, 5);
  EXPECT_THAT(folder.read("log"), testing::EndsWith("5\tanalytics\tWon\tlevel 99\n"));
  EXPECT_LE(folder.read("log").size(), 200U);
  EXPECT_LE(folder.read("log.old").size(), 200U);
}

TEST(Browser, OpensOnlyWebAddresses) {
  for (const char* good : {"http://example.org", "https://example.org/?a=1&b=$2"}) {
    EXPECT_TRUE(isWebAddress(good)) << good;
  }
  // Refused are an empty host, another scheme or none, and a space or line break anywhere.
  for (const char* bad :
       {"", "https://", "file:///etc", "--help", "example.org", "https://a b", "https://a\n"}) {
    EXPECT_FALSE(isWebAddress(bad)) << bad;
  }
}

TEST(NumberPrompt, TakesOnlyWhatMakesAWholeNumber) {
  // In "-4x2-" the letter is ignored and so is a minus that is not in front. Twelve nines stop at
  // nine digits, which still fit an int.
  const std::pair<std::string_view, std::optional<int>> cases[] = {
      {"", std::nullopt}, {"-", std::nullopt}, {"-4x2-", -42}, {"999999999999", 999'999'999}};
  for (const auto& [keys, number] : cases) {
    NumberPrompt prompt("");
    prompt.erase();
    for (const char key : keys) prompt.type(key);
    EXPECT_EQ(prompt.number(), number) << keys;
  }
}

}  // namespace
}  // namespace pb
