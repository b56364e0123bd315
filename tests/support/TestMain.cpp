// Every test program starts here: sound goes to the silent backends unless the caller asked for
// another, so suites run the same on a desktop, a server and under CI, and so do games they start.
#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
