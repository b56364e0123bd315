/*
 * Turns JSON text into typed values, gathering problems in a list instead of stopping at the first
 * bad value. Text goes through ParseJson, which yields a document or one error; a reader is then
 * laid over that document, and its getters look keys up through Find and report through Error or
 * ErrorAt. Object and Array hand out child readers with a longer path that append to the same
 * list. Readers hold plain pointers, so the document and the list must outlive them.
 */
#include "engine/storage/JsonReader.h"

#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>

namespace rn {
namespace {

std::string TypeName(const nlohmann::json& value) {
    return value.type_name();
}

// Streams with the default six significant digits, so a limit of 0.1f reads "0.1" in a message,
// where std::to_string would give "0.100000".
std::string Show(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string ListNames(std::span<const std::string_view> names) {
    std::string text;
    for (std::string_view name : names) {
        // The text is empty only before the first name, so only that one goes without a comma: a
        // and b give "a", "b".
        text += (text.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    }
    return text;
}

// A type of its own, outside the library's exception family, so ParseJson needs a separate catch
// for it.
struct DuplicateKey : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Follows the parse to refuse a key written twice in one object: the parser would keep the last
// silently, and which of the two the author meant cannot be known.
class DuplicateKeyWatch {
public:
    bool operator()(int, nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                // ChildName reads the parent from the top of the stack, so it has to be evaluated
                // before the new container is pushed.
                open_.push_back({event == Event::object_start, ChildName(), {}, "", 0});
                break;
            case Event::object_end:
            case Event::array_end:
                // The pop comes first, so that the closed container counts as one element of its
                // parent and not of itself.
                open_.pop_back();
                CountElement();
                break;
            case Event::key: {
                Container& object = open_.back();
                object.lastKey = parsed.get<std::string>();
                // In {"guards": [{}, {"a": 1, "a": 2}]} the first object moves the array's count
                // to 1, so the second is named "1" and its repeated key is reported as
                // /guards/1/a.
                if (!object.keys.insert(object.lastKey).second) {
                    throw DuplicateKey(Path() + "/" + object.lastKey + ": key \"" + object.lastKey +
                                       "\" appears twice in one object");
                }
                break;
            }
            case Event::value:
                CountElement();
                break;
        }
        // True keeps what was just parsed; false would make the parser drop it. Refusal happens by
        // exception alone.
        return true;
    }

private:
    // One container still being parsed. An object uses keys and lastKey, an array uses elements.
    struct Container {
        bool isObject;
        std::string name;  // its key or index in the container holding it
        std::set<std::string, std::less<>> keys;
        std::string lastKey;
        // Elements finished so far, which is also the index of the one being parsed.
        int elements;
    };

    std::string ChildName() const {
        if (open_.empty()) {
            return "";
        }
        const Container& parent = open_.back();
        return parent.isObject ? parent.lastKey : std::to_string(parent.elements);
    }
    // Objects are skipped because their children are named by lastKey. The stack is empty when the
    // root itself has just ended.
    void CountElement() {
        if (!open_.empty() && !open_.back().isObject) {
            ++open_.back().elements;
        }
    }
    std::string Path() const {
        std::string path;
        // Starts at 1 because entry 0 is the root, which has no name and adds nothing to a JSON
        // pointer.
        for (std::size_t i = 1; i < open_.size(); ++i) {
            path += "/" + open_[i].name;
        }
        return path;
    }

    // Outermost container first, innermost last.
    std::vector<Container> open_;
};

}  // namespace

JsonReader::JsonReader(const nlohmann::json& value, std::string path, std::vector<std::string>& errors)
    : value_(&value), path_(std::move(path)), errors_(&errors) {}

// A key whose value is null counts as present; a typed getter would then report the null as a
// wrong type.
bool JsonReader::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

void JsonReader::Error(const std::string& message) const {
    errors_->push_back((path_.empty() ? std::string("/") : path_) + ": " + message);
}

void JsonReader::ErrorAt(std::string_view key, const std::string& message) const {
    errors_->push_back(ChildPath(key) + ": " + message);
}

// Gives null both for an absent key and for a value that is not an object, so optional getters
// quietly fall back in either case. The pointer leads into the document and is not a copy.
const nlohmann::json* JsonReader::Find(std::string_view key) const {
    if (!value_->is_object()) {
        return nullptr;
    }
    auto it = value_->find(key);
    return it == value_->end() ? nullptr : &*it;
}

std::string JsonReader::ChildPath(std::string_view key) const {
    return path_ + "/" + std::string(key);
}

void JsonReader::ReportMissing(std::string_view key) const {
    ErrorAt(key, "required key is missing");
}

// Worth calling before the optional getters, which say nothing when the value is not an object at
// all.
void JsonReader::AllowOnly(std::initializer_list<std::string_view> known) const {
    if (!value_->is_object()) {
        Error("expected an object, got " + TypeName(*value_));
        return;
    }
    for (const auto& [key, unused] : value_->items()) {
        bool found = false;
        for (std::string_view name : known) {
            found = found || key == name;
        }
        if (!found) {
            ErrorAt(key, "unknown key (known: " + ListNames(std::span(known.begin(), known.size())) + ")");
        }
    }
}

float JsonReader::Number(std::string_view key, float fallback, float min, float max) const {
    const nlohmann::json* found = Find(key);
    if (!found) {
        return fallback;
    }
    if (!found->is_number()) {
        ErrorAt(key, "expected a number, got " + TypeName(*found));
        return fallback;
    }
    double value = found->get<double>();
    // The shortest text of the largest float, 3.4028235e38, reads as a double a little past it;
    // it names that float all the same, and a record holding it must read back as written.
    constexpr double kLargestFloatText = 3.4028235e38;
    constexpr double kLargestFloat = std::numeric_limits<float>::max();
    // The default limits are the largest float itself, so without this step such a record would
    // fail the range check below. The sign is kept, so -3.4028235e38 becomes the lowest float.
    if (std::abs(value) > kLargestFloat && std::abs(value) <= kLargestFloatText) {
        value = std::copysign(kLargestFloat, value);
    }
    // NaN needs the isfinite test, since both comparisons are false for it. The limits themselves
    // are accepted.
    if (!std::isfinite(value) || value < min || value > max) {
        ErrorAt(key, "must be between " + Show(min) + " and " + Show(max) + " (got " +
                         Show(static_cast<float>(value)) + ")");
        return fallback;
    }
    return static_cast<float>(value);
}

float JsonReader::RequiredNumber(std::string_view key, float min, float max) const {
    if (!Find(key)) {
        ReportMissing(key);
        // Zero, or the minimum where that is higher: a minimum of 2 gives 2, one of -5 gives 0.
        return std::max(min, 0.0f);
    }
    return Number(key, std::max(min, 0.0f), min, max);
}

// The stored type decides, so 3.0 is refused as well as 2.5. A fallback is returned as given,
// without a range check.
int JsonReader::Integer(std::string_view key, int fallback, int min, int max) const {
    const nlohmann::json* found = Find(key);
    if (!found) {
        return fallback;
    }
    if (!found->is_number_integer()) {
        ErrorAt(key,
                "expected a whole number, got " + (found->is_number() ? found->dump() : TypeName(*found)));
        return fallback;
    }
    // An unsigned value of 2^64-1 cast straight to long long would turn into -1 and could pass the
    // range check. Capping it at 2^62 keeps it positive and above the range of int, while the
    // message still shows the number as written.
    const auto wide =
        found->is_number_unsigned()
            ? static_cast<long long>(std::min<std::uint64_t>(found->get<std::uint64_t>(), 1ull << 62))
            : found->get<long long>();
    if (wide < min || wide > max) {
        ErrorAt(key, "must be between " + std::to_string(min) + " and " + std::to_string(max) + " (got " +
                         found->dump() + ")");
        return fallback;
    }
    return static_cast<int>(wide);
}

int JsonReader::RequiredInteger(std::string_view key, int min, int max) const {
    if (!Find(key)) {
        ReportMissing(key);
        return std::max(min, 0);
    }
    return Integer(key, std::max(min, 0), min, max);
}

bool JsonReader::Bool(std::string_view key, bool fallback) const {
    const nlohmann::json* found = Find(key);
    if (!found) {
        return fallback;
    }
    if (!found->is_boolean()) {
        ErrorAt(key, "expected true or false, got " + TypeName(*found));
        return fallback;
    }
    return found->get<bool>();
}

std::string JsonReader::String(std::string_view key, std::string fallback) const {
    const nlohmann::json* found = Find(key);
    if (!found) {
        return fallback;
    }
    if (!found->is_string()) {
        ErrorAt(key, "expected a text, got " + TypeName(*found));
        return fallback;
    }
    return found->get<std::string>();
}

std::string JsonReader::RequiredString(std::string_view key) const {
    if (!Find(key)) {
        ReportMissing(key);
        return {};
    }
    return String(key, {});
}

// The index returned is the position in `names`, so the order of that list carries the meaning and
// must match what the caller makes of it. If a name is listed twice, the first position wins.
int JsonReader::Choice(std::string_view key, std::span<const std::string_view> names, int fallback) const {
    const nlohmann::json* found = Find(key);
    if (!found) {
        return fallback;
    }
    if (found->is_string()) {
        const std::string text = found->get<std::string>();
        int index = 0;
        for (std::string_view name : names) {
            if (text == name) {
                return index;
            }
            ++index;
        }
    }
    // Reached by an unknown name and by a value that is not a text.
    ErrorAt(key, "expected one of " + ListNames(names) + ", got " + found->dump());
    return fallback;
}

int JsonReader::RequiredChoice(std::string_view key, std::span<const std::string_view> names) const {
    if (!Find(key)) {
        ReportMissing(key);
        return 0;
    }
    return Choice(key, names, 0);
}

// An empty result means absent or malformed, and only the second is reported. The size may be at
// most 3, because the numbers are written into a vec3 by index.
std::optional<glm::vec3> JsonReader::ReadVector(std::string_view key, int size) const {
    const nlohmann::json* found = Find(key);
    if (!found) {
        return std::nullopt;
    }
    const bool shaped = found->is_array() && static_cast<int>(found->size()) == size;
    bool numbers = shaped;
    // Starting from the shape check keeps the loop from indexing something that is not an array;
    // it ends at the first bad element.
    for (std::size_t i = 0; numbers && i < found->size(); ++i) {
        numbers = (*found)[i].is_number() && std::isfinite((*found)[i].get<double>());
    }
    if (!numbers) {
        ErrorAt(key, "expected " + std::to_string(size) + " numbers like [" +
                         (size == 3 ? "1, 0, 2" : "1, 2") + "], got " + found->dump());
        return std::nullopt;
    }
    // With a size of 2 the third component stays zero, and Vec2 leaves it out.
    glm::vec3 result(0.0f);
    for (int i = 0; i < size; ++i) {
        result[i] = (*found)[i].get<float>();
    }
    return result;
}

glm::vec3 JsonReader::Vec3(std::string_view key, glm::vec3 fallback) const {
    return ReadVector(key, 3).value_or(fallback);
}

glm::vec3 JsonReader::RequiredVec3(std::string_view key) const {
    if (!Find(key)) {
        ReportMissing(key);
        return glm::vec3(0.0f);
    }
    return Vec3(key, glm::vec3(0.0f));
}

glm::vec2 JsonReader::Vec2(std::string_view key, glm::vec2 fallback) const {
    const auto read = ReadVector(key, 2);
    return read ? glm::vec2(read->x, read->y) : fallback;
}

// The child gets the extended path and the same error list, so problems found deeper down carry
// their full place in the document.
std::optional<JsonReader> JsonReader::Object(std::string_view key) const {
    const nlohmann::json* found = Find(key);
    if (!found) {
        return std::nullopt;
    }
    if (!found->is_object()) {
        ErrorAt(key, "expected an object, got " + TypeName(*found));
        return std::nullopt;
    }
    return JsonReader(*found, ChildPath(key), *errors_);
}

// Elements are not checked for their type here; AllowOnly on an item reports one that is not an
// object. The item at index 2 of /guards gets the path /guards/2.
std::vector<JsonReader> JsonReader::Array(std::string_view key) const {
    std::vector<JsonReader> items;
    const nlohmann::json* found = Find(key);
    if (!found) {
        return items;
    }
    if (!found->is_array()) {
        ErrorAt(key, "expected a list, got " + TypeName(*found));
        return items;
    }
    for (std::size_t i = 0; i < found->size(); ++i) {
        items.emplace_back((*found)[i], ChildPath(key) + "/" + std::to_string(i), *errors_);
    }
    return items;
}

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& error) {
    DuplicateKeyWatch watch;
    try {
        // std::ref makes the parser call this watch itself instead of a copy of it.
        return nlohmann::json::parse(text.begin(), text.end(), std::ref(watch));
    } catch (const nlohmann::json::exception& failure) {
        // Not only syntax: a number beyond the range of double is reported as out of range.
        error = failure.what();
    } catch (const DuplicateKey& duplicate) {
        error = duplicate.what();
    }
    return std::nullopt;
}

}  // namespace rn
