/*
 * Builds Mr. Bristlow as a tree of nodes and connects the controllers that move him. Positions are
 * written in the coordinates of his pictures and turned into anchors relative to the parent piece,
 * so he scales as a whole. The controllers sit on his root node, while the nodes they move lie
 * deeper, nested so that separate movements can add up. CharacterBuilder creates the main
 * components as it is constructed; build then links them and adds body and head, and the add
 * methods fill in the handles for the parts they make.
 */
#include "character/bristlow_character.h"

#include "character/moustache/hair_strip.h"
#include "character/outfit/bristlow_character_customizer.h"
#include "character/outfit/outfit.h"
#include "character/rig/eyelid.h"
#include "engine/scene/templates.h"
#include "grid/primitives/ui_bezier_curve.h"
#include "grid/primitives/ui_spiral.h"

#include <cctype>

namespace bristlow {

namespace {

/// A rectangle in the coordinates that all the character's SVGs share: from the middle of the head, y down.
/// A picture's box is its viewBox.
struct Box {
    float left;
    float top;
    float width;
    float height;

    static constexpr Box around(Vec2 center, Vec2 size)
    {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }
    // Anchors count upwards while the pictures' y runs down, hence the subtraction from 1. NECK in
    // HEAD gives x = 140 / 280 = 0.5 and y = 1 - 300 / 326, about 0.08, just above the head's
    // lower edge.
    constexpr Vec2 fractionsOf(Vec2 point) const { return {(point.x - left) / width, 1 - (point.y - top) / height}; }
};

// Its 440 by 540 must agree with BristlowCharacter::ASPECT_RATIO, or the boxes inside it are
// stretched. Its lower edge, -250 + 540 = 290, is also the body's, 140 + 150, which is why he
// stands on the bottom of his node.
constexpr Box FIGURE{-220, -250, 440, 540};
constexpr Box BODY{-152, 140, 304, 150};
constexpr Box HEAD{-140, -140, 280, 326};
constexpr Box HAIR{-100, -144, 200, 92};
constexpr Box SIDEBURNS{-122, -80, 244, 128};
constexpr Box HAT{-156, -246, 292, 180};
constexpr Box EYE_PIECE{2, -30, 100, 212};
constexpr Box NOSE{-20, 42, 40, 34};
constexpr Box MOUTH{-52, 108, 104, 66};
constexpr Vec2 NECK{0, 160};
constexpr Vec2 HAT_BRIM{-8, -86};
constexpr Vec2 MOUTH_MIDDLE{0, 136};
constexpr Vec2 MOUTH_MINIMIZED{0.6f, 0.35f};

constexpr Vec2 BETWEEN_EYES{0, 10};
constexpr Vec2 EYE_BOX_SIZE{168, 64};
// The eye box hangs in a parent of just this size, so moving its anchors by a whole unit shifts it
// by only 16 across or 12 up or down.
constexpr Vec2 EYE_BOX_TRAVEL{16, 12};
constexpr Vec2 LEFT_EYE{-42, 10};
constexpr Vec2 RIGHT_EYE{42, 10};
constexpr Vec2 EYE_SIZE{58, 58};
constexpr Vec2 EYEBALL_SIZE{28, 28};
constexpr Vec2 LEFT_EYEBROW{-43, -33};
/// Arched over the eye piece.
constexpr Vec2 RIGHT_EYEBROW{43, -39};
constexpr Vec2 EYEBROW_SIZE{60, 24};
constexpr float EYEBROW_TRAVEL = 22;

constexpr Vec2 MOUSTACHE_ROOT{0, 86};
constexpr Vec2 MOUSTACHE_TRAVEL{18, 10};
constexpr Vec2 BAND_SIZE{132, 210};
/// A band droops by half its height; this lifts its tip back to the level of the mouth.
constexpr float BAND_LIFT_DEGREES = 25;
constexpr float CURL_RADIUS = 42;
/// A band stops just short of its tip.
constexpr float CURL_OVERLAP = 3;
constexpr int CURL_STEP_DEGREES = 6;
// In picture units. Each strip gets it as a fraction of its node's width, 2 / 132 for a band and 2
// / 84 for a curl, so that the edge comes out equally wide on both.
constexpr float PALE_HAIR_EDGE = 2;
/// Fewer and bolder turns than the default, which blur at his size in the game.
constexpr MoustacheCurlStyle CURL{.spiralEndAngle = 990,
                                  .spiralStartAngle = 90,
                                  .minStartAngleForMaxEndStrokeWidth = 940,
                                  .maxStartStrokeWidth = 0.22f,
                                  .maxEndStrokeWidth = 0.09f};

/// A node with its box, so that children can be placed in the pictures' coordinates.
struct Piece {
    Node& node;
    Box box;

    // Passes the lower left corner first and the upper right second. A child may reach beyond its
    // parent: EYE_PIECE in the right eye's container runs across from (2 - 13) / 58, about -0.19,
    // to (102 - 13) / 58, about 1.53.
    Piece add(std::string name, const Box& child) const
    {
        const Anchors anchors{box.fractionsOf({child.left, child.top + child.height}),
                              box.fractionsOf({child.left + child.width, child.top})};
        return {node.addChild(std::move(name), anchors), child};
    }
    // The child keeps this piece's box, so the same coordinates go on working inside it.
    Piece add(std::string name) const { return {node.addChild(std::move(name)), box}; }
    Piece turningOn(Vec2 point) const { return {node.setPivot(box.fractionsOf(point)), box}; }
    Image& show(const std::string& picture) const { return node.add<Image>("character/" + picture); }
};

class CharacterBuilder {
public:
    explicit CharacterBuilder(Node& container) : root_(container.addChild("MrBristlow").setPivot({0.5, 0})) {}

    Node& build(float moustachePercentage)
    {
        character_.face = face_;
        character_.mood = mood_;
        character_.moustache = moustache_;
        character_.dance = dance_;
        mood_.faceAnimationsController = dance_.faceAnimationsController = face_;
        outfit_.characterAnimationController = mood_;
        moustache_.initialPercentage = moustachePercentage;
        dance_.mrBristlow = root_;

        const Piece figure{root_.addChild("Figure").setPivot({0.5, 0}).setAspectRatio(BristlowCharacter::ASPECT_RATIO),
                           FIGURE};
        dance_.body = figure.add("Body", BODY).node;
        outfit_.dressImage = dance_.body->add<Image>(DressSVGAssets::ORIGINAL_RED_BLUE_YELLOW_TIE_DRESS_ASSET);
        addHead(figure.add("Egghead", HEAD).turningOn(NECK));
        return root_;
    }

private:
    void addHead(const Piece& head)
    {
        character_.egghead = dance_.eggheadComplete = head.node;
        dance_.eggheadBackground = head.add("Skin").show("head").node();
        dyeAsHair(head.add("Hair", HAIR).show("hair"));
        dyeAsHair(head.add("Sideburns", SIDEBURNS).show("sideburns"));
        addMouths(head);
        addEyes(head.add("EyeBoxTravel", Box::around(BETWEEN_EYES, EYE_BOX_TRAVEL)));
        addMoustache(head.add("MoustacheTravel", Box::around(MOUSTACHE_ROOT, MOUSTACHE_TRAVEL)));
        addHat(head.add("HatContainer", HAT));
    }

    // Lays one picture per expression into the same box. The file name is the enumerator in lower
    // case, so NORMAL_GRIN shows mouths/normal_grin, and a new expression needs a picture named
    // likewise.
    void addMouths(const Piece& head)
    {
        auto& mouths = root_.add<MouthAnimationController>();
        for (const auto type : EnumHelper::getAllEnumValues<MouthExpressionType>()) {
            std::string name = EnumHelper::getEnumNameAsString(type);
            for (char& letter : name)
                letter = static_cast<char>(std::tolower(letter));
            Image& mouth = head.add(name, MOUTH).turningOn(MOUTH_MIDDLE).show("mouths/" + name);
            mouths.allContainers.push_back({type, mouth.node(), MOUTH_MINIMIZED});
        }
        // Looked up only after the loop, which fills allContainers.
        mouths.currentShowingContainer = mouths.getMouthContainerOfType(MouthExpressionType::NORMAL_GRIN);
        face_.mouthAnimationController = mouths;
    }

    // Nests the eyes so that movements add up: the eye box carries both containers and the
    // eyebrows, a container carries an eye with its lid, and an eye carries its eyeball.
    void addEyes(const Piece& travel)
    {
        const Piece eyeBox = travel.add("EyeBox", Box::around(BETWEEN_EYES, EYE_BOX_SIZE));
        face_.eyeBoxMovementAnimationController = root_.add<EyeboxMovementController>();
        face_.eyeBoxMovementAnimationController->eyeboxContainer = eyeBox.node;

        const Piece left = eyeBox.add("LeftEyeContainer", Box::around(LEFT_EYE, EYE_SIZE));
        const Piece right = eyeBox.add("RightEyeContainer", Box::around(RIGHT_EYE, EYE_SIZE));
        auto& containers = root_.add<IndividualEyeMovementController>();
        containers.leftEyeContainer = left.node;
        containers.rightEyeContainer = right.node;
        face_.individualEyeMovementController = containers;

        auto& eyeballs = root_.add<EyeballMovementController>();
        eyeballs.leftEyeBall = addEye(left, "LeftEye", LEFT_EYE);
        eyeballs.rightEyeBall = addEye(right, "RightEye", RIGHT_EYE);
        face_.eyeballMovementController = eyeballs;

        auto& eyes = root_.add<IndividualEyeAnimationController>();
        // An eyeball's parent is the eye's own picture node, not the container, so the lid beside
        // it is left out of what this controller holds.
        eyes.leftEye = eyeballs.leftEyeBall->node().parent();
        eyes.rightEye = eyeballs.rightEyeBall->node().parent();
        face_.eyeScalingAnimationController = eyes;
        character_.eyePiece = right.add("EyePiece", EYE_PIECE).show("eye_piece").node();

        auto& eyebrows = root_.add<EyebrowAnimationController>();
        eyebrows.leftEyebrow = addEyebrow(eyeBox, "LeftEyebrow", LEFT_EYEBROW);
        eyebrows.rightEyebrow = addEyebrow(eyeBox, "RightEyebrow", RIGHT_EYEBROW);
        face_.eyebrowAnimationController = eyebrows;
    }

    static EyeballRectTransform& addEye(const Piece& container, std::string name, Vec2 center)
    {
        const Piece eye = container.add(std::move(name));
        eye.show("eye");
        container.add("Eyelid").show("eyelid").node().add<Eyelid>(eye.node);
        return eye.add("Eyeball", Box::around(center, EYEBALL_SIZE)).show("eyeball").node().add<EyeballRectTransform>();
    }

    /// What moves is a thin strip that carries the picture. Its top rests half-way up, where looking ahead puts it.
    Node& addEyebrow(const Piece& eyeBox, const std::string& name, Vec2 center)
    {
        // For the left eyebrow the travel runs from -44 to -22 and the strip from -33 to -31, so
        // the strip's top sits at fraction 0.5. The picture, 24 high on a strip of 2, spans the
        // strip's fractions -5 to 7.
        const Piece travel = eyeBox.add(name + "Travel", Box::around(center, {EYEBROW_SIZE.x, EYEBROW_TRAVEL}));
        const Piece strip = travel.add(name, {travel.box.left, center.y, EYEBROW_SIZE.x, 2});
        dyeAsHair(strip.add("Picture", Box::around(center, EYEBROW_SIZE)).show("eyebrow"));
        return strip.node;
    }

    void addMoustache(const Piece& travel)
    {
        const Piece moustache = travel.add("Moustache", Box::around(MOUSTACHE_ROOT, {2 * BAND_SIZE.x, BAND_SIZE.y}));
        face_.moustacheMovementAnimationController = root_.add<MoustacheMovementController>();
        face_.moustacheMovementAnimationController->moustacheContainer = moustache.node;
        moustache_.containerRectangle = moustache.node;
        moustache_.curlStyle = CURL;

        const Piece left = moustache.add("LeftHandle");
        const Piece right = moustache.add("RightHandle");
        auto& handles = root_.add<MoustacheHandlesRotationController>();
        handles.leftMoustacheHandle = left.node;
        handles.rightMoustacheHandle = right.node;
        face_.moustacheHandlesRotationAnimationController = handles;

        // The left half is built like the right one and flipped here. The flip has a node of its
        // own so that the handle, which the controller turns, keeps its normal scale.
        const Piece mirror = left.add("Mirror");
        mirror.node.setScale({-1, 1});
        moustache_.drawScriptLeft = addBand(mirror);
        moustache_.drawScriptRight = addBand(right);
        moustache_.spiralLeft = addCurl(moustache_.drawScriptLeft->node());
        moustache_.spiralRight = addCurl(moustache_.drawScriptRight->node());
        // The nose travels with the moustache, which makes a glance read as a turn of the head.
        moustache.add("Nose", NOSE).show("nose");
    }

    UIBezierCurve& addBand(const Piece& half)
    {
        // Covers the right half of the moustache and turns about the middle of its inner edge,
        // which is MOUSTACHE_ROOT.
        Node& band = half.node.addChild("Band", {0.5, 0, 1, 1}).setPivot({0, 0.5}).setRotation(BAND_LIFT_DEGREES);
        return dyeAsHair(band.add<HairStrip<UIBezierCurve>>(PALE_HAIR_EDGE / BAND_SIZE.x));
    }

    /// A spiral sets out from the bottom of its square, leftwards: mirrored, it carries on from the band's tip.
    UISpiral& addCurl(Node& band)
    {
        // Coordinates start at the band's own upper left corner here, not at the middle of the
        // head. The curl's centre comes to (129, 168), so its square of 84 ends at 210, level with
        // the band's lower edge.
        const Piece bandPiece{band, {0, 0, BAND_SIZE.x, BAND_SIZE.y}};
        const Vec2 center = BAND_SIZE - Vec2{CURL_OVERLAP, CURL_RADIUS};
        Node& curl = bandPiece.add("Curl", Box::around(center, {2 * CURL_RADIUS, 2 * CURL_RADIUS})).node;
        auto& spiral = curl.setScale({-1, 1}).add<HairStrip<UISpiral>>(PALE_HAIR_EDGE / (2 * CURL_RADIUS));
        spiral.setEndAngle(static_cast<int>(CURL.spiralEndAngle));
        // Reads the end angle back, so it must follow setEndAngle. With both at 990 the curl spans
        // nothing until its start is moved.
        spiral.setStartAngle(spiral.endAngle());
        spiral.setFixedBorderStrokeWidth(0);
        spiral.setDegreeIncrements(CURL_STEP_DEGREES);
        spiral.setTaperAtStart(true);
        return dyeAsHair(spiral);
    }

    void addHat(const Piece& container)
    {
        character_.hatContainer = container.node;
        // Nested nodes keep the movers apart: the container is for entrances, this one turns about
        // the brim for the shakes, and the one inside belongs to the outfit.
        const Piece shaken = container.add("Hat").turningOn(HAT_BRIM);
        mood_.hatAnimationController = root_.add<HatAnimationController>();
        mood_.hatAnimationController->hat = shaken.node;

        const Piece fitted = shaken.add("HatImage");
        outfit_.hatImageContainerRectangle = fitted.node;
        outfit_.hatImage = fitted.node.add<Image>(HatSVGAssets::ORIGINAL_LINING_HAT_ASSET);
        outfit_.hatLiningObject = fitted.add("HatLining").show("hat_lining").node();
    }

    /// Hair is drawn in white and tinted by the outfit.
    template <class T>
    T& dyeAsHair(T& graphic)
    {
        // The outfit holds what is listed here: hair, sideburns, eyebrows, bands and curls. A hair
        // graphic that skips this call stays white.
        graphic.setColor(CharacterHairColor::ORIGINAL_DARK_BLUE);
        outfit_.hairGraphics.emplace_back(graphic);
        return graphic;
    }

    // Must stay the first member: the components below are initialised in the order of their
    // declaration, and each is added to this node.
    Node& root_;
    FaceAnimations& face_ = root_.add<FaceAnimations>();
    BristlowCharacterOverallAnimationController& mood_ = root_.add<BristlowCharacterOverallAnimationController>();
    MoustacheDrawAnimation& moustache_ = root_.add<MoustacheDrawAnimation>();
    BristlowDanceAnimation& dance_ = root_.add<BristlowDanceAnimation>();
    BristlowCharacterCustomizer& outfit_ = root_.add<BristlowCharacterCustomizer>();
    BristlowCharacter& character_ = root_.add<BristlowCharacter>();
};

} // namespace

BristlowCharacter& buildBristlowCharacter(Node& container, float moustachePercentage)
{
    // The builder is called with just the parent, so the percentage is captured. The root that it
    // returns carries the BristlowCharacter that get fetches.
    const auto build = [=](Node& parent) -> Node& { return CharacterBuilder(parent).build(moustachePercentage); };
    return *instantiate(build, container).get<BristlowCharacter>();
}

} // namespace bristlow
