// Scenario expressions: references to scene objects and the fields, flags and values behind them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "automation/game_host.h"
#include "engine/reflection.h"

namespace automation {

// A whole number in plain decimal digits (with an optional minus sign) that fits an int; else none.
std::optional<int> ParseInt(std::string_view text);

// A field of one component, optionally one entry of a list field.
struct FieldPlace {
  engine::Component* component = nullptr;
  const engine::FieldAccess* field = nullptr;
  std::optional<int> index;
};

class Expressions {
 public:
  explicit Expressions(GameHost& host) : host_(host) {}

  // The object a REF names; nullptr with `error` set when it names none.
  engine::GameObject* Object(const std::string& ref, std::string& error);
  // The component a NAME of `call NAME.Operation` names (class name, or GM for the hub).
  engine::Component* Component(const std::string& name, std::string& error);
  // The field an EXPR of `set` names.
  std::optional<FieldPlace> Field(const std::string& expr, std::string& error);
  // The value of any expression form.
  std::optional<engine::Value> Evaluate(const std::string& expr, std::string& error);

 private:
  std::optional<engine::Value> Resolve(const std::string& expr, std::string& error, FieldPlace* place);
  engine::Component* Head(const std::string& name);

  GameHost& host_;
};

}  // namespace automation
