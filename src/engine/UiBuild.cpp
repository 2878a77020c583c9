/*
 * Builds UI objects in layers. Node creates the object under its parent and places it; the image
 * and text builders add their component to that object and return the component. MakeButton goes
 * through MakeImage, so the Image and the Button share one object.
 */
#include "engine/UiBuild.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace engine::ui {

GameObject* Node(const char* name, GameObject* parent, Vec2 at, Vec2 size) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetAnchoredPosition(at);
    go->transform().SetSizeDelta(size);
    return go;
}

Image* MakeImage(const char* name, GameObject* parent, std::string_view sprite, Vec2 at, Vec2 size,
                 Image::Type type) {
    auto* image = Node(name, parent, at, size)->AddComponent<Image>();
    image->SetSprite(sprite);
    image->type = type;
    image->raycastTarget = false;
    return image;
}

Text* MakeText(const char* name, GameObject* parent, Vec2 at, Vec2 size, float fontSize, Color colour,
               std::optional<Color> shadow) {
    auto* text = Node(name, parent, at, size)->AddComponent<Text>();
    text->fontSize = fontSize;
    text->color = colour;
    text->shadowColor = shadow;
    text->raycastTarget = false;
    return text;
}

Button* MakeButton(const char* name, GameObject* parent, std::string_view sprite, Vec2 at, Vec2 size) {
    Image* image = MakeImage(name, parent, sprite, at, size, Image::Type::Sliced);
    // MakeImage has just turned touches off, so this has to come after it or the button would not
    // receive them.
    image->raycastTarget = true;
    return image->gameObject()->AddComponent<Button>();
}

}  // namespace engine::ui
