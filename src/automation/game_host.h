// What a scenario script drives: the running game, its stores and services, and its restarts.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/image.h"
#include "engine/reflection.h"

namespace automation {

class GameHost {
 public:
  virtual ~GameHost() = default;

  virtual engine::Engine& engine() = 0;
  virtual engine::ManualClock& clock() = 0;
  // Quits (with quit notices unless killed) and starts again from the logo scene, same data.
  virtual void Restart(bool killed) = 0;

  // The sealed store and the plain one beneath it.
  virtual void SetSealedInt(const std::string& key, int value) = 0;
  virtual void SetSealedString(const std::string& key, const std::string& value) = 0;
  virtual int SealedInt(const std::string& key) = 0;
  virtual std::string SealedString(const std::string& key) = 0;

  // Game-specific object names: "tile", "stagebtn", "pagebtn", "skinbtn" with their number.
  virtual engine::GameObject* NamedObject(const std::string& kind, int number) = 0;
  // Game-specific values: "sound", "event NAME", "eventparam NAME", "achievement ID", "score", "slot".
  virtual std::optional<engine::Value> Query(const std::string& what, const std::string& argument) = 0;
  // `service NAME OUTCOME`; false with a reason when the service or outcome is unknown.
  virtual bool SetService(const std::string& name, const std::string& outcome, std::string& reason) = 0;

  virtual std::optional<engine::Image> Screenshot(int width, int height) = 0;
};

}  // namespace automation
