#pragma once

/// For a screen that reads the pointer itself, and so is not shielded by the popup over it.
class PopupWatch {
public:
    /// Ask every frame. It logs once for each time that a popup gets in the way.
    bool IsInTheWay();

private:
    bool wasInTheWay = false;
};
