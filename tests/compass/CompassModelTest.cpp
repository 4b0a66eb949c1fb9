// The compass model: what it asks of the filter, which objects it keeps visible, its visibility
// subscriptions, the undo deferral, and the overlay interfaces it answers.
#include "OruCompassSampleFilter.h"
#include "OruCompassSampleModel.h"

#include "OruAfrPLMCompassServices.h"
#include "OruDictionary.h"
#include "OruIObjectSetViewModel.h"
#include "OruITextOverlayViewModel4.h"

#include <gtest/gtest.h>

namespace {
// A label object that answers OruIPLMCompassLabel only.
class PlainLabel : public OruIPLMCompassLabel {
    ORU_DECLARE_CLASS(PlainLabel)
public:
    // The property name is put into the text, so a test can see that it came through the model
    // unchanged.
    OruUnicodeString GetLabel(const OruString& p) override {
        return OruUnicodeString("plain " + p);
    }
    OruUnicodeString GetIcon(const OruString&) override { return OruUnicodeString(); }
    HRESULT GetAnchor(OruMathPointf& point) override {
        point = OruMathPointf(1, 2, 3);
        return S_OK;
    }
    OruPathElement* GetPath() override { return nullptr; }

protected:
    // The protected destructor rules out objects on the stack and a plain delete in a test, so the
    // tests hold these objects through OruAdopt.
    ~PlainLabel() override = default;
};
ORU_IMPLEMENT_CLASS(PlainLabel, OruIPLMCompassLabel, "OruTests");

// A label object with visibility that counts its subscriptions.
class CountingLabel : public OruIPLMCompassLabel2 {
    ORU_DECLARE_CLASS(CountingLabel)
public:
    OruUnicodeString GetLabel(const OruString&) override { return OruUnicodeString("counted"); }
    OruUnicodeString GetIcon(const OruString&) override { return OruUnicodeString(); }
    // The point is left as it was although S_OK is returned, so no test should read an anchor from
    // this class.
    HRESULT GetAnchor(OruMathPointf&) override { return S_OK; }
    OruPathElement* GetPath() override { return nullptr; }
    int IsVisible() override { return visible; }
    // The cookie is the running number of the subscription, starting at 1. The callback is kept so
    // that a test can fire it by hand. A second subscription overwrites it.
    int SubscribeVisibility(OruEventSubscriber*, OruCallbackMethod method, void*) override {
        callback = method;
        return ++subscribed;
    }
    // The calls are counted without a look at the cookie handed in.
    void UnsubscribeVisibility(OruEventSubscriber*, int) override { ++unsubscribed; }
    int visible = 1, subscribed = 0, unsubscribed = 0;
    OruCallbackMethod callback;

protected:
    ~CountingLabel() override = default;
};
ORU_IMPLEMENT_CLASS(CountingLabel, OruIPLMCompassLabel2, "OruTests");

// A filter of the older interface returning fixed objects; counts its calls.
class ListFilter : public OruIPLMCompassFilter {
    ORU_DECLARE_CLASS(ListFilter)
public:
    // The objects replace what the caller's list held, while the property is appended to it. Mode
    // and selection are ignored, so the answer changes just when a test changes the list.
    HRESULT Fill(const OruPLMCompassMode&, const OruListPtrOruPathElement&,
                 OruListValOruBaseUnknown_var& out, OruListValOruString& properties) override {
        ++fills;
        out = objects;
        properties.Append(OruString("Name"));
        return S_OK;
    }
    OruListValOruBaseUnknown_var objects;
    int fills = 0;

protected:
    ~ListFilter() override = default;
};
ORU_IMPLEMENT_CLASS(ListFilter, OruIPLMCompassFilter, "OruTests");

// Counts the model's update notifications.
struct UpdateCounter {
    // The lambda holds this counter's address, so a counter must not be copied or moved. The tests
    // declare it after the model, which makes it go first.
    explicit UpdateCounter(OruPLMCompassModel* model)
        : subscriber(OruAdopt(new OruEventSubscriber)) {
        model->RegisterUpdateEvent(
            subscriber.Get(), [this](const OruCallbackInfo&) { ++count; }, nullptr);
    }
    OruVar<OruEventSubscriber> subscriber;
    int count = 0;
};
} // namespace

TEST(CompassModel, AFilterOfNeitherInterfaceLeavesEveryListEmptyAndStillNotifies) {
    // A label object stands in for the filter, as it answers neither of the two filter interfaces.
    auto notAFilter = OruAdopt(new PlainLabel);
    auto model = OruAdopt(new OruCompassSampleModel(OruBaseUnknown_var(notAFilter.Get())));
    UpdateCounter updates(model.Get());
    model->SetMode(OruPLMCompassMode(1, true));
    OruListValOruBaseUnknown_var objects;
    OruListValOruString properties;
    model->GetObjects(objects);
    model->GetProperties(properties);
    EXPECT_TRUE(objects.IsEmpty());
    EXPECT_TRUE(model->GetAllObjects().IsEmpty());
    EXPECT_TRUE(properties.IsEmpty());
    EXPECT_TRUE(model->GetLegend().IsEmpty());
    // Listeners are told even though nothing was found. Without this a view would keep showing the
    // objects of the former mode.
    EXPECT_EQ(updates.count, 1);
}

TEST(CompassModel, ASelectionOfTheHostLimitIsNotHandedToTheFilter) {
    auto filter = OruAdopt(new OruCompassSampleFilter);
    int limit = OruGetMaxSelectionMove();
    // The limit itself is already too much: a selection of exactly that size keeps the filter from
    // being asked, while one less goes through.
    auto model = OruAdopt(new OruCompassSampleModel(OruBaseUnknown_var(filter.Get()), limit));
    model->SetMode(OruPLMCompassMode(1, false));
    EXPECT_EQ(filter->GetFillCount(), 0);
    EXPECT_TRUE(model->GetAllObjects().IsEmpty());
    model->SetSelectionSize(limit - 1);
    model->SetMode(OruPLMCompassMode(1, false));
    // A count of 1 after both steps also shows that SetSelectionSize does not ask the filter by
    // itself. The next SetMode does.
    EXPECT_EQ(filter->GetFillCount(), 1);
    EXPECT_EQ(model->GetAllObjects().Size(), 3);
    EXPECT_EQ(model->GetLegend().Size(), 3);
}

TEST(CompassModel, ALabelWithoutVisibilityIsAlwaysShownAndGetsNoCookie) {
    auto filter = OruAdopt(new ListFilter);
    auto plain = OruAdopt(new PlainLabel);
    auto counted = OruAdopt(new CountingLabel);
    filter->objects.Append(OruBaseUnknown_var(plain.Get()));
    filter->objects.Append(OruBaseUnknown_var(counted.Get()));
    auto model = OruAdopt(new OruCompassSampleModel(OruBaseUnknown_var(filter.Get())));
    UpdateCounter updates(model.Get());
    // The label is hidden before the mode is set, so the first update already has to leave it out.
    counted->visible = 0;
    model->SetMode(OruPLMCompassMode(2, false));
    // Two objects give one cookie, because the plain label has no visibility to subscribe to.
    EXPECT_EQ(model->GetVisibilityCookieCount(), 1);
    OruListValOruBaseUnknown_var shown;
    model->GetObjects(shown);
    ASSERT_EQ(shown.Size(), 1);
    // These lists count from 1, so shown[1] is the first entry.
    EXPECT_TRUE(OruIsSameObject(shown[1].Get(), plain.Get()));
    // The visibility callback shows the hidden one without asking the filter again.
    counted->visible = 1;
    // Calling the stored callback plays the part of a visibility change. The model reads IsVisible
    // again over the objects it already holds, so there is a second notification but still a
    // single Fill.
    counted->callback(OruCallbackInfo{});
    model->GetObjects(shown);
    EXPECT_EQ(shown.Size(), 2);
    EXPECT_EQ(filter->fills, 1);
    EXPECT_EQ(updates.count, 2);
}

TEST(CompassModel, ACookieCountUnlikeTheObjectCountUnsubscribesNothing) {
    auto filter = OruAdopt(new ListFilter);
    auto plain = OruAdopt(new PlainLabel);
    auto counted = OruAdopt(new CountingLabel);
    auto model = OruAdopt(new OruCompassSampleModel(OruBaseUnknown_var(filter.Get())));
    // Two objects, one cookie: the next update unsubscribes nothing but still empties the lists.
    filter->objects.Append(OruBaseUnknown_var(plain.Get()));
    filter->objects.Append(OruBaseUnknown_var(counted.Get()));
    model->SetMode(OruPLMCompassMode(3, false));
    // The filter now has nothing to give, so any object left after the next SetMode would have to
    // come from the former update.
    filter->objects.RemoveAll();
    model->SetMode(OruPLMCompassMode(3, false));
    EXPECT_EQ(counted->unsubscribed, 0);
    EXPECT_TRUE(model->GetAllObjects().IsEmpty());
    // One object, one cookie: it is unsubscribed.
    filter->objects.Append(OruBaseUnknown_var(counted.Get()));
    // The counted label alone gives one object and one cookie. The SetMode after this one finds
    // equal counts and unsubscribes once.
    model->SetMode(OruPLMCompassMode(3, false));
    model->SetMode(OruPLMCompassMode(4, false));
    EXPECT_EQ(counted->unsubscribed, 1);
}

TEST(CompassModel, TwoSelectionChangesDuringAnUndoGiveOneUpdateAfterIt) {
    auto filter = OruAdopt(new OruCompassSampleFilter);
    auto model = OruAdopt(new OruCompassSampleModel(OruBaseUnknown_var(filter.Get())));
    UpdateCounter updates(model.Get());
    // Between the two undo calls a selection change is just noted. Two notes still make one
    // update, sent by OnAfterUndo.
    model->OnBeforeUndo();
    model->OnSelectionChanged();
    model->OnSelectionChanged();
    EXPECT_EQ(updates.count, 0);
    model->OnAfterUndo();
    EXPECT_EQ(updates.count, 1);
    // The flag is static and thus shared by all models. Left set, it would carry over into
    // whatever model comes next.
    EXPECT_FALSE(OruPLMCompassModel::_needsUpdate);
    // During a redo a selection change updates at once.
    model->OnBeforeRedo();
    model->OnSelectionChanged();
    EXPECT_EQ(updates.count, 2);
    model->OnAfterRedo();
    // Nothing was held back during the redo, so its end adds no update to the 2 already counted.
    EXPECT_EQ(updates.count, 2);
}

TEST(CompassModel, AnswersTheOverlayInterfacesByAskingEachObject) {
    auto filter = OruAdopt(new ListFilter);
    auto plain = OruAdopt(new PlainLabel);
    filter->objects.Append(OruBaseUnknown_var(plain.Get()));
    auto model = OruAdopt(new OruCompassSampleModel(OruBaseUnknown_var(filter.Get())));
    model->SetMode(OruPLMCompassMode(1, false));
    OruITextOverlayViewModel4_var overlay(model.Get());
    OruIObjectSetViewModel_var objects(model.Get());
    // The variables are empty if the model does not answer the interface, so these two checks must
    // come before the first call through them.
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(objects);
    OruListValOruBaseUnknown_var shown;
    objects->GetObjects(shown);
    ASSERT_EQ(shown.Size(), 1);
    EXPECT_EQ(overlay->GetLabel(shown[1], "Name"), OruUnicodeString("plain Name"));
    OruMathPointf anchor;
    EXPECT_EQ(overlay->GetAnchor(shown[1], anchor), S_OK);
    EXPECT_EQ(anchor, OruMathPointf(1, 2, 3));
    // The plain label knows nothing of styles, and the model answers 0 for it.
    EXPECT_EQ(overlay->GetStyle(shown[1], "Name"), 0);
    // An object that is no label: empty texts, no anchor, no command.
    OruBaseUnknown_var other(filter.Get());
    EXPECT_TRUE(overlay->GetLabel(other, "Name").IsEmpty());
    EXPECT_EQ(overlay->GetAnchor(other, anchor), E_FAIL);
    OruUnicodeString command;
    auto path = OruAdopt(new OruPathElement());
    // Having no command is an ordinary answer, 0, while launching one that does not exist is an
    // error, E_FAIL. A caller can thus ask first and launch afterwards.
    EXPECT_EQ(overlay->GetCommand(other, "Name", command), 0);
    EXPECT_EQ(overlay->LaunchCommand(other, "Name", *path, 0, 0, command), E_FAIL);
    EXPECT_EQ(objects->GetPath(other), nullptr);
}

TEST(CompassModel, LabelCommandsGoToTheObject) {
    auto filter = OruAdopt(new OruCompassSampleFilter);
    auto model = OruAdopt(new OruCompassSampleModel(OruBaseUnknown_var(filter.Get())));
    // The sample filter's own list counts from 0, unlike the object lists of the model, which
    // count from 1.
    OruBaseUnknown_var box(filter->GetObjects()[0].Get());
    // The answer depends on the property as well as the object: the same box has a command for
    // "Mass" and none for "Name".
    EXPECT_EQ(model->GetCommand(box, "Mass"), 1);
    EXPECT_EQ(model->GetCommand(box, "Name"), 0);
    EXPECT_EQ(model->GetCommand(OruBaseUnknown_var(), "Mass"), 0);
    auto path = OruAdopt(new OruPathElement());
    EXPECT_EQ(model->LaunchCommand(box, "Mass", *path, 3, 4), S_OK);
    EXPECT_EQ(filter->GetObjects()[0]->GetLaunchCount(), 1);
    // A null object is refused before any label is reached, in step with the 0 that GetCommand
    // gives for it.
    EXPECT_EQ(model->LaunchCommand(OruBaseUnknown_var(), "Mass", *path, 3, 4), E_FAIL);
}
