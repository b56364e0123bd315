#include <gmock/gmock.h>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputError.h"

namespace rn::test {
namespace {

// Found by fuzzing: a number beyond the range of double escaped as a JSON library exception.
TEST(HostileInputAsset, NumberBeyondDoubleIsAnInputError) {
    EXPECT_THROW(InputActionAsset::FromJson(R"({"maps": [], "version": 1e400})"), InputError);
}

}  // namespace
}  // namespace rn::test
