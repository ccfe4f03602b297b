/*
 * Checks that seeded random streams replay exactly, that range bounds hold, and that gameplay and
 * presentation draws come from separate streams. Tests on local RandomStream objects are
 * independent of each other; the last one uses the shared Random functions, so it seeds again
 * before each run of draws.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace {

TEST(Random, SameSeedReplaysTheSameDraws) {
    Engine::RandomStream a(42), b(42), c(43);
    std::vector<uint64_t> da, db, dc;
    for (int i = 0; i < 16; ++i) {
        da.push_back(a.NextU64());
        db.push_back(b.NextU64());
        dc.push_back(c.NextU64());
    }
    EXPECT_EQ(da, db);
    EXPECT_NE(da, dc);
    a.Reseed(42);
    EXPECT_EQ(a.NextU64(), da[0]);
}

TEST(Random, IntRangeExcludesMaxAndCoversTheRest) {
    Engine::RandomStream r(7);
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        int32_t v = r.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // The values -2, -1, 0, 1 and 2 make five. The seed is fixed, so the outcome is the same on
    // each run.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(r.Range(5, 5), 5);
    for (int i = 0; i < 200; ++i) {
        int32_t v = r.Range(3, 0);  // reversed bounds: (0, 3]
        ASSERT_GT(v, 0);
        ASSERT_LE(v, 3);
    }
    // The full 32-bit span does not overflow.
    for (int i = 0; i < 100; ++i) {
        // The span here is 2^32 - 1, more than an int32_t can hold.
        int32_t v = r.Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(v, INT32_MAX);
    }
}

TEST(Random, FloatsStayInsideBothEnds) {
    Engine::RandomStream r(3);
    for (int i = 0; i < 5000; ++i) {
        float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        // Unlike the integer overload, the float one may return its upper bound.
        float w = r.Range(2.0f, 20.0f);
        ASSERT_GE(w, 2.0f);
        ASSERT_LE(w, 20.0f);
    }
}

TEST(Random, GameplayDrawsDoNotDependOnPresentationDraws) {
    Engine::Random::Seed(99);
    std::vector<int32_t> plain;
    for (int i = 0; i < 10; ++i) plain.push_back(Engine::Random::Range(0, 1000));

    Engine::Random::Seed(99);
    std::vector<int32_t> mixed;
    for (int i = 0; i < 10; ++i) {
        // With one shared stream this extra draw would shift the gameplay values, and mixed would
        // differ from plain.
        Engine::Random::Presentation().Value();
        mixed.push_back(Engine::Random::Range(0, 1000));
    }
    EXPECT_EQ(plain, mixed);
    Engine::Random::Seed(99);
    EXPECT_NE(Engine::Random::Gameplay().NextU64(), Engine::Random::Presentation().NextU64());
}

}  // namespace
