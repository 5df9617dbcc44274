#pragma once
// Which UI parts each object has, kept by the parts themselves while they are active and
// enabled (added in OnEnable, removed in OnDisable), so that the per-frame walk over the canvases
// finds them without testing every component's type.

#include <vector>

namespace Platform {

class CanvasGroup;
class GameObject;
class Graphic;
class GridLayoutGroup;
class RectMask;

/// The active, enabled UI parts of one object, in the order they were enabled.
struct UiObjectParts {
    std::vector<Graphic*> Graphics;
    std::vector<CanvasGroup*> Groups;
    std::vector<RectMask*> Masks;
    std::vector<GridLayoutGroup*> Grids;

    /// True when the object has no part left.
    bool Empty() const { return Graphics.empty() && Groups.empty() && Masks.empty() && Grids.empty(); }
};

class UiRegistry {
public:
    /// The parts of `object`, or null when it has none.
    static const UiObjectParts* Find(const GameObject* object);

    // The parts call these from OnEnable and OnDisable (and their destructors, to be safe).

    /// Adds a graphic of `object`.
    static void Add(const GameObject* object, Graphic* part);
    /// Removes a graphic of `object`.
    static void Remove(const GameObject* object, Graphic* part);
    /// Adds a canvas group of `object`.
    static void Add(const GameObject* object, CanvasGroup* part);
    /// Removes a canvas group of `object`.
    static void Remove(const GameObject* object, CanvasGroup* part);
    /// Adds a mask of `object`.
    static void Add(const GameObject* object, RectMask* part);
    /// Removes a mask of `object`.
    static void Remove(const GameObject* object, RectMask* part);
    /// Adds a grid layout of `object`.
    static void Add(const GameObject* object, GridLayoutGroup* part);
    /// Removes a grid layout of `object`.
    static void Remove(const GameObject* object, GridLayoutGroup* part);
};

}  // namespace Platform
