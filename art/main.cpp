// Draws every sprite and sound of the game into the resource folder given on the
// command line. Run by the build; deterministic, so the same sources give the same files.
#include <cstdio>

#include "Art.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: ninefold_art RESOURCE_DIR\n");
        return 2;
    }
    std::filesystem::path dir = argv[1];
    bool ok = art::DrawSprites(dir);
    ok = art::MakeSounds(dir) && ok;
    return ok ? 0 : 1;
}
