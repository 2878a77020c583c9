#include "Art.h"

namespace art {

bool MakeSounds(const std::filesystem::path&) { return true; }

}  // namespace art
