// Says how it was started.
#include <cstdio>

int main(int argc, char* argv[]) {
    std::printf("New release started as %s with %d arguments\n", argv[0], argc - 1);
}
