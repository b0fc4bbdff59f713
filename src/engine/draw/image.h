// Shows an SVG from assets/images/, rasterised at the size it is shown. The graphic's colour tints it.
#pragma once

#include "engine/draw/graphic.h"

#include <string>

namespace bristlow {

class Image : public Graphic {
public:
    enum class Fit { KEEP_ASPECT, STRETCH };

    /// `source` is the path below assets/images/ without ".svg"; an empty one shows nothing.
    explicit Image(std::string source = {}, Fit fit = Fit::KEEP_ASPECT) : source_(std::move(source)), fit_(fit) {}

    const std::string& source() const { return source_; }
    void setSource(const std::string& source) { update(source_, source); }

private:
    void fillMesh(Mesh& mesh, const Rect& rect) override;
    float densityFor(float pixelsPerUnit, float scale) const override;

    std::string source_;
    Fit fit_;
};

} // namespace bristlow
