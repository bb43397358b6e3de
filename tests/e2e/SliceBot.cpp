#include "e2e/SliceBot.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "world/bottles/BottleBoomHandler.h"
#include "world/bottles/BottleHanlder.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Where a stroke may go: clear of the HUD at the top and the booster bar at the bottom.
constexpr float kLeft = 30, kRight = 510, kBottom = 170, kTop = 780;
constexpr float kBombClearance = 70;  // pixels between a stroke and a harmful bottle
constexpr std::size_t kCombo = 3;     // bottles worth waiting for
constexpr float kLeaving = 330;       // a falling bottle below this is sliced at once

bool InReach(engine::Vector2 p) {
    return p.x > kLeft && p.x < kRight && p.y > kBottom && p.y < kTop;
}

float DistanceToSegment(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b) {
    const engine::Vector2 ab = b - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    const float t =
        len2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f) : 0;
    const engine::Vector2 d = p - (a + ab * t);
    return std::sqrt(d.x * d.x + d.y * d.y);
}

}  // namespace

std::vector<SliceBot::Seen> SliceBot::Look() const {
    std::vector<Seen> seen;
    const engine::Camera* cam = engine::Camera::main();
    if (!cam) return seen;
    for (BottleHanlder* b : world_.world().FindObjectsOfType<BottleHanlder>()) {
        if (!b->isRun) continue;
        const engine::Vector3 at = b->transform().position();
        const engine::Vector3 s = cam->WorldToScreenPoint(at);
        engine::Vector2 step{};
        if (const auto* body = b->gameObject().GetComponent<engine::Rigidbody2D>()) {
            const engine::Vector2 v = body->velocity() * static_cast<float>(kFrame);
            const engine::Vector3 ahead = cam->WorldToScreenPoint({at.x + v.x, at.y + v.y, at.z});
            step = {ahead.x - s.x, ahead.y - s.y};
        }
        const bool bomb = dynamic_cast<BottleBoomHandler*>(b) != nullptr;
        seen.push_back({{s.x, s.y}, step, b->GetUsefulFeature() == eUseful::Harmful, bomb});
    }
    return seen;
}

int SliceBot::Play() {
    const std::vector<Seen> seen = Look();
    std::vector<Seen> targets;
    for (const Seen& s : seen)
        if (!s.harmful && InReach(s.screen)) targets.push_back(s);
    std::sort(targets.begin(), targets.end(),
              [](const Seen& a, const Seen& b) { return a.screen.x < b.screen.x; });
    // The stroke: the finger down just before the first target, then one move a frame, each
    // to where its target will be by then. A target joins only while the move to it stays
    // clear of every harmful bottle, each where it will be as the finger passes.
    std::vector<engine::Vector2> path;
    std::size_t aimed = 0;
    bool leaving = false;  // a target falling out of reach: no waiting for a combo
    for (const Seen& t : targets) {
        const float frame = static_cast<float>(aimed + 1);
        const engine::Vector2 to = t.screen + t.perFrame * frame;
        const engine::Vector2 from = path.empty() ? to + engine::Vector2(-30, 0) : path.back();
        const bool clear = std::none_of(seen.begin(), seen.end(), [&](const Seen& h) {
            if (!h.harmful) return false;
            const engine::Vector2 before = h.screen + h.perFrame * (frame - 1);
            const engine::Vector2 after = h.screen + h.perFrame * frame;
            return DistanceToSegment(before, from, to) < kBombClearance ||
                   DistanceToSegment(after, from, to) < kBombClearance;
        });
        if (!clear) continue;
        if (path.empty()) path.push_back(from);
        path.push_back(to);
        ++aimed;
        leaving = leaving || (t.perFrame.y < 0 && t.screen.y < kLeaving);
    }
    if (aimed == 0 || (aimed < kCombo && !leaving)) {
        world_.Step();
        return 0;
    }
    finger_.Swipe(path);
    return static_cast<int>(aimed);
}

bool SliceBot::SliceBomb() {
    for (const Seen& s : Look()) {
        if (!s.bomb || !InReach(s.screen)) continue;
        finger_.Swipe({s.screen + engine::Vector2(-30, 0), s.screen + s.perFrame,
                       s.screen + s.perFrame * 2.0f + engine::Vector2(30, 0)});
        return true;
    }
    return false;
}
