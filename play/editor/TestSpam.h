#pragma once
// The level editor's touch tool: drags objects tagged "Dragable", turns the parent of those
// tagged "Rotatable", and slices bottles under a moving finger with a trail, without the
// rules, score or combos of play.
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LogFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TrailRenderer.h"

class BottleHanlder;

class TestSpam : public engine::Behaviour {
  public:
    engine::Ref<engine::TrailRenderer> trail;
    engine::Ref<engine::Collider2D> _collider;
    inline static engine::Ref<TestSpam> instance;
    int dragFingerIndex = 0;
    engine::Ref<engine::GameObject> curSelection;

    void Awake() override;
    void Start() override;
    void OnTap(const engine::TapGesture& gesture) {}
    void OnDrag(const engine::DragGesture& gesture);
    void OnFingerMove(const engine::FingerMotionEvent& e);
    static engine::Vector3 GetWorldPos(engine::Vector2 screenPos);
    void FingerMove(engine::Vector3 hit);
    void EndMove() {}
    // Bottles by generated id, in the order found.
    using BottleMap = std::vector<std::pair<int, BottleHanlder*>>;
    void OnHitScreen(engine::Vector2 hit, const BottleMap& listID);

    // One append load of a second-framework table (made when empty) from its resources; a
    // failure is logged and the caller goes on.
    template <typename T>
    static void LoadDataConfig(std::shared_ptr<T>& configTable,
                               const std::vector<std::string>& dataPaths) {
        try {
            if (!configTable) configTable = std::make_shared<T>();
            configTable->BeginLoadAppend();
            for (const std::string& path : dataPaths)
                configTable->LoadFromAssetPath(path);
            configTable->EndLoadAppend();
            engine::LogLine(engine::LogLevel::Warning, "Config loaded:" + configTable->GetName());
        } catch (const std::exception& e) {
            engine::LogLine(
                engine::LogLevel::Error,
                "Load Config Error:" + (configTable ? configTable->GetName() : std::string()) +
                    ", " + e.what());
        }
    }
};
