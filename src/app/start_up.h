// The start-up order: what exists for as long as the game runs, and what is on screen first.
#pragma once

#include "engine/scene/node.h"
#include "platform/graphics/picture_cache.h"

#include <vector>

namespace bristlow {

/// Registers every template of the live game under its path.
void registerTemplates();
/// Connects the few calls that go against the order of the layers.
void installHooks();
/// A template: the single instances that draw nothing. Each may rely on those before it.
Node& buildManagers(Node& parent);
/// A template: the screen stack, with the opening screen at its bottom.
Node& buildRootScene(Node& parent);

/// All of the above but the root scene, in the running engine.
void startManagers();
/// Everything.
void startGame();

/// The pictures that take each other's place, each drawn ahead at the sides of the others: the character's mouths, one
/// at a time and a new one now and then, an eye and the lid that shows in its place when it shuts, and the marks of a
/// grid's line.
std::vector<PicturesAlike> picturesAlike();

} // namespace bristlow
