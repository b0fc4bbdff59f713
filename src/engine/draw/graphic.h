// A component that draws. It fills its mesh again only after a change, or when its node is resized.
#pragma once

#include "engine/draw/mesh.h"
#include "engine/scene/node.h"

namespace bristlow {

class Graphic : public Component {
public:
    explicit Graphic(Color color = WHITE_COLOR) : color_(color) {}

    Color color() const { return color_; }
    void setColor(Color color) { update(color_, color); }
    /// Fades everything the graphic draws, without touching its colours or its mesh.
    float alpha() const { return alpha_; }
    void setAlpha(float alpha);

    void markDirty();
    /// The up-to-date mesh, in the node's own coordinates, smoothed as it was last painted.
    const Mesh& mesh();
    /// Whether filling the mesh again would give the one kept. A setter that skips `update` makes them differ.
    bool isMeshFresh();

protected:
    /// Adds triangles to an empty mesh. `rect` is the node's rectangle, with the origin at its pivot.
    virtual void fillMesh(Mesh& mesh, const Rect& rect) = 0;

    /// The body of a setter: stores a changed value and marks the mesh dirty.
    template <class T>
    void update(T& field, const std::type_identity_t<T>& value)
    {
        if (field == value)
            return;
        field = value;
        markDirty();
    }

    /// For graphics made of pixels: the density to draw at, given the window's and the node's scale.
    /// The mesh is filled again when the answer changes.
    virtual float densityFor(float /*pixelsPerUnit*/, float /*scale*/) const { return 0; }
    float density() const { return density_; }

private:
    friend class Painter;

    void onAttach() final;
    /// `fringe`: a pixel in the node's own units, or 0 for hard edges.
    const Mesh& meshFor(const Rect& rect, float density, float fringe);

    Mesh mesh_;
    Rect meshRect_;
    Color color_;
    float alpha_ = 1;
    float density_ = 0;
    bool dirty_ = true;
    bool attached_ = false;
};

} // namespace bristlow
