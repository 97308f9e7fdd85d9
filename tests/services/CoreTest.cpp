/*
 * Tests how services wait to become ready, and how lists are parsed and shuffled. The readiness
 * tests run on a stage, whose frames let waiting tasks go on; the list tests need none.
 */
#include "services/core/Lists.h"
#include "services/core/MonoSingleton.h"
#include "services/core/Tasks.h"
#include "tests/engine/StageTest.h"

#include <set>

using namespace Orrindale::Core;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

// Makes SetInitialized callable, so that a test decides when a dependency is ready.
struct Flag : IInitializable {
    using IInitializable::SetInitialized;
};

struct Dependent : AMonoSingletonInitializable<Dependent> {
    using AMonoSingletonInitializable::SetInitializedAfterDependenciesAsync;
    using AMonoSingletonInitializable::SetInitializedAfterDependencyAsync;
};

using ReadinessTest = StageTest;

}  // namespace

TEST_F(ReadinessTest, WaitingActionsRunOnceAndInOrderUnlessWithdrawn) {
    Flag flag;
    std::string calls;
    flag.RunOnInitialized([&] { calls += 'a'; });
    // An empty action is accepted and ignored.
    flag.RunOnInitialized(nullptr);
    const auto withdrawn = flag.Subscribe([&] { calls += 'x'; });
    // Registers a further action while the waiting ones are being run; it must still run, and
    // after 'a'.
    flag.Subscribe([&] { flag.RunOnInitialized([&] { calls += 'b'; }); });
    flag.Unsubscribe(withdrawn);
    EXPECT_EQ(calls, "");
    flag.SetInitialized();
    // A second call must not run the actions again.
    flag.SetInitialized();
    EXPECT_EQ(calls, "ab");
}

TEST_F(ReadinessTest, AServiceWaitsForAllItsDependenciesAcrossScenesUnlessCancelled) {
    Flag first, second;
    Dependent& service = *Dependent::Instance();
    std::stop_source cancel;
    // This wait is cancelled below. If it went on, second alone would make the service ready and
    // the check after two frames would fail.
    Forget(service.SetInitializedAfterDependencyAsync(second, cancel.get_token()));
    Forget(service.SetInitializedAfterDependenciesAsync({&first, &second}, {}));
    cancel.request_stop();
    // Loading another scene must not destroy the waiting service.
    load("children: []");
    second.SetInitialized();
    frames(2);
    EXPECT_FALSE(service.IsInitialized());

    first.SetInitialized();
    frames(1);
    EXPECT_TRUE(at("Dependent").require<Dependent>().IsInitialized());
}

TEST_F(ReadinessTest, NoServiceIsMadeWhileQuitting) {
    ApplicationUtils::Initialize();
    stage.quit();
    EXPECT_EQ(Dependent::Instance(), nullptr);
}

TEST(Lists, BothFormsConvertWholeOrNotAtAll) {
    EXPECT_THAT(ParseStringList("a|| b,c|", "|", SplitOptions::None), ElementsAre("a", "", "b,c", ""));
    EXPECT_THAT(ParseBoolList(" TRUE;;false"), ElementsAre(true, false));
    // 4294967297 is 2^32 + 1: it fits a long list, but the int list below must refuse it rather
    // than wrap it.
    EXPECT_THAT(ParseLongList("[4294967297, -1]"), ElementsAre(4294967297, -1));
    EXPECT_THAT(ParseFloatList("[1, 0.1]"), ElementsAre(1, 0.1f));
    EXPECT_THAT(ParseDoubleList("1e3\n .5"), ElementsAre(1000, 0.5));
    for (const char* text : {"1,x", "[1.5]", "[4294967297]", "[1"})
        EXPECT_ANY_THROW(ParseIntList(text)) << text;
}

TEST(Lists, APartialShuffleDrawsFromAllThatFollows) {
    Random random(1);
    std::set<int> drawn;
    for (int round = 0; round < 50; ++round) {
        const auto values = Shuffled<int>({0, 1, 2, 3}, random, 1, 2);
        ASSERT_THAT(values, UnorderedElementsAre(0, 1, 2, 3));
        drawn.insert(values[1]);
    }
    // Index 1 receives 1, 2 and 3 over the rounds but never 0, which lies before the start.
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3));
}
