#pragma once

class Object;

/// Puts a pen, a line or a decoration, with everything below it, above the other things of the UI or of the
/// world.
void SetInkLayers(Object& top, bool ui);
