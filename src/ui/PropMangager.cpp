/*
 * Passes start-up and refresh calls on to the prop items of one game, skipping refs that yield
 * nothing.
 */
#include "ui/PropMangager.h"

#include <utility>

#include "ui/PropItem.h"

namespace ninefold {

PropMangager::PropMangager(std::vector<engine::Ref<PropItem>> items, GameLevelLogic* levelLogic)
    : propItems(std::move(items)), levelLogic_(levelLogic) {}

PropMangager::~PropMangager() {
    // An item that a later manager has already claimed through Init keeps its new link.
    for (auto& ref : propItems)
        if (PropItem* item = ref.Get(); item && item->propMangager == this) item->propMangager = nullptr;
}

void PropMangager::Init() {
    for (auto& ref : propItems)
        if (PropItem* item = ref.Get()) item->Init(this);
}

void PropMangager::UpdateItemsInfo() {
    for (auto& ref : propItems)
        if (PropItem* item = ref.Get()) item->UpdateInfo();
    if (afterUpdate) afterUpdate();
}

}  // namespace ninefold
