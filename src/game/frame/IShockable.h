#pragma once

// What an electric grid shocks when it catches it: the ninja, not its kunai.
class IShockable {
public:
    virtual ~IShockable() = default;
    virtual void Shock(bool shocked) = 0;
};
