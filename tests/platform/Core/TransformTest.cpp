/*
 * Checks the transform's mathematics: the order and range of Euler angles, and how world poses
 * follow from parents. Expected vectors are small enough to work out by hand and are compared
 * component by component within a tolerance, since the rotations use floating point.
 */
#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "platform/Core/Transform.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

using namespace Platform;

namespace {
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-3f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
}  // namespace

TEST(Transform, EulerAnglesApplyZThenXThenYAndReadBackInZeroTo360)
{
    struct Case {
        glm::vec3 Set;
        glm::vec3 ReadBack;
    };
    // Angles read back in 0 to 360, so -10 becomes 350 and 360 becomes 0. The X values stay within
    // 90 degrees of zero, where reading back yields the same triple rather than an equivalent one.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},         {{10, 20, 30}, {10, 20, 30}},     {{-10, 0, 0}, {350, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},     {{0, 0, 360}, {0, 0, 0}},         {{45, 200, 300}, {45, 200, 300}},
        {{0, 0, -45}, {0, 0, 315}},     {{80, 10, 20}, {80, 10, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Set.x << "," << c.Set.y << "," << c.Set.z);
        ExpectNear(Transform::QuaternionToEuler(Transform::EulerToQuaternion(c.Set)), c.ReadBack);
    }
    // Z first, then X, then Y: rotating +X by Z 90 gives +Y; X 90 then turns +Y to +Z; Y 90 turns +Z to +X.
    const glm::vec3 turned = Transform::EulerToQuaternion({90, 90, 90}) * glm::vec3(1, 0, 0);
    ExpectNear(turned, {1, 0, 0});
    ExpectNear(Transform::EulerToQuaternion({0, 0, 90}) * glm::vec3(1, 0, 0), {0, 1, 0});
}

TEST(Transform, WorldMatricesFollowTheParentAndReparentingKeepsTheWorldPose)
{
    Runtime runtime;
    GameObject* parent = GameObject::Create("p");
    parent->GetTransform().SetLocalPosition({1, 2, 3});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    parent->GetTransform().SetLocalEulerAngles({0, 0, 90});
    GameObject* child = GameObject::Create("c", &parent->GetTransform());
    child->GetTransform().SetLocalPosition({1, 0, 0});
    // Scale, rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns by 90 degrees about
    // Z to (0, 2, 0) and moves by (1, 2, 3) to (1, 4, 3).
    ExpectNear(child->GetTransform().Position(), {1, 4, 3});

    parent->GetTransform().SetLocalPosition({0, 0, 0});
    // The cached world matrix follows its parent.
    ExpectNear(child->GetTransform().Position(), {0, 2, 0});

    GameObject* other = GameObject::Create("o");
    other->GetTransform().SetLocalPosition({5, 0, 0});
    // By default the world pose is kept and the local one recomputed: (0, 2, 0) seen from (5, 0,
    // 0) is (-5, 2, 0).
    child->GetTransform().SetParent(&other->GetTransform());
    ExpectNear(child->GetTransform().Position(), {0, 2, 0});
    ExpectNear(child->GetTransform().LocalPosition(), {-5, 2, 0});
    ExpectNear(child->GetTransform().LossyScale(), {2, 2, 2});

    // With false the local values are kept instead, so the object's world position may jump.
    child->GetTransform().SetParent(&parent->GetTransform(), false);
    ExpectNear(child->GetTransform().LocalPosition(), {-5, 2, 0});
}
