/*
 * Checks two records of which component classes are in use: the names that a survey notes while a
 * scene is checked, and the list of classes that code adds by type. The first test collects names
 * while the survey object lives, then builds the deferred part for real and compares its classes
 * with them. PlacedOnly and AddedOnly mark the two sides, so neither may turn up on the other's.
 */
#include <algorithm>
#include <set>

#include "platform/content/content.h"
#include "platform/core/probe.h"
#include "support/game_test.h"

namespace {

/// Only content places it.
class PlacedOnly final : public Component {
    DESCRIBED(PlacedOnly);
};

/// Only code adds it.
class AddedOnly final : public Component {
    DESCRIBED(AddedOnly);
};

}  // namespace

COMPONENT(PlacedOnly, Component) {}
COMPONENT(AddedOnly, Component) {}

namespace {

using SurveyTest = GameTest;

bool isAddedByCode(const TypeInfo& type) {
    const std::vector<const TypeInfo*> added = types::addedByCode();
    return std::ranges::find(added, &type) != added.end();
}

TEST_F(SurveyTest, NotesWhatAScenePlacesWithItsTemplatesAndDeferredParts) {
    addScene("Surveyed", R"(return scene {
        object { PlacedOnly {}, Probe { target = template { name = "Spark", audio.Listener {} } } },
        object { shown = false, content.Deferred { module = "art.people", builder = "figure", argument = "police" } },
    })");
    std::set<std::string> noted;
    {
        // The names are copied out before the block closes, so the figure built further down
        // cannot count towards them.
        content::Survey survey;
        content::checkScene("Surveyed");
        noted = survey.classes();
    }
    for (const char* placed : {"PlacedOnly", "Probe", "audio::Listener", "content::Deferred"}) {
        EXPECT_TRUE(noted.contains(placed)) << placed;
    }
    // What the deferred part builds when it is shown, after the survey has ended.
    const Ref<Object> figure = build(R"(object { shown = false,
        content.Deferred { module = "art.people", builder = "figure", argument = "police" } })");
    show(figure);
    // Hidden::Include makes the search reach parts that are not shown, so their classes are
    // compared as well.
    for (const Ref<Component>& part : figure->child(0)->getAllInChildren<Component>(Hidden::Include)) {
        EXPECT_TRUE(noted.contains(part->componentType().name)) << part->componentType().name;
    }
    EXPECT_FALSE(noted.contains("AddedOnly"));
}

TEST_F(SurveyTest, AClassCountsAsAddedByCodeWhereCodeAddsItByType) {
    const Ref<Object> holder = build("object { name = \"Holder\" }");
    // PlacedOnly occurs only in scene text, so the same list must leave it out.
    holder->add<AddedOnly>();
    EXPECT_TRUE(isAddedByCode(AddedOnly::describedType()));
    EXPECT_FALSE(isAddedByCode(PlacedOnly::describedType()));
}

}  // namespace
