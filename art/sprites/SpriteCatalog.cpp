/*
 * Builds a fresh list on each call by passing it through the family functions in the order the
 * header declares them.
 */
#include "SpriteCatalog.h"

namespace art {

SpriteList AllSprites() {
    SpriteList list;
    AddBlockSprites(list);
    AddBoardSprites(list);
    AddPropSprites(list);
    AddUiSprites(list);
    AddIconSprites(list);
    AddTrophySprites(list);
    AddEffectSprites(list);
    AddDialogSprites(list);
    AddSettingsSprites(list);
    AddGuideSprites(list);
    AddDailySprites(list);
    return list;
}

}  // namespace art
