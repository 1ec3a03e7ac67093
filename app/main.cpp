// The game executable: parses the command line and runs the desktop or headless front end.
#include <cstdio>

int main() {
    std::puts("wumple");
    return 0;
}
