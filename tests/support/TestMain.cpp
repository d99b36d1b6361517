#include <gmock/gmock.h>

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded: once it is gone, what it holds looks like leaks that no name can be put to.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
