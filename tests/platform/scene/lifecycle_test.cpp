/*
 * Runs whole scenes through a headless engine and checks the order of component hooks, when
 * objects go away, what a copied tree refers to and what a scene change keeps. Probes write their
 * hooks into a journal, and the tests compare it after building, ticking or switching objects on
 * and off. Destroying is deferred, so a test has to tick before it looks for the result.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"

using namespace wumple::platform;
using namespace wumple::platform::testing;

namespace {

TEST(Lifecycle, BuildThenAwakeEnableStartUpdateInCreationOrder) {
    std::vector<std::string> j;  // outlives the engine, whose teardown still writes to it
    TestEngine t;
    t.Build([&](Scene& s) {
        for (const char* id : {"a", "b"}) {
            auto* p = s.CreateObject(id)->AddComponent<Probe>();
            p->journal = &j;
            p->id = id;
            // Nothing runs while the builder wires the scene.
            EXPECT_TRUE(j.empty());
        }
    });
    // Awake and OnEnable run as a pair for one component before the next one gets its turn.
    EXPECT_EQ(j, (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
    j.clear();
    t.Frames(2);
    // Start is a pass of its own: both components have started before either is updated. Two
    // frames ran, but a Probe notes only its first Update.
    EXPECT_EQ(j, (std::vector<std::string>{"a:Start", "b:Start", "a:Update", "b:Update"}));
    EXPECT_EQ(t.scene().FindComponent<Probe>()->updates, 2);
}

TEST(Lifecycle, ActiveInHierarchyFollowsEveryAncestor) {
    std::vector<std::string> j;  // outlives the engine, whose teardown still writes to it
    TestEngine t;
    GameObject *root = nullptr, *mid = nullptr, *leaf = nullptr;
    Probe* p = nullptr;
    t.Build([&](Scene& s) {
        root = s.CreateObject("root");
        mid = s.CreateObject("mid", root);
        leaf = s.CreateObject("leaf", mid);
        p = leaf->AddComponent<Probe>();
        p->journal = &j;
        p->id = "leaf";
        mid->SetActive(false);
    });
    // An inactive object's components are not even awoken.
    EXPECT_TRUE(j.empty());
    // activeSelf is the object's own flag and stays true; only activeInHierarchy takes in that mid
    // is off.
    EXPECT_TRUE(leaf->activeSelf());
    EXPECT_FALSE(leaf->activeInHierarchy());

    mid->SetActive(true);
    // The hooks held back during the build run inside SetActive, with no frame in between.
    EXPECT_EQ(j, (std::vector<std::string>{"leaf:Awake", "leaf:OnEnable"}));
    root->SetActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_EQ(j.back(), "leaf:OnDisable");
    t.Frames(3);
    // The leaf went inactive again before any frame ran, so three ticks bring it no update.
    EXPECT_EQ(p->updates, 0);

    // Reparenting under an active parent activates it.
    leaf->SetParent(nullptr);
    EXPECT_TRUE(leaf->activeInHierarchy());
    t.Frames(1);
    EXPECT_EQ(p->updates, 1);

    // A disabled component is not updated, but stays awake.
    p->SetEnabled(false);
    t.Frames(2);
    EXPECT_EQ(p->updates, 1);
    // The last entry is OnDisable and not OnDestroy: disabling doesn't tear the component down.
    EXPECT_EQ(j.back(), "leaf:OnDisable");
}

TEST(Lifecycle, DeferredDestroyRunsAtFrameEndAfterDelay) {
    std::vector<std::string> j;  // outlives the engine, whose teardown still writes to it
    TestEngine t;
    GameObject* obj = nullptr;
    t.Build([&](Scene& s) {
        obj = s.CreateObject("doomed");
        auto* p = obj->AddComponent<Probe>();
        p->journal = &j;
        p->id = "d";
        // This Probe gets no journal, so its teardown can't push the parent's last two entries out
        // of place.
        s.CreateObject("child", obj)->AddComponent<Probe>();
    });
    // At 60 frames a second the delay of 0.5 s is over on the 30th frame: the object is still
    // there after 29 and gone after one more, along with its child.
    t.scene().Destroy(obj, 0.5f);
    t.Frames(29);  // 29/60 s < 0.5 s
    ASSERT_NE(t.scene().Find("doomed"), nullptr);
    t.Frames(1);
    EXPECT_EQ(t.scene().Find("doomed"), nullptr);
    EXPECT_EQ(t.scene().Find("child"), nullptr);
    EXPECT_EQ(t.scene().FindComponents<Probe>().size(), 0u);
    EXPECT_EQ(j[j.size() - 2], "d:OnDisable");
    EXPECT_EQ(j.back(), "d:OnDestroy");
}

// A delayed destroy of an object that went earlier must not take a newer object that the
// allocator put where it was.
TEST(Lifecycle, AnEarlierDestroyCancelsTheDelayedOneOfTheSameObject) {
    TestEngine t;
    t.Build([](Scene&) {});
    GameObject* first = t.scene().CreateObject("first");
    t.scene().Destroy(first, 0.5f);
    // Takes effect at the end of the next frame, long before the 0.5 s asked for first have
    // passed.
    t.scene().Destroy(first);
    t.Frames(1);
    std::vector<GameObject*> later;
    // Twenty new objects make it likely that one of them gets the address that first had.
    for (int i = 0; i < 20; ++i) later.push_back(t.scene().CreateObject("later"));
    // 40 frames are about 0.67 s, past the time of the earlier delayed destroy; had that stayed
    // pending, it could now hit one of the new objects.
    t.Frames(40);
    EXPECT_EQ(t.scene().FindAll("later").size(), later.size());
}

TEST(Instantiate, DeepCopiesAndRepointsReferencesInsideTheTree) {
    TestEngine t;
    GameObject *tmpl = nullptr, *outside = nullptr;
    t.Build([&](Scene& s) {
        outside = s.CreateObject("outside");
        auto* outsideProbe = outside->AddComponent<Probe>();
        tmpl = s.CreateObject("tmpl");
        tmpl->SetTag("Food");
        tmpl->transform().localPosition = {1, 2, 3};
        auto* a = tmpl->AddComponent<Probe>();
        GameObject* kid = s.CreateObject("kid", tmpl);
        auto* b = kid->AddComponent<Probe>();
        a->other = b;            // inside the tree
        a->target = kid;         // inside the tree
        b->other = outsideProbe; // outside: stays
        b->target = outside;
        // Switched off so that the template itself never runs; the copy takes over the flag and
        // has to be switched on by hand.
        tmpl->SetActive(false);
    });
    GameObject* copy = t.scene().Instantiate(*tmpl, outside);
    ASSERT_NE(copy, tmpl);
    EXPECT_EQ(copy->parent(), outside);
    EXPECT_EQ(copy->tag(), "Food");
    EXPECT_EQ(copy->transform().localPosition, (Vec3{1, 2, 3}));
    EXPECT_FALSE(copy->activeSelf());
    auto* a = copy->GetComponent<Probe>();
    GameObject* kid = copy->Find("kid");
    ASSERT_NE(kid, nullptr);
    // References that pointed into the template now point to the matching parts of the copy; those
    // that led out of the tree still lead to the same outside objects.
    EXPECT_EQ(a->other, kid->GetComponent<Probe>());
    EXPECT_EQ(a->target, kid);
    EXPECT_EQ(kid->GetComponent<Probe>()->other, outside->GetComponent<Probe>());
    EXPECT_EQ(kid->GetComponent<Probe>()->target, outside);
    // The template is untouched.
    EXPECT_EQ(tmpl->GetComponent<Probe>()->target, tmpl->Find("kid"));

    copy->SetActive(true);
    t.Frames(1);
    EXPECT_EQ(a->updates, 1);
    // Only the copy was switched on, so the template's Probe has not been updated.
    EXPECT_EQ(tmpl->GetComponent<Probe>()->updates, 0);
}

TEST(Instantiate, ATemplateIsNotDestroyedButItsCopiesAre) {
    TestEngine t;
    LogCapture warnings;
    t.log.SetSink(warnings.sink());
    GameObject* tmpl = nullptr;
    t.Build([&](Scene& s) {
        tmpl = s.CreateObject("tmpl");
        s.CreateObject("kid", tmpl)->AddComponent<Probe>();
        tmpl->SetActive(false);
        tmpl->MarkTemplate();
    });
    GameObject* kid = tmpl->Find("kid");
    // Copied while the template mark is set: the mark must not pass to the copy, or the copy could
    // not be destroyed either.
    GameObject* copy = t.scene().Instantiate(*tmpl);
    EXPECT_TRUE(kid->isTemplate()) << "what is in a template is part of it";
    EXPECT_FALSE(copy->isTemplate());
    EXPECT_FALSE(copy->Find("kid")->isTemplate());

    // Whatever asks (a component of the template itself, say), the template and its parts stay.
    t.scene().Destroy(kid->GetComponent<Probe>());
    t.scene().Destroy(kid);
    t.scene().Destroy(tmpl);
    t.scene().Destroy(copy);
    t.Frames(1);
    EXPECT_EQ(t.scene().Find("tmpl"), tmpl);
    ASSERT_EQ(tmpl->Find("kid"), kid);
    EXPECT_NE(kid->GetComponent<Probe>(), nullptr);
    // The one left is the template's own, so FindComponents also finds components on inactive
    // objects.
    EXPECT_EQ(t.scene().FindComponents<Probe>().size(), 1u) << "the copy's probe went with it";
    ASSERT_EQ(warnings.lines.size(), 3u);
    EXPECT_EQ(warnings.lines[2], "not destroying 'tmpl': it is a template");
}

TEST(SceneManager, BackgroundLoadReportsProgressAndKeepsSurvivors) {
    std::vector<std::string> j;  // outlives the engine, whose teardown still writes to it
    TestEngine t;
    t.engine.scenes().Register("Next", [&](Scene& s) { s.CreateObject("fresh"); });
    t.Build([&](Scene& s) {
        auto* keeper = s.CreateObject("keeper");
        keeper->DontDestroyOnLoad();
        auto* p = keeper->AddComponent<Probe>();
        p->journal = &j;
        p->id = "k";
        auto* gone = s.CreateObject("gone")->AddComponent<Probe>();
        gone->journal = &j;
        gone->id = "g";
    });
    auto load = t.engine.scenes().LoadAsync("Next");
    ASSERT_TRUE(load);
    // A name that was never registered gives null, and the load already under way carries on.
    EXPECT_EQ(t.engine.scenes().LoadAsync("Nope"), nullptr);
    // Starts below zero so that a first progress of 0 passes the check.
    float last = -1;
    int frames = 0;
    // The cap of 100 frames makes a load that never finishes fail the test instead of hanging it.
    while (!load->isDone && frames < 100) {
        t.Frames(1);
        EXPECT_GE(load->progress, last);
        last = load->progress;
        ++frames;
    }
    EXPECT_TRUE(load->isDone);
    EXPECT_FLOAT_EQ(load->progress, 1.0f);
    // The load has to be spread over more than one frame, not done in the first tick.
    EXPECT_GT(frames, 1);
    EXPECT_EQ(t.scene().name(), "Next");
    EXPECT_NE(t.scene().Find("fresh"), nullptr);
    EXPECT_NE(t.scene().Find("keeper"), nullptr);
    EXPECT_EQ(t.scene().Find("gone"), nullptr);
    EXPECT_NE(std::find(j.begin(), j.end(), "g:OnDestroy"), j.end());
    EXPECT_EQ(std::find(j.begin(), j.end(), "k:OnDestroy"), j.end());
    int before = t.scene().FindComponent<Probe>()->updates;
    t.Frames(1);
    // The survivor is updated exactly once a frame in the new scene: neither dropped from the
    // update pass nor entered twice.
    EXPECT_EQ(t.scene().FindComponent<Probe>()->updates, before + 1);
}

}  // namespace
