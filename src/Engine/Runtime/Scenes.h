#pragma once

#include <string>

class Object;

/// The template that fills the scene.
namespace Scenes {

/// Makes an instance of it, and remembers it as the active scene.
void Load(const std::string& path);
/// At the end of this frame, destroys every top object that is not kept and loads the active scene again.
void Reload();
/// Lets an object live through a reload, after which it is a top object.
void KeepAcrossLoads(Object& object);

/// For the engine's frame.
void ReloadIfAsked();

}  // namespace Scenes
