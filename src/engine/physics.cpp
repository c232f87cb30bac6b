// Gravity integration and trigger-entry detection by separating axes.
#include "engine/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/scene.h"

namespace engine {

// Advances bodies by fixed steps and tells listeners when colliders begin to overlap. Track and
// Untrack keep the lists of live bodies and colliders, and Step works on those lists alone. Bodies
// move first, so the overlap tests see this step's positions. The pairs found overlapping are
// remembered until the next step, which is how an entry is told from a contact that goes on. Touch
// and overlap tests both use the collider's polygon in world space.
void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& t) {
  t.Field("gravityScale", &Rigidbody2D::gravityScale).Field("isKinematic", &Rigidbody2D::isKinematic);
}

void Collider2D::Describe(TypeBuilder<Collider2D>& t) { t.Field("isTrigger", &Collider2D::isTrigger); }

// Corners run counterclockwise from angle 0, or from 30 degrees with pointyTop, which puts the
// second corner at 30 + 60 = 90 degrees, straight up.
std::vector<Vec2> Collider2D::Hexagon(float radius, bool pointyTop) {
  std::vector<Vec2> hex;
  for (int i = 0; i < 6; ++i) {
    const float angle = (60.0f * i + (pointyTop ? 30.0f : 0.0f)) * kDegToRad;
    hex.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  return hex;
}

// Computed afresh from the object's current world matrix on each call, so it follows moves, turns
// and scaling. Without points, the box is centred on the object's origin.
std::vector<Vec2> Collider2D::WorldPolygon() const {
  std::vector<Vec2> local = points;
  if (local.empty()) {
    const float hx = size.x / 2, hy = size.y / 2;
    local = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
  }
  const Affine2 m = gameObject().WorldMatrix();
  for (auto& p : local) p = m.Apply(p);
  return local;
}

namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Tries only the edge normals of a as separating axes. Two convex polygons are apart exactly when
// a normal of either one separates them, so the caller must ask in both orders.
bool Separated(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
  for (size_t i = 0; i < a.size(); ++i) {
    const Vec2 edge = a[(i + 1) % a.size()] - a[i];
    // Left unnormalised: both polygons are projected on the same axis and only compared, so its
    // length does not matter.
    const Vec2 axis{-edge.y, edge.x};
    auto project = [&](const std::vector<Vec2>& poly) {
      float lo = 1e30f, hi = -1e30f;
      for (auto p : poly) {
        const float d = p.x * axis.x + p.y * axis.y;
        lo = std::min(lo, d), hi = std::max(hi, d);
      }
      return std::pair{lo, hi};
    };
    auto [alo, ahi] = project(a);
    auto [blo, bhi] = project(b);
    // Strict comparisons: polygons that merely touch count as overlapping.
    if (ahi < blo || bhi < alo) return true;
  }
  return false;
}

}  // namespace

// A point is inside a convex polygon when it lies on the same side of every edge. Either winding
// works, so a mirrored object needs no special case, and a point on an edge gives zero there and
// counts as inside.
bool Collider2D::Contains(Vec2 p) const {
  const auto poly = WorldPolygon();
  bool positive = false, negative = false;
  for (size_t i = 0; i < poly.size(); ++i) {
    const float c = Cross(poly[(i + 1) % poly.size()] - poly[i], p - poly[i]);
    positive |= c > 0;
    negative |= c < 0;
  }
  return !(positive && negative);
}

bool Collider2D::Overlaps(const Collider2D& other) const {
  const auto a = WorldPolygon(), b = other.WorldPolygon();
  return !Separated(a, b) && !Separated(b, a);
}

namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T>
void Remove(std::vector<T*>& list, const Component* item) {
  std::erase(list, item);
}

}  // namespace

void Physics::Track(Component& component) {
  // Types are compared by address, as TypeOf holds a single TypeInfo per class.
  if (&component.Type() == &TypeOf<Rigidbody2D>()) AddOnce(bodies_, static_cast<Rigidbody2D*>(&component));
  if (&component.Type() == &TypeOf<Collider2D>()) AddOnce(colliders_, static_cast<Collider2D*>(&component));
}

void Physics::Untrack(Component& component) {
  Remove(bodies_, &component);
  if (&component.Type() != &TypeOf<Collider2D>()) return;
  Remove(colliders_, &component);
  // Forgetting the pairs leaves no pointer to the collider behind, and lets it report an entry
  // again if it is tracked later while still overlapping.
  std::erase_if(touching_,
                [&](const auto& pair) { return pair.first == &component || pair.second == &component; });
}

void Physics::Step() {
  MoveBodies();
  ReportTriggerEntries();
}

void Physics::MoveBodies() {
  for (Rigidbody2D* body : bodies_) {
    if (body->isKinematic) continue;
    GameObject& o = body->gameObject();
    // Velocity is updated before position, so the new speed already counts in this step: from rest
    // at gravityScale 1 it becomes -0.1962 and the body drops 0.003924 units.
    body->velocity.y += kGravity * body->gravityScale * kStep;
    o.SetPosition(o.position() + Vec3{body->velocity.x * kStep, body->velocity.y * kStep, 0});
    Vec3 euler = o.localEuler();
    euler.z += body->angularVelocity * kStep;
    o.SetLocalEuler(euler);
  }
}

// Pairs that overlap now and did not on the step before; one of the two is a trigger and one has a body.
void Physics::ReportTriggerEntries() {
  std::unordered_set<const GameObject*> withBody;
  // Kinematic bodies count here too, although MoveBodies skips them.
  for (Rigidbody2D* body : bodies_) withBody.insert(&body->gameObject());
  // Listeners may show or hide colliders: work on a copy of this step's list.
  const std::vector<Collider2D*> colliders = colliders_;
  std::set<std::pair<const Collider2D*, const Collider2D*>> now;
  std::vector<std::pair<Collider2D*, Collider2D*>> entered;
  for (size_t i = 0; i < colliders.size(); ++i)
    for (size_t j = i + 1; j < colliders.size(); ++j) {
      Collider2D *a = colliders[i], *b = colliders[j];
      if (!a->isTrigger && !b->isTrigger) continue;
      if (!withBody.contains(&a->gameObject()) && !withBody.contains(&b->gameObject())) continue;
      if (!a->Overlaps(*b)) continue;
      // Pairs are keyed in list order. That order holds between steps, since new colliders go to
      // the end and removal keeps the rest in sequence.
      now.insert({a, b});
      if (!touching_.count({a, b})) entered.push_back({a, b});
    }
  // Stored before any listener runs, so that an Untrack called from a listener erases from the new
  // set and is not overwritten.
  touching_ = std::move(now);
  // Both objects hear of the entry, each given the other's collider.
  for (auto [a, b] : entered) {
    for (auto& c : a->gameObject().components())
      if (auto* l = dynamic_cast<TriggerListener*>(c.get())) l->OnTriggerEnter2D(*b);
    for (auto& c : b->gameObject().components())
      if (auto* l = dynamic_cast<TriggerListener*>(c.get())) l->OnTriggerEnter2D(*a);
  }
}

}  // namespace engine
