#pragma once

#include <vector>

class Object;
class Renderer;

/// The renderers to draw on `top` and below it, the rearmost first. A sorting group below `top` stands for
/// its members, and those that a canvas draws are left out.
std::vector<Renderer*> PaintingOrder(const Object& top);
