#pragma once
// One tile of the trophy screen: a score trophy in its earned look or in grey, and the
// all-time best that earns it.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ninefold {

class UITrophyItem : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/UITrophyItem";

    int trophyId = 0;
    engine::Ref<engine::Image> trophyIcon;
    engine::Ref<engine::Image> trophyIconGrey;
    engine::Ref<engine::Text> targetScoreText;

    // A copy of the tile's template under parent; nullptr (logged) without one.
    static UITrophyItem* Create(engine::GameObject* parent);

    void Init(int id, int targetScore);
    // The earned look when success, else the grey one.
    void GetSuccess(bool success);
};

}  // namespace ninefold
