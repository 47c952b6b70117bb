#pragma once

#include <memory>
#include <string_view>

#include "drive/arguments.h"
#include "drive/headless_game.h"
#include "drive/state.h"

namespace pb::drive {

class Camera;

/// Plays a game from lines of text. The table kCommands lists what it understands.
class Driver {
 public:
  /// Without pictures, `shot` and `strip` list what their frames would draw, and write no file.
  explicit Driver(HeadlessGame& driven, bool withPictures = true);
  ~Driver();

  /// False for a blank line or a comment.
  [[nodiscard]] static bool isCommand(std::string_view line);

  /// Answers {"ok": true, ...} or {"ok": false, "error": ...}.
  Json execute(std::string_view line);

 private:
  struct Command;
  static const Command kCommands[];

  void step(Arguments& arguments);
  template <InputEvent::Kind kind>
  void pointer(Arguments& arguments);
  void tap(Arguments& arguments);
  void key(Arguments& arguments);
  void until(Arguments& arguments);
  void expect(Arguments& arguments);
  void playLevel(Arguments& arguments);
  void handMade(Arguments& arguments);
  void create(Arguments& arguments);
  void set(Arguments& arguments);
  void clock(Arguments& arguments);
  void ad(Arguments& arguments);
  void state(Arguments& arguments);
  void objects(Arguments& arguments);
  void events(Arguments& arguments);
  void shot(Arguments& arguments);
  void strip(Arguments& arguments);

  void run(int steps);
  void send(const InputEvent& event);
  [[nodiscard]] Vec2 centreOf(std::string_view type, int ordinal);
  Camera& camera();

  HeadlessGame& game;
  bool takesPictures;
  Json answer;                     ///< Of the command being executed.
  std::unique_ptr<Camera> loaded;  ///< Made for the first picture: most runs need no graphics.
};

}  // namespace pb::drive
