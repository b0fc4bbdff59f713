#include "engine/draw/draw_plan.h"
#include "engine/draw/painter.h"
#include "engine/draw/panel.h"
#include "support/fixtures.h"

namespace bristlow {
namespace {

/// A pixel for each canvas unit.
constexpr PixelGrid PIXELS{static_cast<int>(CANVAS_SIZE.x), static_cast<int>(CANVAS_SIZE.y)};

bool areApart(const std::vector<Area>& areas)
{
    for (std::size_t a = 0; a < areas.size(); ++a)
        for (std::size_t b = a + 1; b < areas.size(); ++b)
            if (areas[a].overlaps(areas[b]))
                return false;
    return true;
}

bool coversAll(const std::vector<Area>& outer, const std::vector<Area>& inner)
{
    return std::ranges::all_of(inner, [&](const Area& area) {
        long covered = 0;
        for (const Area& each : outer)
            covered += each.intersection(area).pixels();
        return covered == area.pixels();
    });
}

TEST(PixelAreas, BandsAroundAHoleAreApartAndLeaveOnlyTheHole)
{
    const Area outer{10, 20, 100, 50};
    for (const Area& hole : {Area{30, 30, 20, 10}, Area{0, 0, 40, 40}, Area{100, 60, 50, 50}, Area{200, 200, 5, 5},
                             Area{0, 0, 500, 500}, Area{10, 20, 100, 25}}) {
        const std::vector<Area> bands = outer.bandsAround(hole);
        EXPECT_TRUE(areApart(bands)) << hole.x << "," << hole.y;
        EXPECT_TRUE(coversAll({outer}, bands));
        EXPECT_TRUE(std::ranges::none_of(bands, [&](const Area& band) { return band.overlaps(hole); }));
        EXPECT_EQ(pixelsIn(bands), outer.pixels() - outer.intersection(hole).pixels()) << hole.x << "," << hole.y;
    }
}

// An empty area is what a piece live only in part leaves of an area that its live part misses: it is given no draw.
TEST(PixelAreas, OnlyAreasWithPixelsOverlap)
{
    const Area outer{10, 20, 100, 50};
    struct Case {
        Area other;
        bool overlaps;
    };
    for (const Case& each : {Case{{30, 30, 20, 10}, true}, Case{{100, 60, 50, 50}, true}, Case{{110, 20, 5, 5}, false},
                             Case{{30, 40, 20, 0}, false}, Case{{30, 0, 0, 100}, false}, Case{{0, 0, 0, 0}, false}}) {
        EXPECT_EQ(outer.overlaps(each.other), each.overlaps) << each.other.x << "," << each.other.y;
        EXPECT_EQ(each.other.overlaps(outer), each.overlaps) << each.other.x << "," << each.other.y;
    }
}

// At half the canvas's density: around takes in every pixel touched and one more each side, within only those wholly
// inside; both keep to the picture.
TEST(PixelAreas, CanvasRectanglesFallOnThePixelsAroundOrWithin)
{
    constexpr PixelGrid HALF{360, 640};
    struct Case {
        Rect canvas;
        Area around;
        Area within;
    };
    for (const Case& each : {
             Case{{{10, 10}, {20, 20}}, {4, 4, 7, 7}, {5, 5, 5, 5}},
             Case{{{11, 11}, {20.5f, 21}}, {4, 4, 8, 8}, {6, 6, 4, 4}},
             Case{{{-50, 1200}, {800, 1400}}, {0, 599, 360, 41}, {0, 600, 360, 40}},
             Case{{{100, 100}, {100.5f, 100.5f}}, {49, 49, 3, 3}, {50, 50, 0, 0}},
         }) {
        EXPECT_EQ(HALF.around(each.canvas), each.around) << each.canvas.min.x;
        EXPECT_EQ(HALF.within(each.canvas), each.within) << each.canvas.min.x;
    }
}

Damage damageOf(std::initializer_list<Rect> rects)
{
    Damage damage = Damage::none();
    for (const Rect& rect : rects)
        damage.add(rect);
    return damage;
}

/// A list of painter 1 with one piece, live or not, and its damage.
DrawList listOf(std::uint64_t sequence, const Damage& damage, const Damage& stillDamage, bool live = true)
{
    DrawList list;
    list.source = 1;
    list.sequence = sequence;
    list.pieces = {{.bounds = {{0, 0}, {10, 10}}, .live = live}};
    list.damage = damage;
    list.stillDamage = stillDamage;
    return list;
}

const Rect SMALL{{100, 100}, {140, 140}};

// The pictures hold a list only once it has been drawn: a first list, one after a plan that was not drawn, after
// forgetting or at another size is drawn whole, over nothing.
TEST(DrawPlans, AListIsDrawnInPartOnlyOverTheOneBeforeAtTheSameSize)
{
    DrawPlanner planner;
    const DrawList list = listOf(1, damageOf({SMALL}), damageOf({SMALL}), false);
    const auto drawn = [&](const PixelGrid& pixels, bool draws) {
        const DrawPlan plan = planner.plan(list, pixels);
        if (draws)
            planner.drew(list);
        return plan;
    };
    DrawPlan plan = drawn(PIXELS, true);
    EXPECT_TRUE(plan.drawsWhole());
    EXPECT_FALSE(plan.overLast);
    plan = drawn(PIXELS, false);
    EXPECT_EQ(plan.drawn, std::vector{PIXELS.around(SMALL)});
    EXPECT_TRUE(plan.overLast);
    EXPECT_TRUE(drawn(PIXELS, true).drawsWhole()) << "after a plan not drawn";
    EXPECT_FALSE(drawn(PIXELS, true).drawsWhole());
    planner.forget();
    EXPECT_TRUE(drawn(PIXELS, true).drawsWhole()) << "after forgetting";
    constexpr PixelGrid HALF{360, 640};
    plan = drawn(HALF, true);
    EXPECT_TRUE(plan.drawsWhole() && plan.drawn.front() == HALF.whole()) << "at another size";
    EXPECT_EQ(drawn(HALF, true).drawn, std::vector{HALF.around(SMALL)});
}

// The damage in pixels: rectangles close by are one area, those far apart stay apart, those that only touch on the
// canvas share no pixel, and most of the canvas is all of it.
TEST(DrawPlans, DamageIsDrawnInAreasApartThatCostLittleMoreThanItsPixels)
{
    struct Case {
        const char* what;
        Damage damage;
        std::size_t areas;
    };
    const std::vector<Case> cases{
        {"close by", damageOf({SMALL, {{145, 100}, {160, 140}}}), 1},
        {"far apart", damageOf({SMALL, {{500, 1000}, {540, 1040}}}), 2},
        {"touching", damageOf({{{0, 0}, {360, 100}}, {{360, 0}, {720, 40}}, {{360, 60}, {720, 100}}}), 3},
        {"most of it", damageOf({{{0, 0}, {720, 1000}}}), 1},
    };
    for (const Case& each : cases) {
        DrawPlanner planner;
        planner.plan(listOf(1, Damage(), Damage(), false), PIXELS);
        planner.drew(listOf(1, Damage(), Damage(), false));
        const DrawPlan plan = planner.plan(listOf(2, each.damage, each.damage, false), PIXELS);
        EXPECT_EQ(plan.drawn.size(), each.areas) << each.what;
        EXPECT_TRUE(areApart(plan.drawn)) << each.what;
        std::vector<Area> damaged;
        for (const Rect& rect : each.damage.rects())
            damaged.push_back(PIXELS.around(rect));
        EXPECT_TRUE(coversAll(plan.drawn, damaged)) << each.what;
    }
    DrawPlanner planner;
    planner.plan(listOf(1, Damage(), Damage(), false), PIXELS);
    planner.drew(listOf(1, Damage(), Damage(), false));
    EXPECT_TRUE(planner.plan(listOf(2, damageOf({{{0, 0}, {720, 1000}}}), Damage()), PIXELS).drawsWhole());
}

/// Plans and draws lists of one live piece from `sequence` on, with this damage and no change to what stands still,
/// until the picture of what stands still has nothing left to bring up to date. How many lists that took.
int catchUp(DrawPlanner& planner, std::uint64_t& sequence, const Damage& damage)
{
    constexpr int MOST_LISTS = 40;
    for (int lists = 1; lists <= MOST_LISTS; ++lists) {
        const DrawList list = listOf(++sequence, damage, Damage::none());
        const DrawPlan plan = planner.plan(list, PIXELS);
        EXPECT_TRUE(plan.layered);
        EXPECT_TRUE(areApart(plan.still));
        planner.drew(list);
        if (plan.still.empty())
            return lists;
    }
    return MOST_LISTS + 1;
}

// With live pieces, the damage is a copy of what stands still with the live pieces over it. That picture is brought
// up to date where a list copies from it and, a slice a list, everywhere else, until it is all up to date: then a
// whole damage (a screen sliding over one that stays) is drawn over it, bringing up to date only what stood still and
// changed. A list that does not follow the one before finds it all behind again.
TEST(DrawPlans, ThePictureOfWhatStandsStillCatchesUpAndThenServesAWholeDamage)
{
    DrawPlanner planner;
    std::uint64_t sequence = 1;
    const DrawList first = listOf(sequence, Damage(), Damage());
    EXPECT_FALSE(planner.plan(first, PIXELS).layered) << "nothing of it is held, so it would all be drawn twice";
    planner.drew(first);

    const DrawList next = listOf(++sequence, damageOf({SMALL}), Damage::none());
    const DrawPlan plan = planner.plan(next, PIXELS);
    EXPECT_TRUE(plan.layered);
    EXPECT_TRUE(coversAll(plan.still, plan.drawn)) << "what is copied is up to date";
    EXPECT_GT(pixelsIn(plan.still), pixelsIn(plan.drawn)) << "and a slice more";
    planner.drew(next);
    EXPECT_LE(catchUp(planner, sequence, damageOf({SMALL})), 17);

    const Rect changed{{300, 300}, {340, 320}};
    const DrawList sliding = listOf(++sequence, Damage(), damageOf({changed}));
    const DrawPlan over = planner.plan(sliding, PIXELS);
    EXPECT_TRUE(over.drawsWhole());
    EXPECT_TRUE(over.layered);
    EXPECT_EQ(over.still, std::vector{PIXELS.around(changed)});
    planner.drew(sliding);

    sequence += 1;
    const DrawList skipped = listOf(++sequence, Damage(), Damage::none());
    EXPECT_FALSE(planner.plan(skipped, PIXELS).layered) << "a list skipped";
    planner.drew(skipped);
    const DrawList afterSkipped = listOf(++sequence, damageOf({SMALL}), Damage::none());
    EXPECT_GT(pixelsIn(planner.plan(afterSkipped, PIXELS).still), pixelsIn({PIXELS.around(SMALL)}));
}

// Where what stands still changed over most of a large damage, everything is drawn once; over little of it, or in a
// small damage, what stands still is drawn into its own picture first. Nothing live, nothing layered.
TEST(DrawPlans, WhatStandsStillIsDrawnApartOnlyWhereThatCostsLess)
{
    const Rect large{{0, 0}, {720, 300}};
    const Rect part{{0, 0}, {720, 50}};
    struct Case {
        const char* what;
        Damage damage;
        Damage stillDamage;
        bool live;
        bool layered;
    };
    const std::vector<Case> cases{
        {"large, all of it still", damageOf({large}), damageOf({large}), true, false},
        {"large, a little still", damageOf({large}), damageOf({part}), true, true},
        {"small, all of it still", damageOf({SMALL}), damageOf({SMALL}), true, true},
        {"nothing live", damageOf({SMALL}), damageOf({SMALL}), false, false},
    };
    for (const Case& each : cases) {
        DrawPlanner planner;
        std::uint64_t sequence = 1;
        planner.plan(listOf(sequence, Damage(), Damage()), PIXELS);
        planner.drew(listOf(sequence, Damage(), Damage()));
        catchUp(planner, sequence, damageOf({SMALL}));
        const DrawPlan plan = planner.plan(listOf(++sequence, each.damage, each.stillDamage, each.live), PIXELS);
        EXPECT_EQ(plan.layered, each.layered) << each.what;
        EXPECT_EQ(plan.still.empty(), !each.layered) << each.what;
    }
}

using DrawGrounds = SceneTest;

Node& panelOn(Node& parent, const Anchors& anchors, Color color)
{
    Node& node = parent.addChild("Panel", anchors);
    node.add<Panel>(color);
    return node;
}

/// Paints the scene, plans the list over what the planner holds, and has it drawn.
DrawPlan planAndDraw(const Node& root, Painter& painter, DrawPlanner& planner,
                     const std::function<void(DrawList&)>& tamper = {})
{
    DrawList list = painter.paint(root, 1);
    if (tamper)
        tamper(list);
    DrawPlan plan = planner.plan(list, PIXELS);
    planner.drew(list);
    return plan;
}

/// Whether the area is what the rectangle covers whole, give or take the pixel of a fringe.
bool isAbout(const Area& area, const Rect& rect)
{
    return area.contains(PIXELS.within(rect.inset(1))) && PIXELS.within(rect.inset(-1)).contains(area);
}

// A screen's ground, painted first and opaque, needs nothing cleared beneath it; a live one, nothing copied beneath it.
TEST_F(DrawGrounds, AreTheOpaqueRectanglesThatCoverThePixelsWhole)
{
    const Node& ground = panelOn(sceneRoot(), {0, 0.2, 1, 0.9}, Color::hex(0xF8F2E4));
    Node& sliding = panelOn(sceneRoot(), {0.1, 0.1, 0.6, 0.5}, Color::hex(0x4F6D8F));
    panelOn(sliding, {0.2, 0.2, 0.4, 0.4}, WHITE_COLOR);
    Painter painter;
    DrawPlanner planner;
    const auto planned = [&] { return planAndDraw(sceneRoot(), painter, planner); };
    const DrawPlan still = planned();
    EXPECT_FALSE(still.layered);
    EXPECT_TRUE(isAbout(still.ground, ground.screenRect()));

    int layered = 0;
    for (int frame = 0; frame < 20; ++frame) {
        sliding.setPosition(sliding.position() + Vec2{1, 0});
        if (const DrawPlan plan = planned(); plan.layered) {
            ++layered;
            EXPECT_TRUE(isAbout(plan.ground, ground.screenRect())) << "it stands still";
            EXPECT_TRUE(isAbout(plan.liveGround, sliding.screenRect())) << "the largest live one";
        }
    }
    EXPECT_GT(layered, 10);
}

using SlidePlans = SceneTest;

/// Of a plan's first layer, its picture's areas drawn again, shown where they are on the canvas.
long redrawnPixels(const DrawPlan& plan)
{
    return pixelsIn(plan.layers.front().redrawn);
}

// A sliding screen's picture is drawn where it rests: as it moves, only what comes into view or changed is drawn into
// it, and it is copied where its ground is, the rest of it drawn over what lies beneath. A first list, one after
// forgetting or at another size, and one moved by a fraction of a pixel are drawn straight.
TEST_F(SlidePlans, ALayersPictureServesWhileItFollowsAtWholePixels)
{
    panelOn(sceneRoot(), {}, Color::hex(0xF8F2E4));
    Node& screen = panelOn(sceneRoot(), Anchors{}.shifted({0.5f, 0}), Color::hex(0xEFE3C8));
    Panel& spot = *panelOn(screen, {0.1, 0.1, 0.3, 0.3}, Color::hex(0xC4504C)).get<Panel>();
    screen.setSlideHome(Anchors{});
    Painter painter;
    DrawPlanner planner;
    const auto planned = [&](const PixelGrid& pixels, const std::function<void(DrawList&)>& tamper = {}) {
        DrawList list = painter.paint(sceneRoot(), static_cast<float>(pixels.width) / CANVAS_SIZE.x);
        if (tamper)
            tamper(list);
        DrawPlan plan = planner.plan(list, pixels);
        planner.drew(list);
        return plan;
    };
    const auto slide = [&](float share) { screen.setAnchors(screen.anchors().shifted({share, 0})); };
    EXPECT_FALSE(planned(PIXELS).slides) << "nothing kept";

    slide(-0.1234f);
    DrawPlan plan = planned(PIXELS);
    ASSERT_TRUE(plan.slides);
    EXPECT_EQ(plan.layers.front().x, 271) << "0.3766 of the canvas, to the nearest pixel";
    const Area shown{271, 0, 720 - 271, 1280};
    const DrawPlan::Slide& layer = plan.layers.front();
    EXPECT_TRUE(coversAll(layer.copied, {{272, 1, 720 - 273, 1278}})) << "its ground";
    std::vector<Area> all = layer.copied;
    all.insert(all.end(), layer.blended.begin(), layer.blended.end());
    EXPECT_TRUE(areApart(all));
    EXPECT_EQ(pixelsIn(all), pixelsIn(plan.drawn));
    EXPECT_NEAR(redrawnPixels(plan), shown.pixels(), 3 * 1280) << "all that is shown, at first";
    EXPECT_TRUE(std::ranges::none_of(plan.beneathShown, [&](const Area& area) {
        return area.overlaps({272, 1, 720 - 273, 1278});
    })) << "nothing beneath its ground";

    slide(-0.1f);
    plan = planned(PIXELS);
    ASSERT_TRUE(plan.slides);
    EXPECT_NEAR(redrawnPixels(plan), 72 * 1280, 3 * 1280) << "only what came into view";
    EXPECT_TRUE(plan.beneath.empty()) << "nothing beneath changed";

    spot.setColor(Color::hex(0x3C8C8A));
    slide(-0.1f);
    plan = planned(PIXELS);
    EXPECT_TRUE(coversAll(plan.layers.front().redrawn, {PIXELS.within({{72, 128}, {216, 384}})}))
        << "in its own place, where it changed";

    struct Case {
        const char* what;
        PixelGrid pixels;
        std::function<void(DrawList&)> tamper;
    };
    const std::vector<Case> straight{
        {"moved by a fraction", PIXELS, [](DrawList& list) { list.layers.front().offset.x += 0.4f; }},
        {"forgotten", PIXELS, [&](DrawList&) { planner.forget(); }},
        {"at another size", {360, 640}, {}},
    };
    for (const Case& each : straight) {
        slide(-0.05f);
        EXPECT_FALSE(planned(each.pixels, each.tamper).slides) << each.what;
    }
    slide(-0.05f);
    plan = planned({360, 640});
    ASSERT_TRUE(plan.slides);
    EXPECT_EQ(redrawnPixels(plan), pixelsIn(plan.layers.front().copied))
        << "all that is shown, after a list drawn straight";
}

// A slide's frame is shown straight from the pictures that would be copied into it, but where more than one makes it:
// the screen's fringe beyond its ground, and what is painted after it, are drawn straight, and only those.
TEST_F(SlidePlans, AFrameIsShownStraightFromItsPicturesButWhereMoreThanOneMakesIt)
{
    panelOn(sceneRoot(), {}, Color::hex(0xF8F2E4));
    Node& screen = panelOn(sceneRoot(), Anchors{}.shifted({0.5f, 0}), Color::hex(0xEFE3C8));
    screen.setSlideHome(Anchors{});
    const Node& band = panelOn(sceneRoot(), {0.1, 0.05, 0.9, 0.1}, Color::hex(0x2C3746));
    Painter painter;
    DrawPlanner planner;
    planAndDraw(sceneRoot(), painter, planner);
    screen.setAnchors(screen.anchors().shifted({-0.1234f, 0}));
    const DrawPlan plan = planAndDraw(sceneRoot(), painter, planner);
    ASSERT_TRUE(plan.slides);
    std::vector<Area> parts = plan.composed;
    std::ranges::copy(plan.beneathStraight, std::back_inserter(parts));
    std::ranges::copy(plan.layers.front().straight, std::back_inserter(parts));
    EXPECT_TRUE(areApart(parts));
    EXPECT_EQ(pixelsIn(parts), pixelsIn(plan.drawn)) << "all that is drawn";
    const int edge = plan.layers.front().x;
    EXPECT_TRUE(coversAll(plan.composed, {PIXELS.within(band.screenRect()), {edge, 0, 1, 1280}}));
    EXPECT_LT(pixelsIn(plan.composed), PIXELS.around(band.screenRect()).pixels() + 8 * 1280) << "only there";
}

/// Whether none of the areas meets the pixels that the rectangle covers whole.
bool missAll(const std::vector<Area>& areas, const Rect& rect)
{
    return std::ranges::none_of(areas, [&](const Area& area) { return area.overlaps(PIXELS.within(rect)); });
}

// A screen that starts to slide is first taken from the shown picture where it rested, but for where it changed and
// where something else was painted over it, which are drawn; and only from a picture that holds the list before.
TEST_F(SlidePlans, AScreenStartingToSlideIsTakenFromWhereItRested)
{
    panelOn(sceneRoot(), {}, Color::hex(0xF8F2E4));
    Node& screen = panelOn(sceneRoot(), {}, Color::hex(0xEFE3C8));
    Node& spot = panelOn(screen, {0.1, 0.1, 0.3, 0.3}, Color::hex(0xC4504C));
    const Node& over = panelOn(sceneRoot(), {0.6, 0.6, 0.8, 0.8}, Color::hex(0x2C3746));
    const Rect changed = spot.screenRect();
    Painter painter;
    DrawPlanner planner;
    const auto planned = [&](const std::function<void(DrawList&)>& tamper = {}) {
        return planAndDraw(sceneRoot(), painter, planner, tamper);
    };
    const auto startSliding = [&](const std::function<void(DrawList&)>& tamper = {}) {
        screen.setSlideHome(std::nullopt);
        screen.setAnchors({});
        planned();
        screen.setSlideHome(Anchors{});
        spot.get<Panel>()->setColor(Color::hex(0x3C8C8A));
        screen.setAnchors(Anchors{}.shifted({0.1f, 0}));
        return planned(tamper);
    };
    planned();

    DrawPlan plan = startSliding();
    ASSERT_TRUE(plan.slides);
    const DrawPlan::Slide& layer = plan.layers.front();
    EXPECT_TRUE(areApart(layer.fromShown));
    EXPECT_TRUE(missAll(layer.fromShown, changed)) << "it changed";
    EXPECT_TRUE(missAll(layer.fromShown, over.screenRect())) << "painted over it";
    EXPECT_GT(pixelsIn(layer.fromShown), PIXELS.whole().pixels() * 9 / 10);
    std::vector<Area> made = layer.fromShown;
    std::ranges::copy(layer.redrawn, std::back_inserter(made));
    std::vector<Area> copied;
    for (const Area& area : layer.copied)
        copied.push_back({area.x - layer.x, area.y - layer.y, area.width, area.height});
    EXPECT_TRUE(coversAll(made, copied)) << "all that is shown";
    EXPECT_LT(pixelsIn(layer.redrawn),
              2 * (PIXELS.around(changed).pixels() + PIXELS.around(over.screenRect()).pixels()))
        << "only what changed or lay beneath another";
    screen.setAnchors(Anchors{}.shifted({0.2f, 0}));
    plan = planned();
    EXPECT_TRUE(plan.layers.front().fromShown.empty()) << "kept since";
    EXPECT_TRUE(plan.layers.front().redrawn.empty());

    const std::vector<std::pair<const char*, std::function<void(DrawList&)>>> notTaken{
        {"after a list that was not drawn", [](DrawList& list) { ++list.sequence; }},
        {"not matched with the list before", [](DrawList& list) { list.layers.front().againstCanvas = false; }},
        {"forgotten", [&](DrawList&) { planner.forget(); }},
    };
    for (const auto& [what, tamper] : notTaken) {
        plan = startSliding(tamper);
        EXPECT_TRUE(!plan.slides || plan.layers.front().fromShown.empty()) << what;
    }
}

// What lies beneath a screen that starts to slide in is taken from the shown picture too, but where it changed: also
// where the screen covers it at first, as it is seen once the screen slides back.
TEST_F(SlidePlans, WhatLiesBeneathAScreenStartingToSlideInIsTakenFromTheShownPicture)
{
    panelOn(sceneRoot(), {}, Color::hex(0xF8F2E4));
    Panel& pulse = *panelOn(sceneRoot(), {0.4, 0.4, 0.7, 0.6}, Color::hex(0xC4504C)).get<Panel>();
    const Rect changed = pulse.node().screenRect();
    Painter painter;
    DrawPlanner planner;
    const auto planned = [&] { return planAndDraw(sceneRoot(), painter, planner); };
    planned();
    Node& screen = panelOn(sceneRoot(), Anchors{}.shifted({0.5f, 0}), Color::hex(0xEFE3C8));
    screen.setSlideHome(Anchors{});
    pulse.setColor(Color::hex(0x3C8C8A));
    const DrawPlan plan = planned();
    ASSERT_TRUE(plan.slides);
    EXPECT_TRUE(areApart(plan.beneathFromShown));
    EXPECT_TRUE(missAll(plan.beneathFromShown, changed));
    EXPECT_GT(pixelsIn(plan.beneathFromShown), PIXELS.whole().pixels() * 4 / 5) << "under the screen too";
    EXPECT_TRUE(plan.layers.front().fromShown.empty()) << "the screen was not shown";
    std::vector<Area> shownChanged;
    for (const Area& area : plan.beneathShown)
        if (const Area both = area.intersection(PIXELS.within(changed)); !both.isEmpty())
            shownChanged.push_back(both);
    EXPECT_FALSE(shownChanged.empty());
    EXPECT_TRUE(coversAll(plan.beneath, shownChanged)) << "drawn where it changed and is shown";
}

} // namespace
} // namespace bristlow
