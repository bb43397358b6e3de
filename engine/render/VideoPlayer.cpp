/*
 * Adds up unscaled time while playing, and at the length stops and raises loopPointReached.
 */
#include "engine/render/VideoPlayer.h"

#include "engine/time/Time.h"

namespace engine {

void VideoPlayer::Play() {
    playing_ = true;
    time_ = 0;
}

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0;
}

void VideoPlayer::Start() {
    if (playOnAwake) Play();
}

void VideoPlayer::Update() {
    if (!playing_) return;
    time_ += Time::unscaledDeltaTime();
    if (time_ + 1e-6 >= length) {
        // Cleared before the event, so a handler can call Play again.
        playing_ = false;
        loopPointReached.Invoke();
    }
}

}  // namespace engine
