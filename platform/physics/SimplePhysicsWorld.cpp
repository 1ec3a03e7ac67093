/*
 * Answers ray and sphere queries straight from the colliders' current world shapes, and advances
 * bodies in Step. A step applies queued moves, snapshots shapes into entries_, then in each
 * substep integrates velocities, refreshes the shapes and pushes overlaps apart. Afterwards it
 * compares the touching pairs with those of the previous step and delivers the differences as
 * events. The solver shifts the snapshot shapes and writes the same shift to the transforms at the
 * end of each substep, so the two must stay in agreement. Handlers run last, and registration is
 * rechecked around them because they may change it.
 */
#include "platform/physics/SimplePhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace wumple::platform {

namespace {

// A long frame (a hitch, a resumed app) is not simulated in full: things would fly through walls.
constexpr float kMaxStep = 0.1f;
constexpr int kMaxSubsteps = 8;
// Bodies are left this deep in what they rest on, so the contact persists from frame to frame.
constexpr float kSlop = 0.005f;
// Pushing one pair apart can press a body into a neighbour, so the contacts are gone through
// again, up to this many times per substep.
constexpr int kSolverRounds = 8;

// A strict total order that does not depend on registration order. Sorting and merging the pair
// lists both need the same order from step to step; std::less is used because plain < on unrelated
// pointers guarantees none.
bool PairLess(const Collider* a, const Collider* b) {
    if (a->creationOrder() != b->creationOrder()) return a->creationOrder() < b->creationOrder();
    return std::less<const Collider*>()(a, b);  // objects carried over from another scene
}

}  // namespace

void SimplePhysicsWorld::Add(Collider* c) {
    if (c && !IsRegistered(c)) colliders_.push_back(c);
}

void SimplePhysicsWorld::Remove(Collider* c) {
    std::erase(colliders_, c);
    // The next FindPairs reads the colliders in previous_ to order them, so a removed one must not
    // stay there. Erasing keeps the rest sorted, as the merge needs.
    std::erase_if(previous_, [c](const Pair& p) { return p.a == c || p.b == c; });
}

void SimplePhysicsWorld::AddBody(Rigidbody* b) {
    if (b && std::find(bodies_.begin(), bodies_.end(), b) == bodies_.end()) bodies_.push_back(b);
}

void SimplePhysicsWorld::RemoveBody(Rigidbody* b) { std::erase(bodies_, b); }

bool SimplePhysicsWorld::IsRegistered(const Collider* c) const {
    return std::find(colliders_.begin(), colliders_.end(), c) != colliders_.end();
}

bool SimplePhysicsWorld::Accepts(const Collider* c, std::string_view tag, bool hitTriggers) const {
    return (hitTriggers || !c->isTrigger) && (tag.empty() || c->gameObject()->CompareTag(tag));
}

bool SimplePhysicsWorld::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit, std::string_view tag,
                                 bool hitTriggers) {
    // With a unit direction, the distances passed in and reported are world lengths whatever the
    // length of the caller's vector. A direction without length hits nothing.
    Ray r{ray.origin, ray.direction.Normalized()};
    if (r.direction.LengthSquared() == 0) return false;
    float best = maxDistance;
    bool found = false;
    WorldShape s;
    for (Collider* c : colliders_) {
        if (!Accepts(c, tag, hitTriggers) || !c->GetWorldShape(s)) continue;
        float t;
        Vec3 n;
        // The search range shrinks to the best hit so far, so later colliders only count within
        // it. If nothing is hit, the caller's hit is left untouched.
        if (RaycastShape(s, r, best, t, n)) {
            best = t;
            hit = {c, r.GetPoint(t), n, t};
            found = true;
        }
    }
    return found;
}

int SimplePhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, std::vector<RaycastHit>& hits,
                                   std::string_view tag, bool hitTriggers) {
    hits.clear();
    Ray r{ray.origin, ray.direction.Normalized()};
    if (r.direction.LengthSquared() == 0) return 0;
    WorldShape s;
    for (Collider* c : colliders_) {
        if (!Accepts(c, tag, hitTriggers) || !c->GetWorldShape(s)) continue;
        float t;
        Vec3 n;
        if (RaycastShape(s, r, maxDistance, t, n)) hits.push_back({c, r.GetPoint(t), n, t});
    }
    // Hits at equal distance come out in no particular order, since the sort is not stable.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return static_cast<int>(hits.size());
}

int SimplePhysicsWorld::OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& out, std::string_view tag,
                                      bool hitTriggers) {
    out.clear();
    // The query sphere becomes an ordinary shape, so it goes through the same overlap test as the
    // contacts do; the contact details are discarded.
    WorldShape probe = MakeSphereShape(Mat4::Identity(), center, radius);
    WorldShape s;
    ShapeContact contact;
    for (Collider* c : colliders_) {
        if (!Accepts(c, tag, hitTriggers) || !c->GetWorldShape(s)) continue;
        if (BoundsOverlap(probe, s) && ShapesOverlap(probe, s, contact)) out.push_back(c);
    }
    return static_cast<int>(out.size());
}

void SimplePhysicsWorld::Step(double dt) {
    // The negated test also turns away a NaN dt. While stepping_ is set, a Step call from an event
    // handler returns at once, which keeps events_ and contacts_ intact during delivery.
    if (!(dt > 0) || stepping_) return;
    stepping_ = true;
    const float step = static_cast<float>(std::min(dt, static_cast<double>(kMaxStep)));

    // Queued moves go first, for dynamic and kinematic bodies alike, so the shapes gathered below
    // already stand at the new places. Clearing the flags makes each move apply once.
    for (Rigidbody* b : bodies_) {
        Transform& t = b->gameObject()->transform();
        if (b->hasMovePosition_) t.SetPosition(b->movePosition_);
        if (b->hasMoveRotation_) t.SetRotation(b->moveRotation_);
        b->hasMovePosition_ = b->hasMoveRotation_ = false;
    }
    BuildEntries();
    const int substeps = SubstepCount(step);
    const float h = step / static_cast<float>(substeps);
    for (int i = 0; i < substeps; ++i) {
        Integrate(h, step, i == 0);
        RefreshShapes();
        Solve();
    }
    // Pairs are taken from the positions after the last substep only, so a step yields one set of
    // events however many substeps it took.
    FindPairs();
    Dispatch();
    stepping_ = false;
}

// Takes one snapshot per step; colliders that report no shape are left out of contacts and events.
// A collider on a kinematic body keeps its body pointer but is not dynamic, so it raises events
// without being pushed.
void SimplePhysicsWorld::BuildEntries() {
    entries_.clear();
    WorldShape s;
    for (Collider* c : colliders_) {
        if (!c->GetWorldShape(s)) continue;
        Rigidbody* body = c->attachedRigidbody();
        entries_.push_back({c, body, body && !body->isKinematic, c->isTrigger, s});
    }
}

// Colliders without a body keep the shape from BuildEntries for the whole step.
void SimplePhysicsWorld::RefreshShapes() {
    for (Entry& e : entries_)
        if (e.body) e.collider->GetWorldShape(e.shape);
}

int SimplePhysicsWorld::SubstepCount(float dt) const {
    // Enough substeps that no body moves more than the thinnest solid shape's half per substep.
    float thinnest = 1e9f;
    for (const Entry& e : entries_)
        if (!e.trigger) thinnest = std::min(thinnest, e.shape.thinnestHalf());
    // The floor keeps a flat or zero-sized shape from leading to a division by zero below.
    thinnest = std::max(thinnest, 0.005f);
    float fastest = 0;
    const float g = gravity.Length();
    for (const Rigidbody* b : bodies_) {
        if (b->isKinematic) continue;
        // A high estimate: accelerations are added by length, as if all pointed along the
        // velocity, and drag is ignored.
        float speed = b->velocity.Length() + (b->pendingAcceleration_.Length() + (b->useGravity ? g : 0)) * dt;
        fastest = std::max(fastest, speed * dt);
    }
    // For example, 10 m/s over a step of 0.02 s covers 0.2 m; with a thinnest half of 0.06 that is
    // 3.33, so 4 substeps. A body at rest still gets one.
    return std::clamp(static_cast<int>(std::ceil(fastest / thinnest)), 1, kMaxSubsteps);
}

void SimplePhysicsWorld::Integrate(float h, float wholeStep, bool first) {
    for (Rigidbody* b : bodies_) {
        if (b->isKinematic) continue;
        Vec3 v = b->velocity;
        if (first) {
            // Pending acceleration counts for the whole step but goes in during the first substep
            // alone, whereas gravity is added in each substep for its own share h.
            v += b->pendingAcceleration_ * wholeStep;
            b->pendingAcceleration_ = {};
        }
        if (b->useGravity) v += gravity * h;
        // Dividing by 1 + drag * h only ever shrinks the speed, where subtracting drag * h could
        // reverse it. Drag 5 with h 0.02 keeps 1/1.1, about 91 percent.
        if (b->drag > 0) v *= 1.0f / (1.0f + b->drag * h);
        b->velocity = v;
        // Saved before Solve removes the approach speed; otherwise collision events would report
        // an impact of nearly zero.
        if (first) b->impactVelocity_ = v;
        Transform& t = b->gameObject()->transform();
        t.SetPosition(t.position() + v * h);
        if (b->angularDrag > 0) b->angularVelocity *= 1.0f / (1.0f + b->angularDrag * h);
        float angle = b->angularVelocity.Length() * h;
        // The new turn multiplies from the left so that it spins about a world axis, and
        // normalizing stops rounding errors from building up. Tiny angles are skipped, as a zero
        // vector gives no axis.
        if (angle > 1e-7f)
            t.SetRotation((Quat::AngleAxis(angle * kRad2Deg, b->angularVelocity) * t.rotation()).Normalized());
    }
}

// Moves all the body's collider shapes together, so later pairs in the same round see the new
// place. The transform waits for the end of Solve, which applies the summed shift_.
void SimplePhysicsWorld::ShiftBody(Rigidbody* body, Vec3 delta) {
    body->shift_ += delta;
    for (Entry& e : entries_)
        if (e.body == body) e.shape.Translate(delta);
}

void SimplePhysicsWorld::Solve() {
    ShapeContact c;
    for (int round = 0; round < kSolverRounds; ++round) {
        bool changed = false;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            for (std::size_t j = i + 1; j < entries_.size(); ++j) {
                Entry& a = entries_[i];
                Entry& b = entries_[j];
                // Triggers never push, two entries without a dynamic body have nothing to move,
                // and colliders of one body do not collide with each other.
                if (a.trigger || b.trigger || (!a.dynamic && !b.dynamic) || a.body == b.body) continue;
                if (!BoundsOverlap(a.shape, b.shape) || !ShapesOverlap(a.shape, b.shape, c)) continue;
                // A static or kinematic side gets zero inverse mass, as if infinitely heavy, so
                // the other side takes the whole correction.
                const float ima = a.dynamic ? a.body->inverseMass() : 0.0f;
                const float imb = b.dynamic ? b.body->inverseMass() : 0.0f;
                const float sum = ima + imb;
                if (sum <= 0) continue;
                const Vec3 n = c.normal;
                // The push is shared by inverse mass. With masses 1 and 2 and a depth of 0.035,
                // the push is 0.03: the lighter body moves 0.02 and the heavier 0.01.
                if (float push = c.depth - kSlop; push > 0) {
                    if (ima > 0) ShiftBody(a.body, n * (push * ima / sum));
                    if (imb > 0) ShiftBody(b.body, n * (-push * imb / sum));
                    changed = true;
                }
                // Take away the approach speed (no bounce) and some sliding speed with it.
                Vec3 rel = (a.dynamic ? a.body->velocity : Vec3{}) - (b.dynamic ? b.body->velocity : Vec3{});
                float vn = Dot(rel, n);
                // Sides already moving apart keep their speed. This part also runs when the depth
                // is within kSlop, which is what takes away the speed gravity adds to a resting
                // body.
                if (vn >= 0) continue;
                float jn = -vn / sum;
                if (-vn > 1e-4f) changed = true;
                Vec3 impulse = n * jn;
                Vec3 tangent = rel - n * vn;
                float vt = tangent.Length();
                // Friction is capped both by what would stop the sliding and by friction * jn, so
                // it never reverses the slide. Mass 1 landing on static ground at 2 m/s while
                // sliding at 3 loses 0.4 * 2 = 0.8 and slides on at 2.2.
                if (vt > 1e-6f) impulse -= tangent * (std::min(vt / sum, friction * jn) / vt);
                if (ima > 0) a.body->velocity += impulse * ima;
                if (imb > 0) b.body->velocity -= impulse * imb;
            }
        }
        // A round with no push and no approach speed above 1e-4 means the contacts have settled.
        if (!changed) break;
    }
    for (Rigidbody* b : bodies_) {
        if (b->shift_ == Vec3{}) continue;
        Transform& t = b->gameObject()->transform();
        t.SetPosition(t.position() + b->shift_);
        b->shift_ = {};
    }
}

// Rebuilds the touching pairs, then merges them with the previous step's to work out the events.
// Triggers take part here, unlike in Solve.
void SimplePhysicsWorld::FindPairs() {
    current_.clear();
    contacts_.clear();
    ShapeContact c;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        for (std::size_t j = i + 1; j < entries_.size(); ++j) {
            const Entry* a = &entries_[i];
            const Entry* b = &entries_[j];
            // At least one side needs a body, but a kinematic one is enough.
            if ((!a->body && !b->body) || a->body == b->body) continue;
            if (!BoundsOverlap(a->shape, b->shape) || !ShapesOverlap(a->shape, b->shape, c)) continue;
            Vec3 n = c.normal;
            // Puts the earlier-created collider first so the same two always form the same pair;
            // the normal flips along with the swap to keep pointing towards a.
            if (PairLess(b->collider, a->collider)) {
                std::swap(a, b);
                n = -n;
            }
            Pair p{};
            p.a = a->collider;
            p.b = b->collider;
            p.trigger = a->trigger || b->trigger;
            p.contactBegin = static_cast<uint32_t>(contacts_.size());
            p.contactCount = static_cast<uint32_t>(c.count);
            for (int k = 0; k < c.count; ++k) contacts_.push_back({c.points[k], n});
            auto velocity = [](const Entry* e) { return e->dynamic ? e->body->impactVelocity_ : Vec3{}; };
            p.relativeVelocity = velocity(a) - velocity(b);
            current_.push_back(p);
        }
    }
    auto less = [](const Pair& x, const Pair& y) {
        if (x.a != y.a) return PairLess(x.a, y.a);
        return x.b != y.b && PairLess(x.b, y.b);
    };
    std::sort(current_.begin(), current_.end(), less);

    events_.clear();
    auto ended = [this](const Pair& p) {
        Pair q = p;
        // contacts_ was rebuilt for this step, so the old pair's index range no longer refers to
        // its own points.
        q.contactCount = 0;
        q.relativeVelocity = {};
        events_.push_back({p.trigger ? EventKind::TriggerExit : EventKind::CollisionExit, q});
    };
    auto began = [this](const Pair& p) {
        events_.push_back({p.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, p});
    };
    // Walks both sorted lists in step. If P and Q touched before and Q and R touch now, P ends, Q
    // stays and R begins.
    std::size_t i = 0, j = 0;
    while (i < previous_.size() || j < current_.size()) {
        if (j == current_.size() || (i < previous_.size() && less(previous_[i], current_[j]))) {
            ended(previous_[i++]);
        } else if (i == previous_.size() || less(current_[j], previous_[i])) {
            began(current_[j++]);
        } else {
            const Pair& was = previous_[i++];
            const Pair& now = current_[j++];
            // If a collider was switched to or from being a trigger while touching, the pair
            // leaves under its old kind and enters under its new one. Lasting trigger pairs raise
            // nothing.
            if (was.trigger != now.trigger) {
                ended(was);
                began(now);
            } else if (!now.trigger) {
                events_.push_back({EventKind::CollisionStay, now});
            }
        }
    }
    // From here on a handler that disables a collider prunes it from this frame's set.
    std::swap(previous_, current_);
}

void SimplePhysicsWorld::Dispatch() {
    // events_ stays as it is while handlers run; they may add, remove, move or destroy things.
    for (const Event& e : events_) {
        Deliver(e, true);
        Deliver(e, false);
    }
}

// Tells one side of the pair about the other: the components on the collider's own object, then
// those on its body's object if that is a different one.
void SimplePhysicsWorld::Deliver(const Event& e, bool sideA) {
    Collider* self = sideA ? e.pair.a : e.pair.b;
    Collider* other = sideA ? e.pair.b : e.pair.a;
    // An earlier handler may have removed either collider, in which case the rest of the event is
    // dropped.
    if (!IsRegistered(self) || !IsRegistered(other)) return;
    const bool collision = e.kind != EventKind::TriggerEnter && e.kind != EventKind::TriggerExit;
    if (collision) {
        collision_.collider = other;
        collision_.gameObject = other->gameObject();
        collision_.relativeVelocity = sideA ? e.pair.relativeVelocity : -e.pair.relativeVelocity;
        collision_.contacts.clear();
        for (uint32_t k = 0; k < e.pair.contactCount; ++k) {
            ContactPoint cp = contacts_[e.pair.contactBegin + k];
            // Stored normals and velocity are from a's point of view; flipping them for b lets
            // each receiver see normals pointing towards itself and its own velocity minus the
            // other's.
            if (!sideA) cp.normal = -cp.normal;
            collision_.contacts.push_back(cp);
        }
    }
    GameObject* targets[2] = {self->gameObject(), nullptr};
    if (Rigidbody* rb = self->attachedRigidbody(); rb && rb->gameObject() != targets[0])
        targets[1] = rb->gameObject();
    for (GameObject* obj : targets) {
        if (!obj) continue;
        // Index loop: a handler may add components.
        for (std::size_t i = 0; i < obj->components().size(); ++i) {
            // Asked again before each component, because the handler just run may have
            // unregistered either side.
            if (!IsRegistered(self) || !IsRegistered(other)) return;
            Component* comp = obj->components()[i].get();
            if (!comp->IsActiveAndEnabled()) continue;
            switch (e.kind) {
                case EventKind::TriggerEnter: comp->OnTriggerEnter(*other); break;
                case EventKind::TriggerExit: comp->OnTriggerExit(*other); break;
                case EventKind::CollisionEnter: comp->OnCollisionEnter(collision_); break;
                case EventKind::CollisionStay: comp->OnCollisionStay(collision_); break;
                case EventKind::CollisionExit: comp->OnCollisionExit(collision_); break;
            }
        }
    }
}

}  // namespace wumple::platform
