#include "Art.h"

namespace art {

bool DrawSprites(const std::filesystem::path&) { return true; }

}  // namespace art
