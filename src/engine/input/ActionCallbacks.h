#pragma once

#include <functional>
#include <vector>

namespace rn {

struct InputActionContext;

// One of an action's started / performed / cancelled lists. Handlers run in the order added; one that
// is removed while the list runs (by itself or another handler) does not run after that, and one added
// while it runs waits for the next time.
class ActionCallbacks {
public:
    using Handler = std::function<void(const InputActionContext&)>;

    // Returns the id for Remove.
    int Add(Handler handler);
    void Remove(int id);

    void Invoke(const InputActionContext& context);

private:
    struct Entry {
        int id;
        Handler handler;  // empty once removed during a run
    };

    std::vector<Entry> entries_;
    int nextId_ = 1;
    int running_ = 0;
};

}  // namespace rn
