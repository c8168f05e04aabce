#include <gtest/gtest.h>

#include "core/List1.h"

namespace mv {
namespace {

TEST(List1, CountsFromOneAndGrowsToItsCapacity) {
  List1<int, 3> list;
  EXPECT_TRUE(list.empty());
  list.push(10);
  list.push(20);
  list.push(30);
  list.push(40);  // full: ignored
  ASSERT_EQ(list.size(), 3);
  EXPECT_EQ(list[1], 10);
  EXPECT_EQ(list[3], 30);
  list.assign(9, 7);  // clamped to the capacity
  EXPECT_EQ(list.size(), 3);
  EXPECT_EQ(list, (List1<int, 3>(3, 7)));
  list.assign(-2, 7);
  EXPECT_TRUE(list.empty());
}

TEST(List1, IndexOutsideTheListIsHarmless) {
  List1<int, 7> graph;  // empty, as the graphs are before they are loaded
  EXPECT_EQ(graph[1], 0);
  graph[8] = 5;  // goes to the spare slot
  graph[0] = 5;
  EXPECT_TRUE(graph.empty());
  const List1<int, 7>& view = graph;
  EXPECT_EQ(view[-1], 0);
  EXPECT_EQ(view[100], 0);

  graph.assign(7, 1);
  graph[8] = 9;
  EXPECT_EQ(graph, (List1<int, 7>(7, 1)));
}

}  // namespace
}  // namespace mv
