// An icon and a line of text, centred in their parent as a pair however long the text is.
#pragma once

namespace bristlow {

class Label;
class Node;

namespace kit {

/// Places both, which must be siblings; the icon stands on the left.
void placeIconBesideText(Node& icon, float iconSize, Label& text);

} // namespace kit
} // namespace bristlow
