#pragma once
// One row of the language list: a language's name, written in its own faces, and a
// toggle of the list's group. Turning the toggle on calls callback with the row's id.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "runtime/Callback.h"

namespace engine {
class GameObject;
class Text;
class Toggle;
}  // namespace engine

namespace ninefold {

class UILanguageItem : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/ItemLanguage";

    int id = 0;
    std::string mLanguage;  // the language's name, as the terms table heads its column
    engine::Ref<engine::Text> languageNameText;
    engine::Ref<engine::Toggle> mToggle;
    Callback<int> callback;
    // Shown while the row is chosen (the toggle hides only its own graphic).
    engine::Ref<engine::GameObject> tick;

    // Shows the name and listens to the toggle; the list calls it once per row.
    void Init(int rowId, const std::string& language, Callback<int> onChosen);

  protected:
    void LateUpdate() override;
};

}  // namespace ninefold
