#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "platform/graphics/picture_cache.h"
#include "platform/graphics/picture_worker.h"
#include "platform/graphics/rsvg_pictures.h"
#include "support/rescue.h"
#include "workbench/temporary_folder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

namespace bristlow {
namespace {

namespace fs = std::filesystem;

// Given to logged().connect along with the slot. Each test declares it after the vector that its
// slot fills, so it is destroyed before that vector.
struct Listening : Trackable {};

/// Draws in this process, and counts how often it is asked to.
class CountedPictures : public Pictures {
public:
    std::optional<Vec2> sizeOf(const fs::path& svg) override
    {
        // Counted before the drawer answers, so a request that fails counts too.
        ++sizes;
        return drawer_->sizeOf(svg);
    }
    Bitmap rasterize(const fs::path& svg, int width, int height) override
    {
        ++drawn;
        return drawer_->rasterize(svg, width, height);
    }
    void save(const Bitmap&, const fs::path&) override {}

    int sizes = 0;
    int drawn = 0;

private:
    std::shared_ptr<Pictures> drawer_ = makeRsvgPictures();
};

struct Cache {
    // Must stay above pictures: members are initialised in this order, and the factory passed for
    // pictures copies this pointer.
    std::shared_ptr<CountedPictures> drawer = std::make_shared<CountedPictures>();
    std::shared_ptr<Pictures> pictures;

    // The factory hands out the very drawer the test can see, so its counts show what this cache
    // could not read from the folder. The factory shares ownership, so the drawer lives as long as
    // the cache needs it.
    Cache(const fs::path& folder, std::string version = "1")
        : pictures(makePictureCache(folder, std::move(version), [drawer = drawer] { return drawer; }))
    {
    }
};

/// Draws in this process, and notes what; on any thread but the one that made it, only once let go.
class HeldPictures : public Pictures {
public:
    // Neither held nor noted, so questions about sizes do not show up in drawn().
    std::optional<Vec2> sizeOf(const fs::path& svg) override { return here_->sizeOf(svg); }
    Bitmap rasterize(const fs::path& svg, int width, int height) override
    {
        // Kept until the drawing is done, so drawings run one at a time. Whoever sees a picture in
        // drawn_ under this lock can rely on its drawing having ended.
        std::unique_lock lock(mutex_);
        if (std::this_thread::get_id() != maker_) {
            // Counts arrivals from other threads and never goes down, not even once they are let
            // go.
            ++held_;
            changed_.notify_all();
            // Waiting gives up the mutex, so the maker's thread can still draw while others are
            // held.
            changed_.wait(lock, [this] { return free_; });
        }
        // Noted before drawing, as in "laugh 41x26", so a picture that fails to draw would be
        // listed as well.
        drawn_.push_back(fmt::format("{} {}x{}", svg.stem().string(), width, height));
        changed_.notify_all();
        return here_->rasterize(svg, width, height);
    }
    void save(const Bitmap&, const fs::path&) override {}

    void letGo()
    {
        // The flag changes under the lock, so a thread about to wait cannot miss it. It stays set,
        // and later callers pass straight through.
        const std::lock_guard lock(mutex_);
        free_ = true;
        changed_.notify_all();
    }

    /// False where it took longer than a healthy machine ever would.
    bool awaitHeld(int times)
    {
        std::unique_lock lock(mutex_);
        // Returns what the condition says at the end, so a timeout gives false rather than
        // blocking the test for good.
        return changed_.wait_for(lock, std::chrono::seconds(5), [&] { return held_ >= times; });
    }

    bool awaitDrawn(std::size_t pictures)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(5), [&] { return drawn_.size() >= pictures; });
    }

    std::vector<std::string> drawn()
    {
        // Returns a copy, since another thread may add to the list as soon as the lock is gone.
        const std::lock_guard lock(mutex_);
        return drawn_;
    }

private:
    std::shared_ptr<Pictures> here_ = makeRsvgPictures();
    // Taken at construction, so the object has to be made on the thread whose drawings must not be
    // held.
    const std::thread::id maker_ = std::this_thread::get_id();
    std::mutex mutex_;
    std::condition_variable changed_;
    int held_ = 0;
    bool free_ = false;
    std::vector<std::string> drawn_;
};

/// Three of the character's mouths, which share one natural size, and a picture of another.
struct Expressions {
    // Declared before folder, whose initialiser asks it for its path.
    TemporaryFolder sources;
    fs::path folder = sources.path() / "expressions";

    Expressions()
    {
        fs::create_directory(folder);
        // Only the last part of each name is kept, so "character/mouths/laugh" becomes laugh.svg
        // and all four land side by side in one folder.
        for (const char* picture :
             {"character/mouths/big_grin", "character/mouths/laugh", "character/mouths/wow", "grid/tick"})
            fs::copy_file(assetPath(fmt::format("images/{}.svg", picture)),
                          folder / fs::path(picture).filename().concat(".svg"));
    }

    fs::path operator/(const char* name) const { return folder / name; }
};

std::vector<fs::path> shippedPictures()
{
    std::vector<fs::path> svgs;
    for (const auto& entry : fs::recursive_directory_iterator(assetPath("images")))
        if (entry.path().extension() == ".svg")
            svgs.push_back(entry.path());
    return svgs;
}

/// Sides as the game asks for them, at a small window's density up to a large screen's.
std::vector<std::pair<int, int>> sidesAtDensities(Vec2 natural)
{
    // Sides round up: 9 gives 4 at 0.35 and 23 at 2.5. The lower bound of 1 matters only for a
    // natural side of zero.
    std::vector<std::pair<int, int>> sides;
    for (const float density : {0.35f, 0.7f, 1.f, 1.6f, 2.5f})
        sides.emplace_back(std::max(1, static_cast<int>(std::ceil(natural.x * density))),
                           std::max(1, static_cast<int>(std::ceil(natural.y * density))));
    return sides;
}

// Lists the folder completely before returning. Callers remove, rename and add entries as they go
// through the list, and a live directory iterator need not show such changes consistently.
std::vector<fs::path> entriesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.push_back(entry.path());
    return files;
}

TEST(PictureCache, GivesEveryShippedPictureByteForByteAsDrawnInTheGame)
{
    const TemporaryFolder folder;
    const auto here = makeRsvgPictures();
    // The first start draws in the child the game finds beside its program, the next reads what that one kept.
    ASSERT_EQ(picturesProgram(), fs::path(PICTURES_PROGRAM));
    // Connected before the caches are made, so a line logged while they start is caught too.
    std::vector<std::string> lines;
    const Listening listening;
    logged().connect(listening, [&](LogLevel, const std::string& line) { lines.push_back(line); });
    const auto first = makePictureCache(folder.path(), "1", [] { return makeWorkerPictures(picturesProgram()); });
    // Opened on the same folder before anything is drawn, so it has to find entries that are
    // written later.
    Cache next(folder.path());

    const auto svgs = shippedPictures();
    // Without this, an empty or misplaced picture folder would pass with nothing compared.
    ASSERT_GE(svgs.size(), 30u);
    for (const fs::path& svg : svgs) {
        SCOPED_TRACE(svg.string());
        const auto natural = here->sizeOf(svg);
        ASSERT_TRUE(natural);
        EXPECT_EQ(first->sizeOf(svg), natural);
        EXPECT_EQ(next.pictures->sizeOf(svg), natural);
        for (const auto& [width, height] : sidesAtDensities(*natural)) {
            const Bitmap drawn = here->rasterize(svg, width, height);
            // Has to come before the read below: this call puts the picture into the folder, and
            // the other cache would otherwise draw it itself and spoil the count of zero at the
            // end.
            const Bitmap cold = first->rasterize(svg, width, height);
            const Bitmap kept = next.pictures->rasterize(svg, width, height);
            EXPECT_EQ(cold.width, width);
            EXPECT_EQ(kept.height, height);
            EXPECT_TRUE(cold.pixels == drawn.pixels) << width << "x" << height << " from the child";
            EXPECT_TRUE(kept.pixels == drawn.pixels) << width << "x" << height << " from the cache";
        }
    }
    // The second cache answered every size and every bitmap without its drawer.
    EXPECT_EQ(next.drawer->sizes + next.drawer->drawn, 0);
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::HasSubstr("own process")))) << "the child did not serve";
}

TEST(PictureCache, DrawsAheadWhatTakesThePlaceOfAPictureDrawn)
{
    const Expressions expressions;
    const TemporaryFolder folder;
    // Made on the test's thread, so only drawings made ahead on another thread can be held.
    const auto held = std::make_shared<HeldPictures>();
    // However the folder is written.
    const auto first = makePictureCache(folder.path(), "1", [held] { return held; },
                                        {{{expressions.sources.path() / "expressions/"}}});
    held->letGo();

    // With the rest of its frame's pictures, which are drawn first.
    first->rasterize(expressions / "laugh.svg", 41, 26);
    first->rasterize(expressions / "tick.svg", 30, 30);
    // Two pictures asked for and two drawn ahead: big_grin and wow, at the sides laugh was shown
    // at.
    ASSERT_TRUE(held->awaitDrawn(4));
    // Not at sides it did not show at, nor pictures of another size or folder.
    first->rasterize(expressions / "wow.svg", 41, 26);
    // The same sides, but from outside the group's folder, so it is drawn for itself and brings no
    // others along.
    first->rasterize(assetPath("images/character/mouths/angry.svg"), 41, 26);
    EXPECT_THAT(held->drawn(),
                testing::ElementsAre("laugh 41x26", "tick 30x30", "big_grin 41x26", "wow 41x26", "angry 41x26"));

    Cache next(folder.path());
    const auto here = makeRsvgPictures();
    for (const char* name : {"big_grin.svg", "wow.svg"})
        EXPECT_TRUE(next.pictures->rasterize(expressions / name, 41, 26).pixels ==
                    here->rasterize(expressions / name, 41, 26).pixels)
            << name;
    // Shows that the pictures drawn ahead were also kept, since this cache has a drawer of its own
    // that was never needed.
    EXPECT_EQ(next.drawer->drawn, 0);
    // These sides were drawn only for the mouths, and the ones below for no picture at all, so
    // each call costs one drawing.
    next.pictures->rasterize(expressions / "tick.svg", 41, 26);
    next.pictures->rasterize(expressions / "wow.svg", 81, 51);
    EXPECT_EQ(next.drawer->drawn, 2) << "only at the sides drawn, and of their natural size";
}

TEST(PictureCache, DrawsAheadAGroupAtHalfTheSidesTooAndPassesOverWhatItCannotDraw)
{
    const Expressions expressions;
    // Cut off inside its first tag, so it cannot be parsed, while missing.svg does not exist at
    // all.
    std::ofstream(expressions / "broken.svg") << "<svg";
    const TemporaryFolder folder;
    const auto held = std::make_shared<HeldPictures>();
    // The "." in the last path spells the folder differently, yet the plain path must find the
    // same entry below.
    const PicturesAlike growing{.pictures = {expressions / "laugh.svg", expressions / "broken.svg",
                                             expressions / "missing.svg", expressions.folder / "." / "wow.svg"},
                                .growInFromHalf = true};
    const auto first = makePictureCache(folder.path(), "1", [held] { return held; }, {growing});
    held->letGo();

    first->rasterize(expressions / "laugh.svg", 41, 26);
    ASSERT_TRUE(held->awaitDrawn(4));
    // Not big_grin, which shares their size but not their group.
    EXPECT_THAT(held->drawn(), testing::ElementsAre("laugh 41x26", "wow 41x26", "laugh 21x13", "wow 21x13"));

    Cache next(folder.path());
    const auto here = makeRsvgPictures();
    for (const char* name : {"laugh.svg", "wow.svg"})
        for (const auto& [width, height] : {std::pair(41, 26), std::pair(21, 13)})
            EXPECT_TRUE(next.pictures->rasterize(expressions / name, width, height).pixels ==
                        here->rasterize(expressions / name, width, height).pixels)
                << name << " " << width << "x" << height;
    EXPECT_EQ(next.drawer->drawn, 0);
}

TEST(PictureCache, DrawingAheadHoldsUpNoFrameAndIsLeftAtTheEnd)
{
    const Expressions expressions;
    const TemporaryFolder folder;
    // This temporary cache leaves tick in the folder, so the held one can read it without drawing.
    Cache(folder.path()).pictures->rasterize(expressions / "tick.svg", 30, 30);
    const auto held = std::make_shared<HeldPictures>();
    auto cache = makePictureCache(folder.path(), "1", [held] { return held; }, {{{expressions.folder}}});
    // If the test's thread gets stuck behind the held drawing, this lets it go after five seconds.
    const Rescue rescue(
        std::chrono::seconds(5), std::chrono::milliseconds(100),
        [held] {
            held->letGo();
            return true;
        },
        "a frame waited for what is drawn ahead");

    // Drawn on the test's own thread, which is never held, so it returns although nothing has been
    // let go.
    const Bitmap laugh = cache->rasterize(expressions / "laugh.svg", 41, 26);
    EXPECT_TRUE(laugh.pixels == makeRsvgPictures()->rasterize(expressions / "laugh.svg", 41, 26).pixels);
    // Makes sure big_grin is really being drawn on the other thread before the test goes on.
    ASSERT_TRUE(held->awaitHeld(1));
    // What is kept is read while the others are being drawn.
    EXPECT_EQ(cache->rasterize(expressions / "tick.svg", 30, 30).width, 30);

    // The game ends while one is being drawn: it is finished, the last is left.
    std::thread letGo([held] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        held->letGo();
    });
    cache.reset();
    letGo.join();
    // Tick is absent because it was read from the folder, and wow because the cache ended before
    // its turn.
    EXPECT_THAT(held->drawn(), testing::ElementsAre("laugh 41x26", "big_grin 41x26"));
}

/// A damage done to every entry of a cache that holds one picture at one size, and its size.
struct Damage {
    const char* what;
    std::function<void(const fs::path&)> doIt;
};

void rewrite(const fs::path& file, const std::function<void(std::string&)>& change)
{
    std::string content;
    {
        // The inner block closes the file before it is opened again for writing.
        std::ifstream in(file, std::ios::binary);
        content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    change(content);
    // The temporary stream is flushed and closed at the end of this statement, so the next cache
    // sees the whole change.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

TEST(PictureCache, DrawsAgainWhatIsDamagedOrStale)
{
    const fs::path svg = assetPath("images/diamond.svg");
    const Bitmap expected = makeRsvgPictures()->rasterize(svg, 40, 36);
    // Flipping bits with ^= always changes the byte, which assigning a fixed value might not. The
    // flip at half the size plus 20 needs an entry of more than 40 bytes: with 41 it hits the last
    // one, index 40.
    const std::vector<Damage> damages = {
        {"emptied", [](const fs::path& file) { rewrite(file, [](std::string& bytes) { bytes.clear(); }); }},
        {"cut short",
         [](const fs::path& file) { rewrite(file, [](std::string& bytes) { bytes.resize(bytes.size() - 3); }); }},
        {"grown", [](const fs::path& file) { rewrite(file, [](std::string& bytes) { bytes += "more"; }); }},
        {"a byte of its pixels or size changed",
         [](const fs::path& file) { rewrite(file, [](std::string& bytes) { bytes[bytes.size() / 2 + 20] ^= 0x10; }); }},
        {"its checksum changed",
         [](const fs::path& file) { rewrite(file, [](std::string& bytes) { bytes.back() ^= 1; }); }},
        {"its sides changed", [](const fs::path& file) { rewrite(file, [](std::string& bytes) { bytes[24] ^= 1; }); }},
        {"replaced by a folder",
         [](const fs::path& file) {
             fs::remove(file);
             // The entry's name is now taken by something that cannot be read as a file.
             fs::create_directory(file);
         }},
        {"replaced by a link",
         [](const fs::path& file) {
             const fs::path aside = fs::path(file).concat(".aside");
             fs::rename(file, aside);
             // The link leads to the intact entry, so its content would pass any check. It has to
             // be refused for being a link.
             fs::create_symlink(aside, file);
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        const TemporaryFolder folder;
        // Two separate caches, so the folder holds both a bitmap and a size for the damage to hit.
        Cache(folder.path()).pictures->rasterize(svg, 40, 36);
        Cache(folder.path()).pictures->sizeOf(svg);
        for (const fs::path& file : entriesIn(folder.path()))
            damage.doIt(file);

        Cache again(folder.path());
        EXPECT_EQ(again.pictures->sizeOf(svg), makeRsvgPictures()->sizeOf(svg));
        EXPECT_TRUE(again.pictures->rasterize(svg, 40, 36).pixels == expected.pixels);
        // Exactly one drawing and one measuring: neither damaged entry was believed, and neither
        // was asked for twice.
        EXPECT_EQ(again.drawer->drawn, 1);
        EXPECT_EQ(again.drawer->sizes, 1);
    }
}

// Any user id serves, as long as it is not the one the test runs under.
constexpr uid_t NOBODY = 65534;

/// Where a read still waits on a FIFO a while on, opens their other ends from then on, so that the test fails rather
/// than hangs.
Rescue fifoRescue(const fs::path& folder)
{
    return {std::chrono::seconds(2), std::chrono::milliseconds(50),
            [folder] {
                // A FIFO opened for writing without blocking succeeds only if somebody has it open
                // for reading. Success thus reveals a waiting read, and closing the end again
                // gives that reader an end of file.
                bool opened = false;
                for (const fs::path& file : entriesIn(folder))
                    if (fs::is_fifo(fs::symlink_status(file)))
                        if (const int end = open(file.c_str(), O_WRONLY | O_NONBLOCK); end >= 0)
                            opened = true, close(end);
                return opened;
            },
            "the cache waited on a FIFO"};
}

TEST(PictureCache, ReadsNothingThatAnotherUserCouldHavePutThere)
{
    const fs::path svg = assetPath("images/diamond.svg");
    const Bitmap expected = makeRsvgPictures()->rasterize(svg, 40, 36);
    const struct {
        const char* what;
        std::function<void(const fs::path& folder)> doIt;
        const char* refusal;
    } cases[]{
        {"its entries replaced by FIFOs",
         [](const fs::path& folder) {
             for (const fs::path& file : entriesIn(folder))
                 fs::remove(file), mkfifo(file.c_str(), 0600);
         },
         nullptr},
        {"a folder others may write", [](const fs::path& folder) { fs::permissions(folder, fs::perms::all); },
         "other users may change"},
        {"in a folder others may write",
         [](const fs::path& folder) { fs::permissions(folder.parent_path(), fs::perms::all); },
         "other users may change"},
        // Those that need root come last.
        {"a folder of another user's",
         [](const fs::path& folder) {
             // Without root this fails, and GTEST_SKIP then returns from this lambda only. The
             // loop has to ask IsSkipped() itself.
             if (lchown(folder.c_str(), NOBODY, NOBODY) != 0)
                 GTEST_SKIP() << "only root can give a folder away";
         },
         "belongs to another user"},
    };
    for (const auto& [what, doIt, refusal] : cases) {
        SCOPED_TRACE(what);
        const TemporaryFolder temporary;
        // One level down, so that the case that opens up the parent changes the test's own
        // temporary folder and not the system's shared one.
        const fs::path folder = temporary.path() / "pictures";
        Cache(folder).pictures->rasterize(svg, 40, 36);
        Cache(folder).pictures->sizeOf(svg);
        doIt(folder);
        if (IsSkipped())
            break;

        // Connected only after the folder was filled and tampered with, so the lines come from the
        // cache under test.
        std::vector<std::string> lines;
        const Listening listening;
        logged().connect(listening, [&](LogLevel, const std::string& line) { lines.push_back(line); });
        const Rescue rescue = fifoRescue(folder);
        Cache again(folder);
        EXPECT_TRUE(again.pictures->rasterize(svg, 40, 36).pixels == expected.pixels);
        EXPECT_EQ(again.pictures->sizeOf(svg), makeRsvgPictures()->sizeOf(svg));
        // Zero here would mean that a bitmap had been taken from the folder after all.
        EXPECT_EQ(again.drawer->drawn, 1);
        EXPECT_EQ(again.drawer->sizes, 1);
        // Null for the FIFOs, where no particular line is expected in the log.
        if (refusal) {
            EXPECT_THAT(lines, testing::Contains(testing::HasSubstr(refusal)));
        }
    }
}

TEST(PictureCache, DrawsAgainForAnotherSourceSizeOrVersion)
{
    const TemporaryFolder folder;
    const fs::path svg = folder.path() / "square.svg";
    // Writes over the same path each time, so that only the content of the source differs between
    // red and blue.
    const auto drawSquare = [&](const char* colour) {
        std::ofstream(svg) << "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect width='10' "
                              "height='10' fill='"
                           << colour << "'/></svg>";
    };
    drawSquare("red");
    const fs::path kept = folder.path() / "cache";
    Cache first(kept);
    const Bitmap red = first.pictures->rasterize(svg, 10, 10);
    // Pixels are 32-bit values with alpha on top, then red, green and blue: opaque red is ffff0000
    // and opaque blue ff0000ff.
    ASSERT_EQ(red.pixels.front(), 0xffff0000u);
    // On a first start too, a picture let go is read back.
    EXPECT_EQ(first.pictures->rasterize(svg, 10, 10).pixels, red.pixels);
    EXPECT_EQ(first.drawer->drawn, 1);

    Cache later(kept);
    EXPECT_EQ(later.pictures->rasterize(svg, 10, 10).pixels, red.pixels);
    EXPECT_EQ(later.drawer->drawn, 0);
    // A different size is drawn from the source rather than scaled from the 10x10 entry.
    later.pictures->rasterize(svg, 20, 20);
    EXPECT_EQ(later.drawer->drawn, 1);

    // Same source and sides as the kept entry, so only the version can cause this drawing.
    Cache newer(kept, "2");
    newer.pictures->rasterize(svg, 10, 10);
    EXPECT_EQ(newer.drawer->drawn, 1);

    drawSquare("blue");
    // Version "2" already has a 10x10 entry for the red square, which leaves the new content as
    // the only reason to draw again.
    Cache changed(kept, "2");
    EXPECT_EQ(changed.pictures->rasterize(svg, 10, 10).pixels.front(), 0xff0000ffu);
    EXPECT_EQ(changed.pictures->sizeOf(svg), (Vec2{10, 10}));
    EXPECT_EQ(changed.drawer->drawn, 1);
    EXPECT_EQ(changed.drawer->sizes, 1);
}

TEST(PictureCache, WithoutAFolderToWriteToDrawsEveryTimeAndNotesItOnce)
{
    const TemporaryFolder folder;
    std::ofstream(folder.path() / "file") << "not a folder";
    std::vector<std::pair<LogLevel, std::string>> lines;
    const Listening listening;
    logged().connect(listening, [&](LogLevel level, const std::string& line) { lines.emplace_back(level, line); });

    const fs::path svg = assetPath("images/play.svg");
    const Bitmap expected = makeRsvgPictures()->rasterize(svg, 30, 30);
    // A path below a regular file cannot be created by anyone, root included, whereas permissions
    // alone would not stop root.
    Cache cache(folder.path() / "file" / "pictures");
    for (int time = 0; time < 3; ++time)
        EXPECT_TRUE(cache.pictures->rasterize(svg, 30, 30).pixels == expected.pixels);
    EXPECT_EQ(cache.drawer->drawn, 3);
    // One line for three drawings. The assertion also guards the access to lines[0] below.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, LogLevel::INFO);
}

TEST(PictureWorker, DrawsInThisProcessWhenTheChildCannotServe)
{
    const fs::path svg = assetPath("images/grid/tick.svg");
    const auto here = makeRsvgPictures();
    // One that cannot be started, and one that ends without answering.
    for (const char* program : {"/nonexistent/bristlow-pictures", "/bin/true"}) {
        SCOPED_TRACE(program);
        const auto pictures = makeWorkerPictures(program);
        // Both questions go to the same object, so it must still serve the second after the child
        // has failed it on the first.
        EXPECT_EQ(pictures->sizeOf(svg), here->sizeOf(svg));
        EXPECT_TRUE(pictures->rasterize(svg, 24, 24).pixels == here->rasterize(svg, 24, 24).pixels);
    }
}

} // namespace
} // namespace bristlow
