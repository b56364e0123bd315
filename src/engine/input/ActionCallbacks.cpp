#include "engine/input/ActionCallbacks.h"

#include <algorithm>

namespace rn {

int ActionCallbacks::Add(Handler handler) {
    int id = nextId_++;
    entries_.push_back(Entry{id, std::move(handler)});
    return id;
}

void ActionCallbacks::Remove(int id) {
    auto found = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (found == entries_.end()) {
        return;
    }
    if (running_ > 0) {
        found->handler = nullptr;  // erased when the run ends, so the running loop's indices stay valid
    } else {
        entries_.erase(found);
    }
}

void ActionCallbacks::Invoke(const InputActionContext& context) {
    ++running_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, since a handler that adds another may move the list.
        Handler handler = entries_[i].handler;
        if (handler) {
            handler(context);
        }
    }
    if (--running_ == 0) {
        std::erase_if(entries_, [](const Entry& e) { return !e.handler; });
    }
}

}  // namespace rn
