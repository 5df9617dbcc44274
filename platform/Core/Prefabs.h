#pragma once
// Object templates: factories registered under their resource path, cloned under a parent.

#include <functional>
#include <string>

namespace Platform {

class GameObject;
class Transform;

class Prefabs {
public:
    using Factory = std::function<GameObject*(Transform* parent)>;

    /// Registers the factory of a template under its resource path (again: replaces it).
    static void Register(const std::string& path, Factory factory);
    /// True when a template is registered under `path`.
    static bool Has(const std::string& path);
    /// Clones the template under `parent`; its components wake before this returns.
    /// Null when no template is registered under `path`.
    static GameObject* Instantiate(const std::string& path, Transform* parent);
};

}  // namespace Platform
