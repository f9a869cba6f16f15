#pragma once

/// What the screens' start-up needs of the component, under the popup layer, that asks for a store rating.
class RateMePrompt {
public:
    /// Called when the panel manager wakes, and again when the popup layer starts.
    virtual void InitRateMe() = 0;

protected:
    ~RateMePrompt() = default;
};
