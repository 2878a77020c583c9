#pragma once
// How hard a shape is to place; the spawner draws from these subsets.
namespace ninefold {

enum class ContainerLevel : int {
    undefine = 0,
    easy = 1,
    medium = 2,
    hard = 3,
};

}  // namespace ninefold
