/*
 * Builds the bar of aids and connects it to the rest of the game screen. addAid() makes each cell
 * with its face, badge and button and stores them in the aid's handles; buildAidBar() then hands
 * out the statistics, the timer, the captions and the grid's markers. The order matters, since
 * captions are placed on a face that is reached through the aid's button. The returned struct only
 * refers to nodes and components that live in the tree.
 */
#include "economy/aids/aid_bar.h"

#include "economy/aids/aid_emblem.h"
#include "economy/aids/aid_keys.h"
#include "engine/audio/audio_source.h"
#include "grid/view/grid_area.h"
#include "kit/kit.h"

#include <algorithm>

namespace bristlow {
namespace {

constexpr Vec2 CELL{172, AidBar::SIZE.y};
// Four cells take 688 of the 720 units, which leaves 16 on either side; the third cell (place 2)
// then starts at 16 + 2 * 172 = 360.
constexpr float SIDE_MARGIN = (AidBar::SIZE.x - 4 * CELL.x) / 2;

template <class Aid>
Aid& addAid(Node& bar, int place)
{
    const float left = SIDE_MARGIN + static_cast<float>(place) * CELL.x;
    Node& cell = bar.addChild("Aid", kit::box(left, 0, CELL.x, CELL.y, AidBar::SIZE));
    auto& aid = cell.add<Aid>();
    aid.audioSource = cell.add<AudioSource>();

    Node& face = cell.addChild("Face");
    // Ring and emblem share the centre (86, 55), the ring reaching 10 units further out. It stays
    // hidden until the aid is used.
    Image& ring = kit::image(face, kit::box(38, 7, 96, 96, CELL), "economy/dashed_ring");
    ring.setColor(palette::GOLD);
    ring.node().setActive(false);
    aid.inUseIndicator = ring.node();
    buildAidEmblem(face, kit::box(48, 17, 76, 76, CELL), aid.getPowerUpType());

    Panel& border = kit::disc(face, kit::box(103, 7, 38, 38, CELL), palette::INK);
    // The margin lets 2 units of the darker disc show as a rim, which the aid recolours together
    // with the count.
    Node& badge = kit::disc(border.node(), {}, palette::GOLD).node().setMargin(2);
    aid.countDisplayBorder = border;
    aid.countDisplayGUI = kit::number(badge, {.text = "0", .size = 25, .bold = true});

    // The button lies over the face, which stays on show when an empty aid loses its button.
    auto& button = cell.addChild(std::string(nameOf(aid.getPowerUpType()))).template add<Button>();
    button.face = face;
    aid.powerupButton = button;
    return aid;
}

// Needs an aid that addAid() has finished, with its button and face set. As a child of the face,
// the caption fades with it when the units run out.
Label& addCaption(const BasePowerUp& aid, const std::string& key = {})
{
    return kit::label(*aid.powerupButton->face,
                      {.anchors = kit::box(4, 103, 164, 32, CELL), .key = key, .size = 23, .color = palette::WHITE});
}

} // namespace

AidBar buildAidBar(Node& parent, const Anchors& anchors, const GridArea& grid, const Handle<GameTimer>& timer,
                   const Handle<CurrentGameStatistics>& statistics)
{
    Node& root = parent.addChild("Aids", anchors);
    root.add<Panel>(palette::INK);
    const AidBar bar{root, addAid<TimeFreezePowerUp>(root, 0), addAid<TimeAddPowerUp>(root, 1),
                     addAid<TwoHintsPowerUp>(root, 2), addAid<TwoChancesPowerUp>(root, 3)};
    // The aids read the statistics when they start, and an aid without them then gets no units.
    for (BasePowerUp* aid : bar.all())
        aid->currentGameStatistics = statistics;
    // The order of all() decides the keys: the first aid answers to 1, the last to 4.
    std::ranges::copy(bar.all(), root.add<AidKeys>().aids.begin());
    bar.timeFreeze.timer = bar.timeAdd.timer = bar.twoHints.timer = bar.twoChances.timer = timer;

    addCaption(bar.timeFreeze, "powerup.infiniteTime");
    bar.timeAdd.timeAddedTextGUI = addCaption(bar.timeAdd);
    bar.twoHints.numHintsTextGUI = addCaption(bar.twoHints);
    bar.twoChances.numSwipesTextGUI = addCaption(bar.twoChances);

    bar.twoHints.rowColumnMarker = grid.feedback;
    bar.twoHints.currentGridInfo = grid.gridInfo;
    bar.twoHints.markerParent = grid.markers.hintRowColumnMarkerParent;
    return bar;
}

} // namespace bristlow
