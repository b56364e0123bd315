#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace rn {

// A list of handlers that UI components call (a button's click). Adding returns an id that
// removes the handler again. A call reaches the handlers present when it began, minus any
// removed during it.
template <class... Args>
class UiEvent {
public:
    using Handler = std::function<void(Args...)>;

    int AddListener(Handler handler) {
        listeners_.push_back(std::make_shared<Listener>(Listener{++lastId_, std::move(handler), true}));
        return lastId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const std::shared_ptr<Listener>& listener) {
            if (listener->id != id) {
                return false;
            }
            listener->live = false;
            return true;
        });
    }
    void RemoveAllListeners() {
        for (const auto& listener : listeners_) {
            listener->live = false;
        }
        listeners_.clear();
    }
    std::size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const auto present = listeners_;
        for (const auto& listener : present) {
            if (listener->live) {
                listener->handler(args...);
            }
        }
    }

private:
    struct Listener {
        int id;
        Handler handler;
        bool live;
    };
    std::vector<std::shared_ptr<Listener>> listeners_;
    int lastId_ = 0;
};

}  // namespace rn
