#pragma once
// A piece as level files and generated levels describe it: its shape and the cell
// where the shape's top-left matrix element lies in the level's solution.
#include "board/Location.h"

namespace ninefold {

struct DataContainerInfo {
    int styleId = 0;
    Location idealMatchLocation;

    DataContainerInfo() = default;
    explicit DataContainerInfo(int id) : styleId(id) {}
    DataContainerInfo(int id, Location loc) : styleId(id), idealMatchLocation(loc) {}
};

}  // namespace ninefold
