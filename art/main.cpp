// Draws every sprite and sound of the game into the resource folder given on the
// command line. Run by the build; deterministic, so the same sources give the same files.
#include <cstdio>
#include <string_view>

#include "Art.h"

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == "--contact-sheet") {
        std::filesystem::path dir = argv[3];
        return art::DrawSprites(dir) && art::WriteContactSheet(dir, argv[2]) ? 0 : 1;
    }
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: ninefold_art RESOURCE_DIR\n"
                     "       ninefold_art --contact-sheet FILE.png RESOURCE_DIR\n");
        return 2;
    }
    std::filesystem::path dir = argv[1];
    bool ok = art::DrawSprites(dir);
    ok = art::MakeSounds(dir) && ok;
    return ok ? 0 : 1;
}
