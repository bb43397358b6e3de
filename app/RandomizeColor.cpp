/*
 * Seeds its generator from the millisecond tick, finds the image at start and recolours it on a
 * timer; the image's own LateUpdate shows the colour.
 */
#include "app/RandomizeColor.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

RandomizeColor::RandomizeColor()
    : random(static_cast<std::uint32_t>(engine::Time::TickMilliseconds())) {}

void RandomizeColor::Start() {
    me = gameObject().GetComponent<ScreenImage>();
}

void RandomizeColor::Update() {
    ScreenImage* image = me.get();
    if (!image) return;
    count += engine::Time::deltaTime();
    if (count <= 0.1f) return;
    // The excess is dropped: with 0.04 s frames the colour changes every 0.12 s.
    count = 0;
    std::uniform_real_distribution<float> channel(0.1f, 0.9f);
    const float r = channel(random);
    const float g = channel(random);
    const float b = channel(random);
    image->color = {r, g, b, 1};
}
