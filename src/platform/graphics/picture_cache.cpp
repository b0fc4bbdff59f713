#include "platform/graphics/picture_cache.h"

#include "engine/core/log.h"
#include "engine/core/private_files.h"
#include "platform/graphics/rsvg_pictures.h"
#include "platform/whole_transfer.h"

#include <cairo.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <tuple>
#include <unordered_map>

namespace bristlow {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::uint32_t MAGIC = 0x58505242; // "BRPX"
/// Raised whenever what is kept, or how it is drawn, changes.
constexpr std::uint32_t FORMAT = 1;
constexpr std::int32_t LARGEST_SIDE = 16384;
/// What is drawn ahead waits until the frames have asked for no picture for this long: a screen's pictures come in a
/// burst, and each drawn there would otherwise wait for one drawn ahead.
constexpr auto QUIET_BEFORE_AHEAD = std::chrono::milliseconds(250);
constexpr std::uint64_t FNV_OFFSET = 14695981039346656037ULL;
constexpr std::uint64_t FNV_PRIME = 1099511628211ULL;

std::uint64_t digestOf(const void* data, std::size_t length, std::uint64_t digest = FNV_OFFSET)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t at = 0; at < length; ++at)
        digest = (digest ^ bytes[at]) * FNV_PRIME;
    return digest;
}

/// What an entry is of: a picture's own size when the sides are 0, else its pixels at those sides.
struct Header {
    std::uint32_t magic = MAGIC;
    std::uint32_t format = FORMAT;
    std::uint64_t source = 0;
    std::uint64_t version = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

struct NaturalSize {
    float width = 0;
    float height = 0;
};

bool operator==(const Header& one, const Header& other)
{
    return std::memcmp(&one, &other, sizeof(Header)) == 0;
}

/// The file's path and bytes together: the same bytes at another path may draw otherwise.
std::optional<std::uint64_t> sourceDigest(const fs::path& svg)
{
    std::ifstream file(svg, std::ios::binary);
    if (!file)
        return std::nullopt;
    const std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        return std::nullopt;
    return digestOf(content.data(), content.size(), digestOf(svg.native().data(), svg.native().size()));
}

/// The pictures of one group to draw ahead at the sides of one of them that was drawn.
struct Ahead {
    std::size_t group = 0;
    fs::path drawn;
    int width = 0;
    int height = 0;

    bool operator<(const Ahead& other) const
    {
        return std::tuple(group, width, height) < std::tuple(other.group, other.width, other.height);
    }
};

/// A group's pictures as given, each path in one form however it was written.
struct Group {
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    bool growInFromHalf = false;

    explicit Group(const PicturesAlike& alike) : growInFromHalf(alike.growInFromHalf)
    {
        for (const fs::path& each : alike.pictures) {
            if (each.extension() == ".svg")
                files.push_back(each.lexically_normal());
            else
                folders.push_back((each / "").lexically_normal());
        }
    }

    bool holds(const fs::path& svg) const
    {
        return std::ranges::find(files, svg.lexically_normal()) != files.end() ||
               std::ranges::find(folders, (svg.parent_path() / "").lexically_normal()) != folders.end();
    }

    /// Sorted. Nothing thrown here, where it would end the game: a folder that cannot be read adds nothing.
    std::vector<fs::path> pictures() const
    {
        std::vector<fs::path> all = files;
        for (const fs::path& folder : folders) {
            std::error_code error;
            for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
                if (entry->path().extension() == ".svg")
                    all.push_back(entry->path().lexically_normal());
        }
        std::ranges::sort(all);
        all.erase(std::unique(all.begin(), all.end()), all.end());
        return all;
    }
};

class PictureCache : public Pictures {
public:
    PictureCache(fs::path folder, const std::string& version, std::function<std::shared_ptr<Pictures>()> draw,
                 const std::vector<PicturesAlike>& alike)
        : folder_(std::move(folder)), version_(digestOf(version.data(), version.size())), draw_(std::move(draw)),
          alike_(alike.begin(), alike.end())
    {
        // What another user could have put there is not read: a FIFO, or a picture of theirs with a checksum that
        // holds.
        std::error_code error;
        if (fs::exists(folder_, error)) {
            const auto refusal = whyNotOwn(folder_);
            refused_ = refusal.has_value();
            readable_ = !refused_;
            if (refused_)
                logInfo("The pictures kept in {} are not read: {}", folder_.string(), *refusal);
        }
        // A first start draws every picture: what draws them gets ready while the game does.
        if (!readable_)
            drawer();
    }

    std::optional<Vec2> sizeOf(const fs::path& svg) override
    {
        noteAsked();
        return naturalSize(svg);
    }

    Bitmap rasterize(const fs::path& svg, int width, int height) override
    {
        noteAsked();
        const auto source = sourceOf(svg);
        if (!source || width <= 0 || height <= 0 || width > LARGEST_SIDE || height > LARGEST_SIDE) {
            const std::lock_guard lock(drawing_);
            return drawer().rasterize(svg, width, height);
        }
        const Header header{MAGIC, FORMAT, *source, version_, width, height};
        Bitmap bitmap{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
        if (read(header, bitmap.pixels.data(), bitmap.pixels.size() * sizeof(std::uint32_t)))
            return bitmap;
        {
            const std::lock_guard lock(drawing_);
            if (read(header, bitmap.pixels.data(), bitmap.pixels.size() * sizeof(std::uint32_t)))
                return bitmap;
            bitmap = drawAndKeep(svg, header);
        }
        if (const auto group = groupOf(svg))
            drawAhead({*group, svg, width, height});
        return bitmap;
    }

    void save(const Bitmap& bitmap, const fs::path& file) override { savePicture(bitmap, file); }

private:
    std::optional<Vec2> naturalSize(const fs::path& svg)
    {
        const auto source = sourceOf(svg);
        if (!source) {
            const std::lock_guard lock(drawing_);
            return drawer().sizeOf(svg);
        }
        const Header header{MAGIC, FORMAT, *source, version_, 0, 0};
        if (const auto kept = keptSize(header))
            return kept;
        const std::lock_guard lock(drawing_);
        // Kept meanwhile by what is drawn ahead.
        if (const auto kept = keptSize(header))
            return kept;
        const auto size = drawer().sizeOf(svg);
        if (size) {
            const NaturalSize natural{size->x, size->y};
            write(header, &natural, sizeof natural);
        }
        return size;
    }

    /// With `drawing_` held.
    Bitmap drawAndKeep(const fs::path& svg, const Header& header)
    {
        Bitmap bitmap = drawer().rasterize(svg, header.width, header.height);
        if (bitmap.width == header.width && bitmap.height == header.height && bitmap.pixels.size() == bitmap.area())
            write(header, bitmap.pixels.data(), bitmap.pixels.size() * sizeof(std::uint32_t));
        return bitmap;
    }

    std::optional<Vec2> keptSize(const Header& header) const
    {
        NaturalSize kept;
        if (read(header, &kept, sizeof kept) && std::isfinite(kept.width) && std::isfinite(kept.height) &&
            kept.width > 0 && kept.height > 0)
            return Vec2{kept.width, kept.height};
        return std::nullopt;
    }

    std::optional<std::size_t> groupOf(const fs::path& svg) const
    {
        const auto group = std::ranges::find_if(alike_, [&](const Group& each) { return each.holds(svg); });
        return group == alike_.end() ? std::nullopt : std::optional(group - alike_.begin());
    }

    /// Once for each group and sides, on a thread of its own and in the lulls between the frames' asking: the frame
    /// that asked for the first of them does not wait for the others, and a later one at most for the one being drawn.
    void drawAhead(Ahead ahead)
    {
        const std::lock_guard lock(asking_);
        if (!asked_.insert(ahead).second)
            return;
        waiting_.push_back(std::move(ahead));
        if (ahead_.joinable()) {
            askedFor_.notify_one();
            return;
        }
        try {
            ahead_ = std::jthread([this](const std::stop_token& stop) { drawAheadUntil(stop); });
        } catch (const std::system_error& error) {
            logInfo("The pictures are not drawn ahead: {}", error.what());
        }
    }

    void noteAsked()
    {
        const std::lock_guard lock(asking_);
        askedAt_ = Clock::now();
    }

    /// False once stopped.
    bool awaitQuiet(const std::stop_token& stop)
    {
        std::unique_lock lock(asking_);
        for (auto quietAt = askedAt_ + QUIET_BEFORE_AHEAD; Clock::now() < quietAt && !stop.stop_requested();
             quietAt = askedAt_ + QUIET_BEFORE_AHEAD)
            askedFor_.wait_until(lock, stop, quietAt, [] { return false; });
        return !stop.stop_requested();
    }

    void drawAheadUntil(const std::stop_token& stop)
    {
        for (;;) {
            Ahead ahead;
            {
                std::unique_lock lock(asking_);
                if (!askedFor_.wait(lock, stop, [this] { return !waiting_.empty(); }))
                    return;
                ahead = std::move(waiting_.front());
                waiting_.pop_front();
            }
            drawAlike(ahead, stop);
        }
    }

    /// Those of the same natural size only: the others would be drawn out of shape, and are never shown so. The sides
    /// drawn first, for they show first.
    void drawAlike(const Ahead& ahead, const std::stop_token& stop)
    {
        const auto size = naturalSize(ahead.drawn);
        if (!size)
            return;
        const Group& group = alike_[ahead.group];
        std::vector<std::pair<int, int>> sides{{ahead.width, ahead.height}};
        if (group.growInFromHalf)
            sides.emplace_back((ahead.width + 1) / 2, (ahead.height + 1) / 2);
        const fs::path drawn = ahead.drawn.lexically_normal();
        const std::vector<fs::path> others = group.pictures();
        for (const auto& [width, height] : sides) {
            std::vector<std::uint32_t> kept(static_cast<std::size_t>(width) * height);
            for (const fs::path& other : others) {
                if (other == drawn && width == ahead.width && height == ahead.height)
                    continue;
                if (!awaitQuiet(stop) || !keeps())
                    return;
                const auto source = sourceOf(other);
                if (!source || naturalSize(other) != size)
                    continue;
                const Header header{MAGIC, FORMAT, *source, version_, width, height};
                const std::lock_guard lock(drawing_);
                if (!read(header, kept.data(), kept.size() * sizeof(std::uint32_t)))
                    drawAndKeep(other, header);
            }
        }
    }

    bool keeps()
    {
        const std::lock_guard lock(drawing_);
        return writable_ && !refused_;
    }

    /// Read once a run: the game's own files do not change under it.
    std::optional<std::uint64_t> sourceOf(const fs::path& svg)
    {
        {
            const std::lock_guard lock(sourcesLock_);
            if (const auto known = sources_.find(svg.native()); known != sources_.end())
                return known->second;
        }
        const auto digest = sourceDigest(svg);
        const std::lock_guard lock(sourcesLock_);
        return sources_.try_emplace(svg.native(), digest).first->second;
    }

    fs::path fileFor(const Header& header) const
    {
        return folder_ / (header.width == 0
                              ? fmt::format("{:016x}.size", header.source)
                              : fmt::format("{:016x}-{}x{}.pixels", header.source, header.width, header.height));
    }

    /// Whole and matching, or nothing: the file is the player's, but may be cut short, stale or garbled.
    bool read(const Header& expected, void* body, std::size_t length) const
    {
        if (!readable_)
            return false;
        const int descriptor = openPrivately(fileFor(expected), O_RDONLY);
        if (descriptor < 0)
            return false;
        struct stat status {};
        Header header;
        std::uint64_t checksum = 0;
        const bool whole = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                           static_cast<std::uint64_t>(status.st_size) == sizeof header + length + sizeof checksum &&
                           readAll(descriptor, &header, sizeof header) && header == expected &&
                           readAll(descriptor, body, length) && readAll(descriptor, &checksum, sizeof checksum) &&
                           checksum == digestOf(body, length, digestOf(&header, sizeof header));
        close(descriptor);
        return whole;
    }

    /// Into a file of its own first, so that a reader never meets half of one. With `drawing_` held.
    void write(const Header& header, const void* body, std::size_t length)
    {
        if (!writable_)
            return;
        if (!folderMade_) {
            if (const auto why = makePrivateFolder(folder_)) {
                cannotWrite(*why);
                return;
            }
            folderMade_ = true;
            // A folder made in this run holds only what this run wrote, and is read back as soon as pictures are let
            // go.
            readable_ = !refused_;
        }
        const fs::path file = fileFor(header);
        const fs::path draft = fs::path(file).concat(fmt::format(".{}.draft", getpid()));
        const std::uint64_t checksum = digestOf(body, length, digestOf(&header, sizeof header));
        const int descriptor = openPrivately(draft, O_WRONLY | O_CREAT | O_TRUNC);
        bool written = descriptor >= 0 && writeAll(descriptor, &header, sizeof header) &&
                       writeAll(descriptor, body, length) && writeAll(descriptor, &checksum, sizeof checksum);
        if (descriptor >= 0)
            written = close(descriptor) == 0 && written;
        std::error_code error;
        if (written)
            fs::rename(draft, file, error);
        if (!written || error) {
            const std::string why = error ? error.message() : std::strerror(errno);
            fs::remove(draft, error);
            cannotWrite(why);
        }
    }

    void cannotWrite(const std::string& why)
    {
        logInfo("The pictures are not kept in {}, and are drawn at every start: {}", folder_.string(), why);
        writable_ = false;
    }

    static bool readAll(int descriptor, void* data, std::size_t length)
    {
        return transferWhole(static_cast<char*>(data), length,
                             [descriptor](char* bytes, std::size_t left) { return ::read(descriptor, bytes, left); });
    }

    static bool writeAll(int descriptor, const void* data, std::size_t length)
    {
        return transferWhole(static_cast<const char*>(data), length, [descriptor](const char* bytes, std::size_t left) {
            return ::write(descriptor, bytes, left);
        });
    }

    /// With `drawing_` held.
    Pictures& drawer()
    {
        if (!drawer_)
            drawer_ = draw_();
        return *drawer_;
    }

    const fs::path folder_;
    const std::uint64_t version_;
    const std::function<std::shared_ptr<Pictures>()> draw_;
    const std::vector<Group> alike_;
    bool refused_ = false;
    std::atomic<bool> readable_ = false;

    /// What draws, and what is written: one picture at a time, from a frame or from the drawing ahead.
    std::mutex drawing_;
    std::shared_ptr<Pictures> drawer_;
    bool folderMade_ = false;
    bool writable_ = true;

    std::mutex sourcesLock_;
    std::unordered_map<std::string, std::optional<std::uint64_t>> sources_;

    std::mutex asking_;
    std::condition_variable_any askedFor_;
    std::set<Ahead> asked_;
    std::deque<Ahead> waiting_;
    Clock::time_point askedAt_;
    /// Last, so that it is stopped and joined before anything it uses goes: what is still to be drawn ahead is left,
    /// and a picture being drawn is finished first.
    std::jthread ahead_;
};

} // namespace

std::shared_ptr<Pictures> makePictureCache(fs::path folder, std::string version,
                                           std::function<std::shared_ptr<Pictures>()> draw,
                                           const std::vector<PicturesAlike>& alike)
{
    // What draws the pictures is part of their version: a new librsvg or Cairo may draw them otherwise.
    version += fmt::format(" librsvg {}.{}.{} cairo {}", LIBRSVG_MAJOR_VERSION, LIBRSVG_MINOR_VERSION,
                           LIBRSVG_MICRO_VERSION, CAIRO_VERSION_STRING);
    return std::make_shared<PictureCache>(std::move(folder), version, std::move(draw), alike);
}

} // namespace bristlow
