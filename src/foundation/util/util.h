// Small helpers that every part of the game uses: weighted chance, saved dates, colours and the scene tree.
#pragma once

#include "engine/core/color.h"
#include "engine/core/date_time.h"
#include "engine/core/handle.h"

#include <string>
#include <string_view>
#include <vector>

namespace bristlow {

class Label;
class Node;

namespace Util {

/// Never below 1, always above 99, and in between with a chance of (percentage + 1) / 101.
bool getProbabilityBoolValue(int percentage);

/// Takes a local time, and stores the instant that it stands for.
void saveDate(DateTime localTime, std::string_view key);
/// In local time. `DateTime::latest()` when no date was saved, or what was saved is damaged.
DateTime getDate(std::string_view key);

/// "#RRGGBBAA".
std::string colorToHex(Color color);
/// Six or eight digits, with or without "#" or "0x". Throws std::invalid_argument for anything else.
Color hexToColor(std::string_view hex);

/// Does nothing when the node is already gone.
void destroyGameObject(const Handle<Node>& node);
// Kept by design: nothing in the game calls it.
void destroyAllChildren(Node& parent);
/// Moves the anchors onto the node's corners: it keeps its place, but now stretches with its parent.
void anchorsToCorners(Node& node);
/// Fixes all the labels at the smallest size that any of them has now.
void syncRichTextFontSizes(const std::vector<Handle<Label>>& labels);

template <class Map>
std::vector<typename Map::key_type> convertDictionaryKeysToArray(const Map& map)
{
    std::vector<typename Map::key_type> keys;
    keys.reserve(map.size());
    for (const auto& entry : map)
        keys.push_back(entry.first);
    return keys;
}

} // namespace Util

} // namespace bristlow
