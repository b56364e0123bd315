#pragma once

// Marks what sets off props, barrels, treasure and electric traps: the ninja and its kunai.
class Ipusher {
public:
    virtual ~Ipusher() = default;
};
