/*
 * Runs a real engine frame by frame and checks overlap queries, raycasts, trigger callbacks and
 * body motion through what game code would see. Tests place objects with MakeCollider or
 * CreateObject, set fields on the returned components, advance time with Frames and then read
 * transforms, query results or logged events. Several checks deliberately run no frame between a
 * change and a query, because queries have to reflect the current state of the scene. The
 * parameterised suites put different ways of hiding, leaving or throwing an object through the
 * same test body.
 */
#include "platform/physics/physics_world.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"

namespace engine {
namespace {

// A frame is shorter than the 0.02 s physics step, so some frames run no step at all. Expectations
// are therefore worked out from elapsed time, with tolerances wide enough for one step more or
// less.
constexpr float kFrame = 1.0f / 60.0f;

// Writes the enter and exit callbacks its object receives ("Enter:Other", "Exit:Other") into a
// list that outlives the object, and counts the stays.
struct TriggerEvents {
    std::vector<std::string> events;
    // Only a count, since the number of stays depends on how many updates fit into the frames; the
    // test asks for more than none.
    int stays = 0;
};

class TriggerLog : public Component {
  public:
    // The log is held by reference so that a test can still read it after the object carrying this
    // component has been destroyed.
    explicit TriggerLog(TriggerEvents& sink) : sink_(sink) {}
    void OnTriggerEnter2D(Collider2D& other) override {
        sink_.events.push_back("Enter:" + other.gameObject().name());
    }
    void OnTriggerStay2D(Collider2D&) override { ++sink_.stays; }
    void OnTriggerExit2D(Collider2D& other) override {
        sink_.events.push_back("Exit:" + other.gameObject().name());
    }

  private:
    TriggerEvents& sink_;
};

class PhysicsTest : public ::testing::Test {
  protected:
    // Position and layer are set before the collider is added. Size, points and the trigger flag
    // are set by the caller on the returned reference, so the world has to pick up fields that
    // change after creation.
    template <class Shape>
    Shape& MakeCollider(const std::string& name, Vec2 at, int layer = 0) {
        GameObject& object = engine.CreateObject(name);
        object.transform().SetPosition(at);
        object.SetLayer(layer);
        return object.AddComponent<Shape>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(kFrame);
        }
    }
    PhysicsWorld& physics() { return engine.GetSystem<PhysicsWorld>(); }

    // GoogleTest builds a new fixture for each test, so no objects, contacts or time scale carry
    // over from one test to the next.
    Engine engine;
};

// Keeps the order in which the query returned the colliders, so comparisons with a list of names
// check the order as well.
std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
    std::vector<std::string> names;
    for (const Collider2D* c : found) {
        names.push_back(c->gameObject().name());
    }
    return names;
}

TEST_F(PhysicsTest, OverlapCircleWithLayerMaskFindsOnlyThatLayer) {
    MakeCollider<CircleCollider2D>("OnDefault", {0, 0}, 0);
    MakeCollider<BoxCollider2D>("OnItems", {0.5f, 0}, 8).isTrigger = true;
    MakeCollider<CircleCollider2D>("FarAway", {5, 5}, 8);

    // Bit n of the mask selects layer n. Only OnItems is both on layer 8 and within reach, and
    // being a trigger does not hide it from the query.
    EXPECT_EQ(Names(physics().OverlapCircleAll({0, 0}, 1.0f, 1u << 8)),
              std::vector<std::string>{"OnItems"});
    // Without a mask both layers are searched, and FarAway at (5,5) is left out by distance alone.
    EXPECT_EQ(Names(physics().OverlapCircleAll({0, 0}, 1.0f)),
              (std::vector<std::string>{"OnDefault", "OnItems"}));
    EXPECT_EQ(physics().OverlapCircle({0, 0}, 1.0f, 1u << 3), nullptr);
}

TEST_F(PhysicsTest, QueriesFollowTransformsMovedByCodeAndTheirScale) {
    BoxCollider2D& box = MakeCollider<BoxCollider2D>("Box", {0, 0});
    // A default box reaches 0.5 from its centre, so 0.9 lies outside; doubling the scale moves the
    // edge to 1.0 and takes the point in.
    EXPECT_EQ(physics().OverlapPoint({0.9f, 0}), nullptr);

    box.transform().SetLocalScale({2, 2});
    EXPECT_EQ(physics().OverlapPoint({0.9f, 0}), &box);

    box.transform().SetPosition({10, 0});  // dragged: no frame in between
    EXPECT_EQ(physics().OverlapPoint({0.9f, 0}), nullptr);
    EXPECT_EQ(physics().OverlapPoint({10.9f, 0.9f}), &box);
}

TEST_F(PhysicsTest, ConcavePolygonLeavesItsNotchFree) {
    PolygonCollider2D& ell = MakeCollider<PolygonCollider2D>("Ell", {0, 0});
    // The notch is the square from (1,1) to (2,2). Its middle (1.5,1.5) is 0.5 away from the two
    // nearest edges, so a circle of radius 0.4 fits in the gap and one of 0.6 touches the shape. A
    // test against the bounding box alone would report a hit in each case.
    ell.points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

    EXPECT_EQ(physics().OverlapPoint({0.5f, 1.5f}), &ell);
    EXPECT_EQ(physics().OverlapPoint({1.5f, 1.5f}), nullptr);
    EXPECT_EQ(physics().OverlapCircle({1.5f, 1.5f}, 0.4f), nullptr);
    EXPECT_EQ(physics().OverlapCircle({1.5f, 1.5f}, 0.6f), &ell);
}

struct HiddenCase {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*hide)(Collider2D&);

    // GoogleTest finds this by argument-dependent lookup and prints the case name in its messages
    // instead of the raw bytes.
    friend void PrintTo(const HiddenCase& c, std::ostream* os) { *os << c.name; }
};

class HiddenColliderTest : public PhysicsTest, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenColliderTest, IsNotFoundByQueries) {
    CircleCollider2D& circle = MakeCollider<CircleCollider2D>("Circle", {0, 0});
    circle.isTrigger = true;
    // Shows that the circle can be found at first, so the empty results below are due to hiding
    // it.
    ASSERT_EQ(physics().OverlapPoint({0, 0}), &circle);

    // No frame runs after this call, so the queries must notice the change immediately. The ray
    // runs from x = -3 to x = 7, straight through the place where the circle is.
    GetParam().hide(circle);
    EXPECT_TRUE(physics().OverlapPointAll({0, 0}).empty());
    EXPECT_TRUE(physics().OverlapCircleAll({0, 0}, 2.0f).empty());
    EXPECT_FALSE(physics().Raycast({-3, 0}, {1, 0}, 10.0f));
}

// The last lambda makes the case name part of the test name, where GoogleTest allows no spaces,
// hence the one-word names.
INSTANTIATE_TEST_SUITE_P(
    Physics, HiddenColliderTest,
    ::testing::Values(HiddenCase{"Disabled", [](Collider2D& c) { c.SetEnabled(false); }},
                      HiddenCase{"Inactive",
                                 [](Collider2D& c) { c.gameObject().SetActive(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Neither object has a Rigidbody2D: moving a transform from code is enough to start and end a
// trigger contact.
TEST_F(PhysicsTest, DraggingOverATriggerZoneEntersAndLeaves) {
    BoxCollider2D& zone = MakeCollider<BoxCollider2D>("Zone", {0, 0});
    zone.isTrigger = true;
    TriggerEvents zoneLog;
    zone.gameObject().AddComponent<TriggerLog>(zoneLog);
    CircleCollider2D& item = MakeCollider<CircleCollider2D>("Item", {5, 0});
    TriggerEvents itemLog;
    item.gameObject().AddComponent<TriggerLog>(itemLog);
    Frames(3);
    EXPECT_TRUE(zoneLog.events.empty());

    // The zone ends at x = 0.5, so the item's centre is outside it and the contact comes from the
    // circle's outline.
    item.transform().SetPosition({0.6f, 0});  // the finger drags it over the zone
    Frames(3);
    // Three frames of contact give a single Enter; the ones that follow are reported as stays.
    EXPECT_EQ(zoneLog.events, std::vector<std::string>{"Enter:Item"});
    EXPECT_EQ(itemLog.events, std::vector<std::string>{"Enter:Zone"});
    EXPECT_GT(zoneLog.stays, 0);
    // The pair counts as one contact although both objects are told about it.
    EXPECT_EQ(physics().triggerContactCount(), 1u);

    item.transform().SetPosition({3, 0});
    Frames(2);
    EXPECT_EQ(zoneLog.events, (std::vector<std::string>{"Enter:Item", "Exit:Item"}));
    EXPECT_EQ(itemLog.events, (std::vector<std::string>{"Enter:Zone", "Exit:Zone"}));
    EXPECT_EQ(physics().triggerContactCount(), 0u);
}

struct LeaveCase {
    const char* name;
    // Takes the engine as well because the Destroyed case needs it to destroy the object and run a
    // frame.
    void (*leave)(Engine&, GameObject&);

    friend void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }
};

class TriggerLeaveTest : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(TriggerLeaveTest, EndsTheContactOnBothSides) {
    BoxCollider2D& zone = MakeCollider<BoxCollider2D>("Zone", {0, 0});
    zone.isTrigger = true;
    TriggerEvents zoneLog;
    zone.gameObject().AddComponent<TriggerLog>(zoneLog);
    CircleCollider2D& item = MakeCollider<CircleCollider2D>("Item", {0, 0});
    TriggerEvents itemLog;
    item.gameObject().AddComponent<TriggerLog>(itemLog);
    Frames(2);
    // Stops here if no contact came about, since there would then be nothing to end.
    ASSERT_EQ(zoneLog.events, std::vector<std::string>{"Enter:Item"});

    // The exits are checked before any further Frames call, so disabling or deactivating has to
    // report them within the call itself, to both sides.
    GetParam().leave(engine, item.gameObject());
    EXPECT_EQ(zoneLog.events, (std::vector<std::string>{"Enter:Item", "Exit:Item"}));
    EXPECT_EQ(itemLog.events, (std::vector<std::string>{"Enter:Zone", "Exit:Zone"}));
    // More frames must neither repeat the exit nor enter again.
    Frames(2);
    EXPECT_EQ(zoneLog.events.size(), 2u);
    EXPECT_EQ(physics().triggerContactCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerLeaveTest,
    ::testing::Values(LeaveCase{"Disabled",
                                [](Engine&, GameObject& o) {
                                    // Looks the collider up by its base type, so the case does not
                                    // depend on the concrete shape.
                                    o.GetComponent<Collider2D>()->SetEnabled(false);
                                }},
                      LeaveCase{"Deactivated", [](Engine&, GameObject& o) { o.SetActive(false); }},
                      LeaveCase{"Destroyed",
                                [](Engine& e, GameObject& o) {
                                    // The case runs one frame itself, so the exit is only expected
                                    // by the end of that frame, not from Destroy directly.
                                    e.Destroy(&o);
                                    e.Frame(kFrame);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, BodyFallsUnderGravity) {
    GameObject& fruit = engine.CreateObject("Fruit");
    fruit.AddComponent<CircleCollider2D>().radius = 0.25f;
    fruit.AddComponent<Rigidbody2D>();
    // One second is 50 steps of 0.02 s. Updating velocity before position sums to 9.81 * 0.0004 *
    // 1275 = 5.0 units, against 4.9 from the formula, which the tolerance of 0.15 covers.
    Frames(60);
    // Free fall for one second: y = -g/2, give or take the integrator's one-step lead.
    EXPECT_NEAR(fruit.transform().position().y, -9.81f / 2.0f, 0.15f);
    EXPECT_NEAR(fruit.transform().position().x, 0.0f, 1e-4f);
}

// The floor has a collider but no Rigidbody2D, which makes it static.
TEST_F(PhysicsTest, FallingBodyComesToRestOnAStaticFloor) {
    BoxCollider2D& floor = MakeCollider<BoxCollider2D>("Floor", {0, -2});
    floor.size = {10, 1};
    GameObject& fruit = engine.CreateObject("Fruit");
    fruit.AddComponent<CircleCollider2D>().radius = 0.5f;
    auto& body = fruit.AddComponent<Rigidbody2D>();
    // Falling the one unit takes about 0.45 s; the rest of the two seconds lets the body settle,
    // so its velocity can be checked as well.
    Frames(120);
    // Floor top at -1.5, so the centre rests half a unit above it.
    EXPECT_NEAR(fruit.transform().position().y, -1.0f, 0.05f);
    EXPECT_NEAR(body.velocity().y, 0.0f, 0.05f);
}

TEST_F(PhysicsTest, FallingBodyCarriesItsChildColliderIntoATriggerZone) {
    // The basket spans y from -6 to -5. After falling about 5 units the skin, half a unit below
    // its parent, is near -5.5, the middle of the basket.
    BoxCollider2D& basket = MakeCollider<BoxCollider2D>("Basket", {0, -5.5f});
    basket.isTrigger = true;
    TriggerEvents basketLog;
    basket.gameObject().AddComponent<TriggerLog>(basketLog);
    GameObject& fruit = engine.CreateObject("Fruit");
    // The only collider hangs off the body's origin; with rotation frozen the angle must remain
    // exactly zero.
    fruit.AddComponent<Rigidbody2D>().constraints = kFreezeRotation;
    GameObject& skin = engine.CreateObject("Skin", &fruit.transform());
    skin.transform().SetLocalPosition({0, -0.5f});
    skin.AddComponent<CircleCollider2D>().radius = 0.2f;
    Frames(60);  // one second of fall, about 5 units: the skin is inside the basket

    // The event names the object that holds the collider, not the parent that holds the body.
    EXPECT_EQ(basketLog.events, std::vector<std::string>{"Enter:Skin"});
    EXPECT_EQ(fruit.transform().rotation(), 0.0f);
    EXPECT_EQ(Names(physics().OverlapPointAll(skin.transform().position())),
              (std::vector<std::string>{"Basket", "Skin"}));
}

TEST_F(PhysicsTest, TimeScaleZeroStopsBodies) {
    GameObject& fruit = engine.CreateObject("Fruit");
    fruit.AddComponent<CircleCollider2D>();
    fruit.AddComponent<Rigidbody2D>().SetVelocity({1, 0});
    Frames(10);
    const Vec2 before = fruit.transform().position();
    // Makes sure the body was already moving, otherwise standing still below would prove nothing.
    ASSERT_LT(before.y, 0.0f);

    engine.time().timeScale = 0.0f;
    Frames(30);
    // Compared exactly, because no step may run while time is stopped.
    EXPECT_EQ(fruit.transform().position(), before);

    engine.time().timeScale = 1.0f;
    // Two frames are 0.033 s, enough for at least one step of 0.02 s.
    Frames(2);
    EXPECT_LT(fruit.transform().position().y, before.y);
}

TEST_F(PhysicsTest, GravityScaleAndImpulse) {
    GameObject& ball = engine.CreateObject("Ball");
    ball.AddComponent<CircleCollider2D>();
    auto& body = ball.AddComponent<Rigidbody2D>();
    body.gravityScale = 0.0f;
    body.mass = 2.0f;
    Frames(1);
    // The velocity is read with no frame in between, so an impulse has to act at once: 4 / 2 = 2
    // units per second.
    body.AddForce({4, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(body.velocity().x, 2.0f, 1e-4f);  // impulse / mass
    // Half a second at 2 units per second is about 1 unit; the limit of 0.9 leaves room for a step
    // not yet taken. With gravity scaled to zero, y must stay put.
    Frames(30);
    EXPECT_NEAR(ball.transform().position().y, 0.0f, 1e-4f);
    EXPECT_GT(ball.transform().position().x, 0.9f);
}

// A body without colliders moves beside Box2D: it must follow the path Box2D gives a body that
// touches nothing (here one with only a trigger collider, of the same mass).
struct FreeMotionCase {
    std::string name;
    Vec2 velocity;
    Vec2 force;  // continuous, pushed once before the first step
    float gravityScale;
    float linearDrag;
    float spin;  // degrees per second

    friend void PrintTo(const FreeMotionCase& c, std::ostream* os) { *os << c.name; }
};

class FreeMotion : public PhysicsTest, public ::testing::WithParamInterface<FreeMotionCase> {
  protected:
    Rigidbody2D& Throw(const std::string& name, bool withTrigger) {
        GameObject& object = engine.CreateObject(name);
        // The trigger gives the body a shape without letting it push anything, so the two bodies
        // can start at the same place and not disturb each other.
        if (withTrigger) {
            auto& trigger = object.AddComponent<CircleCollider2D>();
            trigger.isTrigger = true;
            trigger.radius = 0.1f;
        }
        auto& body = object.AddComponent<Rigidbody2D>();
        // Set explicitly on both bodies, so the push changes their velocities equally.
        body.mass = 0.5f;
        body.gravityScale = GetParam().gravityScale;
        body.linearDrag = GetParam().linearDrag;
        body.SetVelocity(GetParam().velocity);
        body.SetAngularVelocity(GetParam().spin);
        body.AddForceAtPosition(GetParam().force, {0.3f, 0.2f});
        return body;
    }
};

TEST_P(FreeMotion, ABodyWithoutCollidersMovesAsBox2DMovesOne) {
    Rigidbody2D& free = Throw("Free", false);
    Rigidbody2D& simulated = Throw("Simulated", true);
    // 0.75 s holds 37 full steps, or 0.74 s, so a spin of 90 degrees per second turns the body by
    // about 66.6 degrees.
    Frames(45);

    const Vec2 a = free.transform().position();
    const Vec2 b = simulated.transform().position();
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(free.velocity().x, simulated.velocity().x, 1e-3f);
    EXPECT_NEAR(free.velocity().y, simulated.velocity().y, 1e-3f);
    // 37 steps of 0.02 s; the default angular drag takes a degree or two off. Without colliders
    // the body has no rotational inertia, so the push off its centre does not turn it.
    EXPECT_NEAR(free.transform().rotation(), GetParam().spin * 37 * 0.02f, 2.0f);
}

// Without a name generator GoogleTest numbers the cases, so their names may contain spaces. In the
// last one 150 units per second would be 3 units in a step, and the body without colliders has to
// be held back just as Box2D holds back the other.
INSTANTIATE_TEST_SUITE_P(
    Throws, FreeMotion,
    ::testing::Values(
        FreeMotionCase{"thrown up", {1, 6}, {0, 0}, 1.0f, 0.0f, 0.0f},
        FreeMotionCase{"pushed and spinning", {0, 0}, {60, -20}, 1.0f, 0.0f, 90.0f},
        FreeMotionCase{"with drag and half gravity", {3, 2}, {10, 0}, 0.5f, 0.8f, 0.0f},
        FreeMotionCase{"faster than a step may move", {150, 0}, {0, 0}, 0.0f, 0.0f, 0.0f}));

TEST_F(PhysicsTest, ABodyThatGainsAColliderCollidesAgain) {
    BoxCollider2D& floor = MakeCollider<BoxCollider2D>("Floor", {0, -3});
    floor.size = {10, 1};
    GameObject& fruit = engine.CreateObject("Fruit");
    fruit.AddComponent<Rigidbody2D>();
    // Lets the body move for a while without colliders first, so the collider arrives when it is
    // already falling.
    Frames(5);
    fruit.AddComponent<CircleCollider2D>().radius = 0.5f;
    Frames(120);
    // Floor top at -2.5: the fruit rests on it instead of falling through.
    EXPECT_NEAR(fruit.transform().position().y, -2.0f, 0.05f);
}

// A collider rests on a floor only while it is part of a falling body; which body it belongs to
// follows the tree however late it changes.
TEST_F(PhysicsTest, AColliderFollowsTheBodyItIsPartOfAsTheTreeChanges) {
    BoxCollider2D& floor = MakeCollider<BoxCollider2D>("Floor", {0, -3});
    floor.size = {10, 1};
    GameObject& holder = engine.CreateObject("Holder");
    // The collider sits on a child, so the body it belongs to has to be found by looking up the
    // tree.
    GameObject& fruit = engine.CreateObject("Fruit", &holder.transform());
    fruit.AddComponent<CircleCollider2D>().radius = 0.5f;
    Frames(5);
    EXPECT_EQ(fruit.transform().position().y, 0.0f) << "no body yet: the fruit stays";

    auto& body = holder.AddComponent<Rigidbody2D>();
    Frames(120);
    EXPECT_NEAR(fruit.transform().position().y, -2.0f, 0.05f) << "a body added above it";
    // (0,-2) is the centre of the resting fruit and lies above the floor's top at -2.5, so only
    // the fruit can be found there.
    EXPECT_EQ(physics().OverlapPoint({0, -2})->attachedRigidbody(), &body);

    // Moved under another body high above: that body now rests on the floor through the fruit
    // instead of falling through it.
    GameObject& other = engine.CreateObject("Other");
    other.transform().SetPosition({0, 5});
    auto& otherBody = other.AddComponent<Rigidbody2D>();
    // The fruit is expected to keep its world position, 7 units below its new parent. Both then
    // stay where they are, as one body standing on the floor.
    fruit.transform().SetParent(&other.transform());
    Frames(60);
    EXPECT_NEAR(other.transform().position().y, 5.0f, 0.1f) << "held up by the fruit";
    EXPECT_NEAR(fruit.transform().position().y, -2.0f, 0.1f);
    EXPECT_EQ(physics().OverlapPoint(fruit.transform().position())->attachedRigidbody(),
              &otherBody);

    // Destroys only the component; the object stays in the tree as the fruit's parent.
    engine.Destroy(&otherBody);
    Frames(60);
    EXPECT_NEAR(fruit.transform().position().y, -2.0f, 0.05f) << "back on a static body";
    EXPECT_EQ(physics().OverlapPoint(fruit.transform().position())->attachedRigidbody(), nullptr);
}

TEST_F(PhysicsTest, RaycastHitsTheNearestCollider) {
    MakeCollider<BoxCollider2D>("Near", {2, 0});
    MakeCollider<BoxCollider2D>("Far", {5, 0});
    RaycastHit2D hit = physics().Raycast({0, 0}, {1, 0}, 10.0f);
    // The hit has to be valid before its collider is used on the next line.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");
    // The near box starts at 2 - 0.5 = 1.5. The far one is also within the ray's length, so
    // returning just any hit would not pass.
    EXPECT_NEAR(hit.distance, 1.5f, 0.02f);
}

}  // namespace
}  // namespace engine
