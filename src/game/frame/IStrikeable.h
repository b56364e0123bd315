#pragma once

// Marks what a rolling barrel can strike: guards, barrels, electric traps and noise props.
class IStrikeable {
public:
    virtual ~IStrikeable() = default;
};
