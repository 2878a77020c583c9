#pragma once
// The 43 shapes a piece can have, in id order. The ids are stored in saved games and
// level files, so the numbering never changes.
#include <string_view>
#include <vector>

#include "pieces/BlockStyle.h"

namespace ninefold {

class DataBlockStyles {
  public:
    static constexpr int kStyleCount = 43;

    DataBlockStyles() { InitBlockStyles(); }

    void InitBlockStyles();
    const std::vector<BlockStyle>& GetAllStyles() const { return allBlockStyles; }
    std::vector<BlockStyle> GetEasyLevelStyles() const { return StylesOf(ContainerLevel::easy); }
    std::vector<BlockStyle> GetMediumStyles() const { return StylesOf(ContainerLevel::medium); }
    std::vector<BlockStyle> GetHardStyles() const { return StylesOf(ContainerLevel::hard); }
    // The style of an id, or nothing for an id outside 1 … 43.
    const BlockStyle* FindStyle(int id) const;

    // The block face sprite of a shape. Shapes that a quarter turn maps onto each
    // other share a colour, so a turned piece keeps its look.
    static std::string_view FaceSpriteName(int id);

    std::vector<BlockStyle> allBlockStyles;

  private:
    std::vector<BlockStyle> StylesOf(ContainerLevel level) const;
};

}  // namespace ninefold
