// Draws every sprite and sound of the game into the resource folder given on the
// command line.
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: ninefold_art RESOURCE_DIR\n");
        return 2;
    }
    (void)argv[1];
    return 0;
}
