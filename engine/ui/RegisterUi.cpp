/*
 * Enters the UI component types in the reflection registry, each with its base and the few members
 * reachable by name. UIEvent finds its bound listeners through these method names, so renaming a
 * string here breaks the bindings that use it. Bases from this list are entered ahead of the types
 * that name them.
 */
#include "engine/ui/RegisterUi.h"

#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace engine {

void RegisterUi() {
    Reflect<RectTransform>("RectTransform", "engine.RectTransform").Base<Transform>();
    Reflect<Canvas>("Canvas", "engine.Canvas")
        .Base<Behaviour>()
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("renderMode", &Canvas::renderMode);
    Reflect<CanvasGroup>("CanvasGroup", "engine.CanvasGroup")
        .Base<Behaviour>()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    Reflect<Graphic>("Graphic", "engine.Graphic")
        .Base<Behaviour>()
        .Field("raycastTarget", &Graphic::raycastTarget);
    Reflect<Image>("Image", "engine.Image")
        .Base<Graphic>()
        .Field("fillAmount", &Image::fillAmount)
        .Method("SetNativeSize", &Image::SetNativeSize);
    Reflect<Label>("Label", "engine.Label")
        .Base<Graphic>()
        .Field("text", &Label::text)
        .Field("fontSize", &Label::fontSize);
    Reflect<Shadow>("Shadow", "engine.Shadow").Base<Behaviour>();
    // Button and Toggle name this type as their base and do not list SetInteractable again.
    Reflect<Selectable>("Selectable", "engine.Selectable")
        .Base<Behaviour>()
        .Method("SetInteractable", &Selectable::SetInteractable);
    Reflect<Button>("Button", "engine.Button").Base<Selectable>();
    // A bool event bound to SetIsOn without a constant argument hands its own value over, so one
    // toggle can drive another.
    Reflect<Toggle>("Toggle", "engine.Toggle")
        .Base<Selectable>()
        .Method("SetIsOn", &Toggle::SetIsOn);
    Reflect<LayoutGroup>("LayoutGroup", "engine.LayoutGroup").Base<Behaviour>();
    // Names LayoutGroup as the base directly; the class between them in C++ has no entry here.
    Reflect<HorizontalLayoutGroup>("HorizontalLayoutGroup", "engine.HorizontalLayoutGroup")
        .Base<LayoutGroup>();
    Reflect<VerticalLayoutGroup>("VerticalLayoutGroup", "engine.VerticalLayoutGroup")
        .Base<LayoutGroup>();
    Reflect<GridLayoutGroup>("GridLayoutGroup", "engine.GridLayoutGroup").Base<LayoutGroup>();
}

}  // namespace engine
