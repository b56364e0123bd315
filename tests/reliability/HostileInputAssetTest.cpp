#include <gmock/gmock.h>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputError.h"

namespace rn::test {
namespace {

// A number beyond the range of double is reported by the JSON library as out of range rather than
// as a syntax error; it used to escape the reader as that library exception.
TEST(HostileInputAsset, NumberBeyondDoubleIsAnInputError) {
    EXPECT_THROW(InputActionAsset::FromJson(R"({"maps": [], "version": 1e400})"), InputError);
}

}  // namespace
}  // namespace rn::test
