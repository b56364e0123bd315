/*
 * Guards typed reads of an action's value: if the kind asked for differs from the action's own, it
 * throws an InputError naming the action and both kinds.
 */
#include "engine/input/ActionValue.h"

#include <string>

#include "engine/input/InputError.h"

namespace rn {

namespace {

const char* KindName(ValueKind kind) {
    return kind == ValueKind::Float ? "float" : "glm::vec2";
}

}  // namespace

void RequireValueKind(ValueKind actual, ValueKind asked, std::string_view action) {
    if (actual != asked) {
        throw InputError("input action \"" + std::string(action) + "\" gives " + KindName(actual) +
                         " values; it was read as " + KindName(asked));
    }
}

}  // namespace rn
