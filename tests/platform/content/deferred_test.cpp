/*
 * Checks that content left out of a hidden object is built on first showing, and that a scene
 * check reaches it all the same.
 */
#include "platform/content/deferred.h"

#include "platform/content/content.h"
#include "platform/core/error.h"
#include "support/game_test.h"

using DeferredTest = GameTest;

TEST_F(DeferredTest, BuildsItsChildrenOnceWhenFirstShownAndNotAgainInACopy) {
    const Ref<Object> host = build(R"(object { shown = false, layer = "Player",
        content.Deferred { module = "art.people", builder = "figure", argument = "police" } })");
    EXPECT_EQ(host->childCount(), 0);

    show(host);
    // Showing the object a second time must not add a second figure.
    restart(host);
    ASSERT_EQ(host->childCount(), 1);
    EXPECT_TRUE(host->child(0)->active());
    EXPECT_EQ(host->child(0)->layer(), host->layer());
    // The copy brings the built child with it, so building again would make two.
    EXPECT_EQ(spawn(host)->childCount(), 1);
}

TEST_F(DeferredTest, CheckingASceneAlsoChecksItsDeferredParts) {
    // The object is hidden, so the missing module would otherwise go unnoticed until it is shown.
    addScene("Lazy", R"(return scene { object { shown = false, content.Deferred { module = "no.such.part" } } })");
    EXPECT_THROW(content::checkScene("Lazy"), Error);
}
