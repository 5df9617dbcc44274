/*
 * Exercises the object pool through its cycle: GetObject hands out items from the first onwards,
 * cloning when none is left, and OnUpdate ends the cycle by putting the items not taken to sleep.
 * The clone counter and the pool's item list show whether items were reused or made anew. Plain
 * components are switched through their object's active state, while those with their own wake and
 * sleep calls record them instead. The last test runs the demo component, which drives a pool from
 * the frame loop.
 */
#include "game/Plugins/Ostrel/OstrelHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/Plugins/Ostrel/Demo/PoolDemoItem.h"
#include "game/Plugins/Ostrel/Demo/PoolTest.h"
#include "platform/Core/GameObject.h"
#include "platform/Core/Runtime.h"
#include "platform/Core/Transform.h"

using namespace Oskelt;

namespace {

class Row : public Platform::Component {};

// Records its wake-ups and sleeps instead of switching its object.
class CustomRow : public Platform::Component, public ICustomOstrelOperation {
public:
    void OnWakeup() override { Events.push_back("wake"); }
    void OnSleep() override { Events.push_back("sleep"); }
    std::vector<std::string> Events;
};

// Builds a clone function that counts its calls. It holds `clones` by reference, so that counter
// must live as long as the pool can still clone.
template <class T>
typename Ostrel<T>::Template MakeTemplate(int& clones, bool startInactive = true)
{
    return [&clones, startInactive](Platform::Transform* parent) {
        ++clones;
        auto* object = Platform::GameObject::Create("Row", parent);
        if (startInactive)
            object->SetActive(false);
        return object->AddComponent<T>();
    };
}

class Pool : public testing::Test {
protected:
    // Members are initialised in this order, so the runtime exists before Content is created.
    Platform::Runtime Core;
    Platform::GameObject* Content = Platform::GameObject::Create("Content");
    int Clones = 0;
};

std::vector<bool> ActiveStates(const Ostrel<Row>& pool)
{
    std::vector<bool> states;
    for (Row* row : pool.Items())
        states.push_back(row->GetGameObject().ActiveSelf());
    return states;
}

}  // namespace

TEST_F(Pool, EachCycleTakesItemsInOrderAndHidesTheRest)
{
    auto pool = OstrelHelper::Pool<Row>(MakeTemplate<Row>(Clones), &Content->GetTransform());
    std::vector<Row*> first;
    for (int i = 0; i < 3; ++i)
        first.push_back(pool.GetObject());
    pool.OnUpdate();
    EXPECT_EQ(Clones, 3);
    EXPECT_EQ(ActiveStates(pool), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(first[0]->GetTransform().Parent(), &Content->GetTransform());

    // After OnUpdate the next cycle starts again at the first item, and the two left over are
    // hidden.
    EXPECT_EQ(pool.GetObject(), first[0]);
    pool.OnUpdate();
    EXPECT_EQ(ActiveStates(pool), (std::vector<bool>{true, false, false}));

    pool.OnUpdate();  // a cycle that takes nothing
    pool.OnUpdate();
    EXPECT_EQ(ActiveStates(pool), (std::vector<bool>{false, false, false}));

    // Three of the five come from the pool and two are new, which brings the clones from 3 to 5.
    for (int i = 0; i < 5; ++i)
        pool.GetObject();
    pool.OnUpdate();
    EXPECT_EQ(Clones, 5);
    EXPECT_EQ(pool.Items()[2], first[2]);
    EXPECT_EQ(ActiveStates(pool), (std::vector<bool>(5, true)));
}

TEST_F(Pool, AnItemDestroyedFromOutsideIsReplacedByAWokenClone)
{
    auto pool = OstrelHelper::Pool<Row>(MakeTemplate<Row>(Clones), nullptr);
    Row* first = pool.GetObject();
    pool.GetObject();
    pool.OnUpdate();
    Platform::Object::Destroy(&first->GetGameObject());
    // A frame runs so that the destruction has taken place before the pool meets the dead item.
    Core.RunFrame(1.0 / 60);

    Row* replacement = pool.GetObject();
    // The third clone fills the gap at place 0 instead of being added at the end.
    EXPECT_EQ(Clones, 3);
    EXPECT_EQ(pool.Items()[0], replacement);
    EXPECT_TRUE(replacement->GetGameObject().ActiveSelf());  // the template starts inactive
}

TEST_F(Pool, ItemsWithTheirOwnWakeAndSleepAreWokenOnlyWhenTheySlept)
{
    auto pool = OstrelHelper::Pool<CustomRow>(MakeTemplate<CustomRow>(Clones, false), nullptr);
    CustomRow* a = pool.GetObject();
    CustomRow* b = pool.GetObject();
    pool.OnUpdate();
    // The second cycle takes `a` alone, so `b` goes to sleep at its end and is woken in the third.
    // `a` is taken in all three and is woken once.
    pool.GetObject();
    pool.OnUpdate();
    pool.GetObject();
    pool.GetObject();
    pool.OnUpdate();
    EXPECT_EQ(a->Events, (std::vector<std::string>{"wake"}));
    EXPECT_EQ(b->Events, (std::vector<std::string>{"wake", "sleep", "wake"}));
    EXPECT_TRUE(b->GetGameObject().ActiveSelf());
}

TEST_F(Pool, TheDemoTakesItsCountEveryFrameAndNoneOnOddFramesWhenFlashing)
{
    auto* demo = Platform::GameObject::Create("Demo")->AddComponent<PoolTest>();
    std::vector<PoolDemoItem*> items;
    demo->Template = [&items](Platform::Transform* parent) {
        auto* object = Platform::GameObject::Create("Item", parent);
        auto* item = object->AddComponent<PoolDemoItem>();
        // A plain Row will do as the renderer, since the test reads nothing but its enabled flag.
        item->SpriteRenderer = object->AddComponent<Row>();
        item->TransformCache = &object->GetTransform();
        items.push_back(item);
        return item;
    };
    demo->TargetCount = 3;
    demo->Flash = true;
    std::vector<int> shown;
    for (int frame = 0; frame < 4; ++frame) {
        Core.RunFrame(1.0 / 60);
        int enabled = 0;
        for (PoolDemoItem* item : items)
            enabled += item->SpriteRenderer->IsEnabled();
        shown.push_back(enabled);
    }
    EXPECT_EQ(items.size(), 3u);
    // Three items serve all four frames: none shown on the first and third, all three on the
    // second and fourth.
    EXPECT_EQ(shown, (std::vector<int>{0, 3, 0, 3}));
    // The third item sits at height 2, its index in the row.
    EXPECT_EQ(items[2]->TransformCache->LocalPosition(), glm::vec3(0.0f, 2.0f, 0.0f));
    EXPECT_TRUE(items[0]->GetGameObject().ActiveSelf());
}
