#pragma once
// One shape of the catalogue: its id (stored in saved games and level files), its
// matrix (shared, never written) and its difficulty.
#include <utility>

#include "board/ShapeMatrix.h"
#include "pieces/ContainerLevel.h"

namespace ninefold {

struct BlockStyle {
    int id = 0;
    ShapeMatrixPtr matrix;
    ContainerLevel level = ContainerLevel::undefine;

    BlockStyle() = default;
    BlockStyle(int id_, ContainerLevel level_, ShapeMatrixPtr matrix_)
        : id(id_), matrix(std::move(matrix_)), level(level_) {}
    BlockStyle(int id_, ShapeMatrixPtr matrix_) : id(id_), matrix(std::move(matrix_)) {}
};

}  // namespace ninefold
