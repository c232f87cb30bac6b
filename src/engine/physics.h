// Minimal 2D physics: bodies falling under gravity, and box or polygon colliders that report
// trigger entries and serve as touch areas.
#pragma once

#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Scene;

class Rigidbody2D : public Behaviour<Rigidbody2D> {
 public:
  static constexpr const char* kTypeName = "Rigidbody2D";
  static void Describe(TypeBuilder<Rigidbody2D>& t);

  float gravityScale = 1;
  bool isKinematic = false;
  Vec2 velocity{};
  float angularVelocity = 0;  // degrees per second about z
  float mass = 1;

  void AddImpulse(Vec2 impulse) { velocity = velocity + impulse * (1.0f / mass); }
};

// A touch and trigger area: a box (size) or a convex polygon (points), in local units.
class Collider2D : public Behaviour<Collider2D> {
 public:
  static constexpr const char* kTypeName = "Collider2D";
  static void Describe(TypeBuilder<Collider2D>& t);

  bool isTrigger = false;
  Vec2 size{1, 1};
  std::vector<Vec2> points;  // when not empty, the polygon instead of the box

  static std::vector<Vec2> Hexagon(float radius, bool pointyTop = false);
  std::vector<Vec2> WorldPolygon() const;
  bool Contains(Vec2 worldPoint) const;
  bool Overlaps(const Collider2D& other) const;
};

// Components that want trigger entries implement this.
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  virtual void OnTriggerEnter2D(Collider2D& other) = 0;
};

// Steps the live bodies and colliders only: the scene reports them as they are shown and hidden,
// so a step never walks the other components.
class Physics {
 public:
  static constexpr float kStep = 0.02f;
  static constexpr float kGravity = -9.81f;

  // One fixed step: bodies move, then new overlaps of colliders are reported.
  void Step();

  // Any component may be passed; only bodies and colliders are kept.
  void Track(Component& component);
  void Untrack(Component& component);
  size_t TrackedCount() const { return bodies_.size() + colliders_.size(); }

 private:
  void MoveBodies();
  void ReportTriggerEntries();

  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::set<std::pair<const Collider2D*, const Collider2D*>> touching_;
};

}  // namespace engine
