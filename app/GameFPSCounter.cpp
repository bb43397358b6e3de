/*
 * A named, endless routine counts the frames that pass during each wait and stores the rounded
 * rate in fps.
 */
#include "app/GameFPSCounter.h"

#include <cmath>

#include "engine/time/Time.h"

void GameFPSCounter::Start() {
    StartRoutine("Measure", Measure());
}

engine::Routine GameFPSCounter::Measure() {
    for (;;) {
        const long long frames = engine::Time::frameCount();
        const double since = engine::Time::realtimeAsDouble();
        co_await engine::WaitForSeconds(frequency);
        const double elapsed = engine::Time::realtimeAsDouble() - since;
        // Guards the division; 30 frames in 0.5 real seconds give 60.
        if (elapsed > 0)
            fps = static_cast<int>(
                std::nearbyint(static_cast<double>(engine::Time::frameCount() - frames) / elapsed));
    }
}
