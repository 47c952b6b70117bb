/*
 * Brings up the state that the rest of the game shares. create() sets the platform switches,
 * gameStart() opens the settings file, starts the services and resumes the gold counter, and
 * roomStart() asks for a video and sets the step rate. Saving() needs gameStart() to have made the
 * settings file, since the pointer is null until then.
 */
#include "game/state/controller.h"

#include "art/ui.h"
#include "game/state/ads.h"
#include "game/state/analytics.h"
#include "game/state/depths.h"
#include "game/state/links.h"
#include "game/state/loading_screen.h"
#include "game/state/refill_timer.h"
#include "game/state/settings_file.h"
#include "game/state/test_keys.h"

namespace pb {
namespace {

constexpr int kStepsPerSecond = 60;

void Loading(Controller& controller) { controller.settingsFile().load(controller); }

}  // namespace

Controller::Controller()
    : goldNumbers(spr_goldNumbers, "0123456789x", 2),
      redFontClickers(spr_redFontClickers, "0123456789", -10),
      xpFont(spr_xpFont, "0123456789,", -2),
      smallGoldFont(spr_smallGoldFont, "0123456789aBc,d.eilMnoOpQrStTux", -2) {}

// Defined here because the header only declares SettingsFile, and the unique_ptr needs the full
// type to delete it.
Controller::~Controller() = default;

void Controller::create() {
  persistent = true;
  visible = false;
  const Profile profile = world().services().device.profile();
  if (profile == Profile::Ios) OS = DrawMode::IPHONE;
  TestMode = videoTesting = profile == Profile::Desktop;
}

void Controller::gameStart() {
  const Services& services = world().services();
  settings = std::make_unique<SettingsFile>(services);
  // Saving() only hands values over, so several saves in one step share the flush at its end.
  world().atStepEnd([](World& world) { controllerOf(world).settingsFile().flush(); });

  PlaySystemQ = world().particles().addLayer(Depth::kPlayEffects);
  services.reporting.nativeHook("game start");
  world().create<tazzoLoading>();
  links::createOfferGranter(world());
  scr_intAdsSetup(world());

  // A refill must land on the loaded gold, and the launch's save must not precede the timer's reading.
  if (services.device.profile() != Profile::Desktop) Loading(*this);
  startWebAnalytics(world());
  world().find<GoldCounter>()->resume();
  countLaunch();

  services.reporting.startSocial();
  services.reporting.startAppAnalytics();
}

void Controller::countLaunch() {
  // Counted after loading, so it carries on from the stored number. A count of 1 ends here, with
  // neither an event nor a save.
  if (++Logins < 2) return;
  scr_tazzoAnal(world(), "Total Logins",
                "Current Login:" + std::to_string(Logins) + "Current LVsPassed:" + std::to_string(lv_passed));
  Saving(world());
}

void Controller::roomStart() {
  scr_videoLoad(world());
  // In test mode a TestVar10 of 20 gives 80 steps a second; otherwise it stays at 60. A change
  // takes effect at the next room start.
  world().setStepsPerSecond(kStepsPerSecond + (TestMode ? TestVar10 : 0));
}

void Controller::keyPress(char key) { pressTestKey(world(), key); }

void Saving(World& world) {
  Controller& controller = controllerOf(world);
  controller.settingsFile().save(controller);
  // The gold counter writes its own section, so it must exist whenever something saves.
  world.find<GoldCounter>()->writeSection();
}

void scr_infiniteLevelsSave(World& world) { Saving(world); }

}  // namespace pb
