#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Rect.h"

namespace rn {
class GameObject;
}

// Interface elements of the loaded scenes' screen canvases, shown or not, as scripts address them.
//
// An address is a path of object names, "TaskRow[2]/Collect": the first name anywhere, each next one
// inside the element the name before it found. A name stops at the first element of that name on
// each branch, so "Offer" finds a panel and not the label of the same name inside it. "[n]" picks
// the n-th (from 1) of the elements a name found, in hierarchy order, hidden ones counted.

// What is wrong with the way the address is written, or nothing.
std::optional<std::string> ElementAddressProblem(std::string_view address);

// What a step wants of the element it names: any element, or one the pointer can reach.
enum class ElementUse { Read, Point };

struct ElementLookup {
    rn::GameObject* element = nullptr;  // none when nothing or more than one element fits
    std::string problem;                // why there is none
};

// The one element the address names. When it fits several, a shown one is chosen over hidden ones
// (and, for pointing, an uncovered one over covered ones); several equally good ones are an error
// that lists each with its own address.
ElementLookup FindInterfaceElement(std::string_view address, ElementUse use);

struct ElementState {
    bool shown = false;    // drawn on the screen: active, its canvases on, something of it visible
    bool covered = false;  // something else takes the pointer at its middle
    bool button = false;
    bool interactable = false;  // a button that takes clicks, shown and not covered
    std::string text;           // its label's text, or its labels' texts one per line
    rn::Rect rect;              // on the screen, pixels from the bottom left
};

// How the element is now; lays out its canvas first, so it works without a window.
ElementState ReadInterfaceElement(rn::GameObject& element);

// The address that names this element alone, from its topmost object.
std::string InterfaceElementAddress(const rn::GameObject& element);
