/*
 * Turns the scroll catalogue's JSON into ScrollSO entries, each with a picture painted from its
 * icon recipe. LoadScrollContainer reads the file and passes its text to ParseScrollContainer,
 * whose readers share one error list. A bad value is recorded there and reading goes on, so one
 * run can report several problems. The container is handed out only when that list stays empty.
 * ShippedScrollContainer runs this path once and keeps the outcome for later calls.
 */
#include "game/menu/ScrollContainer.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/storage/JsonReader.h"
#include "game/content/ContentFolder.h"
#include "game/frame/EnumJson.h"
#include "game/menu/ScrollIconPainter.h"

using rn::JsonReader;

namespace {

constexpr int kMaxPrice = 1'000'000;
constexpr int kMaxLevel = 999;

// In the order of ScrollsName.

glm::vec3 Colour(const JsonReader& icon, std::string_view key) {
    // An out-of-range colour is still returned. The error recorded through the reader is what
    // keeps the catalogue from being handed out.
    const glm::vec3 colour = icon.RequiredVec3(key);
    for (int i = 0; i < 3; ++i) {
        if (colour[i] < 0.0f || colour[i] > 1.0f) {
            icon.ErrorAt(key, "red, green and blue must each be between 0 and 1");
            // One message per colour is enough: for (1.2, -0.1, 0.5) the loop stops at red and
            // green is not reported.
            break;
        }
    }
    return colour;
}

ScrollIconRecipe ReadIcon(const JsonReader& item) {
    ScrollIconRecipe recipe;
    const auto icon = item.Object("icon");
    if (!icon) {
        // Only an absent key is reported here. An icon that is present but yields no object gets
        // no message from this function. Either way the caller receives the default recipe and can
        // go on with the entry.
        if (!item.Has("icon")) {
            item.ErrorAt("icon", "required key is missing");
        }
        return recipe;
    }
    icon->AllowOnly({"symbol", "paper", "ink", "ribbon"});
    // The position of the chosen word is cast to the enum, so the words must stay in the order of
    // ScrollSymbol: "eye" is at 2, as is ScrollSymbol::Eye.
    recipe.symbol = static_cast<ScrollSymbol>(
        icon->RequiredChoice("symbol", {"wind", "arrow", "eye", "blade", "ricochet", "kunai", "bomb"}));
    recipe.paper = Colour(*icon, "paper");
    recipe.ink = Colour(*icon, "ink");
    recipe.ribbon = Colour(*icon, "ribbon");
    return recipe;
}

std::string NameText(ScrollsName scroll) {
    return std::string(EnumName(scroll));
}

}  // namespace

// The pointer leads into `scrolls`: it holds only while the container lives and the vector is not
// changed. Null when the scroll is not listed.
const ScrollSO* ScrollContainer::Find(ScrollsName scroll) const {
    for (const ScrollSO& entry : scrolls) {
        if (entry.scrollName == scroll) {
            return &entry;
        }
    }
    return nullptr;
}

// Matches by texture name. ParseScrollContainer builds each name from the scroll's enum name, so
// the pictures of different scrolls can be told apart. The first match wins.
const rn::Sprite* ScrollContainer::FindIcon(const Sprite& named) const {
    for (const ScrollSO& entry : scrolls) {
        if (IconName(entry.scrollIcon) == named) {
            return &entry.scrollIcon;
        }
    }
    return nullptr;
}

Sprite IconName(const rn::Sprite& picture) {
    return Sprite{picture.texture ? picture.texture->name() : std::string()};
}

ScrollContainerLoad ParseScrollContainer(std::string_view text, const std::string& fileName) {
    ScrollContainerLoad result;
    std::string syntax;
    const auto document = rn::ParseJson(text, syntax);
    if (!document) {
        result.errors.push_back(fileName + ": " + syntax);
        return result;
    }
    std::vector<std::string> errors;
    const JsonReader root(*document, "", errors);
    root.AllowOnly({"scrolls"});
    auto container = std::make_shared<ScrollContainer>();
    // One flag per ScrollsName value, indexed by its number. It serves to find duplicates inside
    // the loop and missing scrolls after it.
    std::vector<bool> listed(EnumList<ScrollsName>::count, false);
    for (const JsonReader& item : root.Array("scrolls")) {
        item.AllowOnly({"scrollName", "price", "upgradePrice", "unlockLevel", "description", "icon"});
        ScrollSO scroll;
        // An unchanged error count proves that the name was read properly. Without this test, the
        // value returned for an unreadable name would mark some other scroll as listed.
        const std::size_t errorsBefore = errors.size();
        scroll.scrollName = RequiredEnum<ScrollsName>(item, "scrollName");
        const auto name = static_cast<std::size_t>(scroll.scrollName);
        if (errors.size() == errorsBefore) {
            if (listed[name]) {
                item.ErrorAt("scrollName", "the " + NameText(scroll.scrollName) + " scroll is listed twice");
            }
            listed[name] = true;
        }
        scroll.price = item.RequiredInteger("price", 0, kMaxPrice);
        // The first upgrade of a scroll costs at least one gem: a cost of 0 would never grow.
        scroll.upgradePrice = item.RequiredInteger("upgradePrice", 1, kMaxPrice);
        scroll.unlockLevel = item.RequiredInteger("unlockLevel", 0, kMaxLevel);
        scroll.description = item.RequiredString("description");
        // The Has test keeps an absent description from being reported as an empty one as well.
        if (item.Has("description") && scroll.description.empty()) {
            item.ErrorAt("description", "must not be empty");
        }
        const ScrollIconRecipe recipe = ReadIcon(item);
        // The texture name is the key by which FindIcon later finds this picture, so it must be
        // unique per scroll.
        scroll.scrollIcon = PaintScrollIcon("Scroll" + NameText(scroll.scrollName), recipe);
        container->scrolls.push_back(std::move(scroll));
    }
    // An entry whose name could not be read set no flag, so a misspelt name brings two messages:
    // its own, and one here for the scroll it left out.
    for (int i = 0; i < static_cast<int>(listed.size()); ++i) {
        if (!listed[i]) {
            root.ErrorAt("scrolls", "the " + NameText(static_cast<ScrollsName>(i)) + " scroll is missing");
        }
    }
    for (std::string& error : errors) {
        result.errors.push_back(fileName + ": " + error);
    }
    // All or nothing: a single error anywhere leaves the container null, though the entries have
    // been built.
    if (result.errors.empty()) {
        result.container = std::move(container);
    }
    return result;
}

ScrollContainerLoad LoadScrollContainer(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ScrollContainerLoad result;
        result.errors.push_back(file.string() + ": cannot be opened");
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseScrollContainer(text.str(), file.string());
}

std::shared_ptr<const ScrollContainer> ShippedScrollContainer() {
    // A static local is initialised on the first call only, so a failed load is not tried again
    // during the run.
    static const std::shared_ptr<const ScrollContainer> shipped = [] {
        ScrollContainerLoad load = LoadScrollContainer(ContentFolder() / "scrolls.json");
        for (const std::string& error : load.errors) {
            rn::LogError(error);
        }
        // Falling back to an empty container means that callers get a non-null pointer and can
        // walk `scrolls` without a check.
        return load.container ? load.container : std::make_shared<const ScrollContainer>();
    }();
    return shipped;
}
