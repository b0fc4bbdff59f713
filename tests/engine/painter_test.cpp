#include "engine/draw/painter.h"
#include "engine/draw/panel.h"
#include "support/fixtures.h"

namespace bristlow {
namespace {

using Painting = SceneTest;

Node& panelOn(Node& parent, const Anchors& anchors, Color color)
{
    Node& node = parent.addChild("Panel", anchors);
    node.add<Panel>(color);
    return node;
}

/// Its setter forgets `update`.
class CarelessSquare : public Graphic {
public:
    void setInset(float inset) { inset_ = inset; }

private:
    void fillMesh(Mesh& mesh, const Rect& rect) override { mesh.addRect(rect.inset(inset_), color()); }

    float inset_ = 0;
};

/// Two triangles over one square, showing either or both; which it shows changes no corner.
class HalfSquare : public Graphic {
public:
    enum class Half { LOWER, UPPER, BOTH };

    void show(Half half) { update(half_, half); }

private:
    void fillMesh(Mesh& mesh, const Rect& rect) override
    {
        mesh.addQuad(rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}, color());
        if (half_ == Half::LOWER)
            mesh.indices.resize(3);
        else if (half_ == Half::UPPER)
            mesh.indices.erase(mesh.indices.begin(), mesh.indices.begin() + 3);
    }

    Half half_ = Half::BOTH;
};

/// A picture over its whole rectangle.
class Swatch : public Graphic {
public:
    explicit Swatch(std::shared_ptr<const Bitmap> picture) : picture_(std::move(picture)) {}

private:
    void fillMesh(Mesh& mesh, const Rect& rect) override
    {
        mesh.texture = picture_;
        mesh.addRect(rect, WHITE_COLOR);
    }

    std::shared_ptr<const Bitmap> picture_;
};

/// What each batch of a list does, with which textures, and how many pieces it draws.
using Layout = std::vector<std::tuple<DrawList::Batch::Use, std::vector<const Bitmap*>, std::uint32_t>>;

Layout layoutOf(const DrawList& list)
{
    Layout layout;
    for (const DrawList::Batch& batch : list.batches) {
        std::vector<const Bitmap*> textures;
        for (const auto& texture : batch.textures)
            textures.push_back(texture.get());
        layout.emplace_back(batch.use, textures, batch.pieceCount);
    }
    return layout;
}

// What a painter shared out into batches the time before leaves no trace: it batches as one that paints for the first
// time. Here a panel may share the first batch only once the picture that it overlapped has moved off.
TEST_F(Painting, BatchesAreSharedOutAsIfNothingHadBeenPaintedBefore)
{
    const auto picture = std::make_shared<const Bitmap>(Bitmap{.width = 1, .height = 1, .pixels = {0xFFFFFFFF}});
    panelOn(sceneRoot(), {0.1, 0.1, 0.3, 0.3}, Color::hex(0x3C8C8A));
    Node& pictured = sceneRoot().addChild("Picture", {0.6, 0.6, 0.8, 0.8});
    pictured.add<Swatch>(picture);
    Node& panel = panelOn(sceneRoot(), {0.6, 0.6, 0.8, 0.8}, Color::hex(0xC4504C));
    Painter painter;
    // Where the picture and the panel stand, from where they began.
    const std::vector<std::pair<Vec2, Vec2>> frames{
        {{}, {}}, {{-300, -300}, {}}, {{-300, -300}, {-300, -300}}, {{}, {-300, -300}}, {{}, {}}};
    for (const auto& [pictureAt, panelAt] : frames) {
        pictured.setPosition(pictureAt);
        panel.setPosition(panelAt);
        const Layout layout = layoutOf(painter.paint(sceneRoot(), 1));
        EXPECT_EQ(layout, layoutOf(Painter().paint(sceneRoot(), 1))) << pictureAt.x << ", " << panelAt.x;
    }
}

// Twins: the same two panels, painted in the other order, differ only where they overlap.
TEST_F(Painting, PanelsThatSwapTheirOrderDamageWhereTheyOverlap)
{
    panelOn(sceneRoot(), {}, BLACK_COLOR);
    Node& left = panelOn(sceneRoot(), {0.1, 0.1, 0.5, 0.5}, Color::hex(0xFF0000));
    Node& right = panelOn(sceneRoot(), {0.3, 0.3, 0.7, 0.7}, Color::hex(0x0000FF));
    Painter painter;
    EXPECT_TRUE(painter.paint(sceneRoot(), 1).damage.isWhole());
    EXPECT_TRUE(painter.paint(sceneRoot(), 1).damage.isEmpty());

    for (Node* raised : {&left, &right}) {
        raised->moveToFront();
        const Damage damage = painter.paint(sceneRoot(), 1).damage;
        EXPECT_TRUE(damageCovers(damage, left.screenRect().intersection(right.screenRect())));
        EXPECT_FALSE(damage.isWhole());
        EXPECT_TRUE(painter.paint(sceneRoot(), 1).damage.isEmpty());
    }
}

TEST_F(Painting, AGraphicThatDrawsOtherTrianglesOfTheSameCornersIsDamaged)
{
    panelOn(sceneRoot(), {}, BLACK_COLOR);
    Node& node = sceneRoot().addChild("Square", {0.2, 0.2, 0.4, 0.4});
    auto& square = node.add<HalfSquare>();
    Painter painter;
    painter.paint(sceneRoot(), 1);
    for (const auto half : {HalfSquare::Half::LOWER, HalfSquare::Half::UPPER, HalfSquare::Half::BOTH}) {
        square.show(half);
        const Damage damage = painter.paint(sceneRoot(), 1).damage;
        EXPECT_TRUE(!damage.isWhole() && damageCovers(damage, node.screenRect())) << static_cast<int>(half);
    }
}

// A dot that creeps about a pixel a frame overlaps where it was: the damage must take in its old place as well as its
// new one, or its trailing edge stays on screen. Its fringe reaches half a pixel beyond it.
TEST_F(Painting, ASlowMoverDamagesWhereItWasAsWellAsWhereItIs)
{
    panelOn(sceneRoot(), {}, BLACK_COLOR);
    Node& dot = panelOn(sceneRoot(), {0.5, 0.5, 0.5, 0.5}, WHITE_COLOR);
    dot.setSizeDelta({3, 3});
    Painter painter;
    painter.paint(sceneRoot(), 1);
    for (const Vec2 step : {Vec2{0.9f, 0}, Vec2{0, -1.1f}, Vec2{0.4f, 0.4f}}) {
        for (int frame = 0; frame < 5; ++frame) {
            const Rect was = dot.screenRect().inset(-0.5f);
            dot.setPosition(dot.position() + step);
            const Damage damage = painter.paint(sceneRoot(), 1).damage;
            EXPECT_FALSE(damage.isWhole());
            EXPECT_TRUE(damageCovers(damage, was)) << "where it was, frame " << frame;
            EXPECT_TRUE(damageCovers(damage, dot.screenRect().inset(-0.5f))) << "where it is, frame " << frame;
        }
    }
}

// A pulse of a twentieth grows a button of 144 pixels by a few hundredths of a pixel a frame. In steps that move its
// corners by an eighth of a pixel, it is repainted in about one frame of three; on a denser display the steps are
// finer, and a small frame holding a large child steps as finely as the child needs.
TEST_F(Painting, ASlowPulseIsRepaintedOnlyAsWhatItHoldsMovesByAnEighthOfAPixel)
{
    panelOn(sceneRoot(), {}, BLACK_COLOR);
    constexpr int FRAMES = 120;
    constexpr float GROWTH = 0.05f;
    constexpr float SIDE = 144;
    const float corner = SIDE / std::sqrt(2.f);
    struct Case {
        float pixelsPerUnit;
        float frameSide;
    };
    for (const Case& each : {Case{1, SIDE}, Case{2, SIDE}, Case{1, 4}}) {
        Node& button = sceneRoot().addChild("Button", {0.5, 0.5, 0.5, 0.5});
        button.setSizeDelta({each.frameSide, each.frameSide});
        panelOn(button, {0.5, 0.5, 0.5, 0.5}, WHITE_COLOR).setSizeDelta({SIDE, SIDE});
        Painter painter;
        painter.paint(sceneRoot(), each.pixelsPerUnit);
        int repainted = 0;
        for (int frame = 1; frame <= FRAMES; ++frame) {
            button.setScale(1 + GROWTH * static_cast<float>(frame) / FRAMES);
            repainted += painter.paint(sceneRoot(), each.pixelsPerUnit).damage.isEmpty() ? 0 : 1;
        }
        const float steps = GROWTH * corner * each.pixelsPerUnit * 8;
        EXPECT_NEAR(repainted, steps, 3) << each.pixelsPerUnit << " " << each.frameSide;
        button.destroy();
    }
}

/// How long a graphic that stops changing may still be painted as a mover.
constexpr int PAINTINGS_A_MOVER_IS_REMEMBERED = 16;

/// Around the pieces of a list that are live, or that stand still.
std::vector<Rect> piecesOf(const DrawList& list, bool live)
{
    std::vector<Rect> bounds;
    for (const DrawList::Piece& piece : list.pieces)
        if (piece.live == live)
            bounds.push_back(piece.bounds);
    return bounds;
}

bool anyOverlaps(const std::vector<Rect>& rects, const Rect& rect)
{
    return std::ranges::any_of(rects, [&](const Rect& each) { return each.overlaps(rect); });
}

/// Whether one of them holds the whole of it: the graphic's own piece, not only one that it overlaps.
bool anyHolds(const std::vector<Rect>& rects, const Rect& rect)
{
    return std::ranges::any_of(rects, [&](const Rect& each) { return each.intersection(rect) == rect; });
}

// What changed in each of the last few paintings is live, and so is what lies over it; what lies beneath it or apart
// stands still. Only what stands still damages the picture of it: when it changes, and when a graphic stops or starts
// being live.
TEST_F(Painting, AMoverAndWhatLiesOverItAreLiveWhileWhatStandsStillKeepsItsOwnDamage)
{
    panelOn(sceneRoot(), {}, BLACK_COLOR);
    Panel& mover = *panelOn(sceneRoot(), {0.1, 0.1, 0.3, 0.3}, WHITE_COLOR).get<Panel>();
    const Node& over = panelOn(sceneRoot(), {0.2, 0.2, 0.4, 0.4}, Color::hex(0x3C8C8A));
    Panel& apart = *panelOn(sceneRoot(), {0.6, 0.6, 0.8, 0.8}, Color::hex(0xC4504C)).get<Panel>();
    // A second mover in another corner, and what lies over it alone.
    Panel& farMover = *panelOn(sceneRoot(), {0.6, 0.05, 0.7, 0.15}, WHITE_COLOR).get<Panel>();
    const Node& overFar = panelOn(sceneRoot(), {0.65, 0.1, 0.75, 0.2}, Color::hex(0x3C8C8A));
    const Rect meeting = over.screenRect().intersection(mover.node().screenRect());
    Painter painter;
    painter.paint(sceneRoot(), 1);
    for (int frame = 0; frame < 6; ++frame) {
        mover.setColor(frame % 2 ? WHITE_COLOR : Color::hex(0xF2C14E));
        farMover.setColor(frame % 2 ? WHITE_COLOR : Color::hex(0xF2C14E));
        const DrawList& list = painter.paint(sceneRoot(), 1);
        const std::vector<Rect> live = piecesOf(list, true);
        EXPECT_EQ(anyOverlaps(live, mover.node().screenRect()), frame >= 3) << frame;
        if (frame < 3)
            continue;
        EXPECT_TRUE(anyHolds(live, over.screenRect()));
        EXPECT_TRUE(anyHolds(live, overFar.screenRect()));
        EXPECT_FALSE(anyOverlaps(live, apart.node().screenRect()));
        EXPECT_TRUE(std::ranges::none_of(live, [](const Rect& each) { return each.width() >= CANVAS_SIZE.x; }));
        EXPECT_FALSE(list.damage.isEmpty());
        // The first time, what became live leaves the picture of what stands still: the mover, and what lies over it
        // where the two meet.
        EXPECT_EQ(damageCovers(list.stillDamage, mover.node().screenRect()), frame == 3) << frame;
        EXPECT_EQ(damageCovers(list.stillDamage, meeting), frame == 3) << frame;
    }

    mover.setColor(Color::hex(0x4F6D8F));
    apart.setColor(WHITE_COLOR);
    EXPECT_TRUE(damageCovers(painter.paint(sceneRoot(), 1).stillDamage, apart.node().screenRect()));

    // Once it has changed in too few of the last paintings, it and what lies over it stand still again.
    const DrawList* stopped = nullptr;
    for (int painting = 0; painting < PAINTINGS_A_MOVER_IS_REMEMBERED && !stopped; ++painting)
        if (const DrawList& list = painter.paint(sceneRoot(), 1); piecesOf(list, true).empty())
            stopped = &list;
    ASSERT_NE(stopped, nullptr);
    EXPECT_TRUE(damageCovers(stopped->stillDamage, mover.node().screenRect()));
    EXPECT_TRUE(damageCovers(stopped->stillDamage, meeting));
}

/// Where the pieces of a list that are live only in part are live.
std::vector<Rect> livePartsOf(const DrawList& list)
{
    std::vector<Rect> parts;
    for (const DrawList::Piece& piece : list.pieces)
        if (piece.live && piece.liveOnlyWithin)
            parts.push_back(*piece.liveOnlyWithin);
    return parts;
}

// A mover that passes behind a large graphic makes it live only where the two meet: what lies over the rest of it
// stands still, and so does that rest, which the picture of what stands still need not draw again as the mover goes
// on beneath.
TEST_F(Painting, WhatLiesOverAMoverIsLiveOnlyWhereItMeetsIt)
{
    panelOn(sceneRoot(), {}, BLACK_COLOR);
    Node& band = panelOn(sceneRoot(), {0, 0.1, 0.5, 0.15}, WHITE_COLOR);
    const Node& large = panelOn(sceneRoot(), {0.2, 0.05, 0.8, 0.6}, Color::hex(0x3C8C8A));
    const Node& farOver = panelOn(sceneRoot(), {0.7, 0.5, 0.9, 0.7}, Color::hex(0xC4504C));
    const Node& nearOver = panelOn(sceneRoot(), {0.3, 0.12, 0.35, 0.2}, Color::hex(0xF2C14E));
    Painter painter;
    painter.paint(sceneRoot(), 1);
    for (int frame = 0; frame < 8; ++frame) {
        band.setPosition(band.position() + Vec2{3, 0});
        const DrawList& list = painter.paint(sceneRoot(), 1);
        if (frame < 3)
            continue;
        const std::vector<Rect> live = piecesOf(list, true);
        EXPECT_TRUE(anyHolds(live, large.screenRect())) << frame;
        EXPECT_TRUE(anyHolds(live, nearOver.screenRect())) << frame;
        EXPECT_FALSE(anyHolds(live, farOver.screenRect())) << frame;
        const std::vector<Rect> parts = livePartsOf(list);
        ASSERT_FALSE(parts.empty());
        EXPECT_TRUE(anyOverlaps(parts, band.screenRect()));
        EXPECT_FALSE(anyOverlaps(parts, farOver.screenRect()));
        // As the band moves on, what stands still is drawn again only about the part, not all over the graphic.
        if (frame > 3) {
            EXPECT_FALSE(damageCovers(list.stillDamage, farOver.screenRect())) << frame;
        }
    }
}

// A pulse drawn in steps changes in one painting of two or three, never three in a row: it is a mover all the same,
// and its steps leave the picture of what stands still alone.
TEST_F(Painting, AGraphicThatChangesEveryFewPaintingsIsAMover)
{
    panelOn(sceneRoot(), {}, BLACK_COLOR);
    Panel& pulse = *panelOn(sceneRoot(), {0.4, 0.4, 0.6, 0.6}, WHITE_COLOR).get<Panel>();
    Painter painter;
    painter.paint(sceneRoot(), 1);
    for (int frame = 0; frame < 12; ++frame) {
        if (frame % 3 == 0)
            pulse.setColor(frame % 2 ? WHITE_COLOR : Color::hex(0xF2C14E));
        const DrawList& list = painter.paint(sceneRoot(), 1);
        if (frame < 8)
            continue;
        EXPECT_TRUE(anyHolds(piecesOf(list, true), pulse.node().screenRect())) << frame;
        EXPECT_TRUE(list.stillDamage.isEmpty()) << frame;
    }
}

// Live and still apart by rhythm: a graphic becomes a mover at three changes in its last sixteen paintings and stands
// still again only at one or none, so a rhythm about the line does not flip it, and damage the picture of what stands
// still, again and again. Each rhythm runs a hundred paintings: how often the graphic's liveness flips, whether it is
// live at the end, and in how many paintings after the first twenty the picture of what stands still was damaged.
TEST_F(Painting, AMoverStaysOneUntilItHasAlmostStoppedChanging)
{
    struct Case {
        const char* rhythm;
        /// Whether it changes in this painting.
        std::function<bool(int)> changes;
        int flips;
        bool liveAtEnd;
        int stillDamaged;
    };
    constexpr int PAINTINGS = 100;
    constexpr int SETTLING = 20;
    const std::vector<Case> cases{
        {"one of six", [](int painting) { return painting % 6 == 0; }, 1, true, 0},
        // Each change damages what stands still, as it is part of it.
        {"one of eight", [](int painting) { return painting % 8 == 0; }, 0, false, 10},
        {"a run, then one of eight", [](int painting) { return painting < 4 || painting % 8 == 0; }, 1, true, 0},
        {"a run, then one of twenty", [](int painting) { return painting < 4 || painting % 20 == 0; }, 2, false, 4},
    };
    panelOn(sceneRoot(), {}, BLACK_COLOR);
    for (const Case& each : cases) {
        Panel& probe = *panelOn(sceneRoot(), {0.4, 0.4, 0.6, 0.6}, WHITE_COLOR).get<Panel>();
        Painter painter;
        painter.paint(sceneRoot(), 1);
        bool live = false;
        int flips = 0;
        int stillDamaged = 0;
        for (int painting = 0; painting < PAINTINGS; ++painting) {
            if (each.changes(painting))
                probe.setColor(probe.color() == WHITE_COLOR ? Color::hex(0xF2C14E) : WHITE_COLOR);
            const DrawList& list = painter.paint(sceneRoot(), 1);
            const bool nowLive = anyHolds(piecesOf(list, true), probe.node().screenRect());
            flips += nowLive != live ? 1 : 0;
            live = nowLive;
            stillDamaged += painting >= SETTLING && !list.stillDamage.isEmpty() ? 1 : 0;
        }
        EXPECT_EQ(flips, each.flips) << each.rhythm;
        EXPECT_EQ(live, each.liveAtEnd) << each.rhythm;
        EXPECT_EQ(stillDamaged, each.stillDamaged) << each.rhythm;
        probe.node().destroy();
        step();
    }
}

// For a display that keeps no picture of what stands still: nothing is live, and all the damage is still damage.
TEST_F(Painting, WithoutTellingWhatStandsStillAMoverDamagesAllItPassesAndNothingIsLive)
{
    panelOn(sceneRoot(), {}, BLACK_COLOR);
    Node& mover = panelOn(sceneRoot(), {0.1, 0.1, 0.2, 0.2}, WHITE_COLOR);
    panelOn(sceneRoot(), {0.15, 0.15, 0.3, 0.3}, Color::hex(0x3C8C8A));
    Painter painter;
    painter.setTellsStill(false);
    EXPECT_TRUE(painter.paint(sceneRoot(), 1).damage.isWhole());
    for (int frame = 0; frame < 5; ++frame) {
        const Rect was = mover.screenRect().inset(-0.5f);
        mover.setPosition(mover.position() + Vec2{7, 3});
        const DrawList& list = painter.paint(sceneRoot(), 1);
        EXPECT_TRUE(piecesOf(list, true).empty()) << frame;
        EXPECT_FALSE(list.damage.isWhole());
        EXPECT_TRUE(damageCovers(list.damage, was) && damageCovers(list.damage, mover.screenRect().inset(-0.5f)))
            << frame;
        EXPECT_EQ(list.stillDamage.rects(), list.damage.rects());
    }
    EXPECT_TRUE(painter.paint(sceneRoot(), 1).damage.isEmpty());
    // Telling them apart again starts again.
    painter.setTellsStill(true);
    EXPECT_TRUE(painter.paint(sceneRoot(), 1).damage.isWhole());
}

TEST_F(Painting, AGraphicWhoseSetterSkipsUpdateIsAnError)
{
    auto& careless = sceneRoot().addChild("Careless", {0.2, 0.2, 0.4, 0.4}).add<CarelessSquare>();
    auto& other = panelOn(sceneRoot(), {0.6, 0.6, 0.8, 0.8}, BLACK_COLOR).add<Panel>(BLACK_COLOR);
    step();
    careless.setInset(5);
    other.setColor(WHITE_COLOR);
    step();
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("Careless")));
}

} // namespace
} // namespace bristlow
