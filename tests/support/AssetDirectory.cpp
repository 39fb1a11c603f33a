// The one test source that sees a path of the build, so that the compiler cache can share all the others.
#include "support/Harness.h"

std::string Harness::bakedAssetDirectory() {
    return CARROM_ASSETS_DIR;
}
