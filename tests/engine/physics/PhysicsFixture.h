/*
 * Gives the physics tests a world to build in, helpers that create objects, colliders and bodies,
 * and a component that records contact callbacks as text. A test places objects with Make, adds
 * shapes and bodies with Box and Body, advances time with Fixed or through the world itself, and
 * then reads the recorder. The global physics settings are reset before and after each test, so
 * none inherits what another one changed.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/TestWorld.h"

// Writes every contact callback it gets as "Kind:other".
struct ContactRecorder : engine::Behaviour {
    // In the order of delivery, with one entry per callback, so repeated stays appear repeatedly.
    std::vector<std::string> events;
    void OnTriggerEnter2D(engine::Collider2D& o) override {
        events.push_back("TriggerEnter:" + o.name());
    }
    void OnTriggerStay2D(engine::Collider2D& o) override {
        events.push_back("TriggerStay:" + o.name());
    }
    void OnTriggerExit2D(engine::Collider2D& o) override {
        events.push_back("TriggerExit:" + o.name());
    }
    void OnCollisionEnter2D(engine::Collision2D& c) override {
        events.push_back("CollisionEnter:" + c.gameObject().name());
        // Only an enter updates the normal; stays and exits leave it alone. It becomes the zero
        // vector when the collision carries no contact points, which avoids reading an empty list.
        lastNormal = c.contactCount > 0 ? c.contacts[0].normal : engine::Vector2{};
    }
    void OnCollisionStay2D(engine::Collision2D& c) override {
        events.push_back("CollisionStay:" + c.gameObject().name());
    }
    void OnCollisionExit2D(engine::Collision2D& c) override {
        events.push_back("CollisionExit:" + c.gameObject().name());
    }

    // Counts entries equal to the whole string, so the kind and the other object's name must both
    // match.
    int Count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }
    // The events with consecutive repeats folded: enter, stay, stay, exit -> enter, stay, exit.
    std::vector<std::string> Folded() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (out.empty() || out.back() != e) out.push_back(e);
        return out;
    }
    engine::Vector2 lastNormal;
};

class PhysicsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Physics2D::ResetSettings();
        tw.Step();  // the first frame has no elapsed time
    }
    void TearDown() override {
        engine::Physics2D::ResetSettings();
        // Layer names are global as well, and a test that registers some must not leave them
        // behind.
        engine::LayerMask::ResetNames();
    }

    engine::GameObject& Make(const std::string& name, engine::Vector3 pos) {
        auto& go = tw.world().CreateGameObject(name);
        go.transform().SetPosition(pos);
        return go;
    }
    // Without a body on the object or on an ancestor, the collider acts as static geometry.
    engine::BoxCollider2D& Box(engine::GameObject& go, engine::Vector2 size, bool trigger = false) {
        auto& c = go.AddComponent<engine::BoxCollider2D>();
        c.SetSize(size);
        c.SetIsTrigger(trigger);
        return c;
    }
    engine::Rigidbody2D& Body(engine::GameObject& go,
                              engine::RigidbodyType2D type = engine::RigidbodyType2D::Dynamic) {
        auto& rb = go.AddComponent<engine::Rigidbody2D>();
        rb.SetBodyType(type);
        return rb;
    }
    // Runs n fixed steps exactly (frames of one default fixed step each).
    void Fixed(int n = 1) { tw.Step(n, 0.02); }

    // GoogleTest builds a new fixture object for each test, so every test starts with a world of
    // its own.
    engine::TestWorld tw;
};
