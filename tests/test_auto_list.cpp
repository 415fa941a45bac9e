#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "world/auto_list.h"

namespace {

struct Thing : cAutoList<Thing> {
  explicit Thing(int n) : id(n) {}
  int id;
};

struct Base : cAutoList<Base> {
  int base = 1;
};
struct Derived : Base, cAutoList<Derived> {
  int derived = 2;
};

// Moves the shared cursor, so calling this inside another walk would disturb that walk.
std::vector<int> Walk() {
  std::vector<int> ids;
  for (Thing* t = cAutoList<Thing>::First(); t; t = cAutoList<Thing>::Next()) ids.push_back(t->id);
  return ids;
}

class AutoListTest : public ::testing::Test {
 protected:
  // The list outlives each test, so leftover Things would otherwise show up in the next one's
  // walk.
  void TearDown() override { cAutoList<Thing>::DeleteAll(); }
};

TEST_F(AutoListTest, EmptyListStartsNoWalk) {
  EXPECT_EQ(cAutoList<Thing>::First(), nullptr);
  EXPECT_EQ(cAutoList<Thing>::Next(), nullptr);
  EXPECT_FALSE(cAutoList<Thing>::IsWalking());
}

TEST_F(AutoListTest, WalkInConstructionOrderThenNull) {
  new Thing(1);
  new Thing(2);
  new Thing(3);
  EXPECT_EQ(Walk(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(cAutoList<Thing>::Next(), nullptr);
  std::vector<int> plain;
  for (Thing* t : cAutoList<Thing>::All()) plain.push_back(t->id);
  EXPECT_EQ(plain, (std::vector<int>{1, 2, 3}));
}

TEST_F(AutoListTest, DestroyingDuringAWalkKeepsTheCursorValid) {
  Thing* a = new Thing(1);
  Thing* b = new Thing(2);
  Thing* c = new Thing(3);
  Thing* d = new Thing(4);
  EXPECT_EQ(cAutoList<Thing>::First(), a);
  // The cursor stands on 1 here, and Next must still give 2, neither skipping it nor reading the
  // freed object.
  delete a;  // the current instance, first in the list
  EXPECT_EQ(cAutoList<Thing>::Next(), b);
  delete c;  // not the current one
  EXPECT_EQ(cAutoList<Thing>::Next(), d);
  delete d;  // the last, under the cursor
  EXPECT_EQ(cAutoList<Thing>::Next(), nullptr);
  EXPECT_EQ(Walk(), (std::vector<int>{2}));
  (void)b;
}

TEST_F(AutoListTest, RememberNextThenDeleteAndConstructDuringAWalk) {
  new Thing(1);
  new Thing(2);
  std::vector<int> seen;
  Thing* t = cAutoList<Thing>::First();
  while (t) {
    seen.push_back(t->id);
    Thing* finished = t;
    // Stepping first puts the cursor on 2, so deleting 1 leaves it alone; 3 then joins at the
    // tail, giving 1, 2, 3.
    t = cAutoList<Thing>::Next();
    if (finished->id == 1) {
      delete finished;
      new Thing(3);  // appended and reached by this walk
    }
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Walk(), (std::vector<int>{2, 3}));
}

// Every instance owns its own place in the list: a copy gets a new one at the end, an assignment keeps
// both places, and destroying any instance unlinks exactly its own.
TEST_F(AutoListTest, CopiesAndAssignedInstancesKeepTheirOwnPlaces) {
  Thing* a = new Thing(1);
  Thing* b = new Thing(2);
  Thing* c = new Thing(*a);  // a copy: id 1, appended
  c->id = 3;
  *b = *a;  // b now reads 1 but stays where it was
  b->id = 2;
  EXPECT_EQ(Walk(), (std::vector<int>{1, 2, 3}));
  delete a;
  EXPECT_EQ(Walk(), (std::vector<int>{2, 3}));
  EXPECT_EQ(cAutoList<Thing>::First(), b);
  delete c;  // not the current one
  EXPECT_EQ(cAutoList<Thing>::Next(), nullptr);
  EXPECT_EQ(Walk(), (std::vector<int>{2}));
}

TEST_F(AutoListTest, DeleteAllDuringAnAbandonedWalk) {
  new Thing(1);
  new Thing(2);
  cAutoList<Thing>::First();
  cAutoList<Thing>::DeleteAll();
  EXPECT_EQ(cAutoList<Thing>::Count(), 0u);
  EXPECT_EQ(cAutoList<Thing>::Next(), nullptr);
  EXPECT_FALSE(cAutoList<Thing>::IsWalking());
}

TEST(AutoList, BothListsHoldTheCompleteObject) {
  auto d = std::make_unique<Derived>();
  EXPECT_EQ(cAutoList<Derived>::First(), d.get());
  Base* asBase = cAutoList<Base>::First();
  EXPECT_EQ(asBase, static_cast<Base*>(d.get()));
  EXPECT_EQ(static_cast<Derived*>(asBase), d.get());
  // One destruction must take the object off both lists, since each base registered it separately.
  d.reset();
  EXPECT_EQ(cAutoList<Base>::Count(), 0u);
  EXPECT_EQ(cAutoList<Derived>::Count(), 0u);
}

}  // namespace
